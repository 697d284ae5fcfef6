#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>

namespace velto::accounts {

// One voucher of the printing list: its lines summed.
struct PrintListVoucher {
    QString type;
    QString number;
    double debit = 0;
    double credit = 0;
    QString controlNo;
};

// One line of the voucher shown in the details.
struct PrintVoucherLine {
    QString bankCash;
    QString details;  // the narration's first 35 characters
    QString cheque;
    double debit = 0;
    double credit = 0;
    QString client;
};

// The vouchers of a period and exchange whose type begins with `typeCode`,
// as the database returns them.
QList<PrintListVoucher> printList(const Session& s, const QString& typeCode, const QDate& from, const QDate& to,
                                  const QString& exchange);

// The lines of the voucher of that number and control number in the period.
QList<PrintVoucherLine> printVoucherLines(const Session& s, const QDate& from, const QDate& to, const QString& exchange,
                                          const QString& number, const QString& controlNo);

// Which vouchers a print, a view or the NEFT letter takes.
struct VoucherPrintRequest {
    QDate from, to;
    QString exchange;
    bool multiple = false;
    QStringList picked = {};  // multiple selection: the numbers picked, in order (empty ones ignored)
    QString number = {};      // single selection: the voucher picked, none for every voucher
    QString controlNo = {};   // and its control number
    bool indian = false;      // "RUDI": the layout VouReport_I
};

// The rows of the voucher layouts: EXCHANGE, VOUTYPE, VOUDATE, VOUNO, NARR
// (200 characters), CHQNO, DEBIT, CREDIT, NAME ("<name>(<code>)"), BANKNAME
// ("Journal" for a journal), COMPANY, CONTROLNO. A single pick is taken by
// its number and control number, so that "UnPosted" or a number two
// vouchers share prints the voucher picked and no other.
report::RowSource voucherReportRows(const Session& s, const VoucherPrintRequest& r);
// VouReport, or VouReport_I for "RUDI", on those rows, with the dot-matrix
// printer and paper chosen.
std::shared_ptr<report::Report> voucherReport(const Session& s, const VoucherPrintRequest& r);
// The pages of a print: VouReport_I 40 lines; VouReport 30 in multiple
// selection or for "COR*"/"QIM*" firms, else 60; 12 characters an inch.
report::TextExport voucherPrintText(const Session& s, const VoucherPrintRequest& r);

// The site's command that prints the voucher pages: for VouReport at a
// "COR*" or "QIM*" firm its voucher print command ("printvou.bat" unless the
// site says otherwise), else the print command ("print.bat").
QString voucherPrintCommand(const Session& s, const VoucherPrintRequest& r);
// "Print.bat File is Missing in Program Folder!" with the command's name.
QString missingPrintCommandText(const QString& command);

// The NEFT letter's rows for the picked bank payment of the from date, its
// exchange and control number: CODE, NAME, acnumber (the line's account
// number, else the client's first), AMT, ACNAME, IFSC, BRANCH, BANKNAME,
// PAR_ADD1, PAR_ADD2, PAR_ADD3, KEYPERSON, ACNO (the firm's account with the
// bank), DEP (the from date as "dd-mm-yyyy").
report::RowSource neftLetterRows(const Session& s, const VoucherPrintRequest& r);
std::shared_ptr<report::Report> neftLetter(const Session& s, const VoucherPrintRequest& r);

}  // namespace velto::accounts
