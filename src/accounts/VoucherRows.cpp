/*
 * Turns an entered voucher into a header of trimmed, defaulted values, then writes its lines to
 * VOUFILE, describes them for the audit log and books its cheques. The header carries what a
 * voucher's lines share, so stored rows and audit rows agree on date, number and control number.
 * headerOf leaves the number, control number, release time and narrationTwice alone; a caller that
 * needs them sets them before the rows are built. The single-voucher overloads wrap their input in
 * a list of one and share the batch code.
 */
#include "VoucherRows.h"

#include "ChequeBook.h"
#include "VoucherAmounts.h"

#include "common/DateText.h"
#include "platform/loader/RowWrites.h"

#include <map>

namespace velto::accounts {

VoucherHeader headerOf(const Session& s, const Voucher& v, const VoucherType& type) {
    VoucherHeader h;
    h.type = type;
    h.exchange = v.exchange.trimmed();
    h.date = readDateText(normaliseDateText(v.dateText));
    // A blank bill date stays unset instead of being replaced by the voucher date.
    if (!v.billDateText.trimmed().isEmpty())
        h.billDate = readDateText(normaliseDateText(v.billDateText));
    // Read once per voucher, so its lines share one ENTRYDATE, and the audit day comes from the
    // same reading.
    h.now = s.db().serverNow();
    h.branch = v.branch.trimmed();
    h.settlement = v.settlement.trimmed().isEmpty() ? QStringLiteral("N") : v.settlement.trimmed();
    h.series = v.series.trimmed();
    if (!type.isJournal()) {
        h.bankCash = v.bankCashCode.trimmed();
        h.reason = v.reason.trimmed().left(3);
        h.instrumentType = v.instrumentType.trimmed();
    } else {
        // Brokerage wins when both flags are set: the result is "B", and "S" needs service tax
        // alone.
        h.brokerageFlag = v.brokerage ? QStringLiteral("B") : v.serviceTax ? QStringLiteral("S") : QString();
    }
    return h;
}

// Text that yields no amount counts as 0 here without an error, so bad input has to be refused
// before this point.
double debitOf(const VoucherLine& line) { return amountOf(paiseOf(line.debit).value_or(0)); }
double creditOf(const VoucherLine& line) { return amountOf(paiseOf(line.credit).value_or(0)); }
int chequeNumberOf(const VoucherLine& line) { return chequeOf(line.cheque).value_or(0); }

void insertVoucherRows(const Session& s, const VoucherHeader& h, const QList<VoucherLine>& lines) {
    insertVoucherRows(s, QList<NewVoucher>{{h, lines}});
}

void insertVoucherRows(const Session& s, const QList<NewVoucher>& vouchers) {
    db::Params params;
    const QString user = s.vars.loginUserId.toUpper();
    for (const auto& [h, lines] : vouchers)
        for (const VoucherLine& line : lines) {
            const int cheque = chequeNumberOf(line);
            // The values are positional: these 23 must stay in the order of the column list passed
            // to writeRows. A receipt stores NULL as its debit and a payment NULL as its credit,
            // while a journal line stores both sides. Cheque number 0 means none and is stored as
            // NULL.
            params.add(h.series)
                .add(h.reason)
                .add(h.instrumentType)
                .add(h.exchange)
                .add(h.type.code)
                .add(h.date)
                .add(h.number)
                .add(line.code)
                .add(line.narration)
                .add(h.narrationTwice ? line.narration : QString())
                .add(cheque ? QVariant(cheque) : QVariant())
                .add(h.type.isReceipt() ? QVariant() : QVariant(debitOf(line)))
                .add(h.type.isPayment() ? QVariant() : QVariant(creditOf(line)))
                .add(h.branch)
                .add(h.now)
                .add(h.bankCash)
                .add(h.controlNo)
                .add(user)
                .add(h.billDate)
                .add(h.settlement)
                .add(line.bankAccount.trimmed())
                .add(h.brokerageFlag)
                .add(h.releasedAt);
        }
    if (params.items().empty())
        return;
    // The lines keep their order as rows.
    loader::writeRows(
        s.db(), {s.owner(tables::VOUFILE), tables::VOUFILE.text()},
        {"VOU_SERIES", "REASON", "INSTR_TYPE", "EXCHANGE", "VOUTYPE", "VOUDATE",    "VOUNO",     "CLIENTCODE",
         "NARR",       "NARR1",  "CHQNO",      "DEBIT",    "CREDIT",  "BRANCHCODE", "ENTRYDATE", "BANKCASHCD",
         "CONTROLNO",  "USERID", "BILLDATE",   "SETTNO",   "ACNO",    "BROKFLAG",   "RELDATE"},
        params);
}

// Unlike the stored row, both sides are filled whatever the type, so a payment shows its credit as
// an amount, not NULL.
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
    issueCheques(s, QList<NewVoucher>{{h, lines}}, parties);
}

void issueCheques(const Session& s, const QList<NewVoucher>& vouchers, const QHash<QString, VoucherParty>& parties) {
    // Grouped by bank account and voucher date, so two payments from one bank on one day with 2
    // and 3 cheque lines make one issue call of 5 cheques.
    std::map<std::pair<QString, QDate>, QList<ChequeBook::Issued>> byBook;
    for (const auto& [h, lines] : vouchers) {
        // A cash voucher's cheque is the client's, never the firm's.
        if (h.type.code != QLatin1String("BPV"))
            continue;
        // Lines without a cheque number add nothing, and a voucher with none creates no group.
        for (const VoucherLine& line : lines)
            if (const int cheque = chequeNumberOf(line))
                byBook[{h.bankCash, h.date}].append(
                    {cheque, debitOf(line), parties.value(line.code).name, line.narration});
    }
    for (const auto& [book, issued] : byBook)
        ChequeBook(s, book.first).issue(book.second, issued);
}

}  // namespace velto::accounts
