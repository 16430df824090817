// SPDX-License-Identifier: MIT
#include "board/position.h"

#include "board/board.h"

#include <algorithm>

// The mode, the level and the options are not captured, so restorePosition leaves them as they are
// at that moment.
Position positionOf(const Game &game)
{
    Position position;
    for (Cell cell : allCells) {
        const Button &button = *game.CellButtons(cell);
        position.captions(cell) = button.caption();
        position.tags(cell) = button.tag();
        position.colours(cell) = button.fontColour();
    }
    position.status = game.lblStatus.caption();
    position.next = game.lblCurrent.caption();
    position.field = game.Field;
    position.log = game.memAI.lines();
    return position;
}

void restorePosition(Game &game, const Position &position)
{
    for (Cell cell : allCells) {
        Button &button = *game.CellButtons(cell);
        button.setCaption(position.captions(cell));
        // The tag must come back with the caption, because BuildField reads the tags of occupied
        // cells.
        button.setTag(position.tags(cell));
        button.setFontColour(position.colours(cell));
    }
    // The result is put back as text without running CheckWinner, so the red of a winning line
    // comes only from the saved colours.
    game.lblStatus.setCaption(position.status);
    game.lblCurrent.setCaption(position.next);
    game.Field = position.field;
    // The log is cleared and refilled line by line only when it differs.
    if (game.memAI.lines() != position.log) {
        game.memAI.clear();
        for (const QString &line : position.log)
            game.memAI.add(line);
    }
}

std::optional<Line> winningLine(const Position &position)
{
    if (position.status.isEmpty())
        return std::nullopt;
    return firstCompleteLine(position.captions);
}
