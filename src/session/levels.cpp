// SPDX-License-Identifier: MIT
#include "session/levels.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

class LevelTexts
{
    Q_DECLARE_TR_FUNCTIONS(Levels)
};

} // namespace

namespace Levels {

QString name(int level)
{
    switch (std::clamp(level, 0, 3)) {
    case 0:
        return LevelTexts::tr("Level 0, Easy");
    case 1:
        return LevelTexts::tr("Level 1");
    case 2:
        return LevelTexts::tr("Level 2");
    default:
        return LevelTexts::tr("Level 3, Hard");
    }
}

QString does(int level)
{
    switch (std::clamp(level, 0, 3)) {
    case 0:
        return LevelTexts::tr("takes the centre, then plays along rows and columns");
    case 1:
        return LevelTexts::tr("takes the first free cell, reading from the top left");
    case 2:
        return LevelTexts::tr("blocks your lines, and takes a corner when it holds the centre");
    default:
        return LevelTexts::tr("completes its own lines, then blocks yours");
    }
}

QString described(int level)
{
    //: A level and what the computer does at it: "Level 1: takes the first free cell, …".
    return LevelTexts::tr("%1: %2").arg(name(level), does(level));
}

} // namespace Levels
