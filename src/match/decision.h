// SPDX-License-Identifier: MIT
#pragma once

#include "match/grid.h"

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
    Perfect,        // "Never lose": one of the best cells a perfect player finds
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
