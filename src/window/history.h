// SPDX-License-Identifier: MIT
#pragma once

#include "board/position.h"

#include <QUndoCommand>

class Announcer;

// One step of the history: a person's mark, with the computer's reply against the computer, or a
// new game. It keeps the positions before and after, so that undo and redo put back exactly what
// was there. `what` is how a screen reader names the step: the marks it made, or "New game".
class MoveCommand : public QUndoCommand
{
public:
    MoveCommand(Game &game, Announcer &announcer, Position before, Position after, QString what);

    void undo() override;
    void redo() override;

private:
    Game &game;
    Announcer &announcer;
    const Position before;
    const Position after;
    const QString what;
    bool done = true; // pushed once the move has been made
};
