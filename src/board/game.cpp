// SPDX-License-Identifier: MIT
#include "board/game.h"

#include "board/texts.h"

// The pointers follow the order of allCells, as Grid's index expects.
Game::Game()
    : lblCurrent(Texts::markX()), CellButtons{{&btn11, &btn12, &btn13, &btn21, &btn22, &btn23, &btn31, &btn32, &btn33}}
{
}
