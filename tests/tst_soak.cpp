// SPDX-License-Identifier: MIT
#include "window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <memory>

// Seeded random sessions through the real widgets and keys. After every action the window is checked for
// what a person would notice if it broke. QUOXEL_SOAK_SESSIONS and QUOXEL_SOAK_ACTIONS scale it.
class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, before the first test function.
    void initTestCase() { dropOffscreenSizeHintWarnings(); }
    void randomSessionsKeepTheRules_data();
    void randomSessionsKeepTheRules();
    // Qt Test pairs a test with the slot of the same name plus "_data", so forwarding here gives
    // both tests the same table of seeds.
    void undoingEveryMoveGivesBackTheNewGame_data() { randomSessionsKeepTheRules_data(); }
    void undoingEveryMoveGivesBackTheNewGame();
};

namespace {

// A variable that is unset, not a number, zero or negative gives the fallback, so "0" cannot be
// used to switch the sessions off.
int setting(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The lines in the order a result is looked for, as cell indexes 0..8 in reading order.
constexpr int lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {6, 4, 2}};

// Both members stay empty while no line is complete, so they compare directly with a window that
// shows no result and no red cells.
struct Line
{
    QString mark;  // "" when no line is complete
    QString cells; // the red cells by name, as redCellsShown gives them
};

// The board is nine characters in reading order, with '.' for an empty cell. "XXXOO...." gives
// mark "X" and cells "11 12 13". When one move completes two lines, the one earlier in the table
// is returned and the other is ignored.
Line firstCompleteLine(const QString &board)
{
    for (const auto &line : lines) {
        const QChar mark = board[line[0]];
        // Without the test for '.', three empty cells in a row would count as a complete line.
        if (mark != u'.' && board[line[1]] == mark && board[line[2]] == mark) {
            QList<int> cells{line[0], line[1], line[2]};
            // The last line is stored as 6, 4, 2. Sorted, it becomes "13 22 31", and the order
            // matters because the result is compared as one string with the red cells shown.
            std::sort(cells.begin(), cells.end());
            QStringList names;
            // A name is the row digit followed by the column digit, both from 1: index 5 is row 2,
            // column 3, so 20 + 3 gives "23".
            for (int i : cells)
                names << QString::number((i / 3 + 1) * 10 + i % 3 + 1);
            return {mark, names.join(u' ')};
        }
    }
    return {};
}

// Every line the game can write, and nothing else.
const QRegularExpression gameLine(QStringLiteral(
    R"(^(Building Field\.\.\.|Analyse: \d+|Anylse: \d+|Low Lewel Choice: [1-3]-[1-3])"
    R"(|Check "Nonsenese" stragety: [1-3]-[1-3]|~ Starting Specialstragety ~)"
    R"(|Specialstragety playable in[1-3] 3|Specialstragety playable in [1-3] [1-3]|~ Starting defence~)"
    R"(|Checking Strategy [1-3] for leaks|Checking Row [1-3] for leaks|Leak in Row[1-3] found)"
    R"(|Checking Strategy 11-22-33 for leaks|Leak in Stragety 11-22-33 found!|Checking Strategy 13-22-33 for leaks)"
    R"(|Possibility to defend in: [1-3]|Possibility to defend in: [1-3]-[1-3]|~ No need of defence ~)"
    R"(|~ Starting Cross strageties ~|Stragety "Cross" 13-22-31 inizialised:|Playing Stragety 13-22-31)"
    R"(|Stragety "Cross" 13-22-31 canceled!|Stragety "Cross" 31-13-13 inizialised:|Playing Stragety 31-13-13)"
    R"(|Stragety "Cross" 31-13-13 canceled|Stragety 33-11-11 inizialised:|Playing Stragety 11-22-33)"
    R"(|Stragety "Cross" 33-11-11 canceled|Stragety 11-33-33 inizialised:|Playing Stragety 11-33-33)"
    R"(|~ Cross-Stragety failed! ~|~ Starting stragety "Horizontal" ~|Playing stragety "Horizontal" in [1-3])"
    R"(|~ Stragety "Horizontal" failed ~|~ Begin stragety "Vertical" ~|Playing Stragety "Vertical" in [1-3])"
    R"(|~ Strategy "Vertical" failed ~)$)"));

QString otherMark(const QString &mark)
{
    return mark == u"X" ? QStringLiteral("O") : QStringLiteral("X");
}

// Faults travel back as strings because QFAIL and QCOMPARE return only from the function they
// stand in; an empty string means that the checks passed. The form is held by reference, so the
// window must outlive the session.
class RandomSession
{
public:
    RandomSession(TForm1 &form, quint32 seed) : form(form), random(seed) { }

    // One random action and the checks after it; a description of the fault, or "".
    QString step(QString &action);

private:
    QString clickCell(int index, const std::function<void()> &press);
    QString newGame(const std::function<void()> &action, const QString &expectedMessage);
    QString checkInvariants(const Shown &now) const;

    TForm1 &form;
    // The actions are drawn from this one generator, so a reported seed replays the same session.
    // An added or removed draw shifts the later actions of a seed.
    QRandomGenerator random;
};

QString RandomSession::step(QString &action)
{
    // Values 0 to 14 play a cell, 15 to 17 start a new game, 18 and 19 set the mode, 20 to 23 fall
    // to the default branch and move the level, and 24 to 26 paste into the log.
    const int choice = int(random.bounded(27));
    if (choice < 15) {
        const int index = int(random.bounded(9));
        QPushButton *cell = cellAt(form, index / 3 + 1, index % 3 + 1);
        const QString name = QStringLiteral("%1%2").arg(index / 3 + 1).arg(index % 3 + 1);
        // Digits in reading order, the keypad in its own layout, Space on the focused cell.
        constexpr int keypad[9] = {7, 8, 9, 4, 5, 6, 1, 2, 3};
        // Over 0 to 14 the remainders 0, 1 and 2 come up four times and 3 three times, so the ways
        // of playing a cell are nearly evenly spread.
        switch (choice % 4) {
        case 1:
            action = QStringLiteral("digit for cell ") + name;
            // Index 0 is the key 1 and index 8 the key 9. The key goes to the form, not to the
            // cell's button.
            return clickCell(index, [this, index] { QTest::keyClick(&form, Qt::Key(Qt::Key_1 + index)); });
        case 2:
            action = QStringLiteral("keypad digit for cell ") + name;
            // Cell 11 is 7 on the keypad and cell 33 is 3. The table is captured by reference,
            // which holds because it lives in this block until clickCell has returned.
            return clickCell(index, [this, index, &keypad] {
                QTest::keyClick(&form, Qt::Key(Qt::Key_0 + keypad[index]), Qt::KeypadModifier);
            });
        case 3:
            action = QStringLiteral("Space on cell ") + name;
            return clickCell(index, [cell] {
                // The button needs the focus first, since Space acts on the focused cell.
                cell->setFocus(Qt::TabFocusReason);
                QTest::keyClick(cell, Qt::Key_Space);
            });
        default:
            action = QStringLiteral("click cell ") + name;
            return clickCell(index, [cell] { click(cell); });
        }
    }
    switch (choice) {
    case 15:
        action = QStringLiteral("Ctrl+N");
        // The empty second argument tells newGame that no message box may appear.
        return newGame([this] { QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier); }, {});
    case 16:
        action = QStringLiteral("Reset");
        return newGame([this] { click(control(form, "btnReset")); }, {});
    case 17:
        action = QStringLiteral("CPU starts");
        // The click toggles the box, so this action can also hand the opening back to the person;
        // newGame reads the resulting state afterwards.
        return newGame([this] { click(control(form, "chckHumanStarts")); },
                       QStringLiteral("A new game will be started!"));
    case 18:
    case 19: {
        const bool twoPeople = choice == 18;
        action = twoPeople ? QStringLiteral("Human VS Human") : QStringLiteral("Human VS CPU");
        const Shown before = snapshot(form);
        const MessageBoxSeen box = answerMessageBox([&] { click(control(form, twoPeople ? "rdHVsH" : "rdHVSC")); });
        if (box.shown)
            return QStringLiteral("unexpected message box: ") + box.text;
        // The mode may be changed in the middle of a game or after its end, and the snapshot has
        // to compare equal in both cases.
        if (snapshot(form) != before)
            return QStringLiteral("a mode change changed the game");
        if (!control<QRadioButton>(form, twoPeople ? "rdHVsH" : "rdHVSC")->isChecked())
            return QStringLiteral("the mode is not ticked");
        return checkInvariants(snapshot(form));
    }
    case 24:
    case 25: {
        // A paste into the log with nothing on the clipboard, by key or by the middle button.
        QGuiApplication::clipboard()->clear();
        auto *log = control<QPlainTextEdit>(form, "memAI");
        const bool byKey = choice == 24;
        action = byKey ? QStringLiteral("Ctrl+V in the log") : QStringLiteral("middle click in the log");
        const Shown before = snapshot(form);
        log->setFocus();
        if (byKey)
            QTest::keyClick(log, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::mouseClick(log->viewport(), Qt::MiddleButton);
        if (snapshot(form) != before)
            return QStringLiteral("a paste of nothing changed the game");
        return checkInvariants(snapshot(form));
    }
    case 26: {
        // A paste of text: it goes into the log at the cursor and nowhere else; then it is deleted
        // again, so that the log holds only the game's lines.
        auto *log = control<QPlainTextEdit>(form, "memAI");
        const bool shiftInsert = random.bounded(2) == 0;
        action = shiftInsert ? QStringLiteral("Shift+Insert of text in the log")
                             : QStringLiteral("Ctrl+V of text in the log");
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        const Shown before = snapshot(form);
        const QString textBefore = log->toPlainText();
        log->setFocus();
        // With the cursor at the end, the expected text is simply the old text plus the pasted
        // word.
        log->moveCursor(QTextCursor::End);
        if (shiftInsert)
            QTest::keyClick(log, Qt::Key_Insert, Qt::ShiftModifier);
        else
            QTest::keyClick(log, Qt::Key_V, Qt::ControlModifier);
        if (log->toPlainText() != textBefore + QStringLiteral("pasted"))
            return QStringLiteral("the log shows \"%1\" after a paste").arg(log->toPlainText().right(40));
        QTextCursor pasted = log->textCursor();
        // Six is the length of "pasted", so the two must change together. If part of the word
        // stayed behind, the snapshot comparison below would report it.
        pasted.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 6);
        pasted.removeSelectedText();
        if (snapshot(form) != before)
            return QStringLiteral("a paste changed the game");
        return checkInvariants(snapshot(form));
    }
    default: {
        auto *slider = control<QScrollBar>(form, "scMind");
        const bool lower = random.bounded(2) == 0;
        action = lower ? QStringLiteral("level arrow left") : QStringLiteral("level arrow right");
        const int before = slider->value();
        // Three pixels from either end lies on an arrow of the scroll bar, not on its track.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(lower ? 3 : slider->width() - 3, slider->height() / 2));
        // The level stops at its ends: from 0 the left arrow leaves 0, from 3 the right arrow
        // leaves 3, and from 2 the right arrow gives 3.
        const int expected = qBound(0, before + (lower ? -1 : 1), 3);
        // The widget and the form's own state are both compared, so that they cannot drift apart
        // unnoticed.
        if (slider->value() != expected || form.state().scMind.position() != expected)
            return QStringLiteral("level %1, expected %2").arg(form.state().scMind.position()).arg(expected);
        return checkInvariants(snapshot(form));
    }
    }
}

// Works out from the snapshot before the press what has to happen, then compares it with the
// snapshot after. The mode is read beforehand too, because it decides whether a reply is due.
QString RandomSession::clickCell(int index, const std::function<void()> &press)
{
    const Shown before = snapshot(form);
    const bool twoPeople = control<QRadioButton>(form, "rdHVsH")->isChecked();
    QString refusal;
    // The order matters: on a finished game an occupied cell must still be refused as occupied,
    // and only an empty one gets the message that the game has ended. The texts must match the
    // window's spelling letter for letter.
    if (before.board[index] != u'.')
        refusal = QStringLiteral("Fild is already occupied!");
    else if (!before.status.isEmpty())
        refusal = QStringLiteral("The game has ended!");

    const MessageBoxSeen box = answerMessageBox(press);
    const Shown now = snapshot(form);
    if (!refusal.isEmpty()) {
        if (!box.shown || box.text != refusal || !box.title.isEmpty() || box.buttons != 1 || !box.modal)
            return QStringLiteral("expected the box \"%1\", saw \"%2\"").arg(refusal, box.text);
        // A refusal must leave no trace, not even a line in the log.
        if (now != before)
            return QStringLiteral("a refused click changed the game");
        return checkInvariants(now);
    }
    if (box.shown)
        return QStringLiteral("unexpected message box: ") + box.text;

    // Collects the cells that were filled by this press: the person's own and, against the
    // computer, its reply.
    QList<int> changed;
    for (int i = 0; i < 9; ++i) {
        if (before.board[i] != u'.' && now.board[i] != before.board[i])
            return QStringLiteral("the mark in cell %1 was overwritten").arg(i);
        if (now.board[i] != before.board[i])
            changed << i;
    }
    // Once this passes, the next mark is known to be one character, which the indexing below
    // relies on.
    if (now.board[index] != before.next || now.tags[index] != Owner::Person)
        return QStringLiteral("the clicked cell shows \"%1\", expected \"%2\"").arg(now.board[index], before.next);

    // The board now shown may already hold the computer's reply, so the position right after the
    // person's mark is rebuilt from the old one. "XX.OO...." with X played at index 2 becomes
    // "XXXOO....", a win, and no reply is expected.
    QString afterPerson = before.board;
    afterPerson[index] = before.next[0];
    const bool personWon = !firstCompleteLine(afterPerson).mark.isEmpty();
    const bool boardFull = !afterPerson.contains(u'.');

    if (twoPeople) {
        if (changed.size() != 1)
            return QStringLiteral("%1 cells changed between two people").arg(changed.size());
        if (now.next != otherMark(before.next))
            return QStringLiteral("the next mark did not change");
        // The size is compared first, which guarantees that last() has an entry to return.
        if (now.log.size() != before.log.size() + 1 || !now.log.last().startsWith(u"Analyse: "))
            return QStringLiteral("expected one \"Analyse: \" line");
    } else {
        // The clicked cell is among the changed ones, as checked above, so the rest are replies. A
        // winning mark or the ninth mark must get none.
        const int replies = int(changed.size()) - 1;
        const int expectedReplies = personWon || boardFull ? 0 : 1;
        if (replies != expectedReplies)
            return QStringLiteral("the computer placed %1 marks, expected %2").arg(replies).arg(expectedReplies);
        for (int i : changed) {
            if (i != index && (now.board[i] != otherMark(before.next) || now.tags[i] != Owner::Computer))
                return QStringLiteral("the computer's reply in cell %1 is wrong").arg(i);
        }
        if (now.next != before.next)
            return QStringLiteral("the person's mark changed in play against the computer");
        // The old log size is the index of the first line this move added: after 5 lines that is
        // index 5. value() gives an empty string when there is no such line.
        if (!now.log.last().startsWith(u"Anylse: ") || now.log.value(before.log.size()) != u"Building Field...")
            return QStringLiteral("the move's log is not framed by \"Building Field...\" and \"Anylse: \"");
    }
    // The exclamation mark belongs to games between two people, so "X has won!" is expected there
    // and "X has won" against the computer.
    if (before.status.isEmpty() && !now.status.isEmpty() && now.status.endsWith(u'!') != twoPeople)
        return QStringLiteral("\"%1\" in the wrong mode").arg(now.status);
    return checkInvariants(now);
}

// The next mark is read before the action and the check box after it, since the action may toggle
// the box.
QString RandomSession::newGame(const std::function<void()> &action, const QString &expectedMessage)
{
    const QString nextBefore = nextShown(form);
    const MessageBoxSeen box = answerMessageBox(action);
    if (box.shown != !expectedMessage.isEmpty() || box.text != expectedMessage)
        return QStringLiteral("expected the box \"%1\", saw \"%2\"").arg(expectedMessage, box.text);

    const Shown now = snapshot(form);
    const bool cpuStarts = control<QCheckBox>(form, "chckHumanStarts")->isChecked();
    if (!now.log.isEmpty() || !now.status.isEmpty())
        return QStringLiteral("a new game kept its log or status");
    const int marks = int(9 - now.board.count(u'.'));
    if (marks != (cpuStarts ? 1 : 0))
        return QStringLiteral("a new game opened with %1 marks").arg(marks);
    // A computer that opens takes the mark that was next, and the person gets the other: with X
    // next, the board holds one X and "Next:" shows O.
    if (now.next != (cpuStarts ? otherMark(nextBefore) : nextBefore))
        return QStringLiteral("a new game shows the wrong next mark");
    if (cpuStarts && now.tags[now.board.indexOf(nextBefore)] != Owner::Computer)
        return QStringLiteral("the opening mark is not the computer's");
    return checkInvariants(now);
}

// Derives the status and red cells from the board alone, so it can run after any action in either
// mode.
QString RandomSession::checkInvariants(const Shown &now) const
{
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            const QString text = cellAt(form, r, c)->text();
            if (!text.isEmpty() && text != u"X" && text != u"O")
                return QStringLiteral("cell %1%2 shows \"%3\"").arg(r).arg(c).arg(text);
        }
    }
    if (now.next != u"X" && now.next != u"O")
        return QStringLiteral("\"Next:\" shows \"%1\"").arg(now.next);

    const Line line = firstCompleteLine(now.board);
    const bool full = !now.board.contains(u'.');
    // A complete line is looked at before a full board, so a win with the ninth mark is not taken
    // for a draw. "XOXXOOOXX" is full without a line and gives "Nobody".
    const QString winner = !line.mark.isEmpty() ? line.mark : full ? QStringLiteral("Nobody") : QString();
    // Both endings are accepted because the mode can be changed after the game has ended while the
    // status stays. clickCell checks the ending at the move that sets it.
    if (winner.isEmpty() ? !now.status.isEmpty()
                         : now.status != winner + " has won" && now.status != winner + " has won!")
        return QStringLiteral("status \"%1\" on the board %2").arg(now.status, now.board);
    if (now.red != line.cells)
        return QStringLiteral("red cells \"%1\", expected \"%2\"").arg(now.red, line.cells);

    for (const QString &entry : now.log) {
        if (!gameLine.match(entry).hasMatch())
            return QStringLiteral("the log holds \"%1\"").arg(entry);
    }
    return {};
}

} // namespace

void TestSoak::randomSessionsKeepTheRules_data()
{
    QTest::addColumn<quint32>("seed");
    const int sessions = setting("QUOXEL_SOAK_SESSIONS", 8);
    // The default of 8 sessions gives the seeds 7919 to 63352, the same on each run.
    for (int i = 1; i <= sessions; ++i)
        QTest::addRow("seed %u", quint32(i * 7919)) << quint32(i * 7919);
}

void TestSoak::randomSessionsKeepTheRules()
{
    QFETCH(quint32, seed);
    const int actions = setting("QUOXEL_SOAK_ACTIONS", 2000);

    // Declared before the session, so it is destroyed after it and the session's reference stays
    // valid.
    const std::unique_ptr<TForm1> window = openWindow();
    RandomSession session(*window, seed);
    for (int i = 1; i <= actions; ++i) {
        QString action;
        const QString fault = session.step(action);
        // The first fault ends this seed, as later actions would start from a broken state. Action
        // and fault go into one arg() call, so a percent sign in the action's text is not taken
        // for a place marker.
        if (!fault.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2 (%3): %4").arg(seed).arg(i).arg(action, fault)));
    }
}

// Random games, each from a new game on: undoing all of their moves gives back the position of the
// new game, and redoing them all gives back the end, log and status included.
void TestSoak::undoingEveryMoveGivesBackTheNewGame()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const std::unique_ptr<TForm1> window = openWindow();
    TForm1 &form = *window;
    for (int game = 0; game < 20; ++game) {
        // About half of the games keep the mode left by the game before. Mode and level are set
        // before the reset, so the starting snapshot is taken with both in place.
        if (random.bounded(2) == 0)
            click(control(form, random.bounded(2) == 0 ? "rdHVsH" : "rdHVSC"));
        setLevel(form, int(random.bounded(4)));
        click(control(form, "btnReset"));
        const Shown start = snapshot(form); // Field included
        int moves = 0;
        const int wanted = 1 + int(random.bounded(9));
        // Against the computer a click usually fills two cells, so the game can end before the
        // wanted number is reached. An empty status also means that the board is not full, so the
        // list of free cells has at least one entry.
        while (moves < wanted && statusShown(form).isEmpty()) {
            const QString board = boardShown(form);
            QList<int> free;
            for (int i = 0; i < 9; ++i) {
                if (board[i] == u'.')
                    free << i;
            }
            const int index = free[int(random.bounded(quint32(free.size())))];
            click(cellAt(form, index / 3 + 1, index % 3 + 1));
            // Counts the person's clicks, not the marks: one undo has to take back a click
            // together with the computer's reply.
            ++moves;
            if (random.bounded(4) == 0) // a mode change mid-game is a setting, not a step
                click(control(form, random.bounded(2) == 0 ? "rdHVsH" : "rdHVSC"));
        }
        const Shown end = snapshot(form);
        for (int i = 0; i < moves; ++i)
            QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        // The mode may differ from the one at the start by now; the comparison still has to hold,
        // because undo does not bring the mode back.
        QCOMPARE(snapshot(form), start);
        for (int i = 0; i < moves; ++i)
            QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
        // Redo depends on the undos just made, with no new move in between that would replace
        // them.
        QCOMPARE(snapshot(form), end);
    }
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
