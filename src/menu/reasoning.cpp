// SPDX-License-Identifier: MIT
#include "menu/reasoning.h"

#include "board/texts.h"
#include "play/session.h"
#include "session/account.h"
#include "session/review.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontDatabase>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QVBoxLayout>

#include <memory>
#include <unordered_map>

namespace {

using namespace MoveItem;

int indexOf(Cell cell)
{
    return (cell.r - 1) * 3 + cell.c - 1;
}

// A mark as the small boards and the texts show it, '.' for a free cell.
QString cellText(Solver::Mark mark)
{
    switch (mark) {
    case Solver::Mark::X:
        return Texts::markX();
    case Solver::Mark::O:
        return Texts::markO();
    case Solver::Mark::None:
        break;
    }
    return QStringLiteral(".");
}

QString boardText(const Solver::Board &board)
{
    QString text;
    for (Solver::Mark mark : board.cells)
        text += cellText(mark);
    return text;
}

QString titleOf(const Ply &ply, int number)
{
    const QString mark = cellText(ply.mark);
    const QString cell = cellName(ply.cell);
    if (ply.byComputer && ply.decision) {
        return ReasoningWindow::tr("Move %1: the computer played %2 in %3 at level %4, strategy: %5")
            .arg(number)
            .arg(mark, cell)
            .arg(ply.decision->level)
            .arg(strategyName(ply.decision->strategy));
    }
    if (ply.againstComputer)
        return ReasoningWindow::tr("Move %1: you played %2 in %3").arg(number).arg(mark, cell);
    return ReasoningWindow::tr("Move %1: %2 played in %3").arg(number).arg(mark, cell);
}

} // namespace

// Draws an item: the small board on the left, its texts beside it.
class MoveDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        item.text.clear();
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);

        const QRect area = option.rect.adjusted(margin, margin, -margin, -margin);
        paintBoard(painter, option, index, QRect(area.topLeft(), QSize(boardSide(option), boardSide(option))));

        const QTextDocument &document = laidOut(option, index, area.width() - boardSide(option) - margin);
        painter->save();
        painter->translate(area.left() + boardSide(option) + margin, area.top());
        QAbstractTextDocumentLayout::PaintContext context;
        const bool selected = option.state & QStyle::State_Selected;
        context.palette = option.palette;
        context.palette.setColor(QPalette::Text,
                                 option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int width = option.widget ? option.widget->width() - 2 * margin - 24 : 400;
        const QTextDocument &document = laidOut(option, index, width - boardSide(option) - margin);
        const int height = std::max(boardSide(option), int(std::ceil(document.size().height())));
        return {width, height + 2 * margin};
    }

    // Every item from `row` on is about to go: what was laid out for them goes.
    void forgetFrom(int row)
    {
        std::erase_if(documents, [row](const auto &entry) { return rowOf(entry.first) >= row; });
    }

private:
    static constexpr int margin = 6;
    static constexpr int rowShift = 33;
    static int rowOf(quint64 key) { return int(key >> rowShift); }

    // A view asks for an item's size many times as it lays out and paints: each item's text is laid
    // out once for each width and look, while the view keeps its width. A view made wider or
    // narrower lays every item out anew, so what was laid out for another width goes.
    const QTextDocument &laidOut(const QStyleOptionViewItem &option, const QModelIndex &index, int width) const
    {
        const int viewWidth = option.widget ? option.widget->width() : 0;
        if (viewWidth != laidOutFor) {
            documents.clear();
            laidOutFor = viewWidth;
        }
        const bool selected = option.state & QStyle::State_Selected;
        const quint64 key = quint64(index.row()) << rowShift | quint64(std::max(width, 0)) << 1 | quint64(selected);
        std::unique_ptr<QTextDocument> &document = documents[key];
        if (!document) {
            document = std::make_unique<QTextDocument>();
            fill(*document, option, index, width);
        }
        return *document;
    }

    mutable std::unordered_map<quint64, std::unique_ptr<QTextDocument>> documents;
    mutable int laidOutFor = -1; // the view's width the documents were laid out for

    static int boardSide(const QStyleOptionViewItem &option) { return 3 * (option.fontMetrics.height() + 6); }

    static void fill(QTextDocument &document, const QStyleOptionViewItem &option, const QModelIndex &index, int width)
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QColor muted = option.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText);
        QString html = QStringLiteral("<p style=\"margin:0\"><b>%1</b></p>")
                           .arg(index.data(TitleRole).toString().toHtmlEscaped());
        const QStringList paragraphs = index.data(ParagraphsRole).toStringList();
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            const bool verdict = i == paragraphs.size() - 1;
            const int mistake = index.data(MistakeRole).toInt();
            QString text = paragraphs[i].toHtmlEscaped();
            if (verdict && mistake > 0)
                text = QStringLiteral("<b>%1</b>").arg(text);
            html += QStringLiteral("<p style=\"margin:0\">%1</p>").arg(text);
            if (verdict && mistake == 2) {
                html += QStringLiteral("<p style=\"margin:0\"><b>%1</b></p>")
                            .arg(ReasoningWindow::tr("The game's first mistake").toHtmlEscaped());
            }
        }
        const QStringList log = index.data(LogRole).toStringList();
        if (!log.isEmpty()) {
            html += QStringLiteral("<p style=\"margin:0; margin-top:4px; color:%1; font-family:'%2'\">%3</p>")
                        .arg(muted.name(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family(),
                             log.join(u'\n').toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
        }
        document.setDefaultFont(option.font);
        document.setDocumentMargin(0);
        document.setHtml(html);
        document.setTextWidth(std::max(width, 80));
    }

    static void paintBoard(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                           const QRect &area)
    {
        const QString board = index.data(BoardRole).toString();
        const int played = index.data(PlayedRole).toInt();
        const int better = index.data(BetterRole).toInt();
        const QVariantList weighed = index.data(WeighedRole).toList();
        const QPalette &palette = option.palette;
        const qreal side = area.width() / 3.0;

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillRect(area, palette.color(QPalette::Base));
        // The grid in the text's colour, faint: it shows on light and dark themes alike.
        QColor grid = palette.color(QPalette::Text);
        grid.setAlphaF(0.35F);
        QColor shade = palette.color(QPalette::Highlight);
        shade.setAlpha(110);
        QFont font = option.font;
        font.setBold(true);
        painter->setFont(font);
        for (int i = 0; i < 9; ++i) {
            const int row = i / 3;
            const int column = i % 3;
            const QRectF cell(area.left() + column * side, area.top() + row * side, side, side);
            if (weighed.contains(i))
                painter->fillRect(cell, shade);
            painter->setPen(QPen(grid, 1));
            painter->drawRect(cell);
            painter->setPen(palette.color(QPalette::Text));
            const QString mark = i == played ? index.data(MarkRole).toString() : board.mid(i, 1);
            if (mark != u".")
                painter->drawText(cell, Qt::AlignCenter, mark);
            if (i == played) {
                painter->setPen(QPen(palette.color(QPalette::Text), 2.5));
                painter->drawRect(cell.adjusted(2, 2, -2, -2));
            } else if (i == better) {
                painter->setPen(QPen(palette.color(QPalette::Text), 1.5, Qt::DashLine));
                painter->drawRect(cell.adjusted(3, 3, -3, -3));
            }
        }
        painter->restore();
    }
};

ReasoningWindow::ReasoningWindow(const Session &session, QWidget *form)
    : QWidget(form, Qt::Window), session(session), account(session.account())
{
    setObjectName(QStringLiteral("reasoningWindow"));
    setWindowTitle(tr("Computer's reasoning"));
    setAccessibleName(tr("Computer's reasoning"));
    resize(520, 560);

    auto *layout = new QVBoxLayout(this);
    settings = new QLabel(this);
    settings->setObjectName(QStringLiteral("reasoningSettings"));
    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("reasoningSummary"));
    summary->setWordWrap(true);
    auto *legend = new QLabel(tr("On each small board: the cell played is framed, the cells the computer weighed "
                                 "are shaded, and a better cell is drawn dashed."),
                              this);
    legend->setWordWrap(true);
    moves = new QListWidget(this);
    moves->setObjectName(QStringLiteral("reasoningMoves"));
    moves->setAccessibleName(tr("Moves of this game"));
    delegate = new MoveDelegate(moves);
    moves->setItemDelegate(delegate);
    moves->setWordWrap(true);
    moves->setResizeMode(QListView::Adjust);
    moves->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    moves->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the items wrap to its width
    moves->setAlternatingRowColors(true);
    settings->setBuddy(moves);
    layout->addWidget(settings);
    layout->addWidget(summary);
    layout->addWidget(legend);
    layout->addWidget(moves, 1);

    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    connect(&account, &Account::changed, this, &ReasoningWindow::showAccount);
    connect(&session, &Session::optionsChanged, this, &ReasoningWindow::showSettings);
    showSettings();
    showAccount();
}

// The mode and level that the next move follows.
void ReasoningWindow::showSettings()
{
    settings->setText(session.betweenPeople() ? tr("Human VS Human: the computer does not play")
                                              : tr("Human VS CPU, the computer at level %1").arg(session.level()));
}

void ReasoningWindow::showEvent(QShowEvent *event)
{
    if (stale)
        showAccount();
    QWidget::showEvent(event);
}

// A move's verdict depends on the board before it, the mark and the cell alone.
Verdict ReasoningWindow::rated(const Ply &ply)
{
    quint32 key = quint32(indexOf(ply.cell)) << 20 | quint32(ply.mark) << 18;
    for (std::size_t cell = 0; cell < ply.before.cells.size(); ++cell)
        key |= quint32(ply.before.cells.at(cell)) << (2 * cell);
    const auto known = ratings.find(key);
    if (known != ratings.end())
        return known->second;
    return ratings.emplace(key, verdictOf(ply)).first->second;
}

QListWidgetItem *ReasoningWindow::itemFor(qsizetype i, bool firstMistake) const
{
    const Ply &ply = shown[i];
    const Verdict &verdict = verdicts[i];
    const QString title = titleOf(ply, int(i + 1));
    QStringList paragraphs;
    QVariantList weighed;
    if (ply.decision) {
        if (const QString said = explanation(*ply.decision, ply.before, ply.mark); !said.isEmpty())
            paragraphs << said;
        if (ply.decision->line) {
            for (Cell cell : *ply.decision->line)
                weighed << indexOf(cell);
        }
    }
    const bool explained = !paragraphs.isEmpty();
    paragraphs << verdictText(ply, verdict);

    auto *item = new QListWidgetItem;
    item->setData(BoardRole, boardText(ply.before));
    item->setData(PlayedRole, indexOf(ply.cell));
    item->setData(MarkRole, cellText(ply.mark));
    item->setData(WeighedRole, weighed);
    item->setData(BetterRole, verdict.better ? indexOf(*verdict.better) : -1);
    item->setData(TitleRole, title);
    item->setData(ParagraphsRole, paragraphs);
    item->setData(LogRole, ply.log);
    item->setText(QStringList{title, paragraphs.join(u'\n'), ply.log.join(u'\n')}.join(u'\n'));
    // A screen reader reads a move by what was done and why, then how good it was.
    item->setData(Qt::AccessibleTextRole, explained ? tr("%1. %2").arg(title, paragraphs.first()) : title);
    item->setData(MistakeRole, firstMistake ? 2 : verdict.isMistake() ? 1 : 0);
    QString description = paragraphs.last();
    if (firstMistake)
        description = tr("%1. The game's first mistake").arg(description);
    item->setData(Qt::AccessibleDescriptionRole, description);
    return item;
}

// Closed, the window only notes that it has to catch up: a move costs nothing more than without it.
// Open, it keeps the items of the moves that are still the game's and makes only the others; a
// move already rated is not rated again (undo and redo bring the same moves back).
void ReasoningWindow::showAccount()
{
    stale = !isVisible();
    if (stale)
        return;
    const QList<Ply> &plies = account.plies();
    const qsizetype same = sameMarks(shown, plies);
    for (qsizetype row = shown.size() - 1; row >= same; --row)
        delete moves->takeItem(int(row));
    delegate->forgetFrom(int(same));
    shown.resize(same);
    verdicts.resize(same);
    for (qsizetype i = same; i < plies.size(); ++i) {
        shown.append(plies[i]);
        verdicts.append(rated(plies[i]));
    }
    // The moves kept are rated as before, so a first mistake among them stays where it is; one
    // among the others is one of the new items.
    const auto first = std::ranges::find_if(verdicts, &Verdict::isMistake);
    const qsizetype firstMistake = first == verdicts.end() ? -1 : first - verdicts.begin();
    for (qsizetype i = same; i < plies.size(); ++i)
        moves->addItem(itemFor(i, i == firstMistake));

    if (!plies.isEmpty())
        moves->setCurrentRow(int(plies.size() - 1));

    if (plies.isEmpty())
        summary->setText(tr("No moves yet in this game."));
    else if (firstMistake < 0)
        summary->setText(tr("No mistake so far: every move kept what the position held."));
    else
        summary->setText(tr("The first mistake: move %1, %2 in %3.")
                             .arg(firstMistake + 1)
                             .arg(cellText(plies[firstMistake].mark), cellName(plies[firstMistake].cell)));
}
