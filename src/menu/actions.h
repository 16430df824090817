// SPDX-License-Identifier: MIT
#pragma once

#include "window/keyboard.h"

#include <QList>
#include <QString>

class QAbstractButton;
class QAction;
class Session;
class QPoint;
class QWidget;

// What a person can do besides playing a cell, each with its keys: the window's shortcuts and the
// items of its context menu.
struct Form1Actions
{
    QAction *newGame = nullptr;
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    QAction *hint = nullptr;         // for the window to connect
    QAction *readBoard = nullptr;    // for the window to connect
    QAction *sayAgain = nullptr;     // for the window to connect
    QAction *reasoning = nullptr;    // for the window to connect
    QAction *showLastMove = nullptr; // checkable, off at start
    QAction *pauseReply = nullptr;   // checkable, off at start
    QAction *neverLose = nullptr;    // checkable, off at start
    QAction *score = nullptr;        // for the window to connect
    QAction *remember = nullptr;     // checkable, off at start unless it was left on
    QAction *howToPlay = nullptr;
    QAction *shortcuts = nullptr;
    QAction *about = nullptr;
    QAction *quit = nullptr;
    QAction *openMenu = nullptr; // the menu itself, from the keyboard; not one of its items

    QList<QAction *> menu; // the menu's items in order, nullptr for a separator
};

// The actions, added to `form` so that their keys work anywhere in it: an action and its keys are
// written once, in createActions, and the menu and the key list are read from them. New game
// clicks `reset`.
Form1Actions createActions(QWidget *form, QAbstractButton *reset);

// Undo and Redo step through `session`'s history, each enabled while there is a step to take.
void followHistory(const Form1Actions &actions, Session &session);

// Every key the window knows: the board's keys, then each action's keys as they are set.
QList<KeyUse> keysKnown(const Form1Actions &actions);

// The same keys as the rows of an HTML table: the keys in bold, then what they do.
QString keyTableRows(const Form1Actions &actions);

// The context menu, at `where` on the screen. It is made the first time and kept: a menu made
// anew each time leaves screen readers holding the items of the last one, and they fall silent.
// Opened `byKey`, it starts on its first item.
void showMenu(QWidget *form, const Form1Actions &actions, const QPoint &where, bool byKey);
