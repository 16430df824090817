// SPDX-License-Identifier: MIT
#pragma once

#include "menu/actions.h"
#include "play/session.h"
#include "window/layout.h"

#include <QIcon>
#include <QWidget>

#include <chrono>

class Announcer;
class ReasoningWindow;

// The game's one window: the board, the options, the result, the next mark and the log. Its
// widgets show the controls of the session's game, what a person changes in them goes back there,
// and its handlers call the session.
class TForm1 : public QWidget, private Form1Layout
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    const Game &state() const { return play->game; }
    const Score &sessionScore() const { return play->score(); }
    const Account &marks() const { return play->account(); }
    const Session &session() const { return *play; }
    Session &session() { return *play; }
    // How long "Pause before the computer replies" holds the reply back, from the next pause on.
    void setReplyPause(std::chrono::milliseconds length) { play->setReplyPause(length); }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;

private:
    void bindControls();
    void connectHandlers();
    void connectMenu();
    void showHint();
    void sayOverTheBoard(const QString &text);
    void showReasoning();
    void showMessage(const QString &text);
    void tellKeeping();

    void FormCreate();
    void btn11Click() { HumanMove(play->game.btn11); }
    void btn12Click() { HumanMove(play->game.btn12); }
    void btn13Click() { HumanMove(play->game.btn13); }
    void btn21Click() { HumanMove(play->game.btn21); }
    void btn22Click() { HumanMove(play->game.btn22); }
    void btn23Click() { HumanMove(play->game.btn23); }
    void btn31Click() { HumanMove(play->game.btn31); }
    void btn32Click() { HumanMove(play->game.btn32); }
    void btn33Click() { HumanMove(play->game.btn33); }
    void btnResetClick();
    void rdHVSCClick();
    void rdHVsHClick();
    void chckHumanStartsClick();
    void HumanMove(Button &button);

    Session *play;
    Form1Actions windowActions;
    Announcer *announcer = nullptr;
    ReasoningWindow *reasoning = nullptr; // made when it is first opened
    QString keepingTold; // what is said of keeping the settings: that it fails, once, and works again, once
    bool toldFailing = false;
    bool toldWorking = false;
    QIcon okIcon;        // the message boxes' OK icon, made by the first box under the style named
    QString okIconStyle; // by okIconStyle
};
