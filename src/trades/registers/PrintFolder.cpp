/*
 * Makes the site's print folder, parents included, where it is missing and exports the report
 * there under one fixed name; a folder that already exists is no failure.
 */
#include "PrintFolder.h"

#include "platform/reports/ReportSite.h"

#include <QDir>

namespace velto::trades {

QString exportToPrintFolder(const report::Report& report, const report::TextExport& options) {
    const QString folder = report::site().printFolder;
    if (!QDir().mkpath(folder))
        throw report::ReportError(QStringLiteral("the folder %1 cannot be made").arg(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("report.txt"));
    report.exportText(file, options);
    return file;
}

}  // namespace velto::trades
