// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QAction;
class QPoint;
class QUndoStack;
class QWidget;

// What a person can do besides playing a cell, each with its keys: the window's shortcuts and the
// items of its context menu.
struct Form1Actions
{
    QAction *newGame = nullptr;
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    QAction *shortcuts = nullptr;
    QAction *about = nullptr;
    QAction *quit = nullptr;

    QList<QAction *> inMenuOrder() const { return {newGame, undo, redo, shortcuts, about, quit}; }
};

// The actions, added to `form` so that their keys work anywhere in it. New game clicks `reset`;
// Undo and Redo follow `history`.
Form1Actions createActions(QWidget *form, QAbstractButton *reset, QUndoStack *history);

struct KeyUse
{
    QString keys;
    QString use;
};

// Every key the window knows: the board's keys, then each action's keys as they are set.
QList<KeyUse> keysKnown(const Form1Actions &actions);

// The context menu, at `where` on the screen.
void showMenu(QWidget *form, const Form1Actions &actions, const QPoint &where);
