// SPDX-License-Identifier: MIT
#include "translations.h"

#include "window/ondemand.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

LanguageSettings LanguageSettings::fromEnvironment()
{
    const auto read = [](const char *name) { return QString::fromLocal8Bit(qgetenv(name)); };
    return {read("LANGUAGE"), read("LC_ALL"), read("LC_MESSAGES"), read("LANG")};
}

namespace {

// "de_DE.UTF-8@euro" is "de_DE"; "C.UTF-8" is "C".
QString withoutCodeset(const QString &locale)
{
    qsizetype end = locale.indexOf(u'.');
    if (end < 0)
        end = locale.indexOf(u'@');
    return end < 0 ? locale : locale.left(end);
}

bool isEnglish(const QString &language)
{
    return language == u"C" || language == u"POSIX" || language == u"en" || language.startsWith(u"en_");
}

} // namespace

QStringList wantedLanguages(const LanguageSettings &settings)
{
    QString locale = settings.lcAll;
    if (locale.isEmpty())
        locale = settings.lcMessages;
    if (locale.isEmpty())
        locale = settings.lang;
    // The C library's own rule: in the "C" locale LANGUAGE is ignored, and the messages are English.
    if (locale.isEmpty() || locale == u"C" || locale == u"POSIX")
        return {};
    QStringList asked = settings.language.split(u':', Qt::SkipEmptyParts);
    asked.append(locale);
    QStringList wanted;
    for (const QString &entry : std::as_const(asked)) {
        const QString language = withoutCodeset(entry);
        if (isEnglish(language))
            break;
        if (!language.isEmpty() && !wanted.contains(language))
            wanted.append(language);
    }
    return wanted;
}

Translations::Translations(const QStringList &wanted)
{
    if (!wanted.isEmpty())
        needCatalogues();
    for (const QString &language : wanted) {
        // "pt_BR" is looked for as itself, then as "pt"; "de_AT" finds "de".
        for (const QString &name : {language, language.section(u'_', 0, 0)}) {
            // Looked up by its exact name: QTranslator::load would also take "quoxel_pt" for "pt_PT".
            const QString catalogue = QStringLiteral(":/i18n/quoxel_%1.qm").arg(name);
            if (!QFile::exists(catalogue) || !game.load(catalogue))
                continue;
            chosen = name;
            // Qt's own, named as the game's are ("qtbase_pt_BR", "qtbase_de"); without them
            // (qt6-translations-l10n) the toolkit's words stay English.
            const bool toolkitFound
                = toolkit.load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            Q_UNUSED(toolkitFound);
            return;
        }
    }
}

Translations::~Translations()
{
    if (installed && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&game);
        QCoreApplication::removeTranslator(&toolkit);
    }
}

void Translations::install()
{
    if (chosen.isEmpty() || installed)
        return;
    QCoreApplication::installTranslator(&toolkit);
    QCoreApplication::installTranslator(&game);
    installed = true;
}

QString Translations::translate(const char *context, const char *source) const
{
    const QString translated = game.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}
