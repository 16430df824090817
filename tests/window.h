// SPDX-License-Identifier: MIT
#pragma once

// Drives the real window as a person would, and reads back what a person would see.

#include "Unit1.h"
#include "window/cellbutton.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

// The offscreen platform warns on every message box that it cannot pass on size hints; the
// warning says nothing about the game, so it is dropped and everything else passes through.
inline void dropOffscreenSizeHintWarnings()
{
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (message != u"This plugin does not support propagateSizeHints()")
            next(type, context, message);
    });
}

template <typename Widget = QWidget>
Widget *control(const TForm1 &form, const char *name)
{
    auto *widget = form.findChild<Widget *>(QLatin1StringView(name));
    if (!widget)
        qFatal("no control %s of the expected kind", name);
    return widget;
}

inline CellButton *cellAt(const TForm1 &form, int r, int c)
{
    const QByteArray name = "btn" + QByteArray::number(r * 10 + c);
    return control<CellButton>(form, name.constData());
}

// A click, and what the window's event loop does before a person's next one.
inline void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QCoreApplication::sendPostedEvents();
}

// Clicks cells named by their row and column digits, in order: {22, 13, 31}.
inline void clickCells(const TForm1 &form, std::initializer_list<int> cells)
{
    for (int rc : cells)
        click(cellAt(form, rc / 10, rc % 10));
}

struct MessageBoxSeen
{
    bool shown = false;
    QString text;
    QString title;
    int buttons = 0;
    bool modal = false;
};

// Runs `action`; a message box it opens is read and closed with its OK button, as a person would.
inline MessageBoxSeen answerMessageBox(const std::function<void()> &action)
{
    MessageBoxSeen seen;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {true, box->text(), box->windowTitle(), int(box->buttons().size()), box->isModal()};
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    timer.start(0);
    action();
    if (seen.shown)
        QCoreApplication::processEvents(); // as before a person's next action: the window is active again
    return seen;
}

// The board as a person sees it, in reading order, '.' for a free cell: "X...O....".
inline QString boardShown(const TForm1 &form)
{
    QString board;
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            const QString text = cellAt(form, r, c)->text();
            board += text.isEmpty() ? QStringLiteral(".") : text;
        }
    }
    return board;
}

// The cells whose mark is painted red, by name ("13 22 31").
inline QString redCellsShown(const TForm1 &form)
{
    QStringList names;
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            if (cellAt(form, r, c)->markColour() == QColor(Qt::red))
                names << QString::number(r * 10 + c);
        }
    }
    return names.join(u' ');
}

// The log as it shows once the window is back in its event loop, where a move's lines reach it.
inline QStringList logShown(const TForm1 &form)
{
    QCoreApplication::sendPostedEvents();
    const QString text = control<QPlainTextEdit>(form, "memAI")->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// The labels, too, show a handler's last caption once the window is back in its event loop.
inline QString statusShown(const TForm1 &form)
{
    QCoreApplication::sendPostedEvents();
    return control<QLabel>(form, "lblStatus")->text();
}
inline QString nextShown(const TForm1 &form)
{
    QCoreApplication::sendPostedEvents();
    return control<QLabel>(form, "lblCurrent")->text();
}
inline void setLevel(const TForm1 &form, int level)
{
    control<QScrollBar>(form, "scMind")->setValue(level);
    QCoreApplication::sendPostedEvents(); // the level's name is spoken
}

// The window's action whose text is `text`, as its menu shows it.
inline QAction *actionOf(const TForm1 &form, const QString &text)
{
    for (QAction *action : form.actions()) {
        if (action->text() == text)
            return action;
    }
    qFatal("no action \"%s\"", qPrintable(text));
}
