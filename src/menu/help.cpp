// SPDX-License-Identifier: MIT
#include "menu/help.h"

#include "session/levels.h"

#include "menu/actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QVBoxLayout>

namespace {

// The context of the catalogues for How to play.
class HowToPlay
{
    Q_DECLARE_TR_FUNCTIONS(HowToPlay)
};

// Each level, in bold, with what the computer does at it.
QString levelRows()
{
    QStringList rows;
    for (int level = 0; level <= 3; ++level)
        //: A level of How to play's list: %1 the level's name, %2 what the computer does at it.
        rows << HowToPlay::tr("<b>%1</b>: %2.")
                    .arg(Levels::name(level).toHtmlEscaped(), Levels::does(level).toHtmlEscaped());
    return rows.join(QStringLiteral("<br>"));
}

QString keyOf(const QAction *action)
{
    return action->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped();
}

QString section(const QString &title, const QStringList &paragraphs)
{
    QString html = QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped());
    for (const QString &paragraph : paragraphs)
        html += QStringLiteral("<p>%1</p>").arg(paragraph);
    return html;
}

// The text, paragraph by paragraph; a paragraph is one text to translate, its keys put in as %1.
QString howToPlay(const Form1Actions &actions)
{
    QString html = section(
        HowToPlay::tr("The game"),
        {HowToPlay::tr("Two sides write X and O on the board in turn. The first to fill a row, a column or a diagonal "
                       "with its mark wins; a full board without such a line is a draw, \"Nobody has won\"."),
         HowToPlay::tr(
             "Click a free cell, or press its digit (1 to 9 in reading order, the keypad as it is laid out), to "
             "write the mark shown after \"Next:\". A taken cell, or a click once the game is over, is "
             "answered by a message and changes nothing.")});
    html += section(HowToPlay::tr("Against the computer or a friend"),
                    {HowToPlay::tr("\"Human VS CPU\", the mode at start: you play against the computer, which answers "
                                   "each of your moves at once. \"Human VS Human\": two people take turns at this "
                                   "window. The mode can change in the middle of a game; the board stays.")});
    html += section(
        HowToPlay::tr("The levels"),
        {HowToPlay::tr(
             "The slider sets how the computer plays, from \"Easy\" (level 0) to \"Hard\" (level 3, the level "
             "at start):"),
         levelRows()});
    html
        += section(HowToPlay::tr("Who starts, and with which mark"),
                   {HowToPlay::tr("\"Reset\", or %1, starts a new game. It opens with the mark the last game ended "
                                  "on, so the next game may start with O rather than X: the mark after \"Next:\" is "
                                  "the one the first move writes.")
                        .arg(keyOf(actions.newGame)),
                    HowToPlay::tr("When \"CPU starts\" is ticked, the computer makes the first move of every new game. "
                                  "Ticking or unticking it starts a new game.")});
    html += section(
        HowToPlay::tr("The log and the computer's reasoning"),
        {HowToPlay::tr("The box at the bottom is the computer's log: as it moves, it lists the strategies it "
                       "tries, drops or plays, in its own words, and a last line \"Anylse:\" or "
                       "\"Analyse:\" with the board read as a number."),
         HowToPlay::tr("The log names a cell by two digits, its row and then its column: \"13\" is row 1, column 3. "
                       "Its defence lines check the rows as \"Strategy 1\" to \"Strategy 3\" and the columns as "
                       "\"Row 1\" to \"Row 3\", so \"Leak in Row2 found\" may mean row 2 or column 2; the "
                       "reasoning window says which, in plain words."),
         HowToPlay::tr("\"Computer's reasoning\" (%1) tells the game in a window of its own, move by move: "
                       "the level and the strategy of each of the computer's marks, the cells it weighed, "
                       "and whether each move, yours too, kept the win or the draw, with the idea behind it: a "
                       "win missed, a threat not blocked, two lines at once made or allowed, the only move that "
                       "held the draw. Its last card tells how the game ended.")
             .arg(keyOf(actions.reasoning))});
    html += section(HowToPlay::tr("Help while you play"),
                    {HowToPlay::tr("%1 gives a hint: the focus moves to the best cell for the side to move, which is "
                                   "ringed until the next move, and a note at the cell names it, with what best play "
                                   "holds from there when it is a win or a loss.")
                         .arg(keyOf(actions.hint)),
                     HowToPlay::tr("%1 undoes: against the computer your move and its reply, between people one mark; "
                                   "after a new game it brings the last game back whole. %2 redoes.")
                         .arg(keyOf(actions.undo), keyOf(actions.redo)),
                     HowToPlay::tr("\"Score\" (%1) shows the wins, draws and losses against the computer at "
                                   "each level, and the games between two people.")
                         .arg(keyOf(actions.score)),
                     HowToPlay::tr("\"Never lose\", in the menu, has the computer play perfectly, so that it never "
                                   "loses: a partner to learn against. The level slider is set aside while it is on, "
                                   "and its games count in a row of their own in the score."),
                     HowToPlay::tr("%1 reads the whole board row by row, and %2 says the last announcement again, to "
                                   "a screen reader and as a note over the board.")
                         .arg(keyOf(actions.readBoard), keyOf(actions.sayAgain))});
    html += section(HowToPlay::tr("The menu"),
                    {HowToPlay::tr("Right-click anywhere in the window but the log, or press the Menu key or %1, for "
                                   "the window's menu: a new game, undo and redo, the hint, the computer's reasoning, "
                                   "the options, the score, this help and the list of keys.")
                         .arg(keyOf(actions.openMenu))});

    // The keys a line each rather than as a table: the caret and a screen reader go through a
    // table cell by cell, and the text of a table's frame holds characters that are no letters.
    QStringList keys;
    for (const KeyUse &key : keysKnown(actions))
        //: A line of How to play's list of keys: %1 the keys, %2 what they do.
        keys << HowToPlay::tr("<b>%1</b>: %2").arg(key.keys.toHtmlEscaped(), key.use.toHtmlEscaped());
    html += section(HowToPlay::tr("Keys"), keys);
    return html;
}

} // namespace

void showHowToPlay(QWidget *form, const Form1Actions &actions)
{
    QDialog dialog(form);
    dialog.setWindowTitle(HowToPlay::tr("How to play"));
    auto *layout = new QVBoxLayout(&dialog);
    // A read-only text with a caret, not a browser, which screen readers take for one label and read
    // in one breath: the arrows move the caret line by line and a screen reader reads each line
    // it comes to. Tab goes on to Close, and Escape closes, as in any dialog.
    auto *text = new QTextEdit(&dialog);
    text->setObjectName(QStringLiteral("howToPlayText"));
    text->setAccessibleName(HowToPlay::tr("How to play"));
    // Lines that begin with a key or a mark in Latin letters would be laid out from the left in a
    // language written from right to left; the whole text runs as the language does.
    if (form->isRightToLeft()) {
        QTextOption direction = text->document()->defaultTextOption();
        direction.setTextDirection(Qt::RightToLeft);
        text->document()->setDefaultTextOption(direction);
    }
    text->setHtml(howToPlay(actions));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setTabChangesFocus(true);
    // A reading width and height for about a screenful of text; it scrolls for the rest.
    const int em = text->fontMetrics().horizontalAdvance(u'M');
    text->setMinimumSize(36 * em, 28 * text->fontMetrics().lineSpacing());
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    text->setFocus();
    dialog.exec();
    form->activateWindow();
}
