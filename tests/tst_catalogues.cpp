// SPDX-License-Identifier: MIT
// The catalogues in translations/ against the sources as they are now: lupdate run over a copy of
// them finds every text translated, none left over, and every %1 of a text in its translation.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyLanguageHasItsCatalogue();
    void catalogueIsFinished_data();
    void catalogueIsFinished();
    void placeholdersAreFound_data();
    void placeholdersAreFound();

private:
    QTemporaryDir updated;
};

namespace {

const QString sourceDir = QStringLiteral(QUOXEL_SOURCE_DIR);

QStringList languages()
{
    return QStringLiteral(QUOXEL_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

QString catalogueName(const QString &language)
{
    return QStringLiteral("quoxel_%1.ts").arg(language);
}

// %1 … %99, as QString::arg() fills them ("%L1" is %1 in the locale's digits).
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?([1-9][0-9]?)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.insert(u'%' + match.captured(1));
    return found;
}

QString listed(QSet<QString> set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(u' ');
}

struct Entry
{
    QString context;
    QString source;
    QString type;             // "", "unfinished", "vanished" or "obsolete"
    QStringList translations; // one, or one a plural form
    bool numerus = false;
};

QList<Entry> entriesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Entry> entries;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            entries.append({context, {}, {}, {}});
            entries.last().numerus = xml.attributes().value(QLatin1StringView("numerus")) == u"yes";
        } else if (entries.isEmpty()) {
            continue;
        } else if (name == u"source") {
            entries.last().source = xml.readElementText();
        } else if (name == u"translation") {
            entries.last().type = xml.attributes().value(QLatin1StringView("type")).toString();
            if (!entries.last().numerus)
                entries.last().translations.append(xml.readElementText());
        } else if (name == u"numerusform") {
            entries.last().translations.append(xml.readElementText());
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return entries;
}

QString described(const Entry &entry)
{
    return QStringLiteral("  %1 \"%2\"").arg(entry.context, entry.source);
}

// What a person who changed a text does to make this check pass.
QString howToFix(const QString &language)
{
    return QStringLiteral(
               "\nTo fix it:\n"
               "  1. make translations\n"
               "     brings every translations/quoxel_*.ts up to date with the sources: a new or changed text comes "
               "in\n"
               "     as type=\"unfinished\", a text gone from the sources goes out.\n"
               "  2. In each translations/quoxel_*.ts (this one is %1), give every entry listed above its\n"
               "     translation: write it between <translation> and </translation> and delete type=\"unfinished\"\n"
               "     (or open the file in Qt Linguist, `linguist translations/%1`, and mark each entry done).\n"
               "     Keep every %2, %3 of the source text; the comment above a text (//: in the source) says where it "
               "shows.\n"
               "  3. make quick\n"
               "doc/TRANSLATING.md has the whole of it.")
        .arg(catalogueName(language), QStringLiteral("%1"), QStringLiteral("%2"));
}

} // namespace

// The catalogues are copied and brought up to date with the sources, as `make translations` does,
// but keeping what lupdate would drop, so that a text gone from the sources shows as left over.
void TestCatalogues::initTestCase()
{
    QVERIFY(updated.isValid());
    QStringList arguments{QStringLiteral("-silent"),      QStringLiteral("-locations"),       QStringLiteral("none"),
                          QStringLiteral("-no-ui-lines"), sourceDir + QStringLiteral("/src"), QStringLiteral("-ts")};
    for (const QString &language : languages()) {
        const QString copy = updated.filePath(catalogueName(language));
        QVERIFY2(QFile::copy(sourceDir + QStringLiteral("/translations/") + catalogueName(language), copy),
                 qPrintable(catalogueName(language)));
        arguments << copy;
    }
    QProcess lupdate;
    lupdate.start(QStringLiteral(QUOXEL_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(60000), QUOXEL_LUPDATE);
    QCOMPARE(lupdate.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lupdate.exitCode(), 0);
    // A text lupdate cannot place is missing from every catalogue: "tr() cannot be called without
    // context" is a tr() that is not a member of a class with Q_DECLARE_TR_FUNCTIONS or Q_OBJECT.
    const QString warnings = QString::fromLocal8Bit(lupdate.readAllStandardError()).trimmed();
    if (!warnings.isEmpty())
        QFAIL(qPrintable(
            QStringLiteral("\nlupdate cannot take these texts into the catalogues:\n%1\n"
                           "Call tr() through a class of its own, as the sources do:\n"
                           "    class Tips { Q_DECLARE_TR_FUNCTIONS(Tips) };  ...  Tips::tr(\"Your text\")\n"
                           "or QCoreApplication::translate(\"Context\", \"Your text\"); then follow the steps "
                           "below.%2")
                .arg(warnings, howToFix(languages().constFirst()))));
}

// A catalogue in translations/ that the build does not know would never be built, nor checked.
void TestCatalogues::everyLanguageHasItsCatalogue()
{
    QStringList catalogues = QDir(sourceDir + QStringLiteral("/translations"))
                                 .entryList({QStringLiteral("quoxel_*.ts")}, QDir::Files, QDir::Name);
    QStringList expected;
    for (const QString &language : languages())
        expected << catalogueName(language);
    expected.sort();
    QCOMPARE(catalogues, expected);
}

void TestCatalogues::catalogueIsFinished_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

// Every text of the sources has its translation, and no entry is left of a text the sources no
// longer have.
void TestCatalogues::catalogueIsFinished()
{
    QFETCH(QString, language);

    QStringList unfinished;
    QStringList leftOver;
    const QList<Entry> entries = entriesOf(updated.filePath(catalogueName(language)));
    for (const Entry &entry : entries) {
        if (entry.type == u"vanished" || entry.type == u"obsolete")
            leftOver << described(entry);
        else if (entry.type == u"unfinished" || entry.translations.contains(QString()))
            unfinished << described(entry);
    }
    QString problems;
    if (!unfinished.isEmpty())
        problems += QStringLiteral("\ntranslations/%1: %2 text(s) not translated yet:\n%3")
                        .arg(catalogueName(language))
                        .arg(unfinished.size())
                        .arg(unfinished.join(u'\n'));
    if (!leftOver.isEmpty())
        problems += QStringLiteral("\ntranslations/%1: %2 entry(ies) for texts the sources no longer have:\n%3")
                        .arg(catalogueName(language))
                        .arg(leftOver.size())
                        .arg(leftOver.join(u'\n'));
    if (!problems.isEmpty())
        QFAIL(qPrintable(problems + howToFix(language)));
    QVERIFY(entries.size() >= 100);
}

void TestCatalogues::placeholdersAreFound_data()
{
    catalogueIsFinished_data();
}

// A translation keeps every %1 of its source, and adds none: a dropped one loses a row, a mark or
// a number from the text, an added one shows as "%3".
void TestCatalogues::placeholdersAreFound()
{
    QFETCH(QString, language);

    QStringList wrong;
    for (const Entry &entry : entriesOf(updated.filePath(catalogueName(language)))) {
        const QSet<QString> wanted = placeholders(entry.source);
        for (const QString &translation : entry.translations) {
            if (translation.isEmpty() || placeholders(translation) == wanted)
                continue;
            wrong << QStringLiteral("%1 has %2, its translation \"%3\" has %4")
                         .arg(described(entry), listed(wanted), translation, listed(placeholders(translation)));
        }
    }
    if (!wrong.isEmpty())
        QFAIL(
            qPrintable(QStringLiteral("\ntranslations/%1: translations that do not keep the source's %2, %3:\n%4")
                           .arg(catalogueName(language), QStringLiteral("%1"), QStringLiteral("%2"), wrong.join(u'\n'))
                       + howToFix(language)));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
