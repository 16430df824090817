// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QWidget;
class Score;

// The score in a dialog of its own, with "Reset scores", which asks first and has `say` tell a
// screen reader what it did.
void showScore(QWidget *form, Score &score, const std::function<void(const QString &)> &say);
