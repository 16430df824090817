// SPDX-License-Identifier: MIT
#include "session/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>

namespace {

constexpr int formatVersion = 1;
constexpr qint64 largestRemembered = qint64(64) * 1024; // the game writes under a kilobyte

const char *const resultKeys[] = {"wins", "draws", "losses"};

QString rowKey(int row, int result)
{
    const QString name = row == Score::betweenPeople ? QStringLiteral("people")
        : row == Score::neverLose                    ? QStringLiteral("perfect")
                                                     : QStringLiteral("level%1").arg(row);
    return QStringLiteral("score/%1/%2").arg(name, QLatin1StringView(resultKeys[result]));
}

// A value as it must be, or none: a boolean written as the toolkit writes one, a whole number in
// its range.
// The keys of a settings file as the toolkit names them ("game/level", "score/level0/wins") and
// their values.
using Values = QHash<QString, QString>;

// The file read as the toolkit writes its INI files: "[section]" lines, and "key=value" lines under
// them, "\\" between the parts of a key. Read here rather than through QSettings, whose cache of a
// file it did not write itself can miss a change made within the same tick of the clock.
std::optional<Values> readValues(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Values values;
    QString section;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = QString::fromUtf8(line.mid(1, line.size() - 2));
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            return std::nullopt; // not a settings file
        QString key = QString::fromUtf8(line.left(equals).trimmed()).replace(u'\\', u'/');
        if (!section.isEmpty() && section != u"General")
            key = section + u'/' + key;
        values.insert(key, QString::fromUtf8(line.mid(equals + 1).trimmed()));
    }
    return values;
}

std::optional<bool> flag(const Values &file, const QString &key)
{
    const QString text = file.value(key);
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    return std::nullopt;
}

std::optional<int> number(const Values &file, const QString &key, int least, int most)
{
    bool ok = false;
    const int value = file.value(key).toInt(&ok);
    if (!ok || value < least || value > most)
        return std::nullopt;
    return value;
}

// The context of the catalogues for the settings file's one-line warnings.
class SettingsTexts
{
    Q_DECLARE_TR_FUNCTIONS(Settings)
};

// `pattern` with the settings file's path as %1.
// One line on stderr: `pattern` with the file's path for %1 and `reason`, if any, for %2.
void warn(const QString &pattern, const QString &reason = {})
{
    const QString path = QDir::toNativeSeparators(rememberedPath());
    qWarning("%s", qPrintable(reason.isEmpty() ? pattern.arg(path) : pattern.arg(path, reason)));
}

} // namespace

QString rememberedPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/quoxel/quoxel.conf");
}

std::optional<Remembered> loadRemembered()
{
    const QString path = rememberedPath();
    const QFileInfo found(path);
    if (!found.exists())
        return std::nullopt;
    // The settings are read only from a regular file of the size the game writes (some hundred
    // bytes): opening a FIFO there would hold the start until something wrote to it, and a file of
    // millions of keys takes seconds to parse. Anything else is left as it is.
    if (!found.isFile()) {
        warn(SettingsTexts::tr("quoxel: the settings in %1 are not a regular file; the game starts as new and "
                               "leaves it as it is"));
        return std::nullopt;
    }
    if (found.size() > largestRemembered) {
        warn(SettingsTexts::tr("quoxel: the settings in %1 are larger than the game ever writes; the game starts "
                               "as new and leaves them as they are"));
        return std::nullopt;
    }
    const std::optional<Values> read = readValues(path);
    const Values file = read.value_or(Values{});
    const auto damaged = [] {
        warn(SettingsTexts::tr("quoxel: cannot read the settings in %1; the game starts as new"));
        return std::nullopt;
    };
    if (!read || number(file, QStringLiteral("version"), 1, 1) != formatVersion)
        return damaged();
    Remembered remembered;
    const std::optional<bool> twoPeople = flag(file, QStringLiteral("game/twoPeople"));
    const std::optional<int> level = number(file, QStringLiteral("game/level"), 0, 3);
    const std::optional<bool> computerStarts = flag(file, QStringLiteral("game/computerStarts"));
    const std::optional<bool> showLastMove = flag(file, QStringLiteral("options/showLastMove"));
    const std::optional<bool> pauseReply = flag(file, QStringLiteral("options/pauseReply"));
    // Kept since the first release, when the file had neither: off, and no games.
    const QString neverLoseKey = QStringLiteral("options/neverLose");
    const std::optional<bool> neverLose = file.contains(neverLoseKey) ? flag(file, neverLoseKey) : false;
    const QString logLinesKey = QStringLiteral("options/showLogLines");
    const std::optional<bool> showLogLines = file.contains(logLinesKey) ? flag(file, logLinesKey) : false;
    if (!twoPeople || !level || !computerStarts || !showLastMove || !pauseReply || !neverLose || !showLogLines)
        return damaged();
    remembered.twoPeople = *twoPeople;
    remembered.level = *level;
    remembered.computerStarts = *computerStarts;
    remembered.showLastMove = *showLastMove;
    remembered.pauseReply = *pauseReply;
    remembered.neverLose = *neverLose;
    remembered.showLogLines = *showLogLines;
    for (int row = 0; row < Score::rows; ++row) {
        for (int result = 0; result < 3; ++result) {
            const QString key = rowKey(row, result);
            const std::optional<int> games
                = row == Score::neverLose && !file.contains(key) ? 0 : number(file, key, 0, 1'000'000'000);
            if (!games)
                return damaged();
            countOf(remembered.score.at(std::size_t(row)), GameEnd::Result(result)) = *games;
        }
    }
    return remembered;
}

namespace {

// Makes `folder` and the folders above it that are missing; if it cannot, the system's reason for
// the first of them. The toolkit says only that it failed, and the error number it leaves behind
// is whatever its last call was told: "No such file or directory" from Qt 6.8 on, for a folder
// on a read-only disk.
std::optional<QString> makeFolder(const QString &folder)
{
    if (QDir().mkpath(folder))
        return std::nullopt;
    QString missing = QDir::cleanPath(folder);
    for (QString above = QFileInfo(missing).absolutePath(); above != missing && !QFileInfo::exists(above);
         above = QFileInfo(missing).absolutePath())
        missing = above;
    // Made here after all (another copy may have been making it too): on to the rest of the path.
    if (::mkdir(QFile::encodeName(missing).constData(), 0700) == 0)
        return makeFolder(folder);
    return qt_error_string(errno);
}

} // namespace

std::optional<QString> saveRemembered(const Remembered &remembered)
{
    const QString path = rememberedPath();
    const auto failed = [](const QString &reason) {
        warn(SettingsTexts::tr("quoxel: cannot keep the settings in %1 (%2); the change is not saved"), reason);
        return reason;
    };
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (folder.exists() && !folder.isDir())
        return failed(qt_error_string(ENOTDIR));
    if (const std::optional<QString> why = makeFolder(folder.absoluteFilePath()))
        return failed(*why);
    // Written as the toolkit writes its settings files, in one piece that replaces the old file
    // only once all of it is on the disk: a full disk or a lost power leaves the last good file.
    QByteArray text = QByteArrayLiteral("[General]\nversion=") + QByteArray::number(formatVersion) + "\n\n[game]\n";
    const auto line = [&text](const char *key, const QByteArray &value) { text += key + ('=' + value) + '\n'; };
    const auto tick = [](bool on) { return on ? QByteArrayLiteral("true") : QByteArrayLiteral("false"); };
    line("computerStarts", tick(remembered.computerStarts));
    line("level", QByteArray::number(remembered.level));
    line("twoPeople", tick(remembered.twoPeople));
    text += "\n[options]\n";
    line("neverLose", tick(remembered.neverLose));
    line("pauseReply", tick(remembered.pauseReply));
    line("showLastMove", tick(remembered.showLastMove));
    line("showLogLines", tick(remembered.showLogLines));
    text += "\n[score]\n";
    for (int row = 0; row < Score::rows; ++row) {
        Tally tally = remembered.score.at(std::size_t(row));
        for (int result = 0; result < 3; ++result) {
            const QByteArray key = rowKey(row, result).mid(QStringLiteral("score/").size()).toUtf8().replace('/', '\\');
            line(key.constData(), QByteArray::number(countOf(tally, GameEnd::Result(result))));
        }
    }
    // Unbuffered, so that a write the disk refuses is the write's own failure. Buffered, the toolkit
    // (Qt 6.4) writes the buffer out while committing, loses that write's error, and commits the
    // file anyway: on a full disk the settings file was replaced by an empty one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(text) != text.size() || !file.commit())
        return failed(file.errorString());
    return std::nullopt;
}

void forgetRemembered()
{
    const QString path = rememberedPath();
    QFile::remove(path);
    // The folder was made for the file; anything else a person keeps there keeps it.
    QDir().rmdir(QFileInfo(path).absolutePath());
}
