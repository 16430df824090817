// SPDX-License-Identifier: MIT
#include "access/announcer.h"

#include "access/accessibility.h"
#include "play/session.h"

#include "window/deferred.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// How a step is named when it is taken back or put back: the marks it made, or "New game".
QString what(const Move &move)
{
    return move.newGame ? Spoken::newGame() : Spoken::marks(Spoken::added(move.before.plies, move.after.plies));
}

} // namespace

Announcer::Announcer(const Session &session, QWidget *window)
    : QWidget(window), session(session), announcement(new Deferred(this, [this] { announce(); }))
{
    setObjectName(QStringLiteral("announcer"));
    // A pixel under the title picture, transparent: present for assistive technology, unseen.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The marks a handler made are the game's new marks, as the account holds them; those of the
    // window's opening game are not news.
    const Account &account = session.account();
    heard = account.plies().size();
    wasDecided = account.decided();
    connect(&account, &Account::changed, announcement, &Deferred::request);
    // Asked for as a step begins too, before its log lines: the deferred work runs in the order it
    // was asked for, and Orca 43 speaks a notification that follows the log box's long insertion
    // late or not at all.
    connect(&session, &Session::stepStarted, announcement, &Deferred::request);
    connect(&session, &Session::gameStarted, this, [this] {
        newGame = true;
        announcement->request();
    });
    // Undo and redo name the step they took back or put back; a redo that ended the game says
    // its result too.
    // Between two people, an undo or redo that leaves the game open says whose turn it is then.
    connect(&session, &Session::stepUndone, this, [this](const Move &move) {
        say(Spoken::undone(what(move)));
        sayTurn = true;
    });
    connect(&session, &Session::stepRedone, this, [this](const Move &move) {
        QString said = Spoken::redone(what(move));
        if (const QString result = Spoken::result(endingOf(move.after.plies, !move.after.position.status.isEmpty()));
            !result.isEmpty())
            said += Spoken::separator() + result;
        say(said);
        sayTurn = true;
    });
}

QString Announcer::lastSaid() const
{
    return last.isEmpty() ? Spoken::nothingSaidYet() : last;
}

void Announcer::say(const QString &text)
{
    instead = text;
    sayTurn = false;
    announcement->request();
}

void Announcer::announce()
{
    QStringList said;
    const Account &account = session.account();
    const QList<Ply> &plies = account.plies();
    // A new game starts the account afresh, with the computer's opening mark, if any.
    const QList<Ply> made = newGame ? plies : plies.mid(std::min(heard, plies.size()));
    if (newGame)
        said << Spoken::newGame();
    if (!made.isEmpty())
        said << Spoken::marks(made);
    if (account.decided() && !wasDecided) {
        if (const QString result = Spoken::result(account.ending()); !result.isEmpty())
            said << result;
    } else if (!account.decided() && session.betweenPeople() && !made.isEmpty()) {
        said << Spoken::toPlay(Solver::letterOf(account.next()));
    }
    if (!instead.isEmpty()) {
        said = QStringList{instead};
        if (sayTurn && !account.decided() && session.betweenPeople())
            said << Spoken::toPlay(Solver::letterOf(account.next()));
    }
    sayTurn = false;
    newGame = false;
    wasDecided = account.decided();
    heard = plies.size();
    instead.clear();
    if (said.isEmpty())
        return;
    last = said.join(Spoken::separator());
    const bool listened = QAccessible::isActive();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 and later hand assistive technology an announcement of its own, which screen readers
    // (Orca 48 and 51) speak wherever the focus is. The name still holds what was said last.
    setAccessibleName(last);
    if (listened) {
        QAccessibleAnnouncementEvent event(this, last);
        QAccessible::updateAccessibility(&event);
    }
#else
    // Before Qt 6.8 there is no announcement to send. Screen readers (Orca 43, 48 and 51) speak a
    // notification when it comes into view, wherever the focus is; a change of name alone they drop
    // unless the notification has the focus. So each announcement is hidden, renamed and shown
    // again, while assistive technology listens (the round trip repaints the window under the
    // announcer, which nobody needs otherwise).
    if (listened)
        hide();
    setAccessibleName(last);
    if (listened)
        show();
#endif
}

namespace {

QAccessibleInterface *accessibleInterface(const QString &className, QObject *object)
{
    if (auto *action = qobject_cast<QAction *>(object))
        return menuItemInterface(action);
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == u"Announcer")
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == u"TForm1")
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == u"QMenu" && widget->parent() && widget->parent()->inherits("TForm1"))
        return menuInterface(static_cast<QMenu *>(widget));
    // The window's one pair of radio buttons, the modes; known by where it is, as an interface may
    // be asked for before a control has its name.
    if (className == u"QRadioButton" && widget->window()->inherits("TForm1"))
        return modeInterface(static_cast<QRadioButton *>(widget));
    if (className == u"QScrollBar" && widget->objectName() == u"scMind")
        return levelInterface(static_cast<QScrollBar *>(widget));
    if (className == u"QWidget")
        return scrollAreaPartInterface(widget);
    return nullptr;
}

// What the toolkit tells assistive technology, less one thing: the level slider's change of value.
// A screen reader would say the bare number ("2") before the announcement that names the level
// ("Level 2: blocks your lines…"); the toolkit has no way to leave the number out, so its event
// stops here and the announcement alone is said. Everything else goes on as it came: to the
// handler installed before this one, if any, or to the platform's bridge.
QAccessible::UpdateHandler earlierHandler = nullptr;

void passOnUpdate(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::ValueChanged && event->object() && event->object()->objectName() == u"scMind")
        return;
    if (earlierHandler) {
        earlierHandler(event);
    } else if (QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility *bridge = integration->accessibility())
            bridge->notifyAccessibilityUpdate(event);
    }
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleInterface);
        earlierHandler = QAccessible::installUpdateHandler(passOnUpdate);
        return true;
    }();
    Q_UNUSED(installed);
}
