// SPDX-License-Identifier: MIT
#pragma once

#include "board/game.h"

// The computer's move: one free cell, chosen by the level on scMind and a fixed chain of
// strategies that reason on Field as the last BuildField left it. Every step logs as it goes.
void ComputerMove(Game &game);

// The steps of the chain. Each one answers true when it has placed a mark, which ends the move.
bool LowLevelChoice(Game &game);     // level 1: the first free cell in reading order
bool SpecialStrategy(Game &game);    // level 3: complete a row or column holding two computer marks
bool DefenceStrategy(Game &game);    // level 2 and up: block a line holding two marks of a person
bool CrossStrategy(Game &game);      // level 2 and up, computer in the centre: take a corner
bool HorizontalStrategy(Game &game); // a row with no person's mark and at most one computer mark
bool VerticalStrategy(Game &game);   // a column with exactly one computer mark
bool NonsenseStrategy(Game &game);   // the first free cell, then the result is written
