// SPDX-License-Identifier: MIT
#include "window/history.h"

#include "window/announcer.h"

MoveCommand::MoveCommand(Game &game, Announcer &announcer, Position before, Position after)
    : game(game), announcer(announcer), before(std::move(before)), after(std::move(after)),
      marks(marksBetween(this->before, this->after))
{
}

void MoveCommand::undo()
{
    restorePosition(game, before);
    announcer.say(Texts::Spoken::undone(marks));
    done = false;
}

void MoveCommand::redo()
{
    if (done)
        return; // QUndoStack::push redoes a command at once; this one is already made
    restorePosition(game, after);
    announcer.say(Texts::Spoken::redone(marks));
    done = true;
}
