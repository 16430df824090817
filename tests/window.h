// SPDX-License-Identifier: MIT
#pragma once

// Drives the real window as a person would, and reads back what a person would see.

#include "Unit1.h"
#include "window/cellbutton.h"
#include "window/widgets.h"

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
#include <memory>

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

// The window as a person finds it: shown, on the screen and active, with the work of its first
// frame done. A window that cannot be brought up ends the run, since nothing after it would hold.
inline std::unique_ptr<TForm1> openWindow()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the window was not shown");
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qFatal("the window did not become active");
    QCoreApplication::sendPostedEvents();
    return form;
}

// Keys pressed as a person presses them: at a window that is active, as it is again once a menu,
// a dialog or another window has closed. `window` is the game's window or one of its own.
inline void press(QWidget *window, const QKeySequence &keys)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the window %s did not become active", qPrintable(window->objectName()));
    QTest::keySequence(window, keys);
    QCoreApplication::sendPostedEvents();
}

inline CellButton *cellAt(const TForm1 &form, Cell cell)
{
    const QByteArray name = "btn" + QByteArray::number(cell.r) + QByteArray::number(cell.c);
    return control<CellButton>(form, name.constData());
}
inline CellButton *cellAt(const TForm1 &form, int r, int c)
{
    return cellAt(form, Cell{r, c});
}

// A click, and what the window's event loop does before a person's next one.
inline void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QCoreApplication::sendPostedEvents();
}

// Clicks cells in order: {{2, 2}, {1, 3}}.
inline void clickCells(const TForm1 &form, std::initializer_list<Cell> cells)
{
    for (Cell cell : cells)
        click(cellAt(form, cell));
}

struct [[nodiscard]] MessageBoxSeen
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
    for (Cell cell : allCells) {
        if (cellAt(form, cell)->markColour() == QColor(Qt::red))
            names << QStringLiteral("%1%2").arg(cell.r).arg(cell.c);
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

// The window's action whose text is `text`, as a person reads it (without its access letter).
inline QAction *actionOf(const TForm1 &form, const QString &text)
{
    for (QAction *action : form.actions()) {
        if (withoutAccessLetter(action->text()) == text)
            return action;
    }
    qFatal("no action \"%s\"", qPrintable(text));
}

// What a person sees of the game, and what the computer reads of it (Field): one snapshot, so that
// a test compares all of it.
struct Shown
{
    QString board;      // in reading order, '.' for a free cell: "X...O...."
    QString red;        // the cells painted red, by name: "13 22 31"
    QList<qint32> tags; // each cell's owner, in reading order
    QList<qint32> field;
    QString status;
    QString next;
    QStringList log;

    bool operator==(const Shown &) const = default;
};

inline Shown snapshot(const TForm1 &form)
{
    Shown shown{boardShown(form), redCellsShown(form), {}, {}, statusShown(form), nextShown(form), logShown(form)};
    for (const Button *cell : form.state().CellButtons.cells)
        shown.tags << cell->tag();
    for (qint32 owner : form.state().Field.cells)
        shown.field << owner;
    return shown;
}

// How QCOMPARE prints a snapshot.
inline char *toString(const Shown &shown)
{
    const auto digits = [](const QList<qint32> &values) {
        QString text;
        for (qint32 value : values)
            text += QString::number(value);
        return text;
    };
    const QString text = QStringLiteral("board %1, red \"%2\", tags %3, Field %4, status \"%5\", next \"%6\", log [%7]")
                             .arg(shown.board, shown.red, digits(shown.tags), digits(shown.field), shown.status,
                                  shown.next, shown.log.join(QStringLiteral(" | ")));
    return qstrdup(text.toUtf8().constData());
}

// Runs `action`; the first popup menu or dialog of the kind `Window` it opens is handed to `look`
// and then closed. False when none opened.
template <typename Window>
[[nodiscard]] bool whileOpen(const std::function<void()> &action, const std::function<void(Window *)> &look)
{
    bool seen = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *open
            = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
        if (auto *window = qobject_cast<Window *>(open); window && !seen) {
            seen = true;
            look(window);
            window->close();
        }
    });
    timer.start(0);
    action();
    QCoreApplication::processEvents();
    return seen;
}
