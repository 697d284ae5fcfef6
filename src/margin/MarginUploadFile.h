#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <QString>
#include <functional>

// The margin upload file: one record per MG13 client row of a margin day,
// the margins the exchange's file demanded beside the deposit collected, for
// upload to the exchange, in its own layout (format::layoutLine).
namespace velto::margin {

struct MarginUploadRequest {
    QDate marginDate;
    QString exchange;              // "NSE", "BSE", "USE", "MCX"
    bool interestFutures = false;  // "NSE Interest Future Index": the rows of CUMARGIN_INTFUT
    bool newFormat = true;         // "New Format": the layout with MTM loss and collected margin
    QString path;                  // the file to write, replaced whole
};

// The upload file's name for the exchange: NSE "X_MRG_TM_<ddmmyyyy>_01.csv",
// BSE "BFX_MGTM<member id>.M01" (no date), MCX-SX "MSEI_MARGIN_<yyyymmdd>.M01",
// any other "MGTM_<member id>_<yyyymmdd>.M01".
QString marginUploadFileName(const QString& exchange, const QDate& marginDate, const QString& memberId);

// The question asked when a row of the day (any file type but MG16 and
// MG17) holds less deposit than margin.
ui::Message shortMarginQuestion();

// Writes the upload file: Windows-1252, CR LF, no header, records in the
// order the import stored the MG13 rows. Asks `continueShortMargin` first
// when the day has short-margin rows; No stops with nothing written and
// nothing to show (NotRun). A missing date, or "New Format" for an exchange
// that has no such layout, is refused. The file is written whole or not at
// all: an error (a missing member id, a folder that is not there) throws,
// for the error reporter, and leaves an existing file as it was. Done
// shows "File Exported Successfully"; `rows` counts the records.
RunResult exportMarginUploadFile(const Session& s, const MarginUploadRequest& request,
                                 const std::function<bool(const ui::Message&)>& continueShortMargin);

}  // namespace velto::margin
