#pragma once

#include "common/RunResult.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace velto::margin {

enum class CodeBasis { Actual, Short };

// One run of "Margin File Import": what the screen or the daily batch asks.
struct MarginImportRequest {
    QString exchange;
    QDate tradeDate;
    QString proCode;
    CodeBasis basis = CodeBasis::Actual;
    bool tradeImportBasis = false;  // map codes through the day's trade table
    QString mg13Path;               // also the clearing, interest-futures, MCX-SX, USE and BSE file
    QString mg18Path;               // also the clearing MG18 and the BSE MG01 file
    QString mg17Path;
    QString mg16Path;
    QString mg12Path;
    QString peakPath;
    bool deletePreviousOnly = false;
    bool newFormat = true;
    bool newFormatMcx = true;
    bool bseMg02 = false;
    bool interestFutures = false;
    bool nclFormat = false;
    bool agtm = false;
    bool batchMode = false;
    QString onlyReader;  // one reader of the screen ("NSE_MG18import"), run on its own; empty: all
    QString companyName;
    QString compPrefix;
};

// How one file of the run ended.
struct MarginFileResult {
    QString fileType;
    QString path;
    Outcome outcome = Outcome::NotRun;
    qint64 rows = 0;      // rows written
    qint64 imported = 0;  // records read, as "Imported Records" counts them
    files::BadLines badLines;
};

struct MarginImportResult {
    QList<MarginFileResult> files;
    // Every message of the run in order, batch mode's silences already left out.
    QList<ui::Message> messages;
    QStringList missingCodes;  // "Missing Code": exchange codes left without a client
    bool failed = false;       // the screen's IMPFLAG
    bool openCustomerPosting = false;
};

// The status caption and the records the run has read so far, of every file.
using MarginProgress = std::function<void(const QString& status, qint64 records)>;

}  // namespace velto::margin
