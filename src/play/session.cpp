// SPDX-License-Identifier: MIT
#include "play/session.h"

#include "board/board.h"
#include "board/texts.h"
#include "computer/computer.h"
#include "solver/solver.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTimer>

Session::Session(QObject *parent) : QObject(parent), keptAtStart(loadRemembered())
{
    if (keptAtStart) {
        game.rdHVsH.setChecked(keptAtStart->twoPeople);
        game.rdHVSC.setChecked(!keptAtStart->twoPeople);
        game.scMind.setPosition(keptAtStart->level);
        game.chckHumanStarts.setChecked(keptAtStart->computerStarts);
        options = *keptAtStart;
        saved = *keptAtStart;
        for (int row = 0; row < Score::rows; ++row)
            tally.setRow(row, keptAtStart->score.at(std::size_t(row)));
        remember = true;
    }
    // From here on every change is kept, while "Remember my settings" is on.
    for (Option *option : {&game.rdHVsH, &game.chckHumanStarts})
        connect(option, &Option::checkedChanged, this, &Session::keep);
    connect(&game.scMind, &ScrollBar::positionChanged, this, &Session::keep);
    connect(&tally, &Score::changed, this, &Session::keep);
    connect(&game.rdHVsH, &Option::checkedChanged, this, &Session::optionsChanged);
    connect(&game.scMind, &ScrollBar::positionChanged, this, &Session::optionsChanged);
}

bool Session::betweenPeople() const
{
    return game.rdHVsH.isChecked();
}

void Session::start()
{
    game.PlayMode = Texts::humanVsCpu();
    NewGame();
    if (game.rdHVsH.isChecked())
        game.PlayMode = Texts::humanVsHuman();
}

void Session::newGameStep()
{
    replyNow(); // the game that a new game can bring back is the one with the computer's reply
    Step before = stepNow();
    NewGame();
    Step after = stepNow();
    if (after.position != before.position) // a second new game on a fresh board is nothing to take back
        push({std::move(before), std::move(after), true, std::nullopt});
}

void Session::computerStartsChanged()
{
    replyNow();
    emit message(Texts::newGameStarts());
    newGameStep();
}

// lblCurrent is left as it is: a game starts with the mark the last one ended on.
void Session::NewGame()
{
    emit stepStarted();
    for (Cell cell : allCells) {
        game.Field(cell) = Owner::Free;
        game.CellButtons(cell)->setFontColour(Colour::clBlack);
    }
    game.lblStatus.setCaption({});
    for (Button *cell : game.CellButtons.cells)
        cell->setCaption({}); // tags stay
    QList<Ply> plies;
    if (game.chckHumanStarts.isChecked()) {
        const qsizetype logged = game.memAI.lines().size();
        Ply opening = plyAt({}, true);
        opening.decision = computersMove();
        if (opening.decision->cell) {
            opening.cell = *opening.decision->cell;
            // The log box drops these lines below; the reasoning window keeps them.
            opening.log = game.memAI.lines().mid(logged);
            plies.append(opening);
        }
        toggleCurrent();
    }
    // Emptied last, so the account of the computer's opening move does not remain.
    game.memAI.clear();
    fill(plies);
    emit gameStarted();
}

void Session::move(Cell cell)
{
    replyNow();
    Button &button = *game.CellButtons(cell);
    // An occupied cell is reported as such even after the end of the game.
    if (!button.caption().isEmpty()) {
        emit message(Texts::fieldOccupied());
        return;
    }
    if (!game.lblStatus.caption().isEmpty()) {
        emit message(Texts::gameEnded());
        return;
    }
    emit stepStarted();
    Step before = stepNow();
    const qsizetype logged = game.memAI.lines().size();
    QList<Ply> plies = marks.plies();
    plies.append(plyAt(cell, false));
    PersonMark(game, button);
    toggleCurrent();

    if (game.PlayMode == Texts::humanVsHuman()) {
        WriteResult(game, Texts::hasWonBetweenPeople);
        // Field is not rebuilt between two people: the number is what the last snapshot left.
        AddLog(game, Texts::fieldNumberBetweenPeople(FieldNumber(game)));
        finishStep(std::move(before), std::move(plies), logged, false);
        return;
    }

    BuildField(game);
    if (options.pauseReply && !Solver::isDecided(marksOf(game))) {
        // The person's mark is a step of the history at once, so that undo during the pause finds
        // it; the computer's reply completes it.
        fill(plies);
        push({std::move(before), stepNow(), false, std::nullopt});
        pending = PendingReply{std::move(plies), logged};
        if (!pause) {
            pause = new QTimer(this);
            pause->setObjectName(QStringLiteral("replyPause"));
            pause->setSingleShot(true);
            connect(pause, &QTimer::timeout, this, &Session::replyNow);
        }
        if (!replyHeld)
            pause->start(replyPause);
        return;
    }
    reply(std::move(before), std::move(plies), logged, false);
}

void Session::holdReply(bool held)
{
    replyHeld = held;
    if (!pending)
        return;
    if (held)
        pause->stop();
    else
        pause->start(replyPause);
}

void Session::replyNow()
{
    if (!pending)
        return;
    PendingReply waiting = std::move(*pending);
    pending.reset();
    pause->stop();
    reply(done.back().before, std::move(waiting.plies), waiting.logged, true);
}

// The computer's answer to a person's mark against the computer, and the end of the step.
void Session::reply(Step before, QList<Ply> plies, qsizetype logged, bool completing)
{
    // The first side to complete a line wins: the computer does not answer a winning move.
    const QString beforeReply = CheckWinner(game);
    if (beforeReply.isEmpty() || beforeReply == Texts::nobody()) {
        Ply answer = plyAt({}, true);
        answer.againstComputer = true; // whatever the mode has been switched to during a pause
        answer.decision = computersMove();
        if (answer.decision->cell) {
            answer.cell = *answer.decision->cell;
            plies.append(answer);
        }
    }
    WriteResult(game, Texts::hasWon);
    toggleCurrent();
    // The snapshot the computer reasoned on, without its reply.
    AddLog(game, Texts::fieldNumberAgainstComputer(FieldNumber(game)));
    finishStep(std::move(before), std::move(plies), logged, completing);
}

// The step's lines go with its last mark, and the step onto the history: a new step, or the
// completion of the last one (`completing`, after the pause).
void Session::finishStep(Step before, QList<Ply> plies, qsizetype logged, bool completing)
{
    plies.last().log = game.memAI.lines().mid(logged);
    fill(plies);
    Step after = stepNow();
    // Who won is what the step's marks say, whatever the mode has been switched to since.
    std::optional<GameEnd> end;
    if (before.position.status.isEmpty())
        if (const std::optional<Ending> ending = marks.ending())
            end = gameEndOf(*ending);
    if (end)
        tally.count(*end);
    if (completing) {
        done.back().after = std::move(after);
        done.back().end = end;
        emit historyChanged();
    } else {
        push({std::move(before), std::move(after), false, end});
    }
}

void Session::push(Move move)
{
    undone.clear();
    done.push_back(std::move(move));
    if (done.size() > undoLimit)
        done.pop_front();
    emit historyChanged();
}

// Since the step was made or put back, only the log can have changed: by what a person wrote there.
void Session::undo()
{
    replyNow(); // a step the pause holds open is completed, then taken back whole
    if (done.empty())
        return;
    emit stepStarted();
    Move move = std::move(done.back());
    done.pop_back();
    if (move.end)
        tally.takeBack(*move.end);
    move.after.position.log = game.memAI.lines();
    restorePosition(game, move.before.position);
    fill(move.before.plies);
    emit stepUndone(move);
    undone.push_back(std::move(move));
    emit historyChanged();
}

void Session::redo()
{
    if (undone.empty())
        return;
    emit stepStarted();
    Move move = std::move(undone.back());
    undone.pop_back();
    move.before.position.log = game.memAI.lines();
    restorePosition(game, move.after.position);
    fill(move.after.plies);
    if (move.end)
        tally.count(*move.end);
    emit stepRedone(move);
    done.push_back(std::move(move));
    emit historyChanged();
}

// The one place the account of the game is filled from the controls.
void Session::fill(const QList<Ply> &plies)
{
    marks.setGame(plies, !game.lblStatus.caption().isEmpty(), markOf(game.lblCurrent.caption()));
}

Step Session::stepNow() const
{
    return {positionOf(game), marks.plies()};
}

// A mark about to be made at `cell` with the mark that lblCurrent shows.
Ply Session::plyAt(Cell cell, bool byComputer) const
{
    Ply ply;
    ply.cell = cell;
    ply.mark = markOf(game.lblCurrent.caption());
    ply.byComputer = byComputer;
    ply.againstComputer = game.PlayMode != Texts::humanVsHuman();
    ply.level = game.scMind.position();
    ply.neverLose = options.neverLose;
    ply.before = marksOf(game);
    return ply;
}

Decision Session::computersMove()
{
    if (!options.neverLose)
        return ComputerMove(game);
    if (pick)
        return PerfectMove(game, pick);
    return PerfectMove(game,
                       [](qsizetype count) { return qsizetype(QRandomGenerator::global()->bounded(int(count))); });
}

void Session::toggleCurrent()
{
    game.lblCurrent.setCaption(game.lblCurrent.caption() == Texts::markX() ? Texts::markO() : Texts::markX());
}

void Session::setPauseBeforeReply(bool on)
{
    options.pauseReply = on;
    if (!on)
        replyNow();
    keep();
}

void Session::setNeverLose(bool on)
{
    options.neverLose = on;
    emit optionsChanged();
    keep();
}

void Session::setShowLogLines(bool on)
{
    options.showLogLines = on;
    keep();
}

void Session::setShowLastMove(bool on)
{
    options.showLastMove = on;
    keep();
}

void Session::setRemember(bool on)
{
    remember = on;
    if (on) {
        // What this copy has: all its options, and all its games as its own.
        saved = Remembered{};
        everythingChanged = true;
        keep();
    } else {
        forgetRemembered();
    }
}

// The file as another copy may have left it, with this copy's changes since its last save: each
// option this copy changed, and the games it counted or took back, added to those there.
Remembered Session::merged(const Remembered &onDisk, const Remembered &now) const
{
    Remembered result = onDisk;
    const auto take = [this](auto &into, const auto &mine, const auto &before) {
        if (everythingChanged || mine != before)
            into = mine;
    };
    take(result.twoPeople, now.twoPeople, saved.twoPeople);
    take(result.level, now.level, saved.level);
    take(result.computerStarts, now.computerStarts, saved.computerStarts);
    take(result.showLastMove, now.showLastMove, saved.showLastMove);
    take(result.pauseReply, now.pauseReply, saved.pauseReply);
    take(result.neverLose, now.neverLose, saved.neverLose);
    take(result.showLogLines, now.showLogLines, saved.showLogLines);
    for (std::size_t row = 0; row < result.score.size(); ++row) {
        for (const GameEnd::Result kind : {GameEnd::Win, GameEnd::Draw, GameEnd::Loss}) {
            Tally mine = now.score.at(row);
            Tally before = saved.score.at(row);
            int &games = countOf(result.score.at(row), kind);
            games = std::max(0, games + countOf(mine, kind) - countOf(before, kind));
        }
    }
    return result;
}

// Every change is saved at once, the end of each game with it, so that a copy ended by force loses
// at most the game in play. Two copies at once each add their own to what the file holds, under
// a lock: no game of either is lost or counted twice, and each option is the last change of
// whichever copy made it. A failed save leaves the game as it is; the next change tries again.
void Session::keep()
{
    if (!remember || merging)
        return;
    QDir().mkpath(QFileInfo(rememberedPath()).absolutePath()); // for the lock; a failure is the save's to say
    QLockFile lock(rememberedPath() + QStringLiteral(".lock"));
    // A save holds the lock for milliseconds. A copy killed between making the lock's file and
    // writing its name in it leaves a lock that names no one, which the toolkit takes for stale only
    // once it is older than this: the next copy waits for it at most this long, once.
    lock.setStaleLockTime(5'000);
    // Held by another copy past all reason: this copy's changes go with its next save. A lock that
    // cannot be made at all (a read-only folder) leaves the save to find out and say why.
    if (!lock.tryLock(10'000) && lock.error() == QLockFile::LockFailedError)
        return;
    const std::optional<Remembered> onDisk = QFileInfo::exists(rememberedPath()) ? loadRemembered() : std::nullopt;
    const Remembered next = merged(onDisk.value_or(saved), remembered());
    const std::optional<QString> failed = saveRemembered(next);
    if (failed && !keepingFails)
        emit keepingFailed(*failed);
    else if (!failed && keepingFails)
        emit keepingWorksAgain();
    keepingFails = failed.has_value();
    if (failed)
        return;
    saved = next;
    everythingChanged = false;
    // This copy's score shows the games of every copy.
    merging = true;
    for (int row = 0; row < Score::rows; ++row) {
        if (tally.row(row) != next.score.at(std::size_t(row)))
            tally.setRow(row, next.score.at(std::size_t(row)));
    }
    merging = false;
}

Remembered Session::remembered() const
{
    Remembered now = options;
    now.twoPeople = game.rdHVsH.isChecked();
    now.level = game.scMind.position();
    now.computerStarts = game.chckHumanStarts.isChecked();
    for (int row = 0; row < Score::rows; ++row)
        now.score.at(std::size_t(row)) = tally.row(row);
    return now;
}
