// SPDX-License-Identifier: MIT
#pragma once

#include "board/game.h"
#include "board/position.h"
#include "session/account.h"
#include "session/score.h"
#include "session/settings.h"
#include "window/actions.h"
#include "window/history.h"
#include "window/layout.h"

#include <QUndoStack>
#include <QWidget>

#include <chrono>
#include <optional>

class Announcer;
class QTimer;
class ReasoningWindow;

// The game's one window: the board, the options, the result, the next mark and the log.
// Its widgets show the controls of `game`, and what a person changes in them goes back there.
class TForm1 : public QWidget, private Form1Layout
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    const Game &state() const { return game; }
    const Score &sessionScore() const { return score; }
    const Account &marks() const { return account; }
    // How long "Pause before the computer replies" holds the reply back, from the next pause on;
    // half a second unless set. Its timer is the child named "replyPause", active while it waits.
    void setReplyPause(std::chrono::milliseconds length) { replyPause = length; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void bindControls();
    void connectHandlers();
    void connectReadouts();
    void showHint();
    void applyRemembered(const Remembered &remembered);
    Remembered remembered() const;
    void keepSettings();

    void FormCreate();
    void btn11Click() { HumanMove(game.btn11); }
    void btn12Click() { HumanMove(game.btn12); }
    void btn13Click() { HumanMove(game.btn13); }
    void btn21Click() { HumanMove(game.btn21); }
    void btn22Click() { HumanMove(game.btn22); }
    void btn23Click() { HumanMove(game.btn23); }
    void btn31Click() { HumanMove(game.btn31); }
    void btn32Click() { HumanMove(game.btn32); }
    void btn33Click() { HumanMove(game.btn33); }
    void btnResetClick();
    void rdHVSCClick();
    void rdHVsHClick();
    void chckHumanStartsClick();

    void NewGame();
    void newGameStep();
    void HumanMove(Button &button);
    void pauseBeforeReply(Step before, QList<Ply> plies, qsizetype logged);
    void replyNow();
    void reply(Step before, QList<Ply> plies, qsizetype logged, MoveCommand *unfinished);
    void finishStep(Step before, QList<Ply> plies, qsizetype logged, MoveCommand *unfinished);
    Step stepNow() const;
    std::optional<Ending> ending() const;
    Ply plyAt(Cell cell, bool byComputer) const;
    Cell cellOf(const Button &button) const;
    void showReasoning();
    void toggleCurrent();
    void showMessage(const QString &text);

    Game game;
    Account account;    // the marks of the game in play, with the computer's reasons
    QUndoStack history; // the moves and the new games a person asked for
    Form1Actions windowActions;
    Score score; // this run's games, added to the kept score where "Remember my settings" is on
    Announcer *announcer = nullptr;
    ReasoningWindow *reasoning = nullptr; // made when it is first opened

    // With "Pause before the computer replies": the person's mark, made and on the history, whose
    // reply the pause holds back.
    struct PendingReply
    {
        MoveCommand *step;
        Step before;
        QList<Ply> plies;
        qsizetype logged;
    };
    std::optional<PendingReply> pending;
    QTimer *pause = nullptr; // made with the first pause
    std::chrono::milliseconds replyPause{500};
};
