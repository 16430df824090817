#include "board/board.h"

namespace {

// A cell named by its row and column digits, as the log names it: 13 is row 1, column 3.
Button &cell(Game &game, int rc)
{
    return *game.CellButtons(rc / 10, rc % 10);
}

struct Line
{
    std::array<int, 3> cells;
    int resultCell;
};

// The order in which a result is looked for: rows, columns, then the diagonals.
constexpr std::array<Line, 8> lines{{
    {{11, 12, 13}, 12},
    {{21, 22, 23}, 22},
    {{31, 32, 33}, 33},
    {{11, 21, 31}, 21},
    {{12, 22, 32}, 22},
    {{13, 23, 33}, 33},
    {{11, 22, 33}, 11},
    {{31, 22, 13}, 22},
}};

bool isComplete(Game &game, const Line &line)
{
    const QString first = cell(game, line.cells[0]).caption();
    return !first.isEmpty() && cell(game, line.cells[1]).caption() == first
        && cell(game, line.cells[2]).caption() == first;
}

void placeMark(Game &game, Button &button, qint32 owner)
{
    button.setCaption(game.lblCurrent.caption());
    button.setTag(owner);
}

} // namespace

void AddLog(Game &game, const QString &text)
{
    game.memAI.add(text);
}

void BuildField(Game &game)
{
    AddLog(game, Texts::buildingField);
    for (std::size_t i = 0; i < game.Field.cells.size(); ++i) {
        // A free cell's tag is left over from an earlier game.
        const Button &button = *game.CellButtons.cells[i];
        game.Field.cells[i] = button.caption().isEmpty() ? Owner::Free : button.tag();
    }
}

qint32 FieldNumber(const Game &game)
{
    qint32 number = 0;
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

QString CheckWinner(Game &game)
{
    for (const Line &line : lines) {
        if (isComplete(game, line)) {
            for (int rc : line.cells)
                cell(game, rc).setFontColour(Colour::clRed);
            return cell(game, line.resultCell).caption();
        }
    }
    for (const Button *button : game.CellButtons.cells) {
        if (button->caption().isEmpty())
            return {};
    }
    return Texts::nobody;
}
