// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QWidget>

class Account;
class Deferred;
class Game;

// Tells assistive technology what a handler did, in one utterance once it has returned: the
// person's mark and its cell, the computer's reply, the result with its line, a new game. The
// words are those of Spoken (accessibility.h). It is an accessible object with the Notification
// role, which screen readers speak wherever the focus is; while assistive technology listens, it
// is hidden and shown again with each announcement.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    Announcer(Game &game, const Account &account, QWidget *window);

    // Says `text` for the handler that runs, instead of what its changes would say.
    void say(const QString &text);
    // Says the last announcement again.
    void repeatLast();

private:
    void statusChanged(const QString &status);
    void announce();

    Game &game;
    const Account &account;
    Deferred *announcement;
    qsizetype heard = 0; // the account's marks said so far
    bool newGame = false;
    bool gameDecided = false;
    QString instead;
    QString last;
};

// Every accessible interface the window needs beyond the toolkit's own: the window is a frame,
// the announcer a notification, the level slider reads its value as the level's name. Installed once per program.
void installAccessibleInterfaces();
