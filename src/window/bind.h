// SPDX-License-Identifier: MIT
#pragma once

#include "controls/controls.h"

class CellButton;
class LogBox;
class QAbstractButton;
class QLabel;
class QScrollBar;

// Binds a control of the game to the widget that shows it. What the logic writes is what the
// widget shows; what a person changes in a scroll bar or an option is what the logic reads.
// Each binding lives as long as its widget.

void bind(Label &label, QLabel *widget);
void bind(Button &button, CellButton *widget);
void bind(ScrollBar &scrollBar, QScrollBar *widget);
void bind(Option &option, QAbstractButton *widget);

// The lines logged while a handler runs reach the box together, in one append once control is
// back in the event loop (before anything is painted): one layout of the box for a whole move
// rather than one for each of its lines.
void bind(Memo &memo, LogBox *widget);
