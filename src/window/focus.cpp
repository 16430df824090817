// SPDX-License-Identifier: MIT
#include "window/focus.h"

#include <QFocusEvent>
#include <QFocusFrame>
#include <QRadioButton>

namespace {

// The toolkit lets Tab land on the first button of an exclusive pair that takes it, ticked or not,
// and then takes Tab from the other; a Tab that lands on the unticked one goes on to the ticked.
class TabToTheTicked : public QObject
{
public:
    TabToTheTicked(QRadioButton *first, QRadioButton *second) : QObject(first), first(first), second(second)
    {
        first->installEventFilter(this);
        second->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        QRadioButton *other = watched == first ? second : first;
        if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) || !other->isChecked())
            return false;
        other->setFocus(reason);
        // The unticked button's own handler would hand Tab back to it (the toolkit gives Tab to
        // whichever button of the pair took the focus last): it does not see this one.
        return true;
    }

private:
    QRadioButton *first;
    QRadioButton *second;
};

} // namespace

void tabToTheTicked(QRadioButton *first, QRadioButton *second)
{
    new TabToTheTicked(first, second);
}

namespace {

class FocusMark : public QObject
{
public:
    explicit FocusMark(QWidget *widget) : QObject(widget), widget(widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            if (!frame)
                frame = new QFocusFrame(widget->parentWidget());
            frame->setWidget(widget);
            frame->show();
        } else if (event->type() == QEvent::FocusOut && frame) {
            frame->setWidget(nullptr);
            frame->hide();
        }
        return false;
    }

private:
    QWidget *widget;
    QFocusFrame *frame = nullptr; // made the first time it is needed
};

} // namespace

void markFocus(QWidget *widget)
{
    new FocusMark(widget);
}
