// SPDX-License-Identifier: MIT
#pragma once

#include "match/grid.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class CellButton;
class QKeyEvent;
class QWidget;

// The cell a key plays, if any: the top-row digits 1..9 in reading order, the keypad's in the
// keypad's own layout (7 8 9 on top), whatever NumLock says. Where `xkbKeycodes` is true (X11 and
// Wayland), keys are known by their place on the keyboard, so that the top row plays the cells on
// layouts whose digits need Shift, too.
std::optional<Cell> cellForKey(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode, bool xkbKeycodes);

struct KeyUse
{
    QString keys;
    QString use;
};

// The keys BoardKeys and the toolkit give the board and the controls, as the key list shows them.
QList<KeyUse> boardKeys();

// Plays the board with the keyboard. Every key ends in a click on a cell, as the mouse would:
// digits play a cell from anywhere in the window, the arrows move between the cells. The window's
// other keys are those of its actions.
class BoardKeys : public QObject
{
public:
    BoardKeys(QWidget *form, const Grid<CellButton *> &cells);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool playCell(const QKeyEvent &key);
    bool moveFocus(QObject *watched, const QKeyEvent &key);

    Grid<CellButton *> cells;
    bool xkbKeycodes;
};
