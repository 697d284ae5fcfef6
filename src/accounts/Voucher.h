#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace velto::accounts {

// One line of a voucher as the entry grid holds it: the cell texts as typed,
// tested by VoucherChecks before anything is stored.
struct VoucherLine {
    int row = 0;  // the grid row, named in refusals
    QString code;
    QString narration;
    QString bankAccount;  // ACNO
    QString cheque;
    QString debit;
    QString credit;
    QVariant rowId;  // of a stored line; invalid for a line typed after a load
};

// A voucher as the entry screen collects it.
struct Voucher {
    QString exchange;
    QString dateText;  // "dd-mm-yyyy"
    QString typeDescription;
    QString bankCashCode;  // kept with the chosen bank or cash account, never looked up by its name
    QString branch;
    QString settlement;
    QString billDateText;
    QString series;
    QString instrumentType;
    QString reason;
    bool brokerage = false;             // "Brok"
    bool serviceTax = false;            // "Stax"
    bool chequeMandatory = false;       // "Cheque No. Mandatory"
    bool bankAccountMandatory = false;  // "Bank A/c No. Mandatory"
    QList<VoucherLine> lines;

    // The lines with an account code: the ones saved, totalled and tested.
    QList<VoucherLine> usedLines() const;
};

}  // namespace velto::accounts
