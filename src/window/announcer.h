// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QWidget>

class Game;

// Tells assistive technology what a handler did, in one utterance once it has returned: the
// person's mark and its cell, the computer's reply, the result with its line, a new game. The
// words are Texts::Spoken's. Screen readers speak it wherever the focus is: it is an accessible
// object with the Notification role whose name changes.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    Announcer(Game &game, QWidget *window);

    QString lastAnnouncement() const { return accessibleName(); }

protected:
    bool event(QEvent *event) override;

private:
    void cellChanged(int index, const QString &caption);
    void statusChanged(const QString &status);
    void post();
    void announce();

    Game &game;
    QList<int> marked; // cells marked since the last announcement, in order
    bool newGame = false;
    bool gameDecided = false;
    bool posted = false;
};

// Every accessible interface the window needs beyond the toolkit's own: the window is a frame,
// the announcer a notification. Installed once per program.
void installAccessibleInterfaces();
