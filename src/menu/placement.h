// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of its own goes beside the game, by their frames on the screen's available area.
struct Placement
{
    QPoint game;  // the game's frame, slid across the screen where that makes room
    QRect window; // the new window's frame
};

// Beside the game (right, else left), else below or above it, `gap` apart: at the size `wanted`,
// or smaller down to `least` where the room is less, the game slid as little as it must to make
// that room. Where the screen has no such room, the window covers the game's right part, the game
// slid left to give it its width, never `board` (on a screen of 450 pixels and more).
Placement placeBeside(const QRect &game, const QRect &board, const QSize &wanted, const QSize &least,
                      const QRect &available, int gap);

class QWidget;

// Places `window`, not yet shown, beside `game` as placeBeside says, at its own size or down to
// 400 x 300, the board being `board`; the new window's frame is taken to be as the game's.
void placeBesideTheGame(QWidget *window, QWidget *game, const QWidget *board);
