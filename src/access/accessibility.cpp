// SPDX-License-Identifier: MIT
#include "access/accessibility.h"

#include "board/game.h"
#include "board/position.h"
#include "board/texts.h"
#include "session/levels.h"
#include "session/review.h"
#include "window/cellbutton.h"
#include "window/layout.h"
#include "window/logbox.h"
#include "window/widgets.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QWindow>

#include <memory>
#include <utility>

namespace {

// The contexts of the catalogues: the controls' names, and what is said after a move.
class Names
{
    Q_DECLARE_TR_FUNCTIONS(Names)
};
class Said
{
    Q_DECLARE_TR_FUNCTIONS(Spoken)
};

} // namespace

void nameControls(const Form1Layout &form, const Game &game, const Account &account)
{
    form.imgTitle->setAccessibleName(QStringLiteral("Quoxel"));
    form.Panel1->setAccessibleName(Names::tr("Board"));
    form.memAI->setAccessibleName(Names::tr("Computer's log"));
    form.memAI->verticalScrollBar()->setAccessibleName(Names::tr("Computer's log, up and down"));
    form.memAI->horizontalScrollBar()->setAccessibleName(Names::tr("Computer's log, left and right"));

    // The level by its name, as it changes: "Level 2 of 3: blocks your lines".
    QScrollBar *level = form.scMind;
    level->setAccessibleName(Spoken::level(level->value()));
    QObject::connect(level, &QScrollBar::valueChanged, level,
                     [level](int value) { level->setAccessibleName(Spoken::level(value)); });

    // Each cell by its mark, and whether it is on the winning line or outlined. The account changes
    // at every step; a cell is described anew, and a screen reader hears of it, only where one of
    // those changed.
    struct Described
    {
        Solver::Mark mark = Solver::Mark::None;
        bool winning = false;
        bool outlined = false;
        bool operator==(const Described &) const = default;
    };
    auto described = std::make_shared<Grid<std::optional<Described>>>();
    const auto describe = [cells = form.cellWidgets, described](Cell cell, Described now) {
        std::optional<Described> &last = (*described)(cell);
        if (last == now)
            return;
        last = now;
        //: What a free cell holds.
        const QString mark = now.mark == Solver::Mark::None ? Names::tr("empty") : Solver::letterOf(now.mark);
        CellButton *widget = cells(cell);
        //: A cell of the board; %3 is its mark or "empty".
        widget->setAccessibleName(Names::tr("Row %1, column %2: %3").arg(cell.r).arg(cell.c).arg(mark));
        const QString lastMove = Names::tr("placed by the computer");
        widget->setAccessibleDescription(now.winning && now.outlined ? Names::tr("Winning line, %1").arg(lastMove)
                                             : now.winning           ? Names::tr("Winning line")
                                             : now.outlined          ? lastMove
                                                                     : QString());
    };
    const auto describeAll = [&account, cells = form.cellWidgets, describe] {
        const Solver::Board board = account.board();
        const std::optional<Ending> ending = account.ending();
        for (Cell cell : allCells) {
            const bool winning
                = ending && ending->line && std::ranges::find(*ending->line, cell) != ending->line->end();
            describe(cell, {board(cell), winning, cells(cell)->isOutlined()});
        }
    };
    describeAll();
    QObject::connect(&account, &Account::changed, form.Panel1, describeAll);
    // Outlined while "Show the computer's last move" is on.
    for (CellButton *cell : form.cellWidgets.cells)
        QObject::connect(cell, &CellButton::outlinedChanged, cell, describeAll);

    // Setting a name announces it, so the result and the next mark are read out as they change.
    QLabel *status = form.lblStatus;
    QLabel *next = form.lblCurrent;
    const auto describeStatus = [status](const QString &text) {
        status->setAccessibleName(text.isEmpty() ? Names::tr("No result yet") : Names::tr("Result: %1").arg(text));
    };
    const auto describeNext
        = [next](const QString &mark) { next->setAccessibleName(Names::tr("Next mark: %1").arg(mark)); };
    describeStatus(game.lblStatus.caption());
    describeNext(game.lblCurrent.caption());
    QObject::connect(&game.lblStatus, &Label::captionChanged, status, describeStatus);
    QObject::connect(&game.lblCurrent, &Label::captionChanged, next, describeNext);
}

namespace Spoken {

QString cell(Cell cell)
{
    return cellWords(cell);
}

QString mark(const QString &mark, Cell at)
{
    //: A mark just written; %1 is "X" or "O", %2 and %3 the cell's row and column.
    return Said::tr("%1, row %2 column %3").arg(mark).arg(at.r).arg(at.c);
}

QString computerMark(const QString &mark, Cell at)
{
    //: The computer's reply; %1 is "X" or "O", %2 and %3 the cell's row and column.
    return Said::tr("Computer: %1, row %2 column %3").arg(mark).arg(at.r).arg(at.c);
}

QString line(const Line &line)
{
    return lineWords(line);
}

QString result(const std::optional<Ending> &ending)
{
    if (!ending)
        return {};
    if (!ending->line)
        return Said::tr("Draw");
    const QString line = Spoken::line(*ending->line);
    switch (ending->winner) {
    case Ending::Winner::Computer:
        return Said::tr("The computer wins: %1").arg(line);
    case Ending::Winner::You:
        return Said::tr("You win: %1").arg(line);
    case Ending::Winner::X:
        return Said::tr("%1 wins: %2").arg(Texts::markX(), line);
    case Ending::Winner::O:
        return Said::tr("%1 wins: %2").arg(Texts::markO(), line);
    case Ending::Winner::Nobody:
        break;
    }
    return Said::tr("Draw");
}

QString toPlay(const QString &mark)
{
    return Said::tr("%1 to play").arg(mark);
}

QString board(const Solver::Board &marks, Solver::Mark next, const std::optional<Ending> &ending)
{
    const auto shown = [&marks](int r, int c) {
        return marks(r, c) == Solver::Mark::None ? Said::tr("empty") : Solver::letterOf(marks(r, c));
    };
    QStringList parts;
    for (int r = 1; r <= 3; ++r)
        parts << Said::tr("Row %1: %2, %3, %4").arg(r).arg(shown(r, 1), shown(r, 2), shown(r, 3));
    const QString decided = result(ending);
    parts << (decided.isEmpty() ? toPlay(Solver::letterOf(next)) : decided);
    return parts.join(separator());
}

QString level(int level)
{
    return Levels::described(level);
}

QString hint(Cell at, Solver::Outcome holds)
{
    switch (holds) {
    case Solver::Outcome::Win:
        //: A hint where the side to move can force a win; %1 is the cell.
        return Said::tr("Hint: %1. Played well from here, this wins").arg(cell(at));
    case Solver::Outcome::Loss:
        //: A hint where best play by the other side wins whatever is played; %1 is the cell.
        return Said::tr("Hint: %1. The game is lost against best play; this holds out longest").arg(cell(at));
    case Solver::Outcome::Draw:
        break;
    }
    return Said::tr("Hint: %1").arg(cell(at));
}

QString noHintGameOver()
{
    return Said::tr("No hint: the game is over");
}

QString noHintBoardFull()
{
    return Said::tr("No hint: the board is full");
}

QString nothingSaidYet()
{
    return Said::tr("Nothing has been said yet");
}

QString newGame()
{
    return Said::tr("New game");
}

QString undone(const QString &marks)
{
    //: %1 is the marks taken back: "X, row 2 column 2; O, row 1 column 1".
    return Said::tr("Undone: %1").arg(marks);
}

QString redone(const QString &marks)
{
    //: %1 is the marks put back: "X, row 2 column 2; O, row 1 column 1".
    return Said::tr("Redone: %1").arg(marks);
}

QString separator()
{
    return QStringLiteral(". ");
}

QString option(const QString &name, bool on)
{
    const QString plain = withoutAccessLetter(name);
    //: %1 is an option of the menu, just ticked: "Never lose: on".
    return on ? Said::tr("%1: on").arg(plain)
              //: %1 is an option of the menu, just unticked: "Never lose: off".
              : Said::tr("%1: off").arg(plain);
}

QString marks(const QList<Ply> &plies)
{
    QStringList said;
    for (const Ply &ply : plies) {
        const QString letter = ply.mark == Solver::Mark::X ? Texts::markX() : Texts::markO();
        said << (ply.byComputer ? computerMark(letter, ply.cell) : mark(letter, ply.cell));
    }
    return said.join(separator());
}

QList<Ply> added(const QList<Ply> &before, const QList<Ply> &after)
{
    return after.mid(sameMarks(before, after));
}

} // namespace Spoken

namespace {

// A scroll bar whose value is read as the level's name; set, it moves the slider as the toolkit's
// own interface would.
class LevelInterface : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit LevelInterface(QScrollBar *slider) : QAccessibleWidget(slider, QAccessible::ScrollBar) { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Spoken::level(slider()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant &value) override { slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    QScrollBar *slider() const { return static_cast<QScrollBar *>(widget()); }
};

} // namespace

QAccessibleInterface *levelInterface(QScrollBar *slider)
{
    return new LevelInterface(slider);
}

namespace {

// A mode button as the toolkit's own interface has it, but for one relation: the toolkit says that
// the group box around a control labels it, and a screen reader, coming to the pair from outside,
// said the box's title twice, once as the panel entered ("Spiel panel") and once as the pair's
// label ("Spiel. Human VS CPU"). Here the box is the pair's panel only.
class ModeInterface : public QAccessibleWidget
{
public:
    explicit ModeInterface(QRadioButton *button) : QAccessibleWidget(button, QAccessible::RadioButton) { }

    QString text(QAccessible::Text t) const override
    {
        // The toolkit's name falls back on the label: the box's title, here.
        if (t == QAccessible::Name) {
            return button()->accessibleName().isEmpty() ? withoutAccessLetter(button()->text())
                                                        : button()->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        related.removeIf([](const std::pair<QAccessibleInterface *, QAccessible::Relation> &relation) {
            return relation.second == QAccessible::Label && qobject_cast<QGroupBox *>(relation.first->object());
        });
        return related;
    }
    QStringList actionNames() const override
    {
        return button()->isEnabled() ? QStringList{toggleAction()} : QStringList{};
    }
    void doAction(const QString &name) override
    {
        if (name == toggleAction() && button()->isEnabled())
            button()->toggle(); // ticks without a click, as the toolkit's own action does
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QRadioButton *button() const { return static_cast<QRadioButton *>(widget()); }
};

} // namespace

QAccessibleInterface *modeInterface(QRadioButton *button)
{
    return new ModeInterface(button);
}

namespace {

// A key as a screen reader parses it: GTK's accelerator syntax, "<Control>n", "<Shift><Control>z",
// "h", "F1", "<Control>question". A key it has no name for is given as the toolkit writes it.
QString acceleratorName(QKeyCombination key)
{
    static const QHash<int, QString> names = [] {
        QHash<int, QString> table;
        const std::pair<int, const char *> known[] = {
            {Qt::Key_Space, "space"},
            {Qt::Key_Exclam, "exclam"},
            {Qt::Key_QuoteDbl, "quotedbl"},
            {Qt::Key_NumberSign, "numbersign"},
            {Qt::Key_Dollar, "dollar"},
            {Qt::Key_Percent, "percent"},
            {Qt::Key_Ampersand, "ampersand"},
            {Qt::Key_Apostrophe, "apostrophe"},
            {Qt::Key_ParenLeft, "parenleft"},
            {Qt::Key_ParenRight, "parenright"},
            {Qt::Key_Asterisk, "asterisk"},
            {Qt::Key_Plus, "plus"},
            {Qt::Key_Comma, "comma"},
            {Qt::Key_Minus, "minus"},
            {Qt::Key_Period, "period"},
            {Qt::Key_Slash, "slash"},
            {Qt::Key_Colon, "colon"},
            {Qt::Key_Semicolon, "semicolon"},
            {Qt::Key_Less, "less"},
            {Qt::Key_Equal, "equal"},
            {Qt::Key_Greater, "greater"},
            {Qt::Key_Question, "question"},
            {Qt::Key_At, "at"},
            {Qt::Key_BracketLeft, "bracketleft"},
            {Qt::Key_Backslash, "backslash"},
            {Qt::Key_BracketRight, "bracketright"},
            {Qt::Key_AsciiCircum, "asciicircum"},
            {Qt::Key_Underscore, "underscore"},
            {Qt::Key_QuoteLeft, "grave"},
            {Qt::Key_BraceLeft, "braceleft"},
            {Qt::Key_Bar, "bar"},
            {Qt::Key_BraceRight, "braceright"},
            {Qt::Key_AsciiTilde, "asciitilde"},
            {Qt::Key_Escape, "Escape"},
            {Qt::Key_Tab, "Tab"},
            {Qt::Key_Backspace, "BackSpace"},
            {Qt::Key_Return, "Return"},
            {Qt::Key_Enter, "KP_Enter"},
            {Qt::Key_Insert, "Insert"},
            {Qt::Key_Delete, "Delete"},
            {Qt::Key_Home, "Home"},
            {Qt::Key_End, "End"},
            {Qt::Key_PageUp, "Page_Up"},
            {Qt::Key_PageDown, "Page_Down"},
            {Qt::Key_Left, "Left"},
            {Qt::Key_Up, "Up"},
            {Qt::Key_Right, "Right"},
            {Qt::Key_Down, "Down"},
            {Qt::Key_Menu, "Menu"},
            {Qt::Key_Help, "Help"},
        };
        for (const auto &[code, name] : known)
            table.insert(code, QLatin1StringView(name));
        return table;
    }();

    const int code = key.key();
    QString name;
    if (code >= Qt::Key_A && code <= Qt::Key_Z)
        name = QChar(u'a' + (code - Qt::Key_A));
    else if (code >= Qt::Key_0 && code <= Qt::Key_9)
        name = QChar(u'0' + (code - Qt::Key_0));
    else if (code >= Qt::Key_F1 && code <= Qt::Key_F35)
        name = u'F' + QString::number(code - Qt::Key_F1 + 1);
    else
        name = names.value(code);
    if (name.isEmpty())
        return QKeySequence(key).toString(QKeySequence::PortableText);

    QString modifiers;
    const Qt::KeyboardModifiers held = key.keyboardModifiers();
    for (const auto &[modifier, written] : {std::pair{Qt::ShiftModifier, "<Shift>"},
                                            {Qt::ControlModifier, "<Control>"},
                                            {Qt::AltModifier, "<Alt>"},
                                            {Qt::MetaModifier, "<Super>"}}) {
        if (held.testFlag(modifier))
            modifiers += QLatin1StringView(written);
    }
    return modifiers + name;
}

// An item of a popup menu that gives assistive technology its key as screen readers read it:
// "<mnemonic>;<full path>;<accelerator>", ";;<Control>n" for Ctrl+N. The toolkit's own item gives no
// key binding, and the bare "Ctrl+N" its bridge sends instead is taken for the full path, which
// nothing speaks (Orca 43), or is spoken only when it holds Ctrl (Orca 48): H, B, R and F1 were
// never said. Everything else is as the toolkit's item has it.
class MenuItemInterface : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuItemInterface(QMenu *menu, QAction *action) : menu(menu), action(action) { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }
    bool isValid() const override { return menu && action; }
    QObject *object() const override { return action; }
    QWindow *window() const override
    {
        for (const QWidget *widget = menu; widget; widget = widget->parentWidget()) {
            if (QWindow *handle = widget->windowHandle())
                return handle;
        }
        return nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(menu); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        return menu->actionGeometry(action).translated(menu->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        if (isValid() && action->isSeparator())
            return QAccessible::Separator;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Before Qt 6.8 the bridge hands screen readers a checkable item as a plain menu item,
        // and Orca 43 then says "checked" of a ticked option but nothing of an unticked one: the
        // option's role says it can be ticked.
        if (isValid() && action->isCheckable())
            return QAccessible::CheckBox;
#endif
        return QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.invisible = !menu->isVisible() || !action->isVisible();
        state.focused = menu->activeAction() == action;
        state.hotTracked = menu->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, menu);
        state.disabled = !action->isEnabled();
        state.checkable = action->isCheckable();
        state.checked = action->isChecked();
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return withoutAccessLetter(action->text());
        if (t == QAccessible::Accelerator)
            return action->shortcut().toString();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override { }

    QStringList actionNames() const override
    {
        return {pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (isValid() && name == pressAction() && action->isEnabled())
            action->trigger();
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (!isValid() || name != pressAction() || action->shortcut().isEmpty())
            return {};
        return {QStringLiteral(";;") + acceleratorName(action->shortcut()[0])};
    }

private:
    QPointer<QMenu> menu;
    QPointer<QAction> action;
};

// The window's menu, as the toolkit's own menu is but for one thing: it finds its items by their
// actions whatever their role, where the toolkit's finds only plain items and separators, and lost
// the options once they were told as items that can be ticked.
class MenuInterface : public QAccessibleWidget
{
public:
    explicit MenuInterface(QMenu *menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) { }

    int childCount() const override { return int(menu()->actions().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAction *> items = menu()->actions();
        return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(menu()->actions().indexOf(qobject_cast<QAction *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAction *item = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        QAction *item = menu()->activeAction();
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }

private:
    QMenu *menu() const { return static_cast<QMenu *>(widget()); }
};

} // namespace

QAccessibleInterface *menuInterface(QMenu *menu)
{
    return new MenuInterface(menu);
}

QAccessibleInterface *menuItemInterface(QAction *action)
{
    if (action->menu())
        return nullptr;
    for (QObject *owner : action->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(owner))
            return new MenuItemInterface(menu, action);
    }
    return nullptr;
}

namespace {

// The viewport of an item view, or the box that holds one of its scroll bars. The toolkit takes the
// view for their parent, but the view's table lists only its items and headers, and each time a
// screen reader asks where one of these stands in it, it prints "QAccessibleTable::indexOfChild
// Fix my children..." and answers that it does not hold it. They are hung on the window around the
// view instead, which gives the same answer without the warning; the scroll bar in the box keeps
// the box as its parent. Newer toolkits (Qt 6.11) ask for these interfaces while the scroll area is
// still being made, before the parts have their names and before the view is an item view: so the
// interface is made for every plain widget in a scroll area, and it settles its parent when asked.
class ScrollAreaPart : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessibleInterface *parent() const override
    {
        QWidget *view = widget()->parentWidget();
        const QString name = widget()->objectName();
        const bool part = name == u"qt_scrollarea_viewport" || name == u"qt_scrollarea_vcontainer"
            || name == u"qt_scrollarea_hcontainer";
        if (!view || !part || !qobject_cast<QAbstractItemView *>(view))
            return QAccessibleWidget::parent();
        return QAccessible::queryAccessibleInterface(view->parentWidget() ? view->parentWidget() : view->window());
    }
};

} // namespace

QAccessibleInterface *scrollAreaPartInterface(QWidget *widget)
{
    if (!qobject_cast<QAbstractScrollArea *>(widget->parentWidget()))
        return nullptr;
    return new ScrollAreaPart(widget);
}
