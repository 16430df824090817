// SPDX-License-Identifier: MIT
#pragma once

class Game;
struct Form1Layout;

// Names for assistive technology, kept up to date with the game. A cell says where it is and what
// it holds, and whether it is part of the winning line, so that red is not the only sign of the
// result.
void nameControls(const Form1Layout &form, Game &game);
