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

QString lowEnd()
{
    //: Above the level slider's low end, 23 pixels wide: a word of at most five or six letters. It
    //: also names level 0, "Level 0, Easy".
    static const QString text = LevelTexts::tr("Easy");
    return text;
}

QString highEnd()
{
    //: Above the level slider's high end, 23 pixels wide: a word of at most five or six letters. It
    //: also names level 3, "Level 3, Hard".
    static const QString text = LevelTexts::tr("Hard");
    return text;
}

QString name(int level)
{
    level = std::clamp(level, 0, 3);
    if (level == 0 || level == 3)
        //: A level at an end of the slider: %1 its number, %2 the word at that end ("Easy", "Hard").
        return LevelTexts::tr("Level %1, %2").arg(level).arg(level == 0 ? lowEnd() : highEnd());
    return LevelTexts::tr("Level %1").arg(level);
}

QString does(int level)
{
    switch (std::clamp(level, 0, 3)) {
    case 0:
        return LevelTexts::tr("takes the centre, then plays along rows and columns; stronger than level 1, "
                              "weaker than levels 2 and 3");
    case 1:
        return LevelTexts::tr("takes the first free cell, reading from the top left; the weakest level");
    case 2:
        return LevelTexts::tr("blocks your lines, and takes a corner when it holds the centre; stronger than "
                              "levels 0 and 1");
    default:
        return LevelTexts::tr("completes its own lines, then blocks yours; the strongest level");
    }
}

QString described(int level)
{
    //: A level and what the computer does at it: "Level 1: takes the first free cell, …".
    return LevelTexts::tr("%1: %2").arg(name(level), does(level));
}

} // namespace Levels
