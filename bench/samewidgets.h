// SPDX-License-Identifier: MIT
#pragma once

// The game's window as plain Qt builds it, for the toolkit's floors: every control, its place, its
// font and colours, the title picture and the log box, with no game logic, no bindings, no keys
// and no accessibility names.

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The new widget is a child of `parent`, which owns and deletes it, and it sits at a fixed place
// with no layout. Text is applied only to labels and buttons; for another type of widget a given
// `text` is dropped, so the group box gets its title separately.
template <typename Widget>
Widget *at(QWidget *parent, int left, int top, int width, int height, const QString &text = {})
{
    auto *widget = new Widget(parent);
    widget->setGeometry(left, top, width, height);
    if constexpr (std::is_base_of_v<QLabel, Widget> || std::is_base_of_v<QAbstractButton, Widget>) {
        if (!text.isEmpty())
            widget->setText(text);
    }
    return widget;
}

// The same narrowing of a text that does not fit its control, which the same first frame needs.
void fit(QWidget *widget, const QString &text)
{
    // Both the size hint and the text's width depend on the widget's current font, so a widget's
    // font has to be set before it is fitted.
    const int excess = widget->sizeHint().width() - widget->width();
    if (excess <= 0)
        return;
    const int width = widget->fontMetrics().horizontalAdvance(text);
    // Narrowing stops at 70 %: a text 100 px wide with 20 px too many gets a stretch of 80, while
    // with 31 px too many it would need 69 and stays as it is.
    if (width - excess <= 0 || (width - excess) * 100 < width * 70)
        return;
    QFont font = widget->font();
    font.setStretch((width - excess) * 100 / width);
    widget->setFont(font);
}

} // namespace

// The pointers do not own anything: the widgets belong to the window given to `buildWindow` and
// are gone once it is destroyed.
struct SameWidgets
{
    QList<QPushButton *> cells; // in reading order
    QPlainTextEdit *log = nullptr;
};

inline SameWidgets buildWindow(QWidget &window)
{
    SameWidgets built;
    QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    // The first installed family wins; with none of them, the system's general font stays.
    for (const char *candidate : {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}) {
        if (QFontDatabase::hasFamily(QLatin1StringView(candidate))) {
            family = QString::fromLatin1(candidate);
            break;
        }
    }
    const auto font = [&family](int pixels, bool bold) {
        QFont font(family);
        font.setPixelSize(pixels);
        font.setBold(bold);
        return font;
    };
    const QFont large = font(32, true);

    window.setWindowTitle(QStringLiteral("Quoxel"));
    window.setFixedSize(566, 473);
    window.setFont(font(11, false));
    QPalette palette(Qt::black, QColor(0xf0, 0xf0, 0xf0), Qt::white, QColor(0xa0, 0xa0, 0xa0), QColor(0xc8, 0xc8, 0xc8),
                     Qt::black, Qt::white, Qt::white, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    auto *title = at<QLabel>(&window, 128, 0, 593, 81);
    // The label reaches x = 721, beyond the window's 566, so the picture is held to its top left
    // corner and the excess is clipped.
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    title->setPixmap(QPixmap(QStringLiteral(":/title.png")));

    auto *board = at<QWidget>(&window, 16, 88, 225, 201);
    // A plain child widget does not paint its own background by default; without this the blue set
    // below would not show.
    board->setAutoFillBackground(true);
    QPalette blue = board->palette();
    blue.setColor(QPalette::Window, Qt::blue);
    board->setPalette(blue);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Row 1, column 2 lands at (152, 72) and becomes `cells[5]`, since the index is 3 * r
            // + c. The steps of 72 and 64 leave 7 px between cells.
            built.cells << at<QPushButton>(board, 8 + 72 * c, 8 + 64 * r, 65, 57);
            built.cells.last()->setFont(large);
        }
    }

    auto *group = at<QGroupBox>(&window, 264, 88, 265, 201);
    group->setTitle(QStringLiteral("Spiel"));
    QWidget *fitted[] = {
        at<QRadioButton>(group, 24, 24, 121, 25, QStringLiteral("Human VS Human")),
        at<QRadioButton>(group, 24, 48, 97, 33, QStringLiteral("Human VS CPU")),
        at<QCheckBox>(group, 152, 24, 89, 25, QStringLiteral("CPU starts")),
        at<QLabel>(group, 120, 88, 29, 13, QStringLiteral("Level:")),
        at<QLabel>(group, 48, 104, 23, 13, QStringLiteral("Easy")),
        at<QLabel>(group, 192, 104, 23, 13, QStringLiteral("Hard")),
    };
    // The cast relies on the second entry of `fitted` being a radio button, so the order of that
    // array matters.
    static_cast<QRadioButton *>(fitted[1])->setChecked(true);
    auto *level = at<QScrollBar>(group, 48, 120, 185, 17);
    level->setOrientation(Qt::Horizontal);
    level->setRange(0, 3);
    level->setValue(3);
    at<QPushButton>(group, 72, 152, 129, 33, QStringLiteral("Reset"));

    // The labels that have colours of their own.
    const auto ink = [](QWidget *label, const QColor &colour) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    };
    auto *status = at<QLabel>(&window, 8, 320, 521, 37);
    status->setFont(large);
    ink(status, Qt::red);
    auto *next = at<QLabel>(&window, 208, 368, 80, 37, QStringLiteral("Next:"));
    next->setFont(large);
    auto *current = at<QLabel>(&window, 296, 368, 23, 37, QStringLiteral("X"));
    current->setFont(large);
    ink(current, Qt::black);
    auto *web = at<QLabel>(&window, 216, 416, 101, 13, QStringLiteral("www.example.org"));
    web->setFont(font(11, true));
    ink(web, QColor(0x80, 0x00, 0x00));
    auto *mail = at<QLabel>(&window, 200, 432, 129, 13, QStringLiteral("quoxel@example.org"));
    ink(mail, QColor(0x00, 0x80, 0x80));
    // `QWidget` has no `text()`, so the text is read as a property, which labels and buttons both
    // have.
    for (QWidget *widget : fitted)
        fit(widget, widget->property("text").toString());
    fit(next, next->text());
    fit(web, web->text());
    fit(mail, mail->text());

    built.log = at<QPlainTextEdit>(&window, 16, 448, 513, 25);
    // A permanent scroll bar keeps the width left for text the same whether the log is empty or
    // overflowing.
    built.log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return built;
}
