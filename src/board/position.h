// SPDX-License-Identifier: MIT
#pragma once

#include "board/game.h"

#include <QStringList>

#include <optional>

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

// The line painted red in `position`: its first complete line once the game is decided.
std::optional<Line> winningLine(const Position &position);
