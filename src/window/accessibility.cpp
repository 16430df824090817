// SPDX-License-Identifier: MIT
#include "window/accessibility.h"

#include "board/game.h"
#include "board/position.h"
#include "window/cellbutton.h"
#include "window/layout.h"
#include "window/logbox.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>

#include <algorithm>

namespace {

// The contexts of the catalogues: the controls' names, and what is said after a move.
class Names
{
    Q_DECLARE_TR_FUNCTIONS(Names)
};
class Said
{
    // The catalogue context is "Spoken" while the class is called Said, so a translation filed
    // under "Said" would not be found.
    Q_DECLARE_TR_FUNCTIONS(Spoken)
};

} // namespace

// Gives the controls their starting names, then ties the changing ones to signals that rewrite
// them. The widget is the context object of each connection, which therefore ends with it. The
// lambda for a cell also holds a bare pointer to the game's button, so `game` must live as long as
// the cell widgets can still signal.
void nameControls(const Form1Layout &form, Game &game)
{
    form.imgTitle->setAccessibleName(QStringLiteral("Quoxel"));
    form.Panel1->setAccessibleName(Names::tr("Board"));
    form.memAI->setAccessibleName(Names::tr("Computer's log"));
    form.memAI->verticalScrollBar()->setAccessibleName(Names::tr("Computer's log, up and down"));
    form.memAI->horizontalScrollBar()->setAccessibleName(Names::tr("Computer's log, left and right"));

    // The level by its name, as it changes: "Level 2 of 3: blocks your lines".
    QScrollBar *level = form.scMind;
    // Set once by hand, because valueChanged comes only with a change and the bar would have no
    // name until it was first moved.
    level->setAccessibleName(Spoken::level(level->value()));
    QObject::connect(level, &QScrollBar::valueChanged, level,
                     [level](int value) { level->setAccessibleName(Spoken::level(value)); });

    for (Cell cell : allCells) {
        Button *button = game.CellButtons(cell);
        CellButton *widget = form.cellWidgets(cell);
        // Captured by value, since the lambda outlives this turn of the loop. It takes no argument
        // and reads the present state of both button and widget, so any of the three signals below
        // can call it, in any order.
        const auto describe = [button, widget, cell] {
            //: What a free cell holds.
            const QString mark = button->caption().isEmpty() ? Names::tr("empty") : button->caption();
            //: A cell of the board; %3 is its mark or "empty".
            widget->setAccessibleName(Names::tr("Row %1, column %2: %3").arg(cell.r).arg(cell.c).arg(mark));
            // The red font is the one sign of a winning cell used here: if the game marked its
            // line in another colour, the description would lose the win.
            const bool winning = button->fontColour() == Colour::clRed;
            const QString lastMove = Names::tr("placed by the computer");
            // Winning and outlined gives "Winning line, placed by the computer", one of them alone
            // its own half. With neither, the empty string clears a description left from before.
            widget->setAccessibleDescription(winning && widget->isOutlined()
                                                 ? Names::tr("Winning line, %1").arg(lastMove)
                                                 : winning              ? Names::tr("Winning line")
                                                 : widget->isOutlined() ? lastMove
                                                                        : QString());
        };
        describe();
        QObject::connect(button, &Button::captionChanged, widget, describe);
        QObject::connect(button, &Button::fontColourChanged, widget, describe);
        // Outlined while "Show the computer's last move" is on.
        QObject::connect(widget, &CellButton::outlinedChanged, widget, describe);
    }

    // Setting a name announces it, so the result and the next mark are read out as they change.
    QLabel *status = form.lblStatus;
    QLabel *next = form.lblCurrent;
    // An empty caption still gets words, so a reader landing on the label hears "No result yet"
    // and not a nameless control.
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
    return Said::tr("row %1 column %2").arg(cell.r).arg(cell.c);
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

// The diagonals are compared first because the row test looks at the two ends alone and what is
// left counts as a column. Ends (2,1) and (2,3) share r, so "row 2"; ends (1,3) and (3,3) do not,
// so "column 3".
QString line(const Line &line)
{
    if (line == diagonal)
        return Said::tr("diagonal from top left");
    if (line == antiDiagonal)
        return Said::tr("diagonal from top right");
    if (line[0].r == line[2].r)
        return Said::tr("row %1").arg(line[0].r);
    return Said::tr("column %1").arg(line[0].c);
}

// Empty while the game has no status, which board() takes as the sign to say whose turn it is. A
// status without a winning line is a draw.
QString result(const Position &position, bool twoPeople)
{
    if (position.status.isEmpty())
        return {};
    const std::optional<Line> line = winningLine(position);
    if (!line)
        return Said::tr("Draw");
    if (twoPeople)
        return Said::tr("%1 wins: %2").arg(position.captions((*line)[0]), Spoken::line(*line));
    // The tags say who placed a mark, which the letter alone does not. One cell of the line tagged
    // as the computer's decides it.
    const bool computers = std::any_of(line->begin(), line->end(),
                                       [&position](Cell at) { return position.tags(at) == Owner::Computer; });
    return computers ? Said::tr("The computer wins: %1").arg(Spoken::line(*line))
                     : Said::tr("You win: %1").arg(Spoken::line(*line));
}

QString toPlay(const QString &mark)
{
    return Said::tr("%1 to play").arg(mark);
}

// Reads as "Row 1: X, empty, O", the other two rows likewise, and last the result or, while there
// is none, the mark to play.
QString board(const Position &position, bool twoPeople)
{
    const auto shown = [&position](int r, int c) {
        return position.captions(r, c).isEmpty() ? Said::tr("empty") : position.captions(r, c);
    };
    QStringList parts;
    for (int r = 1; r <= 3; ++r)
        parts << Said::tr("Row %1: %2, %3, %4").arg(r).arg(shown(r, 1), shown(r, 2), shown(r, 3));
    const QString decided = result(position, twoPeople);
    parts << (decided.isEmpty() ? toPlay(position.next) : decided);
    return parts.join(separator());
}

// Level 3 shares the default branch, so a value outside 0 to 3 is also read as level 3.
QString level(int level)
{
    switch (level) {
    case 0:
        return Said::tr("Level 0 of 3, Easy: takes the centre, then plays along rows and columns");
    case 1:
        return Said::tr("Level 1 of 3: takes the first free cell");
    case 2:
        return Said::tr("Level 2 of 3: blocks your lines");
    default:
        return Said::tr("Level 3 of 3, Hard: completes its own lines and blocks yours");
    }
}

QString hint(Cell at)
{
    // The parameter is `at` because one named `cell` would hide the function called here.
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

// Lists cells empty in `before` and marked in `after`, so swapping the two positions lists the
// marks taken back. A cell whose mark merely differs is left out. The result is empty when nothing
// was added.
QString marksBetween(const Position &before, const Position &after)
{
    QStringList marks;
    // The person's marks go first, wherever they lie: the person's X at (2,2) and the computer's O
    // at (1,1) give "X, row 2 column 2; O, row 1 column 1".
    for (qint32 owner : {Owner::Person, Owner::Computer}) {
        for (Cell at : allCells) {
            if (before.captions(at).isEmpty() && !after.captions(at).isEmpty() && after.tags(at) == owner)
                marks << mark(after.captions(at), at);
        }
    }
    return marks.join(QStringLiteral("; "));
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
        // The cast comes before the pointer turns into void*: with two base classes, the value
        // interface does not start at the address of `this`, and a caller would use the wrong part
        // of the object.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        // Only the value is replaced; other texts, such as the name set in nameControls, come from
        // the base class.
        if (t == QAccessible::Value)
            return Spoken::level(slider()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return slider()->value(); }
    // The scroll bar keeps the number within its range and signals a change, which also renames it
    // through nameControls' connection. A value that is not a number becomes 0.
    void setCurrentValue(const QVariant &value) override { slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    // The unchecked cast holds because the constructor accepts nothing but a QScrollBar.
    QScrollBar *slider() const { return static_cast<QScrollBar *>(widget()); }
};

} // namespace

// The new object passes to the caller; nothing here keeps or deletes it.
QAccessibleInterface *levelInterface(QScrollBar *slider)
{
    return new LevelInterface(slider);
}
