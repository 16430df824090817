// SPDX-License-Identifier: MIT
#pragma once

#include "board/game.h"

#include <optional>

// The step of the chain that placed the computer's mark.
enum class Strategy {
    None,           // nothing was placed: Field had no free cell
    LowLevelChoice, // level 1: the first free cell in reading order
    Completion,     // SpecialStrategy: the third cell of its own row or column
    Defence,        // the free cell of a line holding two marks of a person
    Centre,         // the centre, free in Field
    Cross,          // a corner whose opposite corner is free or its own, while it holds the centre
    Horizontal,     // a row with no person's mark and at most one of its own
    Vertical,       // a column with exactly one mark of its own
    LastResort,     // NonsenseStrategy: the first free cell once nothing else applied
};

// What the computer decided in one move, as its strategies saw it.
struct Decision
{
    int level = 0;
    Strategy strategy = Strategy::None;
    // The line the step weighed: the row or column it completed, the line it blocked, the row or
    // column it built along, or for a corner the diagonal through it. None for the other steps.
    std::optional<Line> line;
    std::optional<Cell> cell; // the cell it marked
    Grid<qint32> field;       // the snapshot it reasoned on

    friend bool operator==(const Decision &, const Decision &) = default;
};

// The computer's move: one free cell, chosen by the level on scMind and a fixed chain of
// strategies that reason on Field as the last BuildField left it. Every step logs as it goes.
Decision ComputerMove(Game &game);

// The steps of the chain. Each one answers true when it has placed a mark, which ends the move,
// and then records in `decision` what it placed and why.
bool LowLevelChoice(Game &game, Decision &decision);     // level 1: the first free cell in reading order
bool SpecialStrategy(Game &game, Decision &decision);    // level 3: complete a row or column holding two computer marks
bool DefenceStrategy(Game &game, Decision &decision);    // level 2 and up: block a line holding two marks of a person
bool CrossStrategy(Game &game, Decision &decision);      // level 2 and up, computer in the centre: take a corner
bool HorizontalStrategy(Game &game, Decision &decision); // a row with no person's mark and at most one computer mark
bool VerticalStrategy(Game &game, Decision &decision);   // a column with exactly one computer mark
bool NonsenseStrategy(Game &game, Decision &decision);   // the first free cell, then the result is written
