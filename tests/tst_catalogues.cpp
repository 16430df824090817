// SPDX-License-Identifier: MIT
// The catalogues in translations/ against the sources as they are now: lupdate run over a copy of
// them finds every text translated, none left over, and every %1 of a text in its translation;
// each thing is named by the word the language's glossary gives it, and no text is left in English.
#include "window/widgets.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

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
    void eachThingHasOneWord_data();
    void eachThingHasOneWord();
    void noTranslationIsItsSource_data();
    void noTranslationIsItsSource();
    void desktopEntryAndStoreTextSpeakEveryLanguage_data();
    void desktopEntryAndStoreTextSpeakEveryLanguage();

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

// The rows of a tab-separated table, comments and empty lines aside; none, and `missing` set, when
// it cannot be read.
QList<QStringList> tableOf(const QString &path, bool *missing = nullptr)
{
    QFile file(path);
    if (missing)
        *missing = !file.open(QIODevice::ReadOnly | QIODevice::Text);
    else if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    QList<QStringList> rows;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(u'\n'))
            line.chop(1);
        if (!line.isEmpty() && !line.startsWith(u'#'))
            rows.append(line.split(u'\t'));
    }
    return rows;
}

// A term of the glossary: what finds it in the English, and what finds the language's word for it
// in a translation.
struct Term
{
    QString name;
    QRegularExpression english;
    QString word;
    QRegularExpression forms;
};

// A language's glossary: its word for each term, the texts that may keep their English (a name, a
// code) and the texts that rightly do without a term's word, each with why.
struct Glossary
{
    QList<Term> terms;
    QSet<QString> sameAsSource;     // "context\nsource"
    QSet<QString> withoutTheirWord; // "term\ncontext\nsource"
    QStringList faults;
};

QString glossaryPath(const QString &language)
{
    return sourceDir + QStringLiteral("/translations/glossary/%1.tsv").arg(language);
}

Glossary glossaryOf(const QString &language)
{
    Glossary glossary;
    QHash<QString, Term> english;
    QStringList order;
    for (const QStringList &row : tableOf(sourceDir + QStringLiteral("/translations/glossary/terms.tsv"))) {
        QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
        if (row.value(2) != u"case")
            options |= QRegularExpression::CaseInsensitiveOption;
        const QRegularExpression pattern(row.value(1), options);
        if (!pattern.isValid())
            glossary.faults << QStringLiteral("terms.tsv: the English of \"%1\" is no regular expression: %2")
                                   .arg(row.value(0), pattern.errorString());
        english.insert(row.value(0), {row.value(0), pattern, {}, {}});
        order << row.value(0);
    }
    bool missing = false;
    const QList<QStringList> rows = tableOf(glossaryPath(language), &missing);
    if (missing)
        glossary.faults << QStringLiteral("no glossary: translations/glossary/%1.tsv cannot be read").arg(language);
    for (const QStringList &row : rows) {
        const QString kind = row.value(0);
        if (kind == u"term" && row.size() == 4 && english.contains(row[1])) {
            Term &term = english[row[1]];
            term.word = row[2];
            term.forms = QRegularExpression(
                row[3], QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
            if (!term.forms.isValid())
                glossary.faults << QStringLiteral("the forms of \"%1\" are no regular expression: %2")
                                       .arg(row[1], term.forms.errorString());
        } else if (kind == u"same" && row.size() == 4) {
            glossary.sameAsSource.insert(row[1] + u'\n' + row[2]);
        } else if (kind == u"except" && row.size() == 5) {
            glossary.withoutTheirWord.insert(row[1] + u'\n' + row[2] + u'\n' + row[3]);
        } else {
            glossary.faults << QStringLiteral("a line the glossary does not know: \"%1\"").arg(row.join(u'\t'));
        }
    }
    for (const QString &name : std::as_const(order)) {
        if (english[name].word.isEmpty())
            glossary.faults << QStringLiteral("no word for \"%1\"").arg(name);
        else
            glossary.terms.append(english[name]);
    }
    return glossary;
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

void TestCatalogues::eachThingHasOneWord_data()
{
    catalogueIsFinished_data();
}

// Where the English names a thing of the game (the computer, a level, a draw, the score, …), the
// translation names it by the glossary's word for it, so that the slider, the score, the menu and
// How to play never call one thing by two names.
void TestCatalogues::eachThingHasOneWord()
{
    QFETCH(QString, language);

    const Glossary glossary = glossaryOf(language);
    QStringList wrong = glossary.faults;
    const QList<Entry> entries = entriesOf(updated.filePath(catalogueName(language)));
    // A term whose English names nothing would check nothing.
    for (const Term &term : glossary.terms) {
        if (std::ranges::none_of(entries,
                                 [&term](const Entry &entry) { return term.english.match(entry.source).hasMatch(); }))
            wrong << QStringLiteral("terms.tsv: the English of \"%1\" is in no text of the game").arg(term.name);
    }
    for (const Entry &entry : entries) {
        for (const Term &term : glossary.terms) {
            if (!term.english.match(entry.source).hasMatch()
                || glossary.withoutTheirWord.contains(term.name + u'\n' + entry.context + u'\n' + entry.source))
                continue;
            for (const QString &translation : entry.translations) {
                if (!term.forms.match(withoutAccessLetter(translation)).hasMatch())
                    wrong << QStringLiteral("%1 names the %2 (\"%3\"), but \"%4\" does not")
                                 .arg(described(entry), term.name, term.word, translation);
            }
        }
    }
    if (!wrong.isEmpty())
        QFAIL(qPrintable(QStringLiteral("\ntranslations/glossary/%1.tsv against translations/%2:\n%3\n"
                                        "Use the glossary's word (its forms are a regular expression), or, where "
                                        "a text rightly does without it, add a line\n"
                                        "  except<TAB>term<TAB>context<TAB>source<TAB>why\n")
                             .arg(language, catalogueName(language), wrong.join(u'\n'))));
}

void TestCatalogues::noTranslationIsItsSource_data()
{
    catalogueIsFinished_data();
}

// A text left in English reads as a text forgotten: only names, marks and codes may stay as they
// are, each listed in the glossary with why.
void TestCatalogues::noTranslationIsItsSource()
{
    QFETCH(QString, language);

    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
    const Glossary glossary = glossaryOf(language);
    QStringList english;
    for (const Entry &entry : entriesOf(updated.filePath(catalogueName(language)))) {
        if (!word.match(entry.source).hasMatch()
            || glossary.sameAsSource.contains(entry.context + u'\n' + entry.source))
            continue;
        for (const QString &translation : entry.translations) {
            if (withoutAccessLetter(translation) == withoutAccessLetter(entry.source))
                english << described(entry);
        }
    }
    if (!english.isEmpty())
        QFAIL(qPrintable(QStringLiteral("\ntranslations/%1: texts whose translation is their English source:\n%2\n"
                                        "Translate them, or where a text is a name or a code that stays as it is, "
                                        "add a line to translations/glossary/%3.tsv:\n"
                                        "  same<TAB>context<TAB>source<TAB>why\n")
                             .arg(catalogueName(language), english.join(u'\n'), language)));
}

void TestCatalogues::desktopEntryAndStoreTextSpeakEveryLanguage_data()
{
    catalogueIsFinished_data();
}

// The menus of a desktop and its software store show the game in the player's language too: the
// desktop entry's name, comment and keywords, and every text of the store's description.
void TestCatalogues::desktopEntryAndStoreTextSpeakEveryLanguage()
{
    QFETCH(QString, language);

    QFile desktop(sourceDir + QStringLiteral("/data/quoxel.desktop.in"));
    QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString entry = QString::fromUtf8(desktop.readAll());
    for (const char *key : {"Name", "GenericName", "Comment", "Keywords"}) {
        const QString line = QStringLiteral("\n%1[%2]=").arg(QLatin1StringView(key), language);
        QVERIFY2(entry.contains(line), qPrintable(QStringLiteral("data/quoxel.desktop.in has no") + line.mid(1)));
    }
    QFile metainfo(sourceDir + QStringLiteral("/data/quoxel.metainfo.xml.in"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&metainfo);
    int english = 0;
    int translated = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name != u"summary" && name != u"p" && name != u"li" && name != u"caption")
            continue;
        const auto lang = xml.attributes().value(QLatin1StringView("xml:lang"));
        if (lang.isEmpty())
            ++english;
        else if (lang == language)
            ++translated;
    }
    QVERIFY(!xml.hasError());
    // Every text but the release's note, which the stores show as it is.
    QCOMPARE(translated, english - 1);
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
