/*
 * Launches a named batch file from the folder that holds the site's print command, after checking
 * that the file is there.
 */
#include "PageFile.h"

#include "platform/process/Process.h"
#include "platform/reports/ReportSite.h"

#include <QDir>
#include <QFileInfo>

namespace velto::contracts {

void startSiteBatch(const QString& name) {
    const report::Site site = report::site();
    // Only the folder of the print command counts: /prt/run.bat and the name print.bat give
    // /prt/print.bat.
    const QString batch = QFileInfo(site.printCommand).dir().filePath(name);
    if (!QFileInfo(batch).isFile())
        throw process::ProcessError(
            QStringLiteral("The print batch file %1 is missing; the page file waits in %2.")
                .arg(QDir::toNativeSeparators(batch), QDir::toNativeSeparators(site.printFolder))
                .toStdString());
    process::StartProgram(batch, {}, site.printFolder);
}

}  // namespace velto::contracts
