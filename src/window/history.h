// SPDX-License-Identifier: MIT
#pragma once

#include "board/position.h"
#include "session/account.h"
#include "session/score.h"

#include <QUndoCommand>

#include <functional>

class Announcer;

// What a step changes: the position, and the account of the game's marks.
struct Step
{
    Position position;
    QList<Ply> plies;
};

// One step of the history: a person's mark, with the computer's reply against the computer, or a
// new game. It keeps the positions before and after, so that undo and redo put back exactly what
// was there, and what a person wrote into the log meanwhile with them. `what` is how a screen
// reader names the step: the marks it made, or "New game".
class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(Game &game, Account &account, Announcer &announcer, Step before, Step after, QString what);

    void undo() override;
    void redo() override;

    // The step ended a game, which `score` has counted: undo takes it back, redo counts it again.
    void countsTowards(Score &score, const GameEnd &end);

    // A step pushed before it is complete: `finish` completes it and is run before an undo takes
    // it back; then `complete` gives it its end.
    void setUnfinished(std::function<void()> finish);
    void complete(Step after, QString what);

private:
    Game &game;
    Account &account;
    Announcer &announcer;
    Step before;
    Step after;
    QString what;
    std::function<void()> finish;
    Score *score = nullptr;
    GameEnd end{};
    bool done = true; // pushed once the move has been made
};
