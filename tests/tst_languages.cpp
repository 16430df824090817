// SPDX-License-Identifier: MIT
// The window in one language, chosen by LANGUAGE as a desktop would: every text fits the place the
// layout gives it. The suite runs it in English and in each language the game is translated into.
#include "session/levels.h"
#include "translations.h"
#include "window.h"
#include "window/widgets.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextEdit>
#include <QTextLayout>

#include <array>
#include <memory>

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
    // No caption is set narrower than the design's English captions are, and the test says how
    // much each one is narrowed.
    void noCaptionIsNarrowedMoreThanInEnglish();
    // A caption that took the room beside its control keeps clear of every other control.
    void noControlRunsIntoAnother();
    // The slider's ends name the levels at its ends wherever levels are named: the tooltip, the
    // speech, How to play, the score.
    void theLevelsHaveOneSetOfNames();
    // A language written from right to left mirrors the window, its board's cells kept in place;
    // any other has the window as designed.
    void theWindowIsMirroredOnlyFromRightToLeft();
    // Each menu item and each button of the score has an access letter of its own, which the key
    // list and How to play leave out.
    void everyItemHasAnAccessLetterOfItsOwn();
    // Every letter of the window, the menu and How to play is drawn: by the language's own face
    // where the language has one (Chinese, Japanese, Korean in their own forms).
    void everyLetterIsDrawnInTheLanguagesFace();

private:
    std::unique_ptr<Translations> translations;
    QMap<QString, int> narrowed; // each caption's narrowest stretch, in percent, over every row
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

// The captions the window fits to their controls, as designed: their English and where their
// controls are in their parents, left to right, before a translation took room beside them.
struct Designed
{
    const char *name;
    const char *caption;
    int left;
    int width;
};
constexpr std::array fittedCaptions{Designed{"rdHVsH", "Human VS Human", 24, 121},
                                    Designed{"rdHVSC", "Human VS CPU", 24, 97},
                                    Designed{"chckHumanStarts", "CPU starts", 152, 89},
                                    Designed{"lblKILevel", "Level:", 120, 29},
                                    Designed{"Label1", "Easy", 48, 23},
                                    Designed{"Label2", "Hard", 192, 23},
                                    Designed{"bllAmZug", "Next:", 208, 80}};

// How narrow the window's fitting set a control's font, in percent of its width.
int stretchOf(const QWidget *widget)
{
    const int stretch = widget->font().stretch();
    return stretch == QFont::AnyStretch ? 100 : stretch;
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
    // Ticked as a click on its caption does: its centre may be past a short caption's end.
    if (betweenPeople)
        control<QAbstractButton>(form, "rdHVsH")->click();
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
        const QString name = widget->objectName() + QStringLiteral(" \"") + text + u'"';
        narrowed[name] = qMin(narrowed.value(name, 100), stretchOf(widget));
    }
    QVERIFY(captions >= 10);
}

void TestLanguages::noCaptionIsNarrowedMoreThanInEnglish()
{
    if (narrowed.isEmpty())
        QSKIP("it reads what everyCaptionFitsItsControl measured: run both");
    // The design's own captions, fitted by the window in the same fonts on the same screen (the
    // window's texts are translated once a run, so the English ones are put in its controls).
    int english = 100;
    {
        const std::unique_ptr<TForm1> form = openWindow();
        for (const Designed &designed : fittedCaptions) {
            const char *name = designed.name;
            const char *caption = designed.caption;
            QWidget *widget = control(*form, name);
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                button->setText(QLatin1StringView(caption));
            else
                qobject_cast<QLabel *>(widget)->setText(QLatin1StringView(caption));
            QFont font = widget->font();
            font.setStretch(QFont::AnyStretch);
            widget->setFont(font);
            widget->resize(designed.width, widget->height());
            fitText(widget);
            english = qMin(english, stretchOf(widget));
        }
    }
    QString report;
    QString most;
    int least = 100;
    for (auto caption = narrowed.cbegin(); caption != narrowed.cend(); ++caption) {
        if (caption.value() < 100)
            report += QStringLiteral("\n  %1: %2 %").arg(caption.key()).arg(caption.value());
        if (caption.value() < least) {
            least = caption.value();
            most = caption.key();
        }
    }
    const QString language = translations->language().isEmpty() ? QStringLiteral("English") : translations->language();
    qInfo().noquote() << QStringLiteral("%1 at scale %2: the narrowest caption %3 at %4 % of its font's width, "
                                        "English's at %5 %%6")
                             .arg(language, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")),
                                  least < 100 ? most : QStringLiteral("(none narrowed)"))
                             .arg(least)
                             .arg(english)
                             .arg(report);
    QVERIFY2(least >= english,
             qPrintable(QStringLiteral("%1 is set at %2 % of its font's width, the narrowest English caption at %3 %: "
                                       "a shorter word is wanted")
                            .arg(most)
                            .arg(least)
                            .arg(english)));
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

void TestLanguages::noControlRunsIntoAnother()
{
    const std::unique_ptr<TForm1> form = openWindow();
    int widened = 0;
    for (const Designed &designed : fittedCaptions) {
        const QWidget *widget = control(*form, designed.name);
        const QWidget *parent = widget->parentWidget();
        QRect was(designed.left, widget->y(), designed.width, widget->height());
        if (form->isRightToLeft())
            was.moveLeft(parent->width() - was.x() - was.width());
        const QRect now = widget->geometry();
        QVERIFY2(now.contains(was),
                 qPrintable(QStringLiteral("%1 is no longer where it was drawn").arg(designed.name)));
        if (now == was)
            continue;
        ++widened;
        // The room it took, on either side, is free of every other control and inside its parent.
        for (const QRect &taken : {QRect(QPoint(now.left(), now.top()), QPoint(was.left() - 1, now.bottom())),
                                   QRect(QPoint(was.right() + 1, now.top()), QPoint(now.right(), now.bottom()))}) {
            if (!taken.isValid())
                continue;
            QVERIFY2(parent->rect().contains(taken), qPrintable(designed.name));
            for (const QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                const int line = widget->fontMetrics().height();
                const QRect band(taken.left(), now.center().y() - line / 2, taken.width(), line);
                if (other != widget && !other->isWindow() && other->width() >= 2)
                    QVERIFY2(!band.intersects(other->geometry()),
                             qPrintable(QStringLiteral("%1 runs into %2").arg(designed.name, other->objectName())));
            }
        }
    }
    qInfo("%d captions took room beside their controls", widened);
}

namespace {

// Every control of the window by name, where it is in its parent (the screen readers' announcer,
// a pixel that is never seen, aside).
QMap<QString, QRect> placesOf(const TForm1 &form)
{
    QMap<QString, QRect> places;
    for (const QWidget *widget : form.findChildren<QWidget *>()) {
        if (widget->width() < 2 && widget->height() < 2)
            continue;
        if (!widget->objectName().isEmpty() && !widget->isWindow() && widget->parentWidget() == &form)
            places.insert(widget->objectName(), widget->geometry());
        else if (const QWidget *parent = widget->parentWidget(); !widget->objectName().isEmpty() && parent
                 && (parent->objectName() == u"gbPlaymode" || parent->objectName() == u"Panel1"))
            places.insert(widget->parentWidget()->objectName() + u'/' + widget->objectName(), widget->geometry());
    }
    return places;
}

// The letter a caption's "&" marks, lower-cased; none for none.
QChar accessLetter(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&' && caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        if (caption[i] == u'&')
            ++i;
    }
    return {};
}

// The glyphs `font` draws `text` with, face by face.
QList<QGlyphRun> glyphRunsOf(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) { }
    layout.endLayout();
    return layout.glyphRuns();
}

// The characters of `text` that the font `font` draws with no glyph of any of its faces.
QString undrawn(const QString &text, const QFont &font)
{
    QString missing;
    for (const QGlyphRun &run : glyphRunsOf(text, font)) {
        if (run.glyphIndexes().contains(0))
            missing += QStringLiteral("[%1 in %2]").arg(text, run.rawFont().familyName());
    }
    return missing;
}

// The faces that draw `text` in `font`.
QSet<QString> facesOf(const QString &text, const QFont &font)
{
    QSet<QString> faces;
    for (const QGlyphRun &run : glyphRunsOf(text, font))
        faces.insert(run.rawFont().familyName());
    return faces;
}

} // namespace

void TestLanguages::theWindowIsMirroredOnlyFromRightToLeft()
{
    const bool rightToLeft = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == u"RTL";
    // The catalogue says the direction its language is written in.
    const QString language = translations->language();
    QCOMPARE(rightToLeft, !language.isEmpty() && QLocale(language).textDirection() == Qt::RightToLeft);
    QCOMPARE(QGuiApplication::layoutDirection() == Qt::RightToLeft, rightToLeft);
    QMap<QString, QRect> designed;
    {
        // The places as designed: the window without the catalogue's direction.
        translations.reset();
        designed = placesOf(*openWindow());
        translations = std::make_unique<Translations>();
        translations->install();
    }
    const std::unique_ptr<TForm1> form = openWindow();
    QCOMPARE(form->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    const QMap<QString, QRect> places = placesOf(*form);
    QCOMPARE(places.keys(), designed.keys());
    QVERIFY(places.size() >= 20);
    for (auto place = places.cbegin(); place != places.cend(); ++place) {
        const QRect was = designed.value(place.key());
        QRect wanted = was;
        const bool inBoard = place.key().startsWith(QStringLiteral("Panel1/"));
        if (rightToLeft && !inBoard) {
            const QWidget *parent = place.key().contains(u'/')
                ? control(*form, qPrintable(place.key().section(u'/', 0, 0)))
                : static_cast<QWidget *>(form.get());
            wanted.moveLeft(parent->width() - was.x() - was.width());
        }
        QVERIFY2(place.value() == wanted,
                 qPrintable(QStringLiteral("%1 at %2,%3, wanted at %4,%5")
                                .arg(place.key())
                                .arg(place.value().x())
                                .arg(place.value().y())
                                .arg(wanted.x())
                                .arg(wanted.y())));
    }
    // The board reads as on every other desktop: cell 11 top left, 13 top right.
    QVERIFY(cellAt(*form, 1, 1)->x() < cellAt(*form, 1, 3)->x());
    QCOMPARE(control(*form, "Panel1")->layoutDirection(), Qt::LeftToRight);
    if (rightToLeft) {
        // The slider's low end on the right, under the low end's word.
        QVERIFY(control(*form, "Label1")->x() > control(*form, "Label2")->x());
        QVERIFY(control(*form, "Panel1")->x() > control(*form, "gbPlaymode")->x());
    }
}

void TestLanguages::everyItemHasAnAccessLetterOfItsOwn()
{
    const std::unique_ptr<TForm1> form = openWindow();
    QVERIFY(
        whileOpen<QMenu>([&form] { press(form.get(), QKeySequence(Qt::SHIFT | Qt::Key_F10)); },
                         [](QMenu *menu) {
                             QMap<QChar, QString> letters;
                             for (const QAction *item : menu->actions()) {
                                 if (item->isSeparator())
                                     continue;
                                 const QChar letter = accessLetter(item->text());
                                 QVERIFY2(!letter.isNull(), qPrintable(item->text() + QStringLiteral(": no letter")));
                                 QVERIFY2(!letters.contains(letter),
                                          qPrintable(QStringLiteral("\"%1\" and \"%2\" share the letter %3")
                                                         .arg(letters.value(letter), item->text(), letter)));
                                 letters.insert(letter, item->text());
                             }
                             QCOMPARE(letters.size(), 16);
                             // A key that does a thing in the window (R says the last
                             // announcement again) chooses that thing or nothing in the menu,
                             // never another item.
                             for (const QAction *item : menu->actions()) {
                                 const QString key = item->shortcut().toString();
                                 if (key.size() != 1)
                                     continue;
                                 const QString other = letters.value(key.at(0).toLower());
                                 QVERIFY2(other.isEmpty() || other == item->text(),
                                          qPrintable(QStringLiteral("\"%1\" has the letter of %2, the key of \"%3\"")
                                                         .arg(other, key, item->text())));
                             }
                         }));
    QVERIFY(whileOpen<QDialog>([&form] { press(form.get(), QKeySequence(Qt::Key_S)); },
                               [](QDialog *dialog) {
                                   QMap<QChar, QString> letters;
                                   const auto *reset = dialog->findChild<QPushButton *>(QStringLiteral("resetScores"));
                                   QVERIFY(reset && !accessLetter(reset->text()).isNull());
                                   QCOMPARE(reset->accessibleName(), withoutAccessLetter(reset->text()));
                                   for (const QPushButton *button : dialog->findChildren<QPushButton *>()) {
                                       const QChar letter = accessLetter(button->text());
                                       if (letter.isNull())
                                           continue;
                                       QVERIFY2(!letters.contains(letter), qPrintable(button->text()));
                                       letters.insert(letter, button->text());
                                   }
                               }));
    // The key list and How to play name the items as they are read.
    QVERIFY(whileOpen<QDialog>([&form] { press(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Question)); },
                               [](QDialog *dialog) {
                                   const QString table
                                       = dialog->findChild<QLabel *>(QStringLiteral("shortcutTable"))->text();
                                   QVERIFY2(!table.contains(QStringLiteral("&amp;")), qPrintable(table));
                               }));
    QVERIFY(whileOpen<QDialog>([&form] { press(form.get(), QKeySequence(Qt::Key_F1)); },
                               [](QDialog *dialog) {
                                   const QString text
                                       = dialog->findChild<QTextEdit *>(QStringLiteral("howToPlayText"))->toPlainText();
                                   QVERIFY2(!text.contains(u'&'), qPrintable(text));
                               }));
}

void TestLanguages::everyLetterIsDrawnInTheLanguagesFace()
{
    const std::unique_ptr<TForm1> form = openWindow();
    const QString face = scriptFamily();
    int texts = 0;
    const auto check = [&](const QString &text, const QFont &font) {
        const QString missing = undrawn(text, font);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        ++texts;
        // A text in the language's own script is drawn by the language's face.
        static const QRegularExpression ownScript(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ac00}-\\x{d7af}]"));
        if (!face.isEmpty() && ownScript.match(text).hasMatch())
            QVERIFY2(facesOf(text, font).contains(face),
                     qPrintable(text + u' ' + QStringList(facesOf(text, font).values()).join(u',')));
    };
    for (const QWidget *widget : form->findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->text().isEmpty())
            check(label->text(), label->font());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
                 button && !button->text().isEmpty())
            check(button->text(), button->font());
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            check(group->title(), group->font());
    }
    QVERIFY(whileOpen<QMenu>([&form] { press(form.get(), QKeySequence(Qt::SHIFT | Qt::Key_F10)); },
                             [&](QMenu *menu) {
                                 for (const QAction *item : menu->actions()) {
                                     if (!item->isSeparator())
                                         check(withoutAccessLetter(item->text()), menu->font());
                                 }
                             }));
    QVERIFY(whileOpen<QDialog>([&form] { press(form.get(), QKeySequence(Qt::Key_F1)); },
                               [&](QDialog *dialog) {
                                   const auto *text = dialog->findChild<QTextEdit *>(QStringLiteral("howToPlayText"));
                                   for (const QString &line : text->toPlainText().split(u'\n', Qt::SkipEmptyParts))
                                       check(line, text->font());
                               }));
    QVERIFY(texts >= 40);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
