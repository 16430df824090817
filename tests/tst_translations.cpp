// SPDX-License-Identifier: MIT
#include "translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

// Checks how the game picks its language, in three stages. A table of four environment settings is
// turned into an ordered list of wanted languages, then a table of such lists is turned into the
// one catalogue chosen, and finally a chosen language is installed and Qt's own words are looked
// up. Each of the first two tests runs once per row of its _data function. The last one changes
// state shared by the whole application, so its Translations objects live in inner blocks whose
// end undoes the installation.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void languagesAreReadAsTheCLibraryReadsThem_data();
    void languagesAreReadAsTheCLibraryReadsThem();
    void catalogueIsTheFirstWantedOneThere_data();
    void catalogueIsTheFirstWantedOneThere();
    void toolkitSpeaksTheGamesLanguage();
};

void TestTranslations::languagesAreReadAsTheCLibraryReadsThem_data()
{
    // The rows stream their values in this order. The first four columns are all strings, so two
    // swapped values would still compile and run, but test another setting.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("wanted");

    // clang-format off
    QTest::newRow("nothing set is the C locale") << "" << "" << "" << "" << QStringList{};
    QTest::newRow("LANG alone") << "" << "" << "" << "de_DE.UTF-8" << QStringList{"de_DE"};
    QTest::newRow("LANG with a modifier") << "" << "" << "" << "ca_ES@valencia" << QStringList{"ca_ES"};
    QTest::newRow("LC_MESSAGES before LANG") << "" << "" << "fr_FR.UTF-8" << "de_DE.UTF-8" << QStringList{"fr_FR"};
    QTest::newRow("LC_ALL before both") << "" << "ru_RU.UTF-8" << "fr_FR.UTF-8" << "de_DE.UTF-8" << QStringList{"ru_RU"};
    QTest::newRow("LANGUAGE's list, then the locale") << "pl:nl" << "" << "" << "de_DE.UTF-8" << QStringList{"pl", "nl", "de_DE"};
    // Unlike plain "C" in the rows below, "C.UTF-8" leaves LANGUAGE in force, though it adds no
    // entry of its own.
    QTest::newRow("LANGUAGE under C.UTF-8") << "it" << "" << "" << "C.UTF-8" << QStringList{"it"};
    QTest::newRow("LC_ALL=C wins over LANGUAGE") << "de" << "C" << "" << "de_DE.UTF-8" << QStringList{};
    QTest::newRow("LANG=C wins over LANGUAGE") << "de" << "" << "" << "C" << QStringList{};
    QTest::newRow("LANG=POSIX wins over LANGUAGE") << "de" << "" << "" << "POSIX" << QStringList{};
    // The C entry ends the list before anything is taken, so de_DE from LANG is not appended
    // either.
    QTest::newRow("LANGUAGE=C is English") << "C" << "" << "" << "de_DE.UTF-8" << QStringList{};
    QTest::newRow("English first is English") << "en_GB:de" << "" << "" << "de_DE.UTF-8" << QStringList{};
    // English needs no catalogue, so the list stops there: es is kept, while de and the locale's
    // de_DE after it are dropped.
    QTest::newRow("English after another language") << "es:en:de" << "" << "" << "de_DE.UTF-8" << QStringList{"es"};
    QTest::newRow("an English locale") << "" << "" << "" << "en_US.UTF-8" << QStringList{};
    // The empty entry between the colons is skipped, and pt_BR, named twice here and again by
    // LANG, is listed once.
    QTest::newRow("empty and repeated entries") << "pt_BR::pt_BR" << "" << "" << "pt_BR.UTF-8" << QStringList{"pt_BR"};
    // clang-format on
}

void TestTranslations::languagesAreReadAsTheCLibraryReadsThem()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QStringList, wanted);

    QCOMPARE(wantedLanguages({language, lcAll, lcMessages, lang}), wanted);
}

void TestTranslations::catalogueIsTheFirstWantedOneThere_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("chosen");

    // clang-format off
    QTest::newRow("English") << QStringList{} << "";
    QTest::newRow("German") << QStringList{"de"} << "de";
    QTest::newRow("Austrian German finds German") << QStringList{"de_AT"} << "de";
    QTest::newRow("French") << QStringList{"fr_FR"} << "fr";
    QTest::newRow("Spanish") << QStringList{"es"} << "es";
    QTest::newRow("Italian") << QStringList{"it_IT"} << "it";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt_BR"} << "pt_BR";
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt_PT"} << "pt_PT";
    // A region without its own catalogue can still have a preferred sibling: pt_AO goes to pt_PT,
    // not pt_BR, just as zh_HK below goes to zh_TW, not zh_CN.
    QTest::newRow("Portuguese of Angola reads Portugal's") << QStringList{"pt_AO"} << "pt_PT";
    QTest::newRow("Chinese of China") << QStringList{"zh_CN"} << "zh_CN";
    QTest::newRow("Chinese of Singapore reads China's") << QStringList{"zh_SG"} << "zh_CN";
    QTest::newRow("Chinese of Hong Kong reads Taiwan's") << QStringList{"zh_HK"} << "zh_TW";
    QTest::newRow("Norwegian Nynorsk") << QStringList{"nn_NO"} << "nn";
    QTest::newRow("Arabic") << QStringList{"ar_EG"} << "ar";
    QTest::newRow("Japanese") << QStringList{"ja_JP"} << "ja";
    QTest::newRow("Dutch") << QStringList{"nl_BE"} << "nl";
    QTest::newRow("Polish") << QStringList{"pl"} << "pl";
    QTest::newRow("Russian") << QStringList{"ru_RU"} << "ru";
    QTest::newRow("a language without a catalogue is passed over") << QStringList{"sv_SE", "it"} << "it";
    QTest::newRow("two with catalogues: the first") << QStringList{"de", "fr"} << "de";
    // All fallbacks of one entry come before the next entry: de_AT settles for de although fr_FR
    // would find fr.
    QTest::newRow("the first by its language alone") << QStringList{"de_AT", "fr_FR"} << "de";
    QTest::newRow("none of them") << QStringList{"sv_SE", "eo"} << "";
    // clang-format on
}

void TestTranslations::catalogueIsTheFirstWantedOneThere()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, chosen);

    const Translations translations(wanted);
    QCOMPARE(translations.language(), chosen);
    // It speaks the chosen catalogue's words, as that catalogue alone does.
    const char *source = "Nobody has won";
    // The name alone could be right while other words are loaded. For de_AT, fr_FR the text must
    // equal what a list of just de gives; with nothing chosen, it must equal that of an empty
    // list.
    QCOMPARE(translations.translate("Result", source),
             Translations(chosen.isEmpty() ? QStringList{} : QStringList{chosen}).translate("Result", source));
}

// OK, Close and the text box's menu come from Qt's own catalogue, in the game's language.
void TestTranslations::toolkitSpeaksTheGamesLanguage()
{
    // A lambda, so that each call looks the word up anew with whatever translators are installed
    // at that moment.
    const auto close = [] { return QCoreApplication::translate("QPlatformTheme", "Close"); };
    const QString localeBefore = QLocale().name();
    QCOMPARE(close(), u"Close");
    {
        Translations german(QStringList{"de_DE"});
        german.install();
        QCOMPARE(close(), u"Schließen");
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "Select All"), u"Alles auswählen");
    }
    QCOMPARE(close(), u"Close");              // gone with its owner
    QCOMPARE(QLocale().name(), localeBefore); // the default locale comes back with it
    {
        // Qt has no European Portuguese: its Brazilian words are the nearest.
        Translations portuguese(QStringList{"pt_PT"});
        portuguese.install();
        QCOMPARE(close(), u"Fechar");
        // The default locale keeps the game's own pt_PT, even though the toolkit's words come from
        // another variant.
        QCOMPARE(QLocale().name(), u"pt_PT");
    }
    {
        // Where the game has no catalogue, Qt's words stay English too: one window, one language.
        Translations swedish(QStringList{"sv_SE"});
        swedish.install();
        QCOMPARE(close(), u"Close");
    }
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
