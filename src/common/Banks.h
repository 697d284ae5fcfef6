#pragma once

#include "Session.h"

#include <optional>

namespace velto {

// A bank branch of BANKMASTER, known by its MICR code.
struct BankRow {
    QString bankCode, bankName, micr, add1, add2, add3, city, pinCode, ifsc;
};

// The column the bank lookup searches.
enum class BankSearchBy { Name, Micr, Ifsc };

// Every bank, in the order the database returns them.
QList<BankRow> allBanks(const Session& s);
// The banks whose column begins with `prefix`, letter case counting; an
// empty prefix lists those that have a value there.
QList<BankRow> searchBanks(const Session& s, BankSearchBy by, const QString& prefix);
// The bank of a MICR code, if there is one.
std::optional<BankRow> bankOfMicr(const Session& s, const QString& micr);

}  // namespace velto
