#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>

namespace velto::margin {

enum class NcdexAdditionalFormat { New, Old };

// One run of "Import of Addtional Margin": what the screen or the batch asks.
struct AdditionalMarginImportRequest {
    QString exchange;  // "NCDEX" or "MCX"; another exchange imports nothing
    QDate marginDate;
    QString basis;  // "Actual": the file carries client codes; anything else: exchange short codes
    QString path;
    NcdexAdditionalFormat format = NcdexAdditionalFormat::New;
    bool deleteOnly = false;
};

// The exchange's additional margin file of the day into ADDMARGIN, every
// row with its client looked up as it goes in; the day's earlier rows of the
// exchange are replaced. NCDEX's "New" file takes its day from characters 19
// to 26 of its name, the others the margin date. A refused run writes
// nothing and maps nothing: older versions mapped the whole day after any
// run, refused ones included, turning codes typed on the update screen
// into NULL.
RunResult importAdditionalMargin(const Session& s, const AdditionalMarginImportRequest& r);

// The file the screen proposes: the exchange's import folder and
// "NCDEX_CAM10_<trading member>_<ddmmyyyy>.CSV" or "addmargin.txt"; `current`
// for another exchange. Throws where NCDEX's trading-member id is NULL.
QString defaultAdditionalMarginFile(const Session& s, const QString& exchange, const QDate& day,
                                    const QString& current);

}  // namespace velto::margin
