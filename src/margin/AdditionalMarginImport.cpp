#include "AdditionalMarginImport.h"

#include "CommodityFileLoad.h"
#include "common/Parameters.h"
#include "platform/files/FileNames.h"
#include "readers/MarginLayouts.h"

#include <QFileInfo>

namespace velto::margin {

namespace {

const QString kNcdex = QStringLiteral("NCDEX");
const QString kMcx = QStringLiteral("MCX");

RunResult ended(Outcome outcome, const char* title, const QString& text) {
    RunResult result;
    result.outcome = outcome;
    result.message = {QString::fromLatin1(title), text, ui::Icon::Information, ui::Buttons::Ok};
    return result;
}

}  // namespace

RunResult importAdditionalMargin(const Session& s, const AdditionalMarginImportRequest& r) {
    const QString path = r.path.trimmed();
    // Only the file's own name tells its format: a folder such as "CAMPUS"
    // refused good files in older versions.
    const QString name = QFileInfo(path).fileName();
    CommodityFileJob job;
    job.path = path;
    job.table = tables::ADDMARGIN;
    job.exchange = r.exchange;
    job.day = r.marginDate;
    job.mapping = MapStep(r.basis == QLatin1String("Actual") ? MapStep::ParCode : MapStep::FixesShortCode);
    if (r.exchange == kNcdex) {
        const bool newFormat = r.format == NcdexAdditionalFormat::New;
        if (newFormat && name.contains(QLatin1String("ADMG")))
            return ended(Outcome::Refused, "Message", QStringLiteral("Plz Select New Format File!"));
        if (!newFormat && name.contains(QLatin1String("CAM")))
            return ended(Outcome::Refused, "Message", QStringLiteral("Plz Select Old Format File!"));
        job.layout =
            additionalMarginLayout(newFormat ? AdditionalMarginFile::NcdexNew : AdditionalMarginFile::NcdexOld);
        if (newFormat)
            job.day = dayInFileName(path, 19);
    } else if (r.exchange == kMcx) {
        job.layout = additionalMarginLayout(AdditionalMarginFile::Mcx);
        job.instrumentType = QStringLiteral("FUTCOM");
    } else {
        return {};
    }
    if (r.deleteOnly) {
        // A "New" name without a day clears nothing.
        if (job.day.isValid())
            clearCommodityDay(s, job);
        return ended(Outcome::Done, "Message", QStringLiteral("Import for this Date is Cancelled"));
    }
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return ended(Outcome::Refused, "Validate", QStringLiteral("Missing or Invalid File!"));
    // Rows without a day could be neither posted nor replaced.
    if (!job.day.isValid())
        return ended(Outcome::Refused, "Validate",
                     QStringLiteral("Characters 19 to 26 of the file name %1 are no margin day (ddmmyyyy).").arg(name));
    RunResult result = loadCommodityFile(s, job);
    if (result.outcome == Outcome::Done)
        result.message = {QStringLiteral("Message"), QStringLiteral("Additional Margin File Imported Successfully!"),
                          ui::Icon::Information, ui::Buttons::Ok};
    return result;
}

QString defaultAdditionalMarginFile(const Session& s, const QString& exchange, const QDate& day,
                                    const QString& current) {
    if (exchange == kNcdex)
        return files::joinPath(GetImportFolder(s, exchange),
                               {QStringLiteral("NCDEX_CAM10_%1_%2.CSV")
                                    .arg(GetTradingMemberId(s, exchange), day.toString(QStringLiteral("ddMMyyyy")))});
    if (exchange == kMcx)
        return files::joinPath(GetImportFolder(s, exchange), {QStringLiteral("addmargin.txt")});
    return current;
}

}  // namespace velto::margin
