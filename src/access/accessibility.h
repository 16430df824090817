// SPDX-License-Identifier: MIT
#pragma once

#include "match/grid.h"
#include "session/account.h"

#include <QString>

#include <optional>

class Game;
class QAccessibleInterface;
class QAction;
class QMenu;
class QRadioButton;
class QScrollBar;
class QWidget;
struct Form1Layout;
struct Position;

// Names for assistive technology, kept up to date with the game. A cell says where it is and what
// it holds, and whether it is part of the winning line, so that red is not the only sign of the
// result; it reads the account of the game. The result and the next mark are named by what their
// labels show.
void nameControls(const Form1Layout &form, const Game &game, const Account &account);

// What the window says to assistive technology after a move, a new game, an undo or a redo, in
// one utterance, and what it reads on request; said for the player: against the computer the
// player is "you", between two people each side is its mark.
namespace Spoken {

QString cell(Cell cell);                            // "row 2 column 3"
QString mark(const QString &mark, Cell at);         // "X, row 2 column 3"
QString computerMark(const QString &mark, Cell at); // "Computer: O, row 1 column 1"
QString line(const Line &line);                     // "row 3", "diagonal from top left"
// "You win: row 3", "The computer wins: column 1", "X wins: diagonal from top left", "Draw"; ""
// while the game is open. Who won is the ending's, by the one rule (endingOf).
QString result(const std::optional<Ending> &ending);
QString toPlay(const QString &mark); // "O to play"
// The whole board row by row, then whose turn it is or the result: "Row 1: X, empty, O. Row 2:
// empty, X, empty. Row 3: empty, empty, empty. O to play".
QString board(const Solver::Board &marks, Solver::Mark next, const std::optional<Ending> &ending);
// "Level 2 of 3: blocks your lines", "Level 3 of 3, Hard: completes its own lines and blocks yours"
QString level(int level);
// "Hint: row 1 column 3", and what best play from there holds when it is not a draw: a win or a
// loss for the side to move.
QString hint(Cell at, Solver::Outcome holds);
QString noHintGameOver();
QString noHintBoardFull();
QString nothingSaidYet();
QString newGame();
QString undone(const QString &marks);
QString redone(const QString &marks);
QString separator(); // between the parts of one utterance
// An option of the menu just ticked or unticked: "Pause before the computer replies: on".
QString option(const QString &name, bool on);

// Marks in the order they were made, each said for who made it: "X, row 2 column 2. Computer: O,
// row 1 column 1". What a move, an undo and a redo say of their marks.
QString marks(const QList<Ply> &plies);
// The marks `after` holds beyond what it has in common with `before`.
QList<Ply> added(const QList<Ply> &before, const QList<Ply> &after);

} // namespace Spoken

// The level slider's accessible interface: its value is read as the level's name, not its bare
// number.
QAccessibleInterface *levelInterface(QScrollBar *slider);

// A mode button ("Human VS Human", "Human VS CPU"), labelled by its own caption only.
QAccessibleInterface *modeInterface(QRadioButton *button);

// The window's own menu, whose items are those of menuItemInterface.
QAccessibleInterface *menuInterface(QMenu *menu);

// An item of a popup menu that says its key to screen readers ("New game, Ctrl+N"); nullptr for an
// action in no menu or a submenu, which the toolkit's own items serve; a separator is one too.
QAccessibleInterface *menuItemInterface(QAction *action);

// The viewport and the scroll bars' boxes of an item view, which the view does not count among its
// children: hung on the window around it. Made for every plain widget of a scroll area, as the
// toolkit may ask before the parts have their names; the others keep the toolkit's parent. nullptr
// for a widget outside a scroll area.
QAccessibleInterface *scrollAreaPartInterface(QWidget *widget);
