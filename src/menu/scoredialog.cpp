// SPDX-License-Identifier: MIT
#include "menu/scoredialog.h"

#include "session/levels.h"
#include "session/score.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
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

void fill(QTableWidget *table, int tableRow, const Tally &tally)
{
    const std::array<int, 3> counts{tally.wins, tally.draws, tally.losses};
    for (int column = 0; column < 3; ++column) {
        auto *item = new QTableWidgetItem(QString::number(counts.at(std::size_t(column))));
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(tableRow, column, item);
    }
}

} // namespace

void showScore(QWidget *form, Score &score)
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

    const auto show = [&score, computer, people] {
        for (int level = 0; level < 4; ++level)
            fill(computer, level, score.row(level));
        fill(computer, 4, score.row(Score::neverLose));
        fill(people, 0, score.row(Score::betweenPeople));
    };
    show();
    for (QTableWidget *table : {computer, people})
        fitToCells(table);
    QObject::connect(&score, &Score::changed, &dialog, show);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QPushButton *reset = buttons->addButton(ScoreTexts::tr("Reset scores"), QDialogButtonBox::ResetRole);
    reset->setObjectName(QStringLiteral("resetScores"));
    QObject::connect(reset, &QPushButton::clicked, &score, &Score::reset);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    dialog.exec();
    form->activateWindow();
}
