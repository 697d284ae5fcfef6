/*
 * Builds the temporaries' names, such as .notes.csv.desk_7-4120-3.part; clearDeadTemporaries() in
 * StagedFiles.cpp matches this shape, so the two change together.
 */
#include "TemporaryNames.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <atomic>

namespace velto::files {

const QString& workstation() {
    static const QString name = [] {
        QString host = QSysInfo::machineHostName();
        host.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
        return host.isEmpty() ? QStringLiteral("local") : host;
    }();
    return name;
}

QString temporaryBeside(const QString& path) {
    // Atomic, since StagedFiles::write() asks for names on several threads; the count keeps two
    // temporaries for one path apart.
    static std::atomic<qint64> made{0};
    const QFileInfo place(path);
    return QStringLiteral("%1/.%2.%3-%4-%5.part")
        .arg(place.absolutePath(), place.fileName(), workstation())
        .arg(QCoreApplication::applicationPid())
        .arg(++made);
}

}  // namespace velto::files
