// SPDX-License-Identifier: MIT
#include "window/history.h"

#include "window/accessibility.h"
#include "window/announcer.h"

#include "board/texts.h"

MoveCommand::MoveCommand(Game &game, Announcer &announcer, Position before, Position after, QString what)
    : game(game), announcer(announcer), before(std::move(before)), after(std::move(after)), what(std::move(what))
{
}

void MoveCommand::undo()
{
    restorePosition(game, before);
    announcer.say(Spoken::undone(what));
    done = false;
}

void MoveCommand::redo()
{
    if (done)
        return; // QUndoStack::push redoes a command at once; this one is already made
    restorePosition(game, after);
    QString said = Spoken::redone(what);
    // A step that ended the game puts its result back too.
    if (const QString result = Spoken::result(after, game.PlayMode == Texts::humanVsHuman()); !result.isEmpty())
        said += Spoken::separator() + result;
    announcer.say(said);
    done = true;
}
