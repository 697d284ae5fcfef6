#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The voucher sheets the accounts desk imports: bank vouchers, one line a
// row, and journal vouchers, a debit and a credit line a row; columns taken
// by position, the heading row skipped.
namespace velto::accounts {

enum class SheetLayout { Bank, Journal };

// One line to stage, its values as the staging table keeps them.
struct SheetVoucherLine {
    QString type;  // "BRV", "BPV" or "JV"
    QDate date;
    QString client;
    QString narration;
    qint64 debitPaise = 0;
    qint64 creditPaise = 0;
    QString cheque;
    QString exchange;  // the cell as written: "NSE" or "NSE-SX"
    QString bankCode;
    int lineNo = 0;  // the data row, from 0 under the heading row
    QString branch;
    QString accountNo;
    QString purpose;
    QString reason;
};

struct SheetReading {
    QList<SheetVoucherLine> lines;
    int records = 0;  // data rows read, skipped ones counted
    // Nothing is staged when either is set: every bad row of the sheet
    // ("Error"), or its bad bank voucher types ("Validate").
    std::optional<ui::Message> refusal;
};

// Reads the first sheet of the workbook at `path` (xls or xlsx). The branch
// is read from the column after the layout's last only with `includeBranch`.
SheetReading readVoucherSheet(const QString& path, SheetLayout layout, bool includeBranch);

}  // namespace velto::accounts
