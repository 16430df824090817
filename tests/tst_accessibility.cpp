// SPDX-License-Identifier: MIT
#include "config.h"
#include "window.h"

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup() { form.reset(); }

    void everyControlHasAName_data();
    void everyControlHasAName();
    void everyFocusableControlIsNamed();
    void cellNamesFollowTheMarks();
    void winningLineIsDescribedNotOnlyPainted();
    void resultAndLogAreAnnounced();

private:
    std::unique_ptr<TForm1> form;
};

namespace {

QString accessible(QWidget *widget, QAccessible::Text text)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QStringLiteral("(no interface)");
}

QString nameOf(const TForm1 &form, const char *name)
{
    return accessible(control(form, name), QAccessible::Name);
}

// What assistive technology was told: "objectName event", one entry per event.
QStringList announced;

void recordUpdate(QAccessibleEvent *event)
{
    const auto *widget = qobject_cast<const QWidget *>(event->object());
    if (!widget)
        return;
    const char *type = event->type() == QAccessible::NameChanged ? "name"
        : event->type() == QAccessible::TextInserted             ? "text inserted"
        : event->type() == QAccessible::TextUpdated              ? "text updated"
        : event->type() == QAccessible::DescriptionChanged       ? "description"
                                                                 : nullptr;
    if (type)
        announced << widget->objectName() + u' ' + QLatin1StringView(type);
}

} // namespace

void TestAccessibility::initTestCase()
{
    dropOffscreenSizeHintWarnings();
    QAccessible::installUpdateHandler(recordUpdate);
    // As when a screen reader is running; the offscreen platform has no bridge that would say so.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestAccessibility::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
}

void TestAccessibility::init()
{
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    announced.clear();
}

void TestAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    // clang-format off
    QTest::newRow("title") << "imgTitle" << "Quoxel";
    QTest::newRow("board") << "Panel1" << "Board";
    QTest::newRow("a free cell") << "btn23" << "Row 2, column 3: empty";
    QTest::newRow("mode group") << "gbPlaymode" << "Spiel";
    QTest::newRow("two people") << "rdHVsH" << "Human VS Human";
    QTest::newRow("against the computer") << "rdHVSC" << "Human VS CPU";
    QTest::newRow("computer first") << "chckHumanStarts" << "CPU starts";
    QTest::newRow("level") << "scMind" << "Level, from Easy to Hard";
    QTest::newRow("reset") << "btnReset" << "Reset";
    QTest::newRow("result") << "lblStatus" << "No result yet";
    QTest::newRow("next mark") << "lblCurrent" << "Next mark: X";
    QTest::newRow("log") << "memAI" << "Computer's log";
    QTest::newRow("web address") << "Label3" << QUOXEL_WEB_ADDRESS;
    // clang-format on
}

void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QCOMPARE(nameOf(*form, control.toLatin1().constData()), name);
}

void TestAccessibility::everyFocusableControlIsNamed()
{
    const QList<QWidget *> widgets = form->findChildren<QWidget *>();
    int focusable = 0;
    for (QWidget *widget : widgets) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->objectName().isEmpty())
            continue;
        ++focusable;
        QVERIFY2(!accessible(widget, QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
    }
    QCOMPARE(focusable, 15); // the log, four options, Reset and nine cells
}

void TestAccessibility::cellNamesFollowTheMarks()
{
    clickCells(*form, {22});
    QCOMPARE(nameOf(*form, "btn22"), QStringLiteral("Row 2, column 2: X"));
    QCOMPARE(nameOf(*form, "btn11"), QStringLiteral("Row 1, column 1: O"));
    QCOMPARE(nameOf(*form, "btn12"), QStringLiteral("Row 1, column 2: empty"));
    QCOMPARE(nameOf(*form, "lblCurrent"), QStringLiteral("Next mark: X"));
    click(control(*form, "btnReset"));
    QCOMPARE(nameOf(*form, "btn22"), QStringLiteral("Row 2, column 2: empty"));
}

void TestAccessibility::winningLineIsDescribedNotOnlyPainted()
{
    click(control(*form, "rdHVsH"));
    clickCells(*form, {11, 21, 12, 22, 13});
    QCOMPARE(nameOf(*form, "lblStatus"), QStringLiteral("Result: X has won!"));
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            const QString description = accessible(cellAt(*form, r, c), QAccessible::Description);
            QCOMPARE(description, r == 1 ? QStringLiteral("Winning line") : QString());
        }
    }
    click(control(*form, "btnReset"));
    QCOMPARE(accessible(cellAt(*form, 1, 2), QAccessible::Description), QString());
    QCOMPARE(nameOf(*form, "lblStatus"), QStringLiteral("No result yet"));
}

void TestAccessibility::resultAndLogAreAnnounced()
{
    click(control(*form, "rdHVsH"));
    clickCells(*form, {11, 21, 12, 22});
    QVERIFY(announced.contains("btn22 name"));
    QVERIFY(announced.contains("lblCurrent name"));
    QVERIFY(announced.contains("memAI text inserted") || announced.contains("memAI text updated"));
    QVERIFY(!announced.contains("lblStatus name"));

    announced.clear();
    clickCells(*form, {13});
    QVERIFY(announced.contains("lblStatus name"));
    QVERIFY(announced.contains("btn13 description"));
    QVERIFY(announced.contains("memAI text inserted") || announced.contains("memAI text updated"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
