// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>

// When the window's work runs, besides at once: after the handler that asks for it, or on an event.

// Work that a handler may ask for any number of times and that runs once, after it: once the
// handler has returned and control is back in the event loop, before anything is painted (the
// toolkit posts its repaints at a lower priority). It lives as long as its parent, and work asked
// for and not yet run goes with it.
class Deferred : public QObject
{
public:
    Deferred(QObject *parent, std::function<void()> work);

    void request();

protected:
    bool event(QEvent *event) override;

private:
    std::function<void()> work;
    bool requested = false;
};

// Hands each event `object` receives to `watch` until `watch` answers false, and then no more.
void watchEvents(QObject *object, std::function<bool(QEvent *)> watch);
