// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The computer's four levels as every text names and describes them: the slider's tooltip and its
// spoken value, How to play and the score's rows read this one table.
namespace Levels {

// The slider's ends, as the window shows them and every level's name says them: "Easy", "Hard".
QString lowEnd();
QString highEnd();

QString name(int level); // "Level 0, Easy", "Level 2"; level 0..3
// What it does, and where it stands in strength: level 1 is the weakest, then 0, 2 and 3.
QString does(int level);      // "blocks your lines, and takes a corner when it holds the centre; ..."
QString described(int level); // "Level 2: blocks your lines, and takes a corner when it holds the centre"

} // namespace Levels
