// SPDX-License-Identifier: MIT
#pragma once

#include "computer/computer.h"

#include <QString>

// The account of a game that the reasoning window gives: what each mark was and, for the
// computer's, why it was placed.

// A cell as the log names it: "13" is row 1, column 3.
QString cellName(Cell cell);

// One plain sentence on what the computer decided: "Blocked your line in row 1 at column 3".
QString explanation(const Decision &decision);
