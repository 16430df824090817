// SPDX-License-Identifier: MIT
#pragma once

class QWidget;
class Score;

// The score in a dialog of its own, with "Reset scores".
void showScore(QWidget *form, Score &score);
