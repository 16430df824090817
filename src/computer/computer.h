// SPDX-License-Identifier: MIT
#pragma once

#include "board/game.h"
#include "match/decision.h"

#include <functional>
#include <optional>

// The computer's move: one free cell, chosen by the level on scMind and a fixed chain of
// strategies that reason on Field as the last BuildField left it. Every step logs as it goes.
Decision ComputerMove(Game &game);

// The computer's move while "Never lose" is on: one of the cells a perfect player finds best for
// the mark in lblCurrent, `pick` choosing among them by its index (0 up to, not including, the
// count it is given). It logs "Perfect play"; on a full board it places nothing and writes the
// result, as the chain does.
Decision PerfectMove(Game &game, const std::function<qsizetype(qsizetype)> &pick);

// The steps of the chain. Each one answers true when it has placed a mark, which ends the move,
// and then records in `decision` what it placed and why.
bool LowLevelChoice(Game &game, Decision &decision);     // level 1: the first free cell in reading order
bool SpecialStrategy(Game &game, Decision &decision);    // level 3: complete a row or column holding two computer marks
bool DefenceStrategy(Game &game, Decision &decision);    // level 2 and up: block a line holding two marks of a person
bool CrossStrategy(Game &game, Decision &decision);      // level 2 and up, computer in the centre: take a corner
bool HorizontalStrategy(Game &game, Decision &decision); // a row with no person's mark and at most one computer mark
bool VerticalStrategy(Game &game, Decision &decision);   // a column with exactly one computer mark
bool NonsenseStrategy(Game &game, Decision &decision);   // the first free cell, then the result is written
