// SPDX-License-Identifier: MIT
#include "menu/reasoning.h"

#include "board/texts.h"
#include "play/session.h"
#include "session/account.h"
#include "session/review.h"
#include "window/deferred.h"
#include "window/widgets.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QCache>
#include <QCheckBox>
#include <QFontDatabase>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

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
    const QString cell = cellWords(ply.cell);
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

        // The small board leads its text: on its left, and on its right in a language written from
        // right to left. Its cells stay where the game's board has them.
        const QRect area = option.rect.adjusted(margin, margin, -margin, -margin);
        const int side = boardSide(option);
        const bool rightToLeft = option.direction == Qt::RightToLeft;
        const QPoint board = rightToLeft ? QPoint(area.right() + 1 - side, area.top()) : area.topLeft();
        paintBoard(painter, option, index, QRect(board, QSize(side, side)));

        const QTextDocument &document = laidOut(option, index);
        painter->save();
        painter->translate(rightToLeft ? area.right() + 1 - side - margin - qCeil(document.textWidth())
                                       : area.left() + side + margin,
                           area.top());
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
        const QTextDocument &document = laidOut(option, index);
        const int height = std::max(boardSide(option), int(std::ceil(document.size().height())));
        return {itemWidth(option), height + 2 * margin};
    }

private:
    static constexpr int margin = 6;

    // The view's width less room for its scroll bar: an item is as wide whether it is measured or
    // painted, so its text wraps where its height was measured.
    static int itemWidth(const QStyleOptionViewItem &option)
    {
        return option.widget ? option.widget->width() - 2 * margin - 24 : 400;
    }
    static int textWidth(const QStyleOptionViewItem &option)
    {
        return std::max(itemWidth(option) - boardSide(option) - margin, 80);
    }

    // A view asks for an item's size many times as it lays out and paints, and a game brings the
    // same moves back (undo, redo, a new game opened alike): a text is laid out once for what it
    // says and how it looks, whichever item shows it, and kept while it is among the last ones
    // used. A view made wider or narrower lays every item out anew, so what was laid out for
    // another width goes.
    const QTextDocument &laidOut(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        const int viewWidth = option.widget ? option.widget->width() : 0;
        if (viewWidth != laidOutFor) {
            documents.clear();
            laidOutFor = viewWidth;
        }
        const QString key = textKey(option, index);
        if (QTextDocument *known = documents.object(key))
            return *known;
        auto *document = new QTextDocument;
        document->setDefaultFont(option.font);
        document->setDocumentMargin(0);
        document->setHtml(richText(option, index));
        document->setTextWidth(textWidth(option));
        documents.insert(key, document);
        return *documents.object(key);
    }

    // All that richText() makes its text of, for a fraction of the cost of making it: the view
    // asks for it more often than anything else. Unit and record separators, which no text holds,
    // keep the parts apart.
    static QString textKey(const QStyleOptionViewItem &option, const QModelIndex &index)
    {
        return QStringList{index.data(TitleRole).toString(), index.data(ParagraphsRole).toStringList().join(u'\x1f'),
                           index.data(LogRole).toStringList().join(u'\x1f'), index.data(MistakeRole).toString(),
                           mutedColour(option).name(QColor::HexArgb)}
            .join(u'\x1e');
    }

    // The log's lines are quieter than the reasoning, and stay readable on the selection.
    static QColor mutedColour(const QStyleOptionViewItem &option)
    {
        const bool selected = option.state & QStyle::State_Selected;
        return option.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText);
    }

    // A game's moves, plain and selected, and those of the games before it: a long session
    // keeps no more.
    mutable QCache<QString, QTextDocument> documents{32};
    mutable QCache<QString, QPixmap> boards{32};
    mutable int laidOutFor = -1; // the view's width the documents were laid out for

    static int boardSide(const QStyleOptionViewItem &option) { return 3 * (option.fontMetrics.height() + 6); }

    static QString richText(const QStyleOptionViewItem &option, const QModelIndex &index)
    {
        const QColor muted = mutedColour(option);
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
        return html;
    }

    // A small board is drawn once for what it shows and how it looks, then copied: a game has few
    // positions, and undo, redo and new games show the same ones again. The picture reaches one
    // pixel past the board, where its grid's outer half-pixels fall, and is clear there.
    void paintBoard(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                    const QRect &area) const
    {
        QStringList weighed;
        for (const QVariant &cell : index.data(WeighedRole).toList())
            weighed << cell.toString();
        const QPalette &palette = option.palette;
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QString key = QStringLiteral("quoxel/board/%1/%2/%3/%4/%5/%6/%7/%8/%9")
                                .arg(index.data(BoardRole).toString(), index.data(MarkRole).toString())
                                .arg(index.data(PlayedRole).toInt())
                                .arg(index.data(BetterRole).toInt())
                                .arg(weighed.join(u','))
                                .arg(area.width())
                                .arg(ratio)
                                .arg(QStringList{palette.color(QPalette::Base).name(QColor::HexArgb),
                                                 palette.color(QPalette::Text).name(QColor::HexArgb),
                                                 palette.color(QPalette::Highlight).name(QColor::HexArgb)}
                                         .join(u','),
                                     option.font.key());
        QPixmap picture;
        if (const QPixmap *known = boards.object(key)) {
            picture = *known;
        } else {
            picture = QPixmap((area.size() + QSize(2, 2)) * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            QPainter onPicture(&picture);
            drawBoard(&onPicture, option, index, QRect(QPoint(1, 1), area.size()));
            onPicture.end();
            boards.insert(key, new QPixmap(picture));
        }
        painter->drawPixmap(area.topLeft() - QPoint(1, 1), picture);
    }

    static void drawBoard(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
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

ReasoningWindow::ReasoningWindow(Session &session, QWidget *form)
    : QDialog(form), session(session), account(session.account())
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
    logLines = new QCheckBox(tr("&Show the log's lines"), this);
    // Read without its access letter: the toolkit leaves the brackets of "(&S)" in the name.
    logLines->setAccessibleName(withoutAccessLetter(logLines->text()));
    logLines->setObjectName(QStringLiteral("reasoningShowLog"));
    logLines->setToolTip(tr("Each card with the lines the computer wrote to its log for that move"));
    logLines->setChecked(session.showsLogLines());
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
    // Tab reaches the two headings too, and a screen reader reads each as the focus comes to it.
    for (QLabel *heading : {settings, summary})
        heading->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(settings);
    layout->addWidget(summary);
    layout->addWidget(legend);
    layout->addWidget(logLines);
    layout->addWidget(moves, 1);

    moves->installEventFilter(this);
    tellCurrentItem = new Deferred(this, [this] {
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(moves);
        QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
        const int row = moves->currentRow();
        if (!moves->hasFocus() || !table || row < 0)
            return;
        if (QAccessibleInterface *item = table->cellAt(row, 0)) {
            QAccessibleEvent focus(moves, QAccessible::Focus);
            focus.setChild(list->indexOfChild(item));
            QAccessible::updateAccessibility(&focus);
        }
    });

    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    connect(&account, &Account::changed, this, &ReasoningWindow::showAccount);
    // The cards are made again, with or without the lines, all alike.
    connect(logLines, &QCheckBox::toggled, this, [this](bool on) {
        this->session.setShowLogLines(on);
        moves->clear();
        shown.clear();
        verdicts.clear();
        showAccount();
    });
    connect(&session, &Session::optionsChanged, this, &ReasoningWindow::showSettings);
    showSettings();
    showAccount();
}

// The mode and level that the next move follows.
void ReasoningWindow::showSettings()
{
    settings->setText(session.betweenPeople()    ? tr("Human VS Human: the computer does not play")
                          : session.neverLoses() ? tr("Human VS CPU, the computer playing perfectly: Never lose")
                                                 : tr("Human VS CPU, the computer at level %1").arg(session.level()));
}

// Each time it opens, the window starts on the list's current item, the game's last move: a
// screen reader reads the window's name and its texts, then that item.
void ReasoningWindow::showEvent(QShowEvent *event)
{
    if (stale)
        showAccount();
    moves->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

// The toolkit tells screen readers that the list has the focus, but not which of its items is
// current, until the current item changes: Orca says "List with 4 items" and no more. So once the
// list has taken the focus, its current item is told as the focus, as a change of item would.
bool ReasoningWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == moves && event->type() == QEvent::FocusIn && QAccessible::isActive())
        tellCurrentItem->request();
    return QDialog::eventFilter(watched, event);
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
    // A long session meets most of the game's positions: past a few thousand ratings they all go
    // and the window rates afresh, so that it keeps no more for a day's play than for an hour's.
    if (ratings.size() >= 4096)
        ratings.clear();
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
    const QString verdictSaid = paragraphs.last();
    // The last move of a game that has ended tells the end too.
    QString result;
    if (const std::optional<Ending> ending = account.ending(); ending && i == shown.size() - 1) {
        result = resultText(shown, *ending);
        paragraphs << result;
    }

    auto *item = new QListWidgetItem;
    item->setData(BoardRole, boardText(ply.before));
    item->setData(PlayedRole, indexOf(ply.cell));
    item->setData(MarkRole, cellText(ply.mark));
    item->setData(WeighedRole, weighed);
    item->setData(BetterRole, verdict.better ? indexOf(*verdict.better) : -1);
    item->setData(TitleRole, title);
    item->setData(ParagraphsRole, paragraphs);
    const QStringList log = logLines->isChecked() ? ply.log : QStringList();
    item->setData(LogRole, log);
    QStringList text{title, paragraphs.join(u'\n')};
    if (logLines->isChecked())
        text << log.join(u'\n');
    item->setText(text.join(u'\n'));
    // A screen reader reads a move by what was done and why, then how good it was.
    item->setData(Qt::AccessibleTextRole, explained ? tr("%1. %2").arg(title, paragraphs.first()) : title);
    item->setData(MistakeRole, firstMistake ? 2 : verdict.isMistake() ? 1 : 0);
    QString description = verdictSaid;
    if (firstMistake)
        description = tr("%1. The game's first mistake").arg(description);
    if (!result.isEmpty())
        description = tr("%1. %2").arg(description, result);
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
                             .arg(cellText(plies[firstMistake].mark), cellWords(plies[firstMistake].cell)));
}
