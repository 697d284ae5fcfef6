/*
 * Parses a settings file into sections of key and value pairs held in file order, answers look-ups
 * on them, and writes them back as text. read() is strict: a doubled section, a doubled key or an
 * unknown kind of line stops it with an error, so a look-up has one possible answer. setValue()
 * changes only the object in memory, and writePrivate() puts it on disk. Comments and blank lines
 * are not kept, so a file that is read and written again loses them.
 */
#include "SettingsFile.h"
#include "platform/files/FileModes.h"
#include "platform/files/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace velto::settings {

namespace {

[[noreturn]] void fail(const QString& text) { throw SettingsError(text.toStdString()); }

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The pattern admits neither "=" nor "#", ";" or "[", so a key cannot be cut short at the
// separator or turn its line into a comment or a section. It is compiled once, on first use.
const QRegularExpression& keyPattern() {
    static const QRegularExpression key(QStringLiteral("^[A-Za-z0-9_.\\-]+$"));
    return key;
}

}  // namespace

SettingsFile SettingsFile::read(const QString& path) {
    SettingsFile settings;
    QFile file(path);
    if (!file.exists())
        return settings;
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("The settings file %1 cannot be read: %2").arg(path, file.errorString()));
    // Stateless makes a character cut off at the end of the file count as an error instead of
    // being held back for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(file.readAll());
    // Meaningful only after the conversion to QString above, which is what runs the decoder.
    if (utf8.hasError())
        fail(QStringLiteral("The settings file %1 is not UTF-8 text.").arg(path));
    // The nameless section takes the settings before the first header, so last() below has a
    // section to return from the first line on.
    settings.sections_.append({QString(), {}});
    int number = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Counted before blank lines and comments are skipped, so the number in a message is the
        // one an editor shows.
        ++number;
        // Also removes the carriage return of a file with Windows line ends.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            // find() ignores case, so [Mail] and [MAIL] are the same section twice. An empty
            // header [] is refused too, as it matches the nameless section.
            if (!settings.find(name))
                settings.sections_.append({name, {}});
            else
                fail(QStringLiteral("The settings file %1 has the section [%2] twice (line %3).")
                         .arg(path, name)
                         .arg(number));
            continue;
        }
        // Only the first "=" separates: "Filter = a=b;c" gives the key "Filter" and the value
        // "a=b;c".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key = line.left(equals).trimmed();
        if (equals < 0 || !keyPattern().match(key).hasMatch())
            fail(QStringLiteral("Line %2 of the settings file %1 is neither [section] nor key=value.")
                     .arg(path)
                     .arg(number));
        auto& values = settings.sections_.last().values;
        for (const auto& [existing, value] : values)
            if (sameName(existing, key))
                fail(QStringLiteral("The settings file %1 sets %2 twice in one section (line %3).")
                         .arg(path, key)
                         .arg(number));
        values.append({key, line.mid(equals + 1).trimmed()});
    }
    return settings;
}

const SettingsFile::Section* SettingsFile::find(const QString& section) const {
    for (const Section& s : sections_)
        if (sameName(s.name, section))
            return &s;
    return nullptr;
}

QStringList SettingsFile::sections() const {
    QStringList list;
    // The nameless section is listed only when it holds settings; a named one is listed even when
    // empty.
    for (const Section& s : sections_)
        if (!s.name.isEmpty() || !s.values.isEmpty())
            list << s.name;
    return list;
}

QStringList SettingsFile::keys(const QString& section) const {
    QStringList list;
    if (const Section* s = find(section))
        for (const auto& [key, value] : s->values)
            list << key;
    return list;
}

bool SettingsFile::contains(const QString& section, const QString& key) const {
    return keys(section).contains(key, Qt::CaseInsensitive);
}

// The fallback stands in for a missing section or key only: a line "Key=" yields the empty string.
QString SettingsFile::value(const QString& section, const QString& key, const QString& fallback) const {
    if (const Section* s = find(section))
        for (const auto& [name, value] : s->values)
            if (sameName(name, key))
                return value;
    return fallback;
}

void SettingsFile::setValue(const QString& section, const QString& key, const QString& value) {
    if (!keyPattern().match(key).hasMatch())
        fail(QStringLiteral("\"%1\" cannot be a key of a settings file.").arg(key));
    // read() splits at line breaks and trims both ends, so such a value would come back changed or
    // break the file.
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')) || value.trimmed() != value)
        fail(QStringLiteral("The value of %1 cannot be kept in a settings file: it runs over a line or begins or "
                            "ends with blanks.")
                 .arg(key));
    if (section.contains(QLatin1Char(']')) || section.contains(QLatin1Char('\n')) || section.trimmed() != section)
        fail(QStringLiteral("\"%1\" cannot name a section of a settings file.").arg(section));
    // Makes sure that the loop below finds a section to put the value in.
    if (!find(section))
        sections_.append({section, {}});
    for (Section& s : sections_) {
        if (!sameName(s.name, section))
            continue;
        for (auto& [name, existing] : s.values)
            if (sameName(name, key)) {
                // Only the value is replaced: the key keeps its position and the spelling it
                // already had.
                existing = value;
                return;
            }
        s.values.append({key, value});
        return;
    }
}

void SettingsFile::writePrivate(const QString& path) const {
    QByteArray text;
    for (const Section& s : sections_) {
        if (s.name.isEmpty() && s.values.isEmpty())
            continue;
        // A blank line goes before each header except at the very start, so two sections give
        // "[A]", "k=v", a blank line, then "[B]".
        if (!s.name.isEmpty())
            text += (text.isEmpty() ? "[" : "\n[") + s.name.toUtf8() + "]\n";
        for (const auto& [key, value] : s.values)
            text += key.toUtf8() + '=' + value.toUtf8() + '\n';
    }
    files::makePrivateFolder(QFileInfo(path).absolutePath());
    // Private before a byte is in it, its temporary file included, whatever
    // the folder shares: it holds the site's protected secrets. The mask of
    // the process is left alone.
    files::SaveFile file(path);
    // Each step runs only if the one before succeeded, so a short write is never committed.
    const bool written = files::openPrivate(file, QIODevice::WriteOnly, files::Sharing::OwnerOnly) &&
                         file.write(text) == text.size() && file.commit();
    if (!written)
        fail(QStringLiteral("The settings file %1 cannot be written: %2").arg(path, file.errorString()));
}

}  // namespace velto::settings
