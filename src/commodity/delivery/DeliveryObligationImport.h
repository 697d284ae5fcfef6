#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <functional>

namespace velto::commodity {

// The obligation file of one report date, or (remove) the obligations of
// that date taken back.
struct DeliveryImportRequest {
    QString exchange;  // "NCDEX" or "MCX"; another exchange has no obligation file
    QDate reportDate;
    QDate expiryDate;  // of the delivered contracts: NCDEX's file does not carry it
    QString path;
    bool batch = false;
    std::function<void(qint64)> progress = {};  // obligations stored so far
};

// The field a refusal is about, for the screen's focus.
enum class DeliveryImportField { None, ReportDate, ExpiryDate, FileName };

struct DeliveryImportResult : RunResult {
    DeliveryImportField field = DeliveryImportField::None;
};

// The import of a delivery obligation file into the delivery records, each
// line an obligation whose whole quantity is still to be allocated: all of
// it in one transaction, or nothing. A file with a bad line, a symbol the
// contract master lacks or a file already imported stores nothing.
class DeliveryObligationImport {
public:
    static DeliveryImportResult run(const Session& s, const DeliveryImportRequest& request);
    // Takes back the obligations of the report date (and, for NCDEX, of the
    // expiry date), refused while the date's payout is posted or while any
    // of them is allocated to a client.
    static DeliveryImportResult remove(const Session& s, const DeliveryImportRequest& request);
};

}  // namespace velto::commodity
