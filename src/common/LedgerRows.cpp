/*
 * Turns the postings handed to the journal into column lists and bound rows for the ledger, the
 * stock ledger and the voucher copies. optionalColumns first looks over the entries to settle
 * which optional groups are named; its result must then go unchanged to both the column builders
 * and the row builders, since a group adds its names in one and its values in the other. Rows
 * carry no names, so a column added to a list needs its value at the same place in the matching
 * row.
 */
#include "LedgerRows.h"

namespace velto::posting {

namespace {

// Written with the lines the door is handed (never staged by a statement).
const QStringList kLineColumns = {
    QStringLiteral("SBILLNO"),  QStringLiteral("TRN_FLAG"),   QStringLiteral("ETAX_CLIENT"), QStringLiteral("POSTED"),
    QStringLiteral("USERID"),   QStringLiteral("BRANCHCODE"), QStringLiteral("CHQNO"),       QStringLiteral("SETTNO"),
    QStringLiteral("SCRIPCD"),  QStringLiteral("TR_DATE"),    QStringLiteral("QTY"),         QStringLiteral("RATE"),
    QStringLiteral("MKT_RATE"), QStringLiteral("BROK"),       QStringLiteral("STAX"),        QStringLiteral("TRNSLNO")};
// The voucher subsystem's columns of the ledger: only a run that carries them
// names them, so the door also posts into a ledger that lacks them.
const QStringList kReasonColumns = {QStringLiteral("REASON"), QStringLiteral("INSTR_TYPE")};
// The audit and GST-state columns: named only by a journal whose lines carry them.
const QStringList kOriginColumns = {QStringLiteral("CHNGDATE"),       QStringLiteral("CHNGTIME"),
                                    QStringLiteral("MACHINEIP"),      QStringLiteral("BRCODE"),
                                    QStringLiteral("CLIENT_STATECD"), QStringLiteral("DEALING_STATECD"),
                                    QStringLiteral("DEALING_BRCODE")};
// The charges of delivery and trade lines, named only by a journal whose
// lines carry them: the sales tax and premium columns are the delivery
// subsystem's, which a ledger of an older installation may lack.
const QStringList kChargeColumns = {QStringLiteral("SALESTAX"), QStringLiteral("PREMDISC"), QStringLiteral("WNSETAX"),
                                    QStringLiteral("STAMP"), QStringLiteral("OTHERCODE")};
// voucherRow gives its values in this order: VOUDATE takes the entry's own date, ENTRYDATE the
// moment of entry handed in.
const QStringList kVoucherColumns = {
    QStringLiteral("CONTROLNO"), QStringLiteral("VOUTYPE"),    QStringLiteral("VOUDATE"), QStringLiteral("VOUNO"),
    QStringLiteral("EXCHANGE"),  QStringLiteral("CLIENTCODE"), QStringLiteral("NARR"),    QStringLiteral("DEBIT"),
    QStringLiteral("CREDIT"),    QStringLiteral("ENTRYDATE"),  QStringLiteral("USERID")};
// The voucher copies' marks, named only by a journal whose copies carry them.
const QStringList kVoucherMarkColumns = {QStringLiteral("FLAG"), QStringLiteral("SETTNO")};

// A control number of 0 stands for none and is written as NULL; 1042 is written as it is.
QVariant number(double controlNo) { return controlNo == 0 ? QVariant() : QVariant(controlNo); }
// An invalid day falls back, so a line without a value date takes its entry's date.
QDate orDate(const QDate& day, const QDate& otherwise) { return day.isValid() ? day : otherwise; }
// An empty optional gives `otherwise`, a null value unless the caller names another; a 0 that was
// given stays 0.
QVariant given(const std::optional<double>& value, const QVariant& otherwise = {}) {
    return value ? QVariant(*value) : otherwise;
}

// One filled field is enough, as the group is named or left out as a whole.
bool hasCharges(const LedgerLine& l) {
    return l.salesTax || l.premium || l.turnoverTax || l.stamp || !l.otherCode.isEmpty();
}

bool hasOrigin(const LedgerLine& l) {
    return l.changeDate.isValid() || !l.changeTime.isEmpty() || !l.machineIp.isEmpty() || !l.clientBranch.isEmpty() ||
           !l.clientState.isEmpty() || !l.dealingState.isEmpty() || !l.dealingBranch.isEmpty();
}

}  // namespace

// The answer holds for the whole journal: a single line with a reason makes every line's row carry
// REASON and INSTR_TYPE, so that all rows fit one column list.
OptionalColumns optionalColumns(const QList<LedgerEntry>& entries) {
    OptionalColumns named;
    for (const LedgerEntry& e : entries) {
        // The marks sit on the entry's voucher, so an entry without one cannot ask for them.
        named.marks = named.marks || (e.voucher && (!e.voucher->flag.isEmpty() || !e.voucher->settlement.isEmpty()));
        for (const LedgerLine& l : e.lines) {
            named.reason = named.reason || !l.reason.isEmpty() || !l.instrumentType.isEmpty();
            named.origin = named.origin || hasOrigin(l);
            named.charges = named.charges || hasCharges(l);
        }
    }
    return named;
}

// The 11 and 16 fixed names come first, then reason, origin and charges, the order in which
// ledgerRow adds its values. With only the charges named the list is 27 + 5 = 32 columns long.
QStringList ledgerColumns(const OptionalColumns& named) {
    return kLedgerColumns + kLineColumns + (named.reason ? kReasonColumns : QStringList()) +
           (named.origin ? kOriginColumns : QStringList()) + (named.charges ? kChargeColumns : QStringList());
}

QStringList voucherColumns(const OptionalColumns& named) {
    return kVoucherColumns + (named.marks ? kVoucherMarkColumns : QStringList());
}

db::Params ledgerRow(const LedgerEntry& e, const LedgerLine& l, const OptionalColumns& named) {
    // A line that asks for zeroes gets 0 instead of NULL in the trade amounts it leaves out. RATE
    // and TRNSLNO, which no field of the line feeds, take this value directly.
    const QVariant zero = l.zeroTradeColumns ? QVariant(0) : QVariant();
    db::Params row{e.date,
                   l.account,
                   l.exchange,
                   l.segment,
                   l.narration,
                   l.billNo,
                   orDate(l.valueDate, e.date),
                   l.debit,
                   l.credit,
                   l.tranType,
                   number(l.controlNo),
                   l.secondBillNo,
                   l.tranFlag,
                   l.counterAccount,
                   l.posted,
                   l.userId,
                   l.branchCode,
                   l.chequeNo,
                   l.settlement,
                   l.scripCode,
                   l.tradeDate,
                   given(l.quantity, zero),
                   zero,
                   given(l.marketRate, zero),
                   given(l.brokerage, zero),
                   given(l.serviceTax, zero),
                   zero};
    if (named.reason)
        row.add(l.reason).add(l.instrumentType);
    if (named.origin)
        row.add(l.changeDate)
            .add(l.changeTime)
            .add(l.machineIp)
            .add(l.clientBranch)
            .add(l.clientState)
            .add(l.dealingState)
            .add(l.dealingBranch);
    // Charges not given stay NULL even on a line that asks for zeroes, because `given` gets no
    // fallback here.
    if (named.charges)
        row.add(given(l.salesTax)).add(given(l.premium)).add(given(l.turnoverTax)).add(given(l.stamp)).add(l.otherCode);
    return row;
}

// The 18 values follow kStockColumns. Both days fall back to the entry's date, while received,
// delivered and brokerage stay NULL when not given.
db::Params stockRow(const LedgerEntry& e, const StockLine& l) {
    return {orDate(l.date, e.date),
            l.client,
            l.exchange,
            l.symbol,
            l.expiry,
            l.instrumentType,
            l.trxType,
            l.narration,
            l.billNo,
            orDate(l.valueDate, e.date),
            l.debit,
            l.credit,
            l.closingRate,
            l.multiplier,
            number(l.controlNo),
            given(l.received),
            given(l.delivered),
            given(l.brokerage)};
}

// Account, amounts and control number come from the ledger line, but type, number and user from
// the voucher: USERID here is not the line's own userId.
db::Params voucherRow(const LedgerEntry& e, const VoucherCopy& voucher, const LedgerLine& l, const QDateTime& entered,
                      const OptionalColumns& named) {
    db::Params row{number(l.controlNo), voucher.type, e.date,   voucher.number, l.exchange,    l.account,
                   l.narration,         l.debit,      l.credit, entered,        voucher.userId};
    if (named.marks)
        row.add(voucher.flag).add(voucher.settlement);
    return row;
}

}  // namespace velto::posting
