/*
 * Looks for an exchange's file of a day, first in the day's sub-folder (05032024 for 5 March
 * 2024), then in the import folder itself.
 */
#include "DayFile.h"

#include <QDir>

namespace velto {

namespace {

std::optional<QString> findIn(const QDir& dir, const QStringList& names) {
    if (!dir.exists())
        return std::nullopt;
    const QStringList present = dir.entryList(QDir::Files);
    // The names form the outer loop, so an earlier name wins over a later one whatever order the
    // directory lists its files in.
    for (const QString& name : names)
        for (const QString& file : present)
            if (file.compare(name, Qt::CaseInsensitive) == 0)
                return QDir::toNativeSeparators(dir.filePath(file));
    return std::nullopt;
}

}  // namespace

std::optional<QString> findDayFile(const QString& folder, const QDate& day, const QStringList& names) {
    if (folder.trimmed().isEmpty() || !day.isValid())
        return std::nullopt;
    const QDir base(QDir::fromNativeSeparators(folder));
    if (std::optional<QString> found = findIn(QDir(base.filePath(day.toString(QStringLiteral("ddMMyyyy")))), names))
        return found;
    return findIn(base, names);
}

}  // namespace velto
