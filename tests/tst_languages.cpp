// SPDX-License-Identifier: MIT
// The window in one language, chosen by LANGUAGE as a desktop would: every text fits the place the
// layout gives it. The suite runs it in English and in each language the game is translated into.
#include "session/levels.h"
#include "translations.h"
#include "window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <memory>

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
    // The slider's ends name the levels at its ends wherever levels are named: the tooltip, the
    // speech, How to play, the score.
    void theLevelsHaveOneSetOfNames();

private:
    std::unique_ptr<Translations> translations;
};

void TestLanguages::initTestCase()
{
    dropOffscreenSizeHintWarnings();
    translations = std::make_unique<Translations>();
    translations->install();
    const QString language = qEnvironmentVariable("LANGUAGE");
    QCOMPARE(translations->language(), language == u"C" ? QString() : language);
}

namespace {

// Narrowed by the window's fitting at most to 70 % of the font's width, or not at all.
bool stretchWithinBound(const QWidget *widget)
{
    const int stretch = widget->font().stretch();
    return stretch == QFont::AnyStretch || (stretch >= 70 && stretch <= 100);
}

QString describe(const QWidget *widget, const QString &text, int needed)
{
    return QStringLiteral("%1 \"%2\": %3 pixels needed, %4 there, stretch %5")
        .arg(widget->objectName(), text)
        .arg(needed)
        .arg(widget->width())
        .arg(widget->font().stretch());
}

} // namespace

void TestLanguages::everyCaptionFitsItsControl_data()
{
    QTest::addColumn<bool>("betweenPeople");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<Cell>>("cells");
    QTest::addColumn<QString>("result"); // the source text of the result shown
    QTest::addColumn<QString>("winner");

    // clang-format off
    QTest::newRow("at start") << false << 3 << QList<Cell>{} << "" << "";
    QTest::newRow("mid-game against the computer") << false << 3 << QList<Cell>{{2, 2}} << "" << "";
    QTest::newRow("two people, X has won!") << true << 3 << QList<Cell>{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}} << "%1 has won!" << "X";
    QTest::newRow("two people, Nobody has won!") << true << 3 << QList<Cell>{{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 1}, {3, 3}} << "Nobody has won!" << "";
    // At level 1 the computer takes the first free cell: O completes the top row.
    QTest::newRow("O has won") << false << 1 << QList<Cell>{{3, 3}, {3, 2}, {2, 3}} << "%1 has won" << "O";
    QTest::newRow("Nobody has won") << false << 3 << QList<Cell>{{2, 2}, {1, 3}, {2, 1}, {3, 2}, {3, 3}} << "Nobody has won" << "";
    // clang-format on
}

// What the toolkit asks for a caption, its indicator included, is within its control: nothing
// is cut at the control's edge, at the start, mid-game and with each kind of result shown.
void TestLanguages::everyCaptionFitsItsControl()
{
    QFETCH(bool, betweenPeople);
    QFETCH(int, level);
    QFETCH(QList<Cell>, cells);
    QFETCH(QString, result);
    QFETCH(QString, winner);

    const std::unique_ptr<TForm1> window = openWindow();
    TForm1 &form = *window;
    if (betweenPeople)
        click(control(form, "rdHVsH"));
    setLevel(form, level);
    for (Cell cell : std::as_const(cells))
        click(cellAt(form, cell));
    QString shown = QCoreApplication::translate("Result", result.toUtf8().constData());
    if (!winner.isEmpty())
        shown = shown.arg(winner);
    QCOMPARE(statusShown(form), shown);

    int captions = 0;
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        QString text;
        int needed = 0;
        if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->text().isEmpty()) {
            text = label->text();
            needed = label->sizeHint().width();
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
                   button && !qobject_cast<const CellButton *>(button)) {
            text = button->text();
            needed = button->sizeHint().width();
        } else if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            text = group->title();
            needed
                = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group).right()
                + 1;
        }
        // The next mark is "X" or "O" in every language, in the place the window was drawn with.
        if (text.isEmpty() || widget->objectName() == u"lblCurrent")
            continue;
        ++captions;
        QVERIFY2(needed <= widget->width(), qPrintable(describe(widget, text, needed)));
        QVERIFY2(stretchWithinBound(widget), qPrintable(describe(widget, text, needed)));
    }
    QVERIFY(captions >= 10);
}

void TestLanguages::theLevelsHaveOneSetOfNames()
{
    const std::unique_ptr<TForm1> form = openWindow();
    const QString low = control<QLabel>(*form, "Label1")->text();
    const QString high = control<QLabel>(*form, "Label2")->text();
    QVERIFY(!low.isEmpty() && !high.isEmpty() && low != high);
    auto *slider = control<QScrollBar>(*form, "scMind");
    for (const auto &[level, end] : {std::pair{0, low}, std::pair{3, high}}) {
        slider->setValue(level);
        QCoreApplication::sendPostedEvents();
        QVERIFY2(slider->toolTip().contains(end), qPrintable(slider->toolTip()));
        QVERIFY2(slider->accessibleName().contains(end), qPrintable(slider->accessibleName()));
        QVERIFY2(Levels::name(level).contains(end), qPrintable(Levels::name(level)));
    }
    for (int level : {1, 2}) {
        QVERIFY(!Levels::name(level).contains(low) && !Levels::name(level).contains(high));
    }
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
