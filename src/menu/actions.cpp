// SPDX-License-Identifier: MIT
#include "menu/actions.h"

#include "config.h"
#include "menu/help.h"
#include "play/session.h"
#include "window/deferred.h"
#include "window/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The context of the catalogues for the window's menu and its dialogs, as
// QCoreApplication::translate("Actions", ...) is.
class Menu
{
    Q_DECLARE_TR_FUNCTIONS(Actions)
};

// Gives the window's actions their keys, anywhere in the window, and lists them for its menu.
class Offer
{
public:
    Offer(QWidget *form, QList<QAction *> &menu) : form(form), menu(menu) { }

    // `action` on `keys`, as the menu's next item.
    QAction *item(QAction *action, const QList<QKeySequence> &keys)
    {
        menu.append(keysOnly(action, keys));
        return action;
    }
    // `action` on `keys`, not in the menu.
    QAction *keysOnly(QAction *action, const QList<QKeySequence> &keys)
    {
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        form->addAction(action);
        return action;
    }
    void separator() { menu.append(nullptr); }

private:
    QWidget *form;
    QList<QAction *> &menu;
};

QString keysOf(const QList<QKeySequence> &sequences)
{
    QStringList keys;
    for (const QKeySequence &key : sequences)
        keys << key.toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(", "));
}

void showShortcuts(QWidget *form, const Form1Actions &actions)
{
    const QString rows = keyTableRows(actions);
    QDialog dialog(form);
    dialog.setWindowTitle(Menu::tr("Keyboard shortcuts"));
    auto *layout = new QVBoxLayout(&dialog);
    // The keys' column leads, on the right in a language written from right to left.
    const QString direction = form->isRightToLeft() ? QStringLiteral(" dir=\"rtl\"") : QString();
    auto *table = new QLabel(QStringLiteral("<table cellspacing=\"6\"%1>%2</table>").arg(direction, rows), &dialog);
    table->setObjectName(QStringLiteral("shortcutTable"));
    layout->addWidget(table);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
    form->activateWindow();
}

void showAbout(QWidget *form)
{
    QMessageBox::about(form, Menu::tr("About Quoxel"),
                       QStringLiteral("<h3>Quoxel %1</h3><p>%2</p><p>%3</p><p>%4<br>%5</p>")
                           .arg(QStringLiteral(QUOXEL_VERSION),
                                Menu::tr("Noughts and crosses against a friend or the computer."),
                                Menu::tr("MIT licence. Copyright (c) 2026 The Quoxel developers."),
                                QStringLiteral(QUOXEL_WEB_ADDRESS), QStringLiteral(QUOXEL_CONTACT_EMAIL)));
    form->activateWindow();
}

} // namespace

Form1Actions createActions(QWidget *form, QAbstractButton *reset)
{
    Form1Actions actions;
    // Every action of the window, each with its keys, in the menu's order.
    Offer offer(form, actions.menu);
    actions.newGame = offer.item(new QAction(Menu::tr("&New game"), form), {QKeySequence(Qt::CTRL | Qt::Key_N)});
    actions.undo = offer.item(new QAction(Menu::tr("&Undo"), form), {QKeySequence::Undo});
    actions.redo = offer.item(new QAction(Menu::tr("R&edo"), form),
                              {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    offer.separator();
    actions.hint
        = offer.item(new QAction(QCoreApplication::translate("Actions", "&Hint"), form), {QKeySequence(Qt::Key_H)});
    actions.readBoard = offer.item(new QAction(QCoreApplication::translate("Actions", "Read the &board"), form),
                                   {QKeySequence(Qt::Key_B)});
    actions.sayAgain = offer.item(new QAction(QCoreApplication::translate("Actions", "Sa&y that again"), form),
                                  {QKeySequence(Qt::Key_R)});
    offer.separator();
    actions.reasoning
        = offer.item(new QAction(Menu::tr("&Computer's reasoning"), form), {QKeySequence(Qt::CTRL | Qt::Key_L)});
    actions.showLastMove = offer.item(new QAction(Menu::tr("Show the computer's &last move"), form), {});
    actions.pauseReply = offer.item(new QAction(Menu::tr("&Pause before the computer replies"), form), {});
    actions.neverLose = offer.item(new QAction(Menu::tr("Ne&ver lose"), form), {});
    actions.showLastMove->setObjectName(QStringLiteral("showLastMove"));
    actions.pauseReply->setObjectName(QStringLiteral("pauseReply"));
    actions.neverLose->setObjectName(QStringLiteral("neverLose"));
    for (QAction *option : {actions.showLastMove, actions.pauseReply, actions.neverLose})
        option->setCheckable(true);
    offer.separator();
    actions.score
        = offer.item(new QAction(QCoreApplication::translate("Actions", "&Score"), form), {QKeySequence(Qt::Key_S)});
    actions.remember
        = offer.item(new QAction(QCoreApplication::translate("Actions", "Re&member my settings"), form), {});
    actions.remember->setObjectName(QStringLiteral("rememberSettings"));
    actions.remember->setCheckable(true);
    offer.separator();
    actions.howToPlay = offer.item(new QAction(QCoreApplication::translate("Actions", "Ho&w to play"), form),
                                   {QKeySequence(Qt::Key_F1)});
    actions.shortcuts
        = offer.item(new QAction(Menu::tr("&Keyboard shortcuts"), form), {QKeySequence(Qt::CTRL | Qt::Key_Question)});
    actions.about = offer.item(new QAction(Menu::tr("&About Quoxel"), form), {});
    offer.separator();
    actions.quit = offer.item(new QAction(Menu::tr("&Quit"), form), {QKeySequence(Qt::CTRL | Qt::Key_Q)});
    // Opens the menu under the control that has the focus.
    actions.openMenu = offer.keysOnly(new QAction(Menu::tr("Open this window's menu"), form),
                                      {QKeySequence(Qt::SHIFT | Qt::Key_F10)});

    QObject::connect(actions.newGame, &QAction::triggered, reset, &QAbstractButton::click);
    QObject::connect(actions.howToPlay, &QAction::triggered, form, [form, actions] { showHowToPlay(form, actions); });
    QObject::connect(actions.shortcuts, &QAction::triggered, form, [form, actions] { showShortcuts(form, actions); });
    QObject::connect(actions.about, &QAction::triggered, form, [form] { showAbout(form); });
    QObject::connect(actions.quit, &QAction::triggered, form, &QWidget::close);
    QObject::connect(actions.openMenu, &QAction::triggered, form, [form, actions] {
        QWidget *focus = form->focusWidget() ? form->focusWidget() : form;
        showMenu(form, actions, focus->mapToGlobal(focus->rect().center()), true);
    });
    return actions;
}

void followHistory(const Form1Actions &actions, Session &session)
{
    QObject::connect(actions.undo, &QAction::triggered, &session, &Session::undo);
    QObject::connect(actions.redo, &QAction::triggered, &session, &Session::redo);
    const auto enable = [actions, &session] {
        actions.undo->setEnabled(session.canUndo());
        actions.redo->setEnabled(session.canRedo());
    };
    QObject::connect(&session, &Session::historyChanged, actions.undo, enable);
    enable();
}

QList<KeyUse> keysKnown(const Form1Actions &actions)
{
    QList<KeyUse> keys = boardKeys();
    // The Menu key is no shortcut: it reaches the window as a request for a context menu, which
    // opens the same menu (and, in the log box, the box's own).
    keys.append({keysOf(QList{QKeySequence(Qt::Key_Menu)} + actions.openMenu->shortcuts()),
                 withoutAccessLetter(actions.openMenu->text())});
    for (const QAction *action : actions.menu) {
        if (action && !action->shortcuts().isEmpty())
            keys.append({keysOf(action->shortcuts()), withoutAccessLetter(action->text())});
    }
    return keys;
}

QString keyTableRows(const Form1Actions &actions)
{
    QString rows;
    for (const KeyUse &key : keysKnown(actions))
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(key.keys.toHtmlEscaped(), key.use.toHtmlEscaped());
    return rows;
}

void showMenu(QWidget *form, const Form1Actions &actions, const QPoint &where, bool byKey)
{
    const QString name = QStringLiteral("windowMenu");
    auto *menu = form->findChild<QMenu *>(name, Qt::FindDirectChildrenOnly);
    if (!menu) {
        menu = new QMenu(form);
        menu->setObjectName(name);
        for (QAction *action : actions.menu) {
            if (action)
                menu->addAction(action);
            else
                menu->addSeparator();
        }
        // Opened by a key, the menu starts on its first item, as a desktop's menus do, so that a
        // screen reader says where the keyboard is at once rather than after the first Down. The
        // menu takes an item only once it is shown.
        auto *first = new Deferred(menu, [menu] {
            const QList<QAction *> items = menu->actions();
            const auto item = std::ranges::find_if(items, [](const QAction *item) {
                return !item->isSeparator() && item->isEnabled() && item->isVisible();
            });
            if (menu->isVisible() && !menu->activeAction() && item != items.end())
                menu->setActiveAction(*item);
        });
        first->setObjectName(QStringLiteral("startOnFirstItem"));
    }
    if (byKey)
        static_cast<Deferred *>(menu->findChild<QObject *>(QStringLiteral("startOnFirstItem")))->request();
    // The toolkit flows a menu to the left of its point in a language written from right to left
    // only when it opens at the mouse; opened by a key it would run over the board and off the
    // window.
    QPoint at = where;
    if (byKey && menu->isRightToLeft())
        at.rx() -= menu->sizeHint().width();
    menu->exec(at);
    // A menu that is kept stays the application's active window once it has closed, where no
    // window manager hands the keyboard back; the keys would go nowhere.
    form->activateWindow();
}
