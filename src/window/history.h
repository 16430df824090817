// SPDX-License-Identifier: MIT
#pragma once

#include "board/position.h"

#include <QUndoCommand>

class Announcer;

// One step of the history: a person's mark, with the computer's reply against the computer. It
// keeps the positions before and after, so that undo and redo put back exactly what was there.
class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(Game &game, Announcer &announcer, Position before, Position after);

    void undo() override;
    void redo() override;

private:
    Game &game;
    Announcer &announcer;
    const Position before;
    const Position after;
    const QString marks;
    bool done = true; // pushed once the move has been made
};
