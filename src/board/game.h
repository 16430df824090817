// SPDX-License-Identifier: MIT
#pragma once

#include "controls/controls.h"
#include "match/grid.h"

// Everything one game window reads and writes: the controls the rules work on, and the values
// that live as long as the window. The position itself is the cells' captions and tags.
class Game
{
public:
    Game();
    Q_DISABLE_COPY_MOVE(Game)

    Button btn11, btn12, btn13;
    Button btn21, btn22, btn23;
    Button btn31, btn32, btn33;
    Label lblCurrent;    // the mark written next, X at first
    Label lblStatus;     // the result; not empty once the game has ended
    Memo memAI;          // the computer's account of its moves
    ScrollBar scMind{3}; // the computer's level, 0..3
    Option rdHVsH;
    Option rdHVSC{true};
    Option chckHumanStarts;

    // Owner codes of the cells as the last BuildField saw them; the computer reads only this.
    Grid<qint32> Field;
    // CellButtons(R, C) is btnRC.
    Grid<Button *> CellButtons;
    QString PlayMode;
};
