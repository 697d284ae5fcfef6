/*
 * Words the reasons for refusing a whole file, and finds repeated lines by keeping in first_ the
 * line where a key was first seen.
 */
#include "Files.h"

#include <QDir>

namespace velto::files {

QString emptyFileText(const QString& file) {
    return QStringLiteral("The file %1 is empty; nothing was imported.").arg(QDir::toNativeSeparators(file));
}

QString otherDayText(const QString& file, const QDate& day, const QDate& chosen) {
    const QString named = QDir::toNativeSeparators(file);
    if (!day.isValid())
        return QStringLiteral("File Doesn't belong to given date: the file %1 is not of %2.")
            .arg(named, writeDdMmYyyy(chosen));
    // Both branches fill their places in one arg() call, so a "%2" inside a file's name is not
    // taken for a place to fill.
    return QStringLiteral("File Doesn't belong to given date: the file %1 is of %2, not of %3.")
        .arg(named, writeDdMmYyyy(day), writeDdMmYyyy(chosen));
}

QString otherLayoutText(const QString& file, const QString& layout, qint64 line, qsizetype found, qsizetype needed) {
    return QStringLiteral("The file %1 is not of the layout \"%2\": line %3 has %4 field(s), the layout %5.")
        .arg(QDir::toNativeSeparators(file), layout)
        .arg(line)
        .arg(found)
        .arg(needed);
}

ReadOutcome ReadOutcome::emptyFile(const QString& file) { return refused(kEmptyFile, emptyFileText(file)); }

std::optional<qint64> RepeatedKeys::firstLine(const QString& key, qint64 line) {
    if (const auto seen = first_.constFind(key); seen != first_.cend())
        return *seen;
    first_.insert(key, line);
    return std::nullopt;
}

std::optional<QString> RepeatedKeys::repeated(const QString& key, qint64 line) {
    if (const std::optional<qint64> first = firstLine(key, line))
        return QStringLiteral("The line repeats line %1.").arg(*first);
    return std::nullopt;
}

}  // namespace velto::files
