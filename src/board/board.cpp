// SPDX-License-Identifier: MIT
#include "board/board.h"

#include "board/texts.h"

namespace {

// The cells' captions as they are now: the board the result is judged on.
std::optional<Line> completeLineOf(const Game &game)
{
    Grid<QString> captions;
    for (Cell cell : allCells)
        captions(cell) = game.CellButtons(cell)->caption();
    return firstCompleteLine(captions);
}

void placeMark(Game &game, Button &button, qint32 owner)
{
    // The caption decides the result and the tag decides what BuildField copies into Field, so
    // both are written together. Field itself stays as it was until the next BuildField.
    button.setCaption(game.lblCurrent.caption());
    button.setTag(owner);
}

} // namespace

Solver::Mark markOf(const QString &caption)
{
    if (caption == Texts::markX())
        return Solver::Mark::X;
    if (caption == Texts::markO())
        return Solver::Mark::O;
    return Solver::Mark::None;
}

Solver::Board marksOf(const Game &game)
{
    Solver::Board board;
    for (Cell cell : allCells)
        board(cell) = markOf(game.CellButtons(cell)->caption());
    return board;
}

void AddLog(Game &game, const QString &text)
{
    game.memAI.add(text);
}

void BuildField(Game &game)
{
    AddLog(game, Texts::buildingField());
    for (Cell cell : allCells) {
        // A free cell's tag is left over from an earlier game.
        const Button &button = *game.CellButtons(cell);
        game.Field(cell) = button.caption().isEmpty() ? Owner::Free : button.tag();
    }
}

qint32 FieldNumber(const Game &game)
{
    qint32 number = 0;
    // Each step shifts the digits left and appends the next cell: 0, 1, 2 and six zeros give
    // 12000000. With codes of one digit the largest value is 999999999, which fits in qint32.
    for (qint32 owner : game.Field.cells)
        number = number * 10 + owner;
    return number;
}

void ComputerMark(Game &game, Button &button)
{
    placeMark(game, button, Owner::Computer);
}

void PersonMark(Game &game, Button &button)
{
    placeMark(game, button, Owner::Person);
}

std::optional<Line> WinningLine(const Game &game)
{
    // lblStatus gates the answer: a line completed on the board counts only once WriteResult has
    // written the result. After a draw the status is set, but no line is found.
    return game.lblStatus.caption().isEmpty() ? std::nullopt : completeLineOf(game);
}

QString CheckWinner(Game &game)
{
    // Lines are looked for before empty cells, so a ninth mark that completes a line wins instead
    // of giving "Nobody".
    if (const std::optional<Line> line = completeLineOf(game)) {
        for (Cell cell : *line)
            game.CellButtons(cell)->setFontColour(Colour::clRed);
        return game.CellButtons((*line)[0])->caption();
    }
    for (const Button *button : game.CellButtons.cells) {
        if (button->caption().isEmpty())
            return {};
    }
    return Texts::nobody();
}

void WriteResult(Game &game, const QString &(*text)(const QString &winner))
{
    // An empty answer leaves lblStatus untouched; nothing here clears an old result.
    if (const QString winner = CheckWinner(game); !winner.isEmpty())
        game.lblStatus.setCaption(text(winner));
}
