/*
 * Checks the path and the day in the file's name, then hands a filled job to the shared commodity
 * loader, which does the import. The default name built here puts the day where the import looks
 * for it.
 */
#include "NcdexDailyMarginImport.h"

#include "CommodityFileLoad.h"
#include "CommodityMarginTables.h"
#include "common/Parameters.h"
#include "platform/files/FileNames.h"
#include "readers/MarginLayouts.h"

#include <QFileInfo>

namespace velto::margin {

namespace {

const QString kNcdex = QStringLiteral("NCDEX");

ui::Message information(const QString& text) {
    return {QStringLiteral("Information"), text, ui::Icon::Information, ui::Buttons::Ok};
}

}  // namespace

RunResult importNcdexDailyMargin(const Session& s, const QString& path, bool preExpiry) {
    RunResult result;
    if (path.isEmpty())
        return result;
    if (!QFileInfo(path).isFile()) {
        result.outcome = Outcome::Refused;
        result.message = information(path + QStringLiteral("doesn't exist"));
        return result;
    }
    CommodityFileJob job;
    // The pre-expiry choice affects just the layout; table, exchange and day are set alike for
    // both.
    job.layout = ncdexDailyMarginLayout(preExpiry);
    job.path = path;
    job.table = kDlymgn;
    job.exchange = kNcdex;
    // Position 8 counts from 1: in DLYMGN_05032024_01.CSV the prefix takes 7 characters, so the
    // day is 05032024, 5 March 2024.
    job.day = dayInFileName(path, 8);
    if (!job.day.isValid()) {
        result.outcome = Outcome::Refused;
        result.message = information(QStringLiteral("Characters 8 to 15 of the file name %1 are no margin day "
                                                    "(DDMMYYYY).")
                                         .arg(QFileInfo(path).fileName()));
        return result;
    }
    // Replaces the whole result, so an outcome other than Done keeps the loader's own message.
    result = loadCommodityFile(s, job);
    if (result.outcome == Outcome::Done)
        result.message = information(QStringLiteral("File Imported Successfully"));
    return result;
}

QString defaultNcdexDailyMarginFile(const Session& s, const QDate& day) {
    return files::joinPath(GetImportFolder(s, kNcdex),
                           {QStringLiteral("DLYMGN_%1_01.CSV").arg(day.toString(QStringLiteral("ddMMyyyy")))});
}

}  // namespace velto::margin
