#include "VoucherRows.h"

#include "ChequeBook.h"
#include "VoucherAmounts.h"

#include "common/DateText.h"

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

void insertVoucherRows(const Session& s, const VoucherHeader& h, const QList<VoucherLine>& lines) {
    if (lines.isEmpty())
        return;
    constexpr int kColumns = 22;
    const QString row = QLatin1Char('(') + db::placeholders(kColumns) + QLatin1Char(')');
    db::Params params;
    for (const VoucherLine& line : lines) {
        const int cheque = chequeNumberOf(line);
        params.add(h.series)
            .add(h.reason)
            .add(h.instrumentType)
            .add(h.exchange)
            .add(h.type.code)
            .add(h.date)
            .add(h.number)
            .add(line.code)
            .add(line.narration)
            .add(cheque ? QVariant(cheque) : QVariant())
            .add(h.type.isReceipt() ? QVariant() : QVariant(debitOf(line)))
            .add(h.type.isPayment() ? QVariant() : QVariant(creditOf(line)))
            .add(h.branch)
            .add(h.now)
            .add(h.bankCash)
            .add(h.controlNo)
            .add(s.vars.loginUserId.toUpper())
            .add(h.billDate)
            .add(h.settlement)
            .add(line.bankAccount.trimmed())
            .add(h.brokerageFlag)
            .add(h.releasedAt);
    }
    // One statement for the voucher; its lines keep their order as rows.
    s.db().execute(
        QStringLiteral("INSERT INTO %1 (VOU_SERIES, REASON, INSTR_TYPE, EXCHANGE, VOUTYPE, VOUDATE, VOUNO, CLIENTCODE, "
                       "NARR, CHQNO, DEBIT, CREDIT, BRANCHCODE, ENTRYDATE, BANKCASHCD, CONTROLNO, USERID, BILLDATE, "
                       "SETTNO, ACNO, BROKFLAG, RELDATE) VALUES %2")
            .arg(s.table(tables::VOUFILE), QStringList(lines.size(), row).join(QStringLiteral(", "))),
        params);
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

void issueCheques(const Session& s, const VoucherHeader& h, const QList<VoucherLine>& lines,
                  const QHash<QString, VoucherParty>& parties) {
    // A cash voucher's cheque is the client's, never the firm's.
    if (h.type.code != QLatin1String("BPV"))
        return;
    QList<ChequeBook::Issued> issued;
    for (const VoucherLine& line : lines)
        if (const int cheque = chequeNumberOf(line))
            issued.append({cheque, debitOf(line), parties.value(line.code).name, line.narration});
    ChequeBook(s, h.bankCash).issue(h.date, issued);
}

}  // namespace velto::accounts
