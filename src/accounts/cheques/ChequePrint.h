#pragma once

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <optional>

namespace velto::accounts {

// Which bank payments of a day the cheque print lists.
struct ChequeListRequest {
    QString exchange;
    QDate date;
    QString bankCode, client;      // empty: any
    QString chequeFrom, chequeTo;  // both given: the range
};

// One listed bank payment line, as the grid shows it.
struct ChequeRow {
    QVariant rowId;  // of the voucher line, which a print marks
    QString client, name, amount, cheque;
    QString accountNo, bankName, ifsc, bankAddress, email;
};

// The day's bank payment lines with a client master row, every value
// bound; the COR and YKUT firms list them by client, with no bank address
// and the company's office e-mail, the others by cheque.
QList<ChequeRow> chequesOfDay(const Session& s, const ChequeListRequest& r);

// The payee: the name, with "(account/bank)" or "(account)" where the
// account number is asked for and known.
QString payeeText(const ChequeRow& row, bool withAccount, bool withBankName);

enum class ChequeDocument { Cheque, Neft };

// One print of the ticked rows.
struct ChequePrintJob {
    ChequeDocument document = ChequeDocument::Cheque;
    bool windowsPrint = false;
    QString chequeType = QStringLiteral("HDFC");  // names the site's cheque layout
    QString bankCode;                             // the section of CHEQUE.SET
    QDate date;
    bool withAccount = false, withBankName = false;
    QString remitterAccount, cashDeposited;  // printed on NEFT forms
    QList<ChequeRow> ticked;
};

// The site's layout of the job in the application folder: "<type>.json",
// else "cheque.json", for cheques; "NEFT.json" for NEFT forms. There is no
// built-in one: nothing when the site has none.
std::optional<QString> chequeLayoutPath(const QString& appFolder, const ChequePrintJob& job);

// What the layout reads: CODE, DT, NAME, WORD, AMT, CHQNO, BRANCH for
// cheques (by cheque number); CODE, DT, NAME, WORD, AMT, IFSC, ACNUMBER,
// ACNAME, BRANCH, ACNO, DEP for NEFT forms. The branch of every client in
// one query.
report::RowSource chequeReportRows(const Session& s, const ChequePrintJob& job);

// The line printer's text of the job through CHEQUE.SET.
QString chequeSetText(const QString& chequeSetPath, const ChequePrintJob& job);

// Marks exactly the printed voucher lines, in one transaction.
void markChequesPrinted(Session& s, const QList<ChequeRow>& printed);

}  // namespace velto::accounts
