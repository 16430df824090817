// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

// The language settings of the environment, as the C library reads them for messages.
struct LanguageSettings
{
    QString language;   // LANGUAGE: a list of languages by preference, "de:fr"
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG

    static LanguageSettings fromEnvironment();
};

// The languages a person asked for, in order, each as "ll" or "ll_CC" ("de", "pt_BR"), as GNU
// gettext reads the settings: the locale for messages is LC_ALL, else LC_MESSAGES, else LANG, and
// LANGUAGE's list comes before it unless that locale is "C" or "POSIX" (or none is set): then the
// answer is empty, English. An English entry ends the list, since English needs no catalogue.
QStringList wantedLanguages(const LanguageSettings &settings);

// The game's catalogue and the toolkit's own (Qt's buttons, dialogs and text box menu) for the
// first wanted language the game is translated into; none for English. They are read before the
// application object exists and put to work once it does.
class Translations
{
public:
    explicit Translations(const QStringList &wanted = wantedLanguages(LanguageSettings::fromEnvironment()));
    Q_DISABLE_COPY_MOVE(Translations)
    ~Translations();

    // The catalogue's language, "de" or "pt_BR"; empty for English.
    const QString &language() const { return chosen; }

    // Installs both catalogues into the application; needs the application object.
    void install();

    // `source` in the chosen language, for texts needed before install() (the command line's).
    QString translate(const char *context, const char *source) const;

private:
    QTranslator game;
    QTranslator toolkit;
    QString chosen;
    bool installed = false;
    QLocale localeBefore; // put back when the catalogues go
    std::optional<QFont> fontBefore;
};
