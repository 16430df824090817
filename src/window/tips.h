// SPDX-License-Identifier: MIT
#pragma once

struct Form1Layout;

// Tooltips on the controls where they help; the level slider's follows the level.
void setTips(const Form1Layout &form);
