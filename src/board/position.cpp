// SPDX-License-Identifier: MIT
#include "board/position.h"

#include <algorithm>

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
        button.setTag(position.tags(cell));
        button.setFontColour(position.colours(cell));
    }
    game.lblStatus.setCaption(position.status);
    game.lblCurrent.setCaption(position.next);
    game.Field = position.field;
    if (game.memAI.lines() != position.log) {
        game.memAI.clear();
        for (const QString &line : position.log)
            game.memAI.add(line);
    }
}

QString spokenResult(const Position &position)
{
    if (position.status.isEmpty())
        return {};
    const auto red = [&position](Cell cell) { return position.colours(cell) == Colour::clRed; };
    const auto line = std::find_if(allLines.begin(), allLines.end(),
                                   [&red](const Line &l) { return std::all_of(l.begin(), l.end(), red); });
    return Texts::Spoken::result(position.status, line == allLines.end() ? nullptr : &*line);
}

QString marksBetween(const Position &before, const Position &after)
{
    QStringList marks;
    for (qint32 owner : {Owner::Person, Owner::Computer}) {
        for (Cell cell : allCells) {
            if (before.captions(cell).isEmpty() && !after.captions(cell).isEmpty() && after.tags(cell) == owner)
                marks << Texts::Spoken::personMark(after.captions(cell), cell);
        }
    }
    return marks.join(QStringLiteral("; "));
}
