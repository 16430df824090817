// SPDX-License-Identifier: MIT
#pragma once

#include <QClipboard>
#include <QPlainTextEdit>

// The log box: a plain text box that shows its last line and takes a paste only when there is
// something to paste.
class LogBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

    // Appends lines in one piece, and keeps the last of them in view.
    void appendLines(const QStringList &lines);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void paste(QClipboard::Mode mode);
    void showLastLine();
};
