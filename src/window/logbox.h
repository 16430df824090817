// SPDX-License-Identifier: MIT
#pragma once

#include <QClipboard>
#include <QPlainTextEdit>

// The log box: a plain text box that shows its last line and takes a paste only when there is
// something to paste. It keeps no history of its text: the keys of undo and redo are the game's
// there as everywhere in the window, and its menu offers neither.
class LogBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit LogBox(QWidget *parent = nullptr);

    // Appends lines in one piece, and keeps the last of them in view.
    void appendLines(const QStringList &lines);

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
#endif
    void resizeEvent(QResizeEvent *event) override;

private:
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    void paste(QClipboard::Mode mode);
#endif
    void showLastLine();
};
