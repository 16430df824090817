// SPDX-License-Identifier: MIT
#pragma once

#include "session/score.h"

#include <QString>

#include <optional>

// What "Remember my settings" keeps between runs: the options of the window and the session's
// score. While it is off, nothing is kept and nothing is written.
struct Remembered
{
    bool twoPeople = false;
    int level = 3;
    bool computerStarts = false;
    bool showLastMove = false;
    bool pauseReply = false;
    bool neverLose = false;
    bool showLogLines = false; // the reasoning window's cards with the log's own lines
    std::array<Tally, Score::rows> score{};

    friend bool operator==(const Remembered &, const Remembered &) = default;
};

// The file they are kept in: quoxel/quoxel.conf in the configuration folder ($XDG_CONFIG_HOME,
// else ~/.config). It exists only while "Remember my settings" is on.
QString rememberedPath();

// What the file holds; none when there is no file, or when it cannot be read, which a one-line
// warning says (the file is left as it is).
std::optional<Remembered> loadRemembered();
// Writes `remembered` to the file, making its folder; when it cannot, the system's reason, also
// said in a warning, and the file is as it was.
std::optional<QString> saveRemembered(const Remembered &remembered);
// Removes the file, and its folder where nothing else is in it: the next run starts as new.
void forgetRemembered();
