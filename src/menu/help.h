// SPDX-License-Identifier: MIT
#pragma once

struct Form1Actions;
class QWidget;

// "How to play", for a player: the rules, the modes and levels, who starts and with which mark,
// what the log and the computer's reasoning say, the help while playing, where the menu is, and
// the keys, read from the window's actions. One scrolling text that a screen reader reads.
void showHowToPlay(QWidget *form, const Form1Actions &actions);
