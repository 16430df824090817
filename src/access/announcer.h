// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QWidget>

class Deferred;
class Session;

// Tells assistive technology what a handler did, in one utterance once it has returned: the
// person's mark and its cell, the computer's reply, the result with its line, a new game, an undo
// or a redo. It reads the session's account of the game, never the controls. The
// words are those of Spoken (accessibility.h). It is an accessible object with the Notification
// role, which screen readers speak wherever the focus is; while assistive technology listens, it
// is hidden and shown again with each announcement.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    Announcer(const Session &session, QWidget *window);

    // Says `text` for the handler that runs, instead of what its changes would say.
    void say(const QString &text);
    // What the last announcement said, or that nothing has been said yet.
    QString lastSaid() const;

private:
    void announce();

    const Session &session;
    Deferred *announcement;
    qsizetype heard = 0; // the account's marks said so far
    bool newGame = false;
    bool wasDecided = false; // as the last announcement left the game
    QString instead;
    bool sayTurn = false; // `instead` is an undo or redo: whose turn it is follows between people
    QString last;
};

// Every accessible interface the window needs beyond the toolkit's own: the window is a frame,
// the announcer a notification, the level slider reads its value as the level's name. Installed once per program.
void installAccessibleInterfaces();
