// SPDX-License-Identifier: MIT
#include "window/bind.h"

#include "window/cellbutton.h"
#include "window/logbox.h"
#include "window/widgets.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>

void bind(Label &label, QLabel *widget)
{
    widget->setText(label.caption());
    // A handler may change a caption and change it back ("Next:" against the computer turns to O
    // and back to X in one click): the label takes the caption once the handler has returned, so
    // that a caption that ends as it was costs no layout and no repaint.
    QObject::connect(
        &label, &Label::captionChanged, widget,
        [widget, &label] {
            if (widget->text() != label.caption())
                widget->setText(label.caption());
        },
        Qt::QueuedConnection);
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

// Holds the lines logged since the box last showed some, and shows them on a posted event. The
// repaint a change asks for is posted at low priority, so the lines are in the box when it paints.
class LogBinding : public QObject
{
public:
    LogBinding(Memo &memo, LogBox *box) : QObject(box), box(box)
    {
        box->setPlainText(memo.lines().join(u'\n'));
        connect(&memo, &Memo::lineAdded, this, &LogBinding::add);
        connect(&memo, &Memo::cleared, this, &LogBinding::clear);
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != showEvent)
            return QObject::event(event);
        posted = false;
        box->appendLines(pending);
        pending.clear();
        return true;
    }

private:
    static constexpr auto showEvent = QEvent::User;

    void add(const QString &line)
    {
        pending.append(line);
        if (!posted) {
            posted = true;
            QCoreApplication::postEvent(this, new QEvent(showEvent));
        }
    }
    void clear()
    {
        pending.clear();
        box->clear();
    }

    LogBox *box;
    QStringList pending;
    bool posted = false;
};

} // namespace

void bind(Memo &memo, LogBox *widget)
{
    new LogBinding(memo, widget);
}
