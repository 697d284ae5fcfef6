#pragma once

#include <QDir>
#include <QString>

namespace velto::test {

// What a file of another day shows: the file and both days, by default a
// line of 27-03-2012 in a run of 26-03-2012.
inline QString otherDayShown(const QString& path, const QString& day = QStringLiteral("27-03-2012"),
                             const QString& chosen = QStringLiteral("26-03-2012")) {
    return QStringLiteral("File Doesn't belong to given date: the file %1 is of %2, not of %3.")
        .arg(QDir::toNativeSeparators(path), day, chosen);
}

}  // namespace velto::test
