// SPDX-License-Identifier: MIT
#include "menu/placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Along one axis: where the window of `length` goes beside a span [start, end) of the game within
// [low, high), and where the game goes; the near side first, the game moved only when neither side
// has the room as it stands.
struct Span
{
    int game;
    int window;
};

Span beside(int start, int end, int length, int gap, int low, int high)
{
    const int size = end - start;
    if (high - (end + gap) >= length)
        return {start, end + gap};
    if (start - gap - low >= length)
        return {start, start - gap - length};
    if (high - end >= start - low) // slid towards the near edge, the window after it
        return {high - length - gap - size, high - length};
    return {low + length + gap, low};
}

} // namespace

Placement placeBeside(const QRect &game, const QRect &board, const QSize &wanted, const QSize &least,
                      const QRect &available, int gap)
{
    const int width = std::min(wanted.width(), available.width());
    const int height = std::min(wanted.height(), available.height());
    const int top = available.top();
    const int left = available.left();
    const int right = available.right() + 1;
    const int bottom = available.bottom() + 1;

    if (const int room = available.width() - game.width() - gap; room >= least.width()) {
        const int w = std::min(width, room);
        const Span x = beside(game.left(), game.right() + 1, w, gap, left, right);
        const int y = std::clamp(game.top(), top, bottom - height);
        return {{x.game, game.top()}, {x.window, y, w, height}};
    }
    if (const int room = available.height() - game.height() - gap; room >= least.height()) {
        const int h = std::min(height, room);
        const Span y = beside(game.top(), game.bottom() + 1, h, gap, top, bottom);
        const int x = std::clamp(game.left(), left, right - width);
        return {{game.left(), y.game}, {x, y.window, width, h}};
    }
    // Over the game's right part, after the board: the game slid towards the left edge as far as
    // that gives the window its width.
    const int clear = board.right() + 1 + gap - game.left(); // from the game's left to the board's end
    const int gameLeft = std::max(left, std::min(game.left(), right - width - clear));
    const int w = std::max(right - std::max(gameLeft + clear, right - width), std::min(width, 200));
    return {{gameLeft, game.top()}, {right - w, top, w, height}};
}

void placeBesideTheGame(QWidget *window, QWidget *game, const QWidget *board)
{
    const QScreen *screen = game->screen();
    if (!screen)
        return;
    const QRect frame = game->frameGeometry();
    const QRect inside = game->geometry();
    const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                           frame.bottom() - inside.bottom());
    const Placement where
        = placeBeside(frame, QRect(board->mapToGlobal(QPoint(0, 0)), board->size()), window->size().grownBy(margins),
                      QSize(400, 300).grownBy(margins), screen->availableGeometry(), 8);
    if (where.game != frame.topLeft())
        game->move(where.game);
    window->resize(where.window.size().shrunkBy(margins));
    window->move(where.window.topLeft());
}
