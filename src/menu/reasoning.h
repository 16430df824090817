// SPDX-License-Identifier: MIT
#pragma once

#include "session/account.h"
#include "session/review.h"

#include <QDialog>
#include <QList>

#include <unordered_map>

class Deferred;
class Session;
class MoveDelegate;
class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;

// What each item of the window's list ("reasoningMoves") carries for its picture, beside its text
// for screen readers.
namespace MoveItem {
enum Role {
    BoardRole = Qt::UserRole, // the marks before the move, nine characters, '.' for a free cell
    PlayedRole,               // the index of the cell played, 0..8
    MarkRole,                 // the mark played
    WeighedRole,              // the indexes of the cells weighed
    BetterRole,               // the index of a better cell, or -1
    TitleRole,
    ParagraphsRole, // what it did and why, and the verdict
    MistakeRole,    // 0 none, 1 a mistake, 2 the game's first
    LogRole,        // the log's own lines for the move
};
} // namespace MoveItem

// The computer's reasoning: the game's marks in order, each with who made it and where, and for the
// computer's its level, its strategy, the cells it weighed, the position it reasoned on as a small
// board, a plain explanation and its own log lines; every mark rated by a perfect player, the
// game's first mistake marked. It follows the game as it goes, undo, redo and new games included.
// Each mark is an item of one list, named by what it says, for screen readers. It is a dialog that
// does not block the game: screen readers read a dialog's name and texts as it opens.
class ReasoningWindow : public QDialog
{
    Q_OBJECT

public:
    ReasoningWindow(Session &session, QWidget *form);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showAccount();
    void showSettings();
    Verdict rated(const Ply &ply);
    QListWidgetItem *itemFor(qsizetype i, bool firstMistake) const;

    Session &session;
    const Account &account;
    QLabel *settings = nullptr;
    QLabel *summary = nullptr;
    QListWidget *moves = nullptr;
    QCheckBox *logLines = nullptr; // "Show the log's lines", folded away at first
    MoveDelegate *delegate = nullptr;
    Deferred *tellCurrentItem = nullptr;          // once the list has the focus
    bool stale = false;                           // the account changed while the window was closed
    QList<Ply> shown;                             // the moves the list shows, one item each
    QList<Verdict> verdicts;                      // theirs
    std::unordered_map<quint32, Verdict> ratings; // by the board before, the mark and the cell
};
