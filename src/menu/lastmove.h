// SPDX-License-Identifier: MIT
#pragma once

#include "match/grid.h"

class Account;
class CellButton;
class QAction;

// While `option` is checked, the cell of the computer's last mark in `account` is outlined; it
// follows every mark, undo, redo and new game. Unchecked, no cell is.
void outlineComputersLastMove(QAction *option, const Account &account, const Grid<CellButton *> &cells);
