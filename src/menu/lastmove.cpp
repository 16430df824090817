// SPDX-License-Identifier: MIT
#include "menu/lastmove.h"

#include "session/account.h"
#include "window/cellbutton.h"

#include <QAction>

#include <algorithm>
#include <optional>

namespace {

// The search runs from the newest ply back, so a person's reply after the computer's mark is
// passed over.
std::optional<Cell> computersLastCell(const Account &account)
{
    const QList<Ply> &plies = account.plies();
    const auto last = std::find_if(plies.rbegin(), plies.rend(), [](const Ply &ply) { return ply.byComputer; });
    if (last == plies.rend())
        return std::nullopt;
    return last->cell;
}

} // namespace

void outlineComputersLastMove(QAction *option, const Account &account, const Grid<CellButton *> &cells)
{
    // The lambda outlives this call: it copies the grid but refers to `account`, which must exist
    // whenever `option` is toggled.
    const auto outline = [option, &account, cells] {
        const std::optional<Cell> last = option->isChecked() ? computersLastCell(account) : std::nullopt;
        // An empty `last` equals no cell, so this same loop clears every outline.
        for (Cell cell : allCells)
            cells(cell)->setOutlined(cell == last);
    };
    QObject::connect(option, &QAction::toggled, option, outline);
    QObject::connect(&account, &Account::changed, option, [option, outline] {
        // Unchecking has already cleared the outlines.
        if (option->isChecked())
            outline();
    });
}
