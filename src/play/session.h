// SPDX-License-Identifier: MIT
#pragma once

#include "board/game.h"
#include "board/position.h"
#include "session/account.h"
#include "session/score.h"
#include "session/settings.h"

#include <QObject>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>

class QTimer;

// What a step changes: the position, and the account of the game's marks.
struct Step
{
    Position position;
    QList<Ply> plies;
};

// One step of the history: a person's mark, with the computer's reply against the computer, or a
// new game. Undo and redo put back exactly the position before and after it, and what a person
// wrote into the log meanwhile with them.
struct Move
{
    Step before;
    Step after;
    bool newGame = false;
    std::optional<GameEnd> end; // the step ended a game, which the score counted
};

// The game in play beneath the window. It holds the design's controls, which the rules and the
// computer read and write, and fills the account of the game's marks from them after each step.
// Beside them: the history of steps, the pause before the computer's reply, the score, and the
// options kept between runs. The window's handlers call it; it knows no widget.
class Session : public QObject
{
    Q_OBJECT

public:
    // Reads the kept options, if any, onto the controls, before a widget shows them.
    explicit Session(QObject *parent = nullptr);

    Game game;
    const Account &account() const { return marks; }
    const Score &score() const { return tally; }
    Score &score() { return tally; } // the score dialog resets it
    // What the last run kept, as it was read at the start; none when nothing was kept.
    const std::optional<Remembered> &kept() const { return keptAtStart; }

    // The window's first game, in "Human VS CPU" unless the kept options say two people.
    void start();
    // The person's click on `cell`. A click during the pause is held: the computer replies first.
    void move(Cell cell);
    // A new game a person asked for, a step of the history: undo brings the last game back whole.
    void newGameStep();
    // "CPU starts" was ticked or unticked: a new game starts, once a person has read so.
    void computerStartsChanged();

    // What the next move follows: "Human VS Human" ticked, and the level.
    bool betweenPeople() const;
    int level() const { return game.scMind.position(); }

    bool canUndo() const { return !done.empty(); }
    bool canRedo() const { return !undone.empty(); }
    void undo();
    void redo();

    // "Pause before the computer replies": the person's mark is shown alone for `replyPause`
    // before the reply comes. Turned off during a pause, the reply comes at once.
    bool pausesBeforeReply() const { return options.pauseReply; }
    void setPauseBeforeReply(bool on);
    // Half a second unless set, from the next pause on. Its timer is the child named
    // "replyPause", active while it waits.
    void setReplyPause(std::chrono::milliseconds length) { replyPause = length; }
    // The reply held back by the pause, at once; nothing when there is none.
    void replyNow();
    // While `held` (a modal window is open over the game), a reply the pause holds back waits; let
    // go, it comes a pause later, so that nothing moves on the board unseen.
    void holdReply(bool held);

    // "Never lose": the computer plays perfectly, choosing among the best cells at random, or by
    // `pick` where one is set (given the count, it answers an index); its games count in a row of
    // their own. Kept with the other options.
    bool neverLoses() const { return options.neverLose; }
    void setNeverLose(bool on);
    void setPick(std::function<qsizetype(qsizetype)> pick) { this->pick = std::move(pick); }

    // The reasoning window's "Show the log's lines": kept with the other options.
    bool showsLogLines() const { return options.showLogLines; }
    void setShowLogLines(bool on);

    // "Show the computer's last move": kept with the other options.
    bool showsLastMove() const { return options.showLastMove; }
    void setShowLastMove(bool on);
    // "Remember my settings": while on, every change of an option or of the score is written at
    // once; turned off, the file goes and nothing more is written.
    bool remembers() const { return remember; }
    void setRemember(bool on);

signals:
    // A step begins to change the board: a person's mark, a new game, an undo or a redo.
    void stepStarted();
    // A new game has been set up, with the computer's opening mark, if any.
    void gameStarted();
    // The mode or the level changed.
    void optionsChanged();
    // "Remember my settings" could not write them, for `reason` (the system's words); and, after
    // that, could again. Each said on the change from one to the other.
    void keepingFailed(const QString &reason);
    void keepingWorksAgain();
    // A text a person must read and close before the game goes on: an occupied cell, a click after
    // the end, a new game after "CPU starts". The handler that emitted it waits for that.
    void message(const QString &text);
    void historyChanged();
    void stepUndone(const Move &move);
    void stepRedone(const Move &move);

private:
    void NewGame();
    void reply(Step before, QList<Ply> plies, qsizetype logged, bool completing);
    void finishStep(Step before, QList<Ply> plies, qsizetype logged, bool completing);
    void push(Move move);
    void fill(const QList<Ply> &plies);
    Step stepNow() const;
    Ply plyAt(Cell cell, bool byComputer) const;
    void toggleCurrent();
    Decision computersMove();
    void keep();
    Remembered remembered() const;

    Account marks;
    Score tally; // this run's games, added to the kept score where "Remember my settings" is on
    std::optional<Remembered> keptAtStart;
    Remembered options; // the menu's options; the others are the controls'
    bool remember = false;
    bool keepingFails = false; // the last save did not go through
    // What this copy last read from the file or wrote there: another copy of the game may have
    // written since, and a save adds only this copy's own changes to what the file holds then.
    Remembered saved;
    bool everythingChanged = false; // "Remember my settings" just ticked: all of this copy's options
    bool merging = false;           // the score being set to what the file holds with this copy's games
    Remembered merged(const Remembered &onDisk, const Remembered &now) const;

    // Enough for the last few games; a long session keeps no more than that.
    static constexpr std::size_t undoLimit = 100;
    std::deque<Move> done;
    std::deque<Move> undone;

    // With the pause: the person's mark, made and the last step done, whose reply it holds back.
    struct PendingReply
    {
        QList<Ply> plies;
        qsizetype logged;
    };
    std::optional<PendingReply> pending;
    QTimer *pause = nullptr; // made with the first pause
    bool replyHeld = false;
    std::chrono::milliseconds replyPause{500};
    std::function<qsizetype(qsizetype)> pick;
};
