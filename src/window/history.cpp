// SPDX-License-Identifier: MIT
#include "window/history.h"

#include "window/announcer.h"

#include <algorithm>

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
    QString said = Texts::Spoken::redone(marks);
    if (!after.status.isEmpty()) {
        // A step that ended the game puts its result back too.
        const auto red = [this](Cell cell) { return after.colours(cell) == Colour::clRed; };
        const auto line = std::find_if(allLines.begin(), allLines.end(),
                                       [&red](const Line &l) { return std::all_of(l.begin(), l.end(), red); });
        said += Texts::Spoken::separator
            + Texts::Spoken::result(after.status, line == allLines.end() ? nullptr : &*line);
    }
    announcer.say(said);
    done = true;
}
