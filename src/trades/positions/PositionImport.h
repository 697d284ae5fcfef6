#pragma once

#include "PositionLayout.h"
#include "common/RunResult.h"
#include "common/Session.h"

#include <functional>

namespace velto::trades {

struct PositionImportRequest {
    PositionLayout layout;
    QDate date;
    QString path;
    bool deleteOnly = false;
    bool interestFutures = false;  // NSE: the FUTIRC side of the date instead of the rest
    bool batchMode = false;
    QString companyName;  // "QUTAV*" maps the NSE files' client codes
    QString userId;       // for the data lock
};

// The one question an import asks: "Position File Already Imported for this
// Date!", asked in batch runs too. False stops the import, nothing changed.
using PositionReimportQuestion = std::function<bool()>;

// How an import ended: the outcome and the one message of RunResult (empty
// after a declined question or a quiet batch run), the rows stored, the bad
// lines; `linesRead` counts every data line, those of the other
// FUTIRC side included. `failed()` is what older screens kept as IMPFLAG.
struct PositionImportResult : RunResult {
    qint64 linesRead = 0;
};

// Loads one position file into CUPOSITION, replacing the date's set of the
// layout's exchange (and FUTIRC side), in one transaction: a refusal, a bad
// line or an error leaves the date's rows as they were.
class PositionImport {
public:
    explicit PositionImport(const Session& s) : s_(s) {}

    PositionImportResult run(const PositionImportRequest& request, const PositionReimportQuestion& reimport,
                             const std::function<void(qint64)>& progress = {}) const;

private:
    PositionImportResult load(const PositionImportRequest& request, const PositionReimportQuestion& reimport,
                              const std::function<void(qint64)>& progress) const;

    const Session& s_;
};

// The lock an import of one exchange's positions holds until its commit.
QString positionImportLock(const QString& exchange);

}  // namespace velto::trades
