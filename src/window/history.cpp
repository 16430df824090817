// SPDX-License-Identifier: MIT
#include "window/history.h"

#include "window/accessibility.h"
#include "window/announcer.h"

#include "board/texts.h"

MoveCommand::MoveCommand(Game &game, Account &account, Announcer &announcer, Step before, Step after, QString what)
    : game(game), account(account), announcer(announcer), before(std::move(before)), after(std::move(after)),
      what(std::move(what))
{
}

void MoveCommand::countsTowards(Score &score, const GameEnd &end)
{
    this->score = &score;
    this->end = end;
}

void MoveCommand::setUnfinished(std::function<void()> finish)
{
    this->finish = std::move(finish);
}

void MoveCommand::complete(Step after, QString what)
{
    finish = nullptr;
    this->after = std::move(after);
    this->what = std::move(what);
}

// Since the step was made or put back, only the log can have changed: by what a person wrote there.
void MoveCommand::undo()
{
    if (finish)
        std::exchange(finish, nullptr)(); // completes the step, through complete()
    if (score)
        score->takeBack(end);
    after.position.log = game.memAI.lines();
    restorePosition(game, before.position);
    account.setPlies(before.plies);
    announcer.say(Spoken::undone(what));
    done = false;
}

void MoveCommand::redo()
{
    if (done)
        return; // QUndoStack::push redoes a command at once; this one is already made
    before.position.log = game.memAI.lines();
    restorePosition(game, after.position);
    account.setPlies(after.plies);
    if (score)
        score->count(end);
    QString said = Spoken::redone(what);
    // A step that ended the game puts its result back too.
    if (const QString result = Spoken::result(endingOf(after.plies, !after.position.status.isEmpty()));
        !result.isEmpty())
        said += Spoken::separator() + result;
    announcer.say(said);
    done = true;
}
