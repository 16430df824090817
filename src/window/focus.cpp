// SPDX-License-Identifier: MIT
#include "window/focus.h"

#include <QFocusEvent>
#include <QFocusFrame>
#include <QRadioButton>

namespace {

// Only the ticked button of the pair is a Tab stop: Tab and Shift+Tab come to it straight, and the
// focus never passes the unticked one on its way. (Moving the focus on from the unticked button
// once Tab had reached it told screen readers of that one last, and they read the wrong button:
// the toolkit sends a focus change to assistive technology after the widget's own focus event, so
// the change made inside it went first.) A click still gives either button the focus, and the
// arrow keys move between them as before: the toolkit's arrows for an exclusive pair pass over
// the buttons' focus policies.
class TabToTheTicked : public QObject
{
public:
    TabToTheTicked(QRadioButton *first, QRadioButton *second) : QObject(first), first(first), second(second)
    {
        for (QRadioButton *button : {first, second})
            connect(button, &QAbstractButton::toggled, this, &TabToTheTicked::setTabStops);
        setTabStops();
    }

private:
    void setTabStops()
    {
        // With neither ticked (a pair the design's code has not set yet) both stay Tab stops.
        const bool none = !first->isChecked() && !second->isChecked();
        for (QRadioButton *button : {first, second})
            button->setFocusPolicy(button->isChecked() || none ? Qt::StrongFocus : Qt::ClickFocus);
    }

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
