#include "VoucherStore.h"

#include "VoucherAmounts.h"
#include "VoucherType.h"

#include "common/DateText.h"
#include "common/LedgerPosting.h"
#include "common/Lookups.h"

namespace velto::accounts {

namespace {

const QString kUnposted = QStringLiteral("UnPosted");

// The stored form of the header, shared by every line.
struct Header {
    VoucherType type;
    QDate date;
    QVariant billDate;
    QDateTime now;
    double controlNo = 0;
};

void insertLine(const Session& s, const Voucher& v, const Header& h, const VoucherLine& line) {
    const bool journal = h.type.isJournal();
    const int cheque = *chequeOf(line.cheque);
    const double debit = amountOf(*paiseOf(line.debit));
    const double credit = amountOf(*paiseOf(line.credit));
    QString brokFlag;
    if (journal)
        brokFlag = v.brokerage ? QStringLiteral("B") : v.serviceTax ? QStringLiteral("S") : QString();
    s.db().execute(
        QStringLiteral("INSERT INTO %1 (VOU_SERIES, REASON, INSTR_TYPE, EXCHANGE, VOUTYPE, VOUDATE, VOUNO, CLIENTCODE, "
                       "NARR, CHQNO, DEBIT, CREDIT, BRANCHCODE, ENTRYDATE, BANKCASHCD, CONTROLNO, USERID, BILLDATE, "
                       "SETTNO, ACNO, BROKFLAG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(s.table(tables::VOUFILE)),
        {v.series.trimmed(),
         journal ? QVariant() : QVariant(v.reason.trimmed().left(3)),
         journal ? QVariant() : QVariant(v.instrumentType.trimmed()),
         v.exchange,
         h.type.code,
         h.date,
         kUnposted,
         line.code,
         line.narration,
         cheque ? QVariant(cheque) : QVariant(),
         h.type.isReceipt() ? QVariant() : QVariant(debit),
         h.type.isPayment() ? QVariant() : QVariant(credit),
         v.branch.trimmed(),
         h.now,
         journal ? QVariant() : QVariant(v.bankCashCode.trimmed()),
         h.controlNo,
         s.vars.loginUserId.toUpper(),
         h.billDate,
         v.settlement.trimmed().isEmpty() ? QStringLiteral("N") : v.settlement.trimmed(),
         line.bankAccount.trimmed(),
         brokFlag});

    s.db().execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, WDATE, BILLNO, PARTY_CD, NARR, DEBIT, CREDIT, CONTROLNO, "
                                  "SETTNO, VALUE_DATE, USERID, STATUS, CHNGDATE, CHNGTIME, MACHINEIP, ACNO, CHQNO) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, 'ADD', ?, ?, ?, ?, ?)")
                       .arg(s.table(tables::VOUFILE_LOG)),
                   {v.exchange, h.date, kUnposted, line.code, line.narration, debit, credit, h.controlNo, h.now.date(),
                    s.vars.loginUserId, h.now.date(), h.now.toString(QStringLiteral("HH:mm:ss")), s.vars.machineIp,
                    line.bankAccount.trimmed(), cheque ? QString::number(cheque) : QString()});

    // A cheque the register does not hold changes nothing; a cash voucher's
    // cheque is the client's, never the firm's.
    if (cheque && h.type.code == QLatin1String("BPV"))
        s.db().execute(QStringLiteral("UPDATE %1 SET ISSDATE = ?, CHQAMOUNT = ?, NAME = ?, CHQDETAIL = ? "
                                      "WHERE BANKCODE = ? AND CHQNO = ?")
                           .arg(s.table(tables::CHEQUEFILE)),
                       {h.date, debit, GetPartyName(s, line.code), line.narration, v.bankCashCode.trimmed(), cheque});
}

}  // namespace

SaveOutcome saveNewVoucher(Session& s, Voucher voucher) {
    if (auto refusal = checkVoucher(s, voucher))
        return SaveOutcome{refusal, 0};

    Header h{*VoucherType::byDescription(voucher.typeDescription), readDateText(normaliseDateText(voucher.dateText)),
             QVariant(), s.db().serverNow(), 0};
    if (!voucher.billDateText.trimmed().isEmpty())
        h.billDate = readDateText(normaliseDateText(voucher.billDateText));

    db::Transaction work(s.db());
    LedgerJournal journal(s, work);
    h.controlNo = journal.drawControlNumber();
    for (const VoucherLine& line : voucher.usedLines())
        insertLine(s, voucher, h, line);
    work.commit();
    return SaveOutcome{std::nullopt, h.controlNo};
}

}  // namespace velto::accounts
