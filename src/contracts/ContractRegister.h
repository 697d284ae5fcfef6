#pragma once

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"
#include "schema/Tables.h"

#include <QDate>
#include <QString>

namespace velto::contracts {

// The register a numbering writes and the trade table it numbers from:
// the custodial clients have a register and a trade book of their own, with
// a serial run of their own.
struct NoteTables {
    schema::Table trades;
    schema::Table notes;
};
NoteTables noteTables(bool custodial);

// The label of an exchange's contract numbers: "MSEI" for "MCX" (the
// exchange was renamed; its register rows keep "MCX"), else the code.
QString numberLabel(const QString& exchange);

// The day from which an exchange's serials count: the contract
// initialization date of its parameter row, else the first day of its
// financial year; null when neither is set (or the exchange has no row).
QDate serialStartDate(const Session& s, const QString& exchange);

// The last day the register holds notes of the exchange for; null when none.
QDate lastNumberedDay(const Session& s, const QString& exchange, bool custodial);

// "Contract Initialization Date of NSE is not set in Parameters!": a
// numbering without a day to count from would start every day at 1.
ui::Message noSerialStartDate(const QString& exchange);

}  // namespace velto::contracts
