// SPDX-License-Identifier: MIT
#include "window/logbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>

namespace {

// Qt 6.4's text controls read the clipboard without checking that it has any data: with no
// program owning the clipboard (or the selection, for a middle click) a paste dereferences null.
bool hasData(QClipboard::Mode mode)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return (mode != QClipboard::Selection || clipboard->supportsSelection()) && clipboard->mimeData(mode) != nullptr;
}

} // namespace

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

void LogBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && !hasData(QClipboard::Clipboard)) {
        event->accept(); // nothing to paste
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LogBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && !hasData(QClipboard::Selection)) {
        event->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}

void LogBox::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    showLastLine();
}

// The box is a line high. Where its frame leaves less than a whole line (the Windows style's does),
// Qt 6.4 sets the scroll bar's end one past the last line, and scrolled there the box shows its
// first line again; the last line is the one to show.
void LogBox::showLastLine()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(qMin(bar->maximum(), document()->lineCount() - 1));
}
