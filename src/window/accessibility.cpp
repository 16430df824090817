// SPDX-License-Identifier: MIT
#include "window/accessibility.h"

#include "board/game.h"
#include "board/position.h"
#include "window/cellbutton.h"
#include "window/layout.h"
#include "window/logbox.h"

#include <QLabel>
#include <QScrollBar>
#include <QStringList>

void nameControls(const Form1Layout &form, Game &game)
{
    form.imgTitle->setAccessibleName(QStringLiteral("Quoxel"));
    form.Panel1->setAccessibleName(QStringLiteral("Board"));
    form.memAI->setAccessibleName(QStringLiteral("Computer's log"));
    form.memAI->verticalScrollBar()->setAccessibleName(QStringLiteral("Computer's log, up and down"));
    form.memAI->horizontalScrollBar()->setAccessibleName(QStringLiteral("Computer's log, left and right"));

    // The level with its meaning, read as it changes: "Level 2 of 3", "Level 3 of 3, Hard".
    QScrollBar *level = form.scMind;
    const auto describeLevel = [level](int value) {
        QString name = QStringLiteral("Level %1 of %2").arg(value).arg(level->maximum());
        if (value == level->minimum())
            name += QStringLiteral(", Easy");
        else if (value == level->maximum())
            name += QStringLiteral(", Hard");
        level->setAccessibleName(name);
    };
    describeLevel(level->value());
    QObject::connect(level, &QScrollBar::valueChanged, level, describeLevel);

    for (Cell cell : allCells) {
        Button *button = game.CellButtons(cell);
        CellButton *widget = form.cellWidgets(cell);
        const auto describe = [button, widget, cell] {
            const QString mark = button->caption().isEmpty() ? QStringLiteral("empty") : button->caption();
            widget->setAccessibleName(QStringLiteral("Row %1, column %2: %3").arg(cell.r).arg(cell.c).arg(mark));
            widget->setAccessibleDescription(button->fontColour() == Colour::clRed ? QStringLiteral("Winning line")
                                                                                   : QString());
        };
        describe();
        QObject::connect(button, &Button::captionChanged, widget, describe);
        QObject::connect(button, &Button::fontColourChanged, widget, describe);
    }

    // Setting a name announces it, so the result and the next mark are read out as they change.
    QLabel *status = form.lblStatus;
    QLabel *next = form.lblCurrent;
    const auto describeStatus = [status](const QString &text) {
        status->setAccessibleName(text.isEmpty() ? QStringLiteral("No result yet") : QStringLiteral("Result: ") + text);
    };
    const auto describeNext
        = [next](const QString &mark) { next->setAccessibleName(QStringLiteral("Next mark: ") + mark); };
    describeStatus(game.lblStatus.caption());
    describeNext(game.lblCurrent.caption());
    QObject::connect(&game.lblStatus, &Label::captionChanged, status, describeStatus);
    QObject::connect(&game.lblCurrent, &Label::captionChanged, next, describeNext);
}

namespace Spoken {

QString cell(Cell cell)
{
    return QStringLiteral("row %1 column %2").arg(cell.r).arg(cell.c);
}

QString mark(const QString &mark, Cell at)
{
    return QStringLiteral("%1, %2").arg(mark, cell(at));
}

QString computerMark(const QString &mark, Cell at)
{
    return QStringLiteral("Computer: %1, %2").arg(mark, cell(at));
}

QString line(const Line &line)
{
    if (line == diagonal)
        return QStringLiteral("diagonal from top left");
    if (line == antiDiagonal)
        return QStringLiteral("diagonal from top right");
    if (line[0].r == line[2].r)
        return QStringLiteral("row %1").arg(line[0].r);
    return QStringLiteral("column %1").arg(line[0].c);
}

QString result(const QString &status, const std::optional<Line> &winningLine)
{
    QString said = status;
    if (said.endsWith(u'!'))
        said.chop(1);
    return winningLine ? QStringLiteral("%1: %2").arg(said, line(*winningLine)) : said;
}

QString result(const Position &position)
{
    return result(position.status, winningLine(position));
}

QString newGame()
{
    return QStringLiteral("New game");
}

QString undone(const QString &marks)
{
    return QStringLiteral("Undone: %1").arg(marks);
}

QString redone(const QString &marks)
{
    return QStringLiteral("Redone: %1").arg(marks);
}

QString separator()
{
    return QStringLiteral(". ");
}

QString marksBetween(const Position &before, const Position &after)
{
    QStringList marks;
    for (qint32 owner : {Owner::Person, Owner::Computer}) {
        for (Cell at : allCells) {
            if (before.captions(at).isEmpty() && !after.captions(at).isEmpty() && after.tags(at) == owner)
                marks << mark(after.captions(at), at);
        }
    }
    return marks.join(QStringLiteral("; "));
}

} // namespace Spoken
