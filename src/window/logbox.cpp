// SPDX-License-Identifier: MIT
#include "window/logbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>

#include <memory>

LogBox::LogBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setUndoRedoEnabled(false);
}

bool LogBox::event(QEvent *event)
{
    // A text box claims the keys of undo and redo before the window's shortcuts see them.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void LogBox::contextMenuEvent(QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    for (QAction *item : menu->actions()) {
        if (item->objectName() == u"edit-undo" || item->objectName() == u"edit-redo")
            menu->removeAction(item);
    }
    if (!menu->actions().isEmpty() && menu->actions().constFirst()->isSeparator())
        menu->removeAction(menu->actions().constFirst());
    menu->exec(event->globalPos());
}

void LogBox::appendLines(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    appendPlainText(lines.join(u'\n'));
    showLastLine();
}

bool LogBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source && QPlainTextEdit::canInsertFromMimeData(source);
}

void LogBox::insertFromMimeData(const QMimeData *source)
{
    if (source)
        QPlainTextEdit::insertFromMimeData(source);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt 6.4's own paste on X11 ends in a null dereference when no program owns the clipboard (or
// the selection, for a middle click), as right after a login: the box pastes the text itself.
// Qt 6.8 and 6.11 paste nothing there, as they should, and take their own path; the versions in
// between were not tried, so every Qt before 6.8 keeps the box's own paste.
void LogBox::paste(QClipboard::Mode mode)
{
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (!text.isEmpty() && !isReadOnly())
        insertPlainText(text);
}

void LogBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        paste(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LogBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        setTextCursor(cursorForPosition(event->position().toPoint()));
        paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}
#endif

void LogBox::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    showLastLine();
}

// The box is a line high. Where its frame leaves less than a whole line (the Windows style's does),
// Qt sets the scroll bar's end one past the last line, and scrolled there the box shows its first
// line again; the last line is the one to show. Seen in Qt 6.4, 6.8 and 6.11; the widgets test
// windowsStyleScrollsPastTheLastLine fails once Qt has it right.
void LogBox::showLastLine()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(qMin(bar->maximum(), document()->lineCount() - 1));
}
