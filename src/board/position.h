// SPDX-License-Identifier: MIT
#pragma once

#include "board/game.h"

#include <QStringList>

// Everything of a game that a player can see or the computer reads, kept so that a move can be
// taken back and put back exactly: the cells' marks, owners and colours, the result, the next mark,
// the computer's snapshot and the log. The options (mode, level, "CPU starts") are settings and
// are not part of it.
struct Position
{
    Grid<QString> captions;
    Grid<qint32> tags;
    Grid<Colour> colours;
    QString status;
    QString next;
    Grid<qint32> field;
    QStringList log;

    friend bool operator==(const Position &, const Position &) = default;
};

Position positionOf(const Game &game);

// Writes `position` back into the game's controls; the log only where it differs.
void restorePosition(Game &game, const Position &position);

// What a screen reader says of the position's result: "X has won: row 3", "Nobody has won", or
// "" while the game is open. The winning line is the one painted red.
QString spokenResult(const Position &position);

// The marks `after` holds that `before` does not, the person's first: "X, row 2 column 2; O, row 1
// column 1".
QString marksBetween(const Position &before, const Position &after);
