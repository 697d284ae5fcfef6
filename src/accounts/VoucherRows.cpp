#include "VoucherRows.h"

#include "ChequeBook.h"
#include "VoucherAmounts.h"

#include "common/DateText.h"
#include "common/Lookups.h"

namespace velto::accounts {

VoucherHeader headerOf(const Session& s, const Voucher& v, const VoucherType& type) {
    VoucherHeader h;
    h.type = type;
    h.exchange = v.exchange.trimmed();
    h.date = readDateText(normaliseDateText(v.dateText));
    if (!v.billDateText.trimmed().isEmpty())
        h.billDate = readDateText(normaliseDateText(v.billDateText));
    h.now = s.db().serverNow();
    h.branch = v.branch.trimmed();
    h.settlement = v.settlement.trimmed().isEmpty() ? QStringLiteral("N") : v.settlement.trimmed();
    h.series = v.series.trimmed();
    if (!type.isJournal()) {
        h.bankCash = v.bankCashCode.trimmed();
        h.reason = v.reason.trimmed().left(3);
        h.instrumentType = v.instrumentType.trimmed();
    } else {
        h.brokerageFlag = v.brokerage ? QStringLiteral("B") : v.serviceTax ? QStringLiteral("S") : QString();
    }
    return h;
}

double debitOf(const VoucherLine& line) { return amountOf(paiseOf(line.debit).value_or(0)); }
double creditOf(const VoucherLine& line) { return amountOf(paiseOf(line.credit).value_or(0)); }
int chequeNumberOf(const VoucherLine& line) { return chequeOf(line.cheque).value_or(0); }

void insertVoucherRow(const Session& s, const VoucherHeader& h, const VoucherLine& line) {
    const int cheque = chequeNumberOf(line);
    s.db().execute(
        QStringLiteral("INSERT INTO %1 (VOU_SERIES, REASON, INSTR_TYPE, EXCHANGE, VOUTYPE, VOUDATE, VOUNO, CLIENTCODE, "
                       "NARR, CHQNO, DEBIT, CREDIT, BRANCHCODE, ENTRYDATE, BANKCASHCD, CONTROLNO, USERID, BILLDATE, "
                       "SETTNO, ACNO, BROKFLAG, RELDATE) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(s.table(tables::VOUFILE)),
        {h.series,
         h.reason,
         h.instrumentType,
         h.exchange,
         h.type.code,
         h.date,
         h.number,
         line.code,
         line.narration,
         cheque ? QVariant(cheque) : QVariant(),
         h.type.isReceipt() ? QVariant() : QVariant(debitOf(line)),
         h.type.isPayment() ? QVariant() : QVariant(creditOf(line)),
         h.branch,
         h.now,
         h.bankCash,
         h.controlNo,
         s.vars.loginUserId.toUpper(),
         h.billDate,
         h.settlement,
         line.bankAccount.trimmed(),
         h.brokerageFlag,
         h.releasedAt});
}

AuditRow auditRowOf(const Session& s, const VoucherHeader& h, const VoucherLine& line) {
    const int cheque = chequeNumberOf(line);
    return {h.exchange,
            h.date,
            h.number,
            line.code,
            line.narration,
            debitOf(line),
            creditOf(line),
            h.controlNo,
            QString(),
            h.now.date(),
            s.vars.loginUserId,
            cheque ? QString::number(cheque) : QString(),
            line.bankAccount.trimmed()};
}

void issueCheque(const Session& s, const VoucherHeader& h, const VoucherLine& line) {
    // A cash voucher's cheque is the client's, never the firm's.
    const int cheque = chequeNumberOf(line);
    if (cheque && h.type.code == QLatin1String("BPV"))
        ChequeBook(s, h.bankCash).issue(cheque, h.date, debitOf(line), GetPartyName(s, line.code), line.narration);
}

}  // namespace velto::accounts
