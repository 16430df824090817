// SPDX-License-Identifier: MIT
#include "window/accessibility.h"

#include "board/game.h"
#include "window/cellbutton.h"
#include "window/layout.h"
#include "window/logbox.h"

#include <QLabel>
#include <QScrollBar>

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
