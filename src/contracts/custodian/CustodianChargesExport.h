#pragma once

#include "CustodianNoteReport.h"
#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"

#include <QString>

namespace velto::contracts::custodian {

// The header line of the charges file, as the clients' offices read it.
inline constexpr const char* kChargesHeader =
    "Clientcode,Client name,Trade Date,Contract,Strike Price,Option Type,Buy/Sell,Qty,Trade Price,Turnover ,"
    "Brokerage,Trxn Charges,Sebi Fee,Gst,Total Charges,Contract No,Stamp Duty";

// Writes one client's custodial charges of the day, each numbered line with
// its contract number, to `path` (Windows-1252, CR LF; replacing the file):
// the GST of the brokerage, the transaction charges and the SEBI fee in "Gst",
// a missing part counted as nothing. Returns the lines written; with none, no
// file is written. Throws std::runtime_error when the file cannot be written.
qint64 writeChargesFile(const Session& s, const CustodianDay& day, const QString& path);

// "No custodial charges of A01 on 12-08-2023."
ui::Message noCharges(const CustodianDay& day);

}  // namespace velto::contracts::custodian
