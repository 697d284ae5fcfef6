/*
 * Finds an account's margin statement by its day folder and name and zips it beside the original.
 */
#include "ZipMarginPdf.h"

#include "platform/archive/Archive.h"
#include "platform/dialogs/Dialogs.h"

#include <QFileInfo>

namespace velto::margin {

bool ZipMarginPdf(const QString& account, const QString& unused, const QString& date, const QString& baseFolder) {
    Q_UNUSED(unused);
    // With account A1, 05-03-2024 becomes 05032024 and the stem ends in
    // /05032024/MGN_A1_05032024_FO.
    const QString day = QString(date).remove(QLatin1Char('-'));
    const QString stem = baseFolder + QLatin1Char('/') + day + QStringLiteral("/MGN_") + account + QLatin1Char('_') +
                         day + QStringLiteral("_FO");
    const QString pdf = stem + QStringLiteral(".Pdf");
    if (!QFileInfo(pdf).isFile())
        return false;
    // Just archive errors are shown here; other exceptions pass to the caller.
    try {
        archive::zipFiles(stem + QStringLiteral(".zip"), {pdf});
    } catch (const archive::ArchiveError& error) {
        ui::messageBox(ui::applicationTitle(), QString::fromStdString(error.what()), ui::Icon::None, ui::Buttons::Ok);
        return false;
    }
    return true;
}

}  // namespace velto::margin
