// SPDX-License-Identifier: MIT
#include "menu/scoredialog.h"

#include "session/levels.h"
#include "session/score.h"
#include "window/widgets.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// The context of the catalogues for the score.
class ScoreTexts
{
    Q_DECLARE_TR_FUNCTIONS(Score)
};

QTableWidget *table(QWidget *parent, const QString &name, const QStringList &columns, const QStringList &rows)
{
    auto *table = new QTableWidget(int(rows.size()), int(columns.size()), parent);
    table->setObjectName(name);
    table->setAccessibleName(name == u"scoreAgainstComputer" ? ScoreTexts::tr("Against the computer")
                                                             : ScoreTexts::tr("Between two people"));
    table->setHorizontalHeaderLabels(columns);
    table->setVerticalHeaderLabels(rows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows); // the current row is the selected one
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return table;
}

// The whole table and no more: its headers, its cells and its frame.
void fitToCells(QTableWidget *table)
{
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    // The headers' own sizes are set only once the table is shown: their hints hold already.
    const int width = table->verticalHeader()->sizeHint().width() + table->horizontalHeader()->length();
    const int height = table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length();
    table->setFixedSize(width + 2 * table->frameWidth(), height + 2 * table->frameWidth());
}

// A row's counts, each cell named for a screen reader by what it counts, the first with the row:
// "Level 3, Hard: you won 1", "drawn 0", "the computer won 0". A screen reader that reads the
// whole row on Up and Down says it as one sentence; the headers, which it passes over, are not
// needed for it.
void fill(QTableWidget *table, int tableRow, const Tally &tally, const QString &rowSaid,
          const std::array<QString, 3> &columnsSaid)
{
    const std::array<int, 3> counts{tally.wins, tally.draws, tally.losses};
    for (std::size_t column = 0; column < 3; ++column) {
        const QString count = QString::number(counts.at(column));
        auto *item = new QTableWidgetItem(count);
        item->setTextAlignment(Qt::AlignCenter);
        QString said = columnsSaid.at(column).arg(count);
        if (column == 0)
            //: A row of the score as a screen reader reads it: %1 the row ("Level 3, Hard"), %2 its
            //: first count ("you won 1").
            said = ScoreTexts::tr("%1: %2").arg(rowSaid, said);
        item->setData(Qt::AccessibleTextRole, said);
        table->setItem(tableRow, int(column), item);
    }
}

} // namespace

void showScore(QWidget *form, Score &score, const std::function<void(const QString &)> &say)
{
    QDialog dialog(form);
    dialog.setWindowTitle(ScoreTexts::tr("Score"));
    auto *layout = new QVBoxLayout(&dialog);

    auto *computerLabel = new QLabel(ScoreTexts::tr("Against the computer"), &dialog);
    QTableWidget *computer
        = table(&dialog, QStringLiteral("scoreAgainstComputer"),
                {ScoreTexts::tr("You won"), ScoreTexts::tr("Drawn"), ScoreTexts::tr("The computer won")},
                {Levels::name(0), Levels::name(1), Levels::name(2), Levels::name(3),
                 //: The score's row of the games played while "Never lose" was on.
                 ScoreTexts::tr("Never lose")});
    computerLabel->setBuddy(computer);
    auto *peopleLabel = new QLabel(ScoreTexts::tr("Between two people"), &dialog);
    QTableWidget *people
        = table(&dialog, QStringLiteral("scoreBetweenPeople"),
                {ScoreTexts::tr("X won"), ScoreTexts::tr("Drawn"), ScoreTexts::tr("O won")}, {ScoreTexts::tr("Games")});
    peopleLabel->setBuddy(people);
    for (QWidget *widget : {static_cast<QWidget *>(computerLabel), static_cast<QWidget *>(computer),
                            static_cast<QWidget *>(peopleLabel), static_cast<QWidget *>(people)})
        layout->addWidget(widget);

    const std::array<QString, 3> againstComputer{//: A count of the score, read aloud: "you won 1".
                                                 ScoreTexts::tr("you won %1"),
                                                 //: A count of the score, read aloud: "drawn 0".
                                                 ScoreTexts::tr("drawn %1"),
                                                 //: A count of the score, read aloud: "the computer won 0".
                                                 ScoreTexts::tr("the computer won %1")};
    const std::array<QString, 3> betweenPeople{//: A count of the score, read aloud: "X won 1".
                                               ScoreTexts::tr("X won %1"), ScoreTexts::tr("drawn %1"),
                                               //: A count of the score, read aloud: "O won 0".
                                               ScoreTexts::tr("O won %1")};
    const auto show = [&score, computer, people, againstComputer, betweenPeople] {
        for (int level = 0; level < 4; ++level)
            fill(computer, level, score.row(level), Levels::name(level), againstComputer);
        fill(computer, 4, score.row(Score::neverLose), ScoreTexts::tr("Never lose"), againstComputer);
        fill(people, 0, score.row(Score::betweenPeople), ScoreTexts::tr("Between two people"), betweenPeople);
    };
    show();
    for (QTableWidget *table : {computer, people}) {
        fitToCells(table);
        table->setCurrentCell(0, 0);
    }
    QObject::connect(&score, &Score::changed, &dialog, show);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QPushButton *reset = buttons->addButton(
        //: The score dialog's button; & marks its access letter.
        ScoreTexts::tr("&Reset scores"), QDialogButtonBox::ResetRole);
    reset->setObjectName(QStringLiteral("resetScores"));
    // Read without its access letter: the toolkit leaves the brackets of "(&R)" in the name.
    reset->setAccessibleName(withoutAccessLetter(reset->text()));
    // Every count goes, so the button asks first; what it did is said, as the counts change only
    // in the tables.
    QObject::connect(reset, &QPushButton::clicked, &dialog, [&dialog, &score, say] {
        const QMessageBox::StandardButton answer
            = QMessageBox::question(&dialog, ScoreTexts::tr("Reset scores"),
                                    ScoreTexts::tr("Set every count of the score back to 0? This cannot be undone."),
                                    QMessageBox::Reset | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Reset)
            return;
        score.reset();
        say(ScoreTexts::tr("The score is reset: every count is 0."));
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    dialog.exec();
    form->activateWindow();
}
