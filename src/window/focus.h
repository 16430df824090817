// SPDX-License-Identifier: MIT
#pragma once

class QRadioButton;
class QWidget;

// Tab comes to a pair of radio buttons on the ticked one, as it does to a group in any dialog,
// from either side and whatever ticked it.
void tabToTheTicked(QRadioButton *first, QRadioButton *second);

// A frame around `widget` while it has the keyboard focus, for a control whose style paints none
// (a scroll bar); it lies around the control, which is drawn as it always is.
void markFocus(QWidget *widget);
