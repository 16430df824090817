// SPDX-License-Identifier: MIT
#pragma once

struct Form1Layout;

// Tooltips on the controls where they help; the level slider's follows the level.
void setTips(const Form1Layout &form);

class QScrollBar;

// The level slider while "Never lose" is off (`applies`), or disabled, its tooltip saying why.
void setLevelApplies(QScrollBar *level, bool applies);
