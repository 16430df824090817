// SPDX-License-Identifier: MIT
#include "window/actions.h"

#include "config.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Shared by the actions made here from scratch; Undo and Redo come from the history and get the
// same set-up in createActions. An empty `keys` makes an action without a shortcut.
QAction *action(QWidget *form, const QString &text, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, form);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // Being its parent is not enough: a shortcut fires only through a widget the action has been
    // added to.
    form->addAction(action);
    return action;
}

// Joins the keys in the platform's notation: Redo's two sequences read "Ctrl+Shift+Z, Ctrl+Y" on
// Linux.
QString keysOf(const QAction *action)
{
    QStringList keys;
    for (const QKeySequence &key : action->shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(", "));
}

void showShortcuts(QWidget *form, const Form1Actions &actions)
{
    QString rows;
    // Rows are built afresh at each opening, so they show the shortcuts as set then. The label
    // reads its text as HTML, hence the escaping.
    for (const KeyUse &key : keysKnown(actions))
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(key.keys.toHtmlEscaped(), key.use.toHtmlEscaped());
    // Lives on the stack: exec() blocks until it closes, and its child widgets go with it.
    QDialog dialog(form);
    dialog.setWindowTitle(QStringLiteral("Keyboard shortcuts"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *table = new QLabel(QStringLiteral("<table cellspacing=\"6\">%1</table>").arg(rows), &dialog);
    table->setObjectName(QStringLiteral("shortcutTable"));
    layout->addWidget(table);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close has the reject role, so the box emits rejected(); without this connection the button
    // would do nothing.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
    form->activateWindow();
}

void showAbout(QWidget *form)
{
    QMessageBox::about(form, QStringLiteral("About Quoxel"),
                       QStringLiteral("<h3>Quoxel %1</h3>"
                                      "<p>Noughts and crosses against a friend or the computer.</p>"
                                      "<p>MIT licence. Copyright (c) 2026 The Quoxel developers.</p>"
                                      "<p>%2<br>%3</p>")
                           .arg(QStringLiteral(QUOXEL_VERSION), QStringLiteral(QUOXEL_WEB_ADDRESS),
                                QStringLiteral(QUOXEL_CONTACT_EMAIL)));
    form->activateWindow();
}

} // namespace

Form1Actions createActions(QWidget *form, QAbstractButton *reset, QUndoStack *history)
{
    Form1Actions actions;
    actions.newGame = action(form, QStringLiteral("New game"), {QKeySequence(Qt::CTRL | Qt::Key_N)});
    // Going through the button means that a disabled `reset` also blocks New game, since click()
    // then does nothing.
    QObject::connect(actions.newGame, &QAction::triggered, reset, &QAbstractButton::click);

    // The stack enables this action only while there is a step to undo, and adds the step's text,
    // if it has one, after "Undo".
    actions.undo = history->createUndoAction(form, QStringLiteral("Undo"));
    // The braces pick the overload for a standard key, so Undo gets each sequence the platform
    // binds to it.
    actions.undo->setShortcuts({QKeySequence::Undo});
    actions.redo = history->createRedoAction(form, QStringLiteral("Redo"));
    actions.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction *step : {actions.undo, actions.redo}) {
        step->setShortcutContext(Qt::WindowShortcut);
        form->addAction(step);
    }

    actions.shortcuts = action(form, QStringLiteral("Keyboard shortcuts"),
                               {QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_Question)});
    actions.about = action(form, QStringLiteral("About Quoxel"), {});
    QObject::connect(actions.about, &QAction::triggered, form, [form] { showAbout(form); });
    actions.quit = action(form, QStringLiteral("Quit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    QObject::connect(actions.quit, &QAction::triggered, form, &QWidget::close);
    // Must stay after the other assignments: the lambda copies `actions`, and an action still null
    // in that copy would be dereferenced in keysKnown.
    QObject::connect(actions.shortcuts, &QAction::triggered, form, [form, actions] { showShortcuts(form, actions); });
    return actions;
}

QList<KeyUse> keysKnown(const Form1Actions &actions)
{
    // Fixed text, tied to no action: it has to be edited by hand when the board's keys change.
    QList<KeyUse> keys{
        {QStringLiteral("1 … 9"), QStringLiteral("Play the cell of that number, in reading order")},
        {QStringLiteral("Keypad 1 … 9"), QStringLiteral("Play the cell in the keypad's layout (7 8 9 on top)")},
        {QStringLiteral("Arrow keys"), QStringLiteral("Move between the cells")},
        {QStringLiteral("Space"), QStringLiteral("Play the cell that has the focus")},
        {QStringLiteral("Tab"), QStringLiteral("Move through the controls")},
        {QStringLiteral("Menu, Shift+F10"), QStringLiteral("Open this window's menu")},
    };
    for (const QAction *action : actions.inMenuOrder()) {
        // About has no shortcut, so it gets no row.
        if (!action->shortcuts().isEmpty())
            keys.append({keysOf(action), action->text()});
    }
    return keys;
}

// The menu only borrows the actions, which outlive it. A chosen one runs its own connections, so
// the result of exec() is not needed.
void showMenu(QWidget *form, const Form1Actions &actions, const QPoint &where)
{
    QMenu menu(form);
    menu.setObjectName(QStringLiteral("windowMenu"));
    for (QAction *action : actions.inMenuOrder()) {
        menu.addAction(action);
        // Gives three groups: New game, Undo, Redo; then Keyboard shortcuts, About; then Quit.
        if (action == actions.redo || action == actions.about)
            menu.addSeparator();
    }
    menu.exec(where);
}
