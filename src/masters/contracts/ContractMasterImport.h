#pragma once

#include "ContractReaders.h"
#include "common/RunResult.h"
#include "common/Session.h"

#include <functional>
#include <optional>

namespace velto::masters {

struct ContractImportRequest {
    QString exchange;           // the exchange code, compared exactly
    bool newBseLayout = false;  // BSE: "X_CN01_BSE_DDMMYYYY_1.CSV" in place of the older layout
    QDate businessDate;         // contracts expiring on or before it are not added
    QString file;
    bool batchMode = false;
};

// Fills the contract table from an exchange's contract master file: every
// contract the exchange does not hold yet and that expires after the business
// date is added once, with its lot and multiplier from the file or by its
// currency pair; the older BSE layout and MCX's commodity lines refresh the
// lot and multiplier of contracts held. Then the end steps of the exchange:
// after NSE the yen cross pair everywhere gets its lot and multiplier; after
// BSE the yen pair of BSE does, and the contracts only BSE has are copied to
// NSE, where the trade files of both settle.
//
// All of it is one transaction: a file with bad lines, or any failure, leaves
// the contract table as it was, and the result lists the bad lines.
class ContractMasterImport {
public:
    // Told the number of contracts added so far: 0 at the start, then after each.
    using Progress = std::function<void(qint64 added)>;

    explicit ContractMasterImport(Session& session) : session_(session) {}

    // The layout an exchange's file is read in; none for the exchanges without
    // a contract master import (USE; NCDEX, whose reader no exchange reaches).
    static std::optional<ContractLayout> layoutFor(const QString& exchange, bool newBseLayout);
    // The file proposed for the exchange and day: for MCX "ContractMaster.csv",
    // for NCDEX "NCDEX_CN01_DDMMYYYY.CSV", both in the exchange's import
    // folder; empty for the others.
    static QString defaultFile(const Session& s, const QString& exchange, const QDate& businessDate);

    // Reads the file in the layout of the request's exchange.
    RunResult run(const ContractImportRequest& request, const Progress& progress = {});
    // Reads the file in `layout`.
    RunResult run(ContractLayout layout, const ContractImportRequest& request, const Progress& progress = {});

private:
    Session& session_;
};

}  // namespace velto::masters
