// SPDX-License-Identifier: MIT
#include "window/bind.h"

#include "window/cellbutton.h"
#include "window/deferred.h"
#include "window/logbox.h"
#include "window/widgets.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollBar>

#include <functional>

void bind(Label &label, QLabel *widget)
{
    widget->setText(label.caption());
    // A handler may change a caption and change it back ("Next:" against the computer turns to O
    // and back to X in one click): the label takes the caption once the handler has returned, so
    // that a caption that ends as it was costs no layout and no repaint (the same text is nothing
    // new to a QLabel).
    auto *show = new Deferred(widget, [widget, &label] { widget->setText(label.caption()); });
    QObject::connect(&label, &Label::captionChanged, show, &Deferred::request);
}

void bind(Button &button, CellButton *widget)
{
    widget->setText(button.caption());
    widget->setMarkColour(toQColor(button.fontColour()));
    QObject::connect(&button, &Button::captionChanged, widget, &QPushButton::setText);
    QObject::connect(&button, &Button::fontColourChanged, widget,
                     [widget](Colour colour) { widget->setMarkColour(toQColor(colour)); });
}

void bind(ScrollBar &scrollBar, QScrollBar *widget)
{
    widget->setValue(scrollBar.position());
    QObject::connect(widget, &QScrollBar::valueChanged, &scrollBar, &ScrollBar::setPosition);
    QObject::connect(&scrollBar, &ScrollBar::positionChanged, widget, &QScrollBar::setValue);
}

void bind(Option &option, QAbstractButton *widget)
{
    widget->setChecked(option.isChecked());
    QObject::connect(widget, &QAbstractButton::toggled, &option, &Option::setChecked);
    QObject::connect(&option, &Option::checkedChanged, widget, &QAbstractButton::setChecked);
}

namespace {

// Holds the lines logged since the box last showed some, and shows them once the handler has
// returned. What a person writes into the box goes back to the log, so that it is part of the
// position that undo and redo keep.
class LogBinding : public QObject
{
public:
    LogBinding(Memo &memo, LogBox *box)
        : QObject(box), memo(memo), box(box), show(new Deferred(this, [this] { showPending(); }))
    {
        write([&] { box->setPlainText(memo.lines().join(u'\n')); });
        connect(&memo, &Memo::lineAdded, this, &LogBinding::add);
        connect(&memo, &Memo::cleared, this, &LogBinding::clear);
        connect(box, &QPlainTextEdit::textChanged, this, &LogBinding::takeEdit);
    }

private:
    void add(const QString &line)
    {
        pending.append(line);
        show->request();
    }
    void clear()
    {
        pending.clear();
        write([this] { box->clear(); });
    }
    void showPending()
    {
        write([this] { box->appendLines(pending); });
        pending.clear();
    }
    void write(const std::function<void()> &change)
    {
        writing = true;
        change();
        writing = false;
    }
    void takeEdit()
    {
        if (writing)
            return;
        const QString text = box->toPlainText();
        memo.takeEdit((text.isEmpty() ? QStringList() : text.split(u'\n')) + pending);
    }

    Memo &memo;
    LogBox *box;
    Deferred *show;
    QStringList pending;
    bool writing = false;
};

} // namespace

void bind(Memo &memo, LogBox *widget)
{
    new LogBinding(memo, widget);
}
