// SPDX-License-Identifier: MIT
#include "window/deferred.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The event number is taken from the toolkit once at start-up, so it cannot clash with another
// registered event type.
const QEvent::Type runEvent = QEvent::Type(QEvent::registerEventType());

} // namespace

Deferred::Deferred(QObject *parent, std::function<void()> work) : QObject(parent), work(std::move(work)) { }

void Deferred::request()
{
    if (requested)
        return;
    requested = true;
    QCoreApplication::postEvent(this, new QEvent(runEvent));
}

bool Deferred::event(QEvent *event)
{
    if (event->type() != runEvent)
        return QObject::event(event);
    // Cleared before the work runs, so that a request made by the work itself posts a new event
    // instead of being dropped.
    requested = false;
    work();
    return true;
}

namespace {

class EventWatch : public QObject
{
public:
    EventWatch(QObject *object, std::function<bool(QEvent *)> watch) : QObject(object), watch(std::move(watch))
    {
        object->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watch(event)) {
            // deleteLater() acts only back in the event loop; taking the filter off now keeps
            // `watch` from being called again before that.
            watched->removeEventFilter(this);
            deleteLater();
        }
        // False passes the event on to the object.
        return false;
    }

private:
    std::function<bool(QEvent *)> watch;
};

} // namespace

void watchEvents(QObject *object, std::function<bool(QEvent *)> watch)
{
    new EventWatch(object, std::move(watch));
}
