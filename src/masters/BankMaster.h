#pragma once

#include "common/Banks.h"
#include "common/RunResult.h"

#include <functional>

namespace velto::masters {

// Saves the bank under its MICR: the MICR's row takes every column from
// `bank` (empty texts as NULL), or a new row is added. BANKCODE is not written.
void saveBank(const Session& s, const BankRow& bank);

struct BankImportRequest {
    QString path;
    bool batch = false;
    // Called with the number of lines read so far.
    std::function<void(qint64)> progress;
};

// Imports a bank branch file (see BankFileReader) in one transaction: each
// line's MICR takes the line's values, keeping its BANKCODE and IFSC code
// (of several lines of one MICR the last wins). A file with bad lines, or
// with none at all, changes nothing.
RunResult importBankFile(const Session& s, const BankImportRequest& request);

}  // namespace velto::masters
