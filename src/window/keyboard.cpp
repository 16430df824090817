// SPDX-License-Identifier: MIT
#include "window/keyboard.h"

#include "window/cellbutton.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

namespace {

// The context of the catalogues for the list of keys.
class Keys
{
    Q_DECLARE_TR_FUNCTIONS(Keys)
};

constexpr std::array<Cell, 9> keypadLayout{{{3, 1}, {3, 2}, {3, 3}, {2, 1}, {2, 2}, {2, 3}, {1, 1}, {1, 2}, {1, 3}}};

// XKB keycodes (evdev's plus 8) of the digit keys: the top row's 1..9 and the keypad's 1..9.
constexpr std::array<quint32, 9> topRowKeycodes{10, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr std::array<quint32, 9> keypadKeycodes{87, 88, 89, 83, 84, 85, 79, 80, 81};

// With NumLock off the keypad's digits arrive as the keys printed under them.
constexpr std::array<int, 9> keypadNavigationKeys{Qt::Key_End,  Qt::Key_Down,  Qt::Key_PageDown,
                                                  Qt::Key_Left, Qt::Key_Clear, Qt::Key_Right,
                                                  Qt::Key_Home, Qt::Key_Up,    Qt::Key_PageUp};

template <typename T>
std::optional<std::size_t> indexOf(const std::array<T, 9> &values, T value)
{
    const auto found = std::find(values.begin(), values.end(), value);
    if (found == values.end())
        return std::nullopt;
    return std::size_t(found - values.begin());
}

} // namespace

std::optional<Cell> cellForKey(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode, bool xkbKeycodes)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (xkbKeycodes) {
        if (const auto i = indexOf(topRowKeycodes, nativeScanCode))
            return allCells[*i];
        if (const auto i = indexOf(keypadKeycodes, nativeScanCode))
            return keypadLayout[*i];
        if (nativeScanCode != 0)
            return std::nullopt;
    }
    // Where the platform gives no keycodes: by the key and whether it came from the keypad.
    if (modifiers & Qt::KeypadModifier) {
        if (key >= Qt::Key_1 && key <= Qt::Key_9)
            return keypadLayout[std::size_t(key - Qt::Key_1)];
        if (const auto i = indexOf(keypadNavigationKeys, key))
            return keypadLayout[*i];
        return std::nullopt;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_9 && !(modifiers & Qt::ShiftModifier))
        return allCells[std::size_t(key - Qt::Key_1)];
    return std::nullopt;
}

QList<KeyUse> boardKeys()
{
    return {
        {Keys::tr("1 … 9"), Keys::tr("Play the cell of that number, in reading order")},
        {Keys::tr("Keypad 1 … 9"), Keys::tr("Play the cell in the keypad's layout (7 8 9 on top)")},
        {Keys::tr("Arrow keys"), Keys::tr("Move between the cells")},
        {Keys::tr("Space"), Keys::tr("Play the cell that has the focus")},
        {Keys::tr("Tab"), Keys::tr("Move through the controls")},
    };
}

BoardKeys::BoardKeys(QWidget *form, const Grid<CellButton *> &cells)
    : QObject(form), cells(cells),
      xkbKeycodes(QGuiApplication::platformName() == u"xcb" || QGuiApplication::platformName().startsWith(u"wayland"))
{
    // A key no control takes comes up to the window, and the cells take the arrows, so the cells
    // are watched before they see a key. The log box is not: what is typed there, digits too, is
    // text, as in any text box.
    form->installEventFilter(this);
    for (CellButton *cell : cells.cells)
        cell->installEventFilter(this);
}

bool BoardKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto &key = *static_cast<QKeyEvent *>(event);
    return playCell(key) || moveFocus(watched, key);
}

bool BoardKeys::playCell(const QKeyEvent &key)
{
    const std::optional<Cell> cell = cellForKey(key.key(), key.modifiers(), key.nativeScanCode(), xkbKeycodes);
    if (!cell)
        return false;
    cells(*cell)->click();
    return true;
}

// Arrows move by row and column and stop at the board's edge.
bool BoardKeys::moveFocus(QObject *watched, const QKeyEvent &key)
{
    const auto found = std::find(cells.cells.begin(), cells.cells.end(), watched);
    if (found == cells.cells.end())
        return false;
    Cell cell = allCells[std::size_t(found - cells.cells.begin())];
    switch (key.key()) {
    case Qt::Key_Left:
        cell.c = qMax(1, cell.c - 1);
        break;
    case Qt::Key_Right:
        cell.c = qMin(3, cell.c + 1);
        break;
    case Qt::Key_Up:
        cell.r = qMax(1, cell.r - 1);
        break;
    case Qt::Key_Down:
        cell.r = qMin(3, cell.r + 1);
        break;
    default:
        return false;
    }
    cells(cell)->setFocus(Qt::TabFocusReason);
    return true;
}
