/*
 * Reads an NCDEX obligation and the accounts to post to, tells whether an allocation can be
 * posted, and writes or deletes its rows. A caller fills an Allocation with the help of
 * obligationOf and deliveryAccounts, asks refusalOf, sets the control number and then calls
 * writeAllocation. The record, entry, trades, transactions and bill all carry that number, and
 * removeAllocation finds them by it. The books go through the journal and the other tables
 * straight to the session's database; no transaction is opened here, so the caller's must cover
 * both.
 */
#include "AllocationRows.h"

#include "DeliveryInserts.h"
#include "common/ContractMultiplier.h"
#include "common/ParameterRow.h"
#include "common/Rounding.h"
#include "masters/ContractName.h"
#include "platform/db/Dialect.h"
#include "platform/format/Format.h"

namespace velto::commodity {

namespace {

const QString kNcdex = QStringLiteral("NCDEX");
const QString kFutures = QStringLiteral("FUTCOM");

// The whole number of units, signed by direction: positive when the client
// delivers.
double signedUnits(const Allocation& a) {
    // A tie goes to the even neighbour: 10.5 units become 10 and 11.5 become 12. The closing
    // trades and the delivery transactions use this figure; the record, the entry and the charges
    // are given the quantity as entered.
    const double units = roundDecimal(a.quantity, 0, RoundingRule::HalfEven);
    return a.delivered() ? units : -units;
}

// Built from the obligation, so two allocations of one obligation share it and only the control
// number tells their rows apart. The ledger and stock lines carry the same number without the
// prefix.
QString billNo(const Allocation& a) { return QStringLiteral("DELV:") + a.obligation.delvRecvNo; }

// Fills what the voucher's lines have in common and sets the charges to zero; entryOf then sets
// those that belong to a line. Both dates are the obligation's report date, though the entry
// itself is dated by the posting date. The counter account is the client in his own line too.
LedgerLine line(const Allocation& a, const QString& account, const QString& narration, double debit, double credit) {
    LedgerLine l;
    l.account = account;
    l.exchange = kNcdex;
    l.narration = narration;
    l.billNo = a.obligation.delvRecvNo;
    l.valueDate = a.obligation.reportDate;
    l.tradeDate = a.obligation.reportDate;
    l.debit = debit;
    l.credit = credit;
    l.tranType = QStringLiteral("D");
    l.tranFlag = QStringLiteral("S");
    l.scripCode = QStringLiteral("DELVDL");
    l.counterAccount = a.client;
    l.marketRate = a.obligation.price;
    l.turnoverTax = 0;
    l.stamp = 0;
    l.brokerage = 0;
    l.serviceTax = 0;
    l.salesTax = 0;
    l.premium = 0;
    return l;
}

// The allocation's entry: the client's net against its charges and the
// value of his goods, one balanced voucher.
LedgerEntry entryOf(const Allocation& a) {
    // The voucher balances when the net is value plus premium, less taxes and brokerage for a
    // client who delivers, and plus them for one who takes. With value 1000, premium 20, service
    // tax 2, sales tax 40 and brokerage 10, the deliverer's net is 968: debits 1000 + 20, credits
    // 968 + 2 + 40 + 10. The taker's is 1072, debited against credits of 1000 + 20 + 52.
    const DeliveryCharges& c = a.charges;
    const bool delivered = a.delivered();
    LedgerEntry e;
    // The cast keeps the number whole in the text: QString's default format would turn a double of
    // 1234567 into "1.23457e+06".
    e.key = QStringLiteral("DELV %1").arg(qint64(a.controlNo));
    e.date = a.postingDate;
    // The number is the allocation's own, because its rows in the other tables must carry the same
    // one to be removed with the entry.
    e.numbering = ControlNumbers::Given;
    e.controlNo = a.controlNo;

    // The client is credited with the net when he delivers and debited when he takes. The charge
    // fields set below only break that net down; the amounts reach their accounts through the
    // lines that follow.
    LedgerLine client =
        line(a, a.client, QStringLiteral("DELV:%1- qty:%2").arg(a.obligation.symbol, format::plainForm(a.quantity)),
             delivered ? 0 : c.net, delivered ? c.net : 0);
    client.quantity = a.quantity;
    client.brokerage = c.brokerage;
    client.serviceTax = c.serviceTax;
    client.salesTax = c.salesTax;
    client.premium = c.premium;
    e.lines << client;

    const QString narration = QStringLiteral("DELV: %1 ").arg(a.client);
    // The premium stands on the side opposite the client's net. The test is for zero and not for a
    // positive amount, so a negative premium is posted as well, as a negative figure on the same
    // side.
    if (c.premium != 0) {
        LedgerLine premium =
            line(a, a.accounts.premium, narration, delivered ? c.premium : 0, delivered ? 0 : c.premium);
        premium.premium = c.premium;
        e.lines << premium;
    }
    // Taxes and brokerage are credited in both directions. A zero charge gets no line, which is
    // why refusalOf asks for an account only when its amount is not zero.
    if (c.serviceTax != 0) {
        LedgerLine tax = line(a, a.accounts.serviceTax, narration, 0, c.serviceTax);
        tax.brokerage = c.brokerage;
        tax.serviceTax = c.serviceTax;
        e.lines << tax;
    }
    if (c.salesTax != 0) {
        // Whatever is not LST goes to the central account; refusalOf must have turned away types
        // other than LST and CST before this.
        const QString account =
            a.salesTaxType == QLatin1String("LST") ? a.accounts.localSalesTax : a.accounts.centralSalesTax;
        LedgerLine tax = line(a, account, narration, 0, c.salesTax);
        tax.salesTax = c.salesTax;
        e.lines << tax;
    }
    if (c.brokerage != 0) {
        LedgerLine brokerage = line(a, a.accounts.brokerage, narration, 0, c.brokerage);
        brokerage.brokerage = c.brokerage;
        e.lines << brokerage;
    }

    // The goods: into the client's stock when he delivers them, out of it
    // when he takes them; on the entry's date, the posting date, as its
    // ledger lines, so that each day's books balance as the entry does.
    StockLine goods;
    goods.client = a.client;
    goods.exchange = kNcdex;
    goods.symbol = a.obligation.symbol;
    goods.expiry = a.obligation.expiry;
    goods.instrumentType = kFutures;
    goods.trxType = QStringLiteral("DELV");
    goods.narration = QStringLiteral("DELV:") + a.client;
    goods.billNo = a.obligation.delvRecvNo;
    goods.valueDate = delivered ? a.deliveryDate : a.obligation.reportDate;
    goods.debit = delivered ? c.value : 0;
    goods.credit = delivered ? 0 : c.value;
    goods.closingRate = a.obligation.price;
    goods.multiplier = a.obligation.multiplier;
    goods.received = delivered ? a.quantity : 0;
    goods.delivered = delivered ? 0 : a.quantity;
    goods.brokerage = c.brokerage;
    e.stock << goods;
    return e;
}

// The allocation is a row of the obligation's own table, told apart by record type "2" against
// "1". REPORTDATE holds the delivery date here, not the obligation's report date, and savedOf
// reads it back as such. The quantity goes into DELVQTY or RECVQTY with 0 in the other, and
// savedOf takes the direction from which one is filled.
void writeRecord(const Session& s, const Allocation& a) {
    const DeliveryCharges& c = a.charges;
    const bool delivered = a.delivered();
    insertRows(s, tables::CODELIVERY,
               {QStringLiteral("RECORDTYPE"),     QStringLiteral("REPORTDATE"),     QStringLiteral("CLIENTCODE"),
                QStringLiteral("SETTLETYPE"),     QStringLiteral("SETTNO"),         QStringLiteral("DELVRECVNO"),
                QStringLiteral("SYMBOL"),         QStringLiteral("WAREHOUSEID"),    QStringLiteral("ISIN"),
                QStringLiteral("DELVQTY"),        QStringLiteral("RECVQTY"),        QStringLiteral("REQUEST_QTY"),
                QStringLiteral("REJECTED_QTY"),   QStringLiteral("DELVPRICE"),      QStringLiteral("DELV_VALUE"),
                QStringLiteral("RECV_VALUE"),     QStringLiteral("EXCHANGE"),       QStringLiteral("BALQTY"),
                QStringLiteral("PREMDISC_PRICE"), QStringLiteral("PREMDISC_VALUE"), QStringLiteral("STAXFORMNO"),
                QStringLiteral("SALETAXPER"),     QStringLiteral("SALESTAX"),       QStringLiteral("COMMISSIONPER"),
                QStringLiteral("COMMISSION"),     QStringLiteral("NETBILLAMT"),     QStringLiteral("OUR_REFNO"),
                QStringLiteral("BILLPRINTFLAG"),  QStringLiteral("MULTIPLIER"),     QStringLiteral("CONTROLNO"),
                QStringLiteral("ST_TYPE"),        QStringLiteral("CREATIONDATE"),   QStringLiteral("STAX"),
                QStringLiteral("EXPDATE")},
               {{QStringLiteral("2"),
                 a.deliveryDate,
                 a.client,
                 textOrNull(a.obligation.settlementType),
                 textOrNull(a.obligation.settlementNo),
                 textOrNull(a.obligation.delvRecvNo),
                 a.obligation.symbol,
                 textOrNull(a.obligation.warehouse),
                 textOrNull(a.obligation.isin),
                 delivered ? a.quantity : 0.0,
                 delivered ? 0.0 : a.quantity,
                 0,
                 0,
                 a.obligation.price,
                 delivered ? c.value : 0.0,
                 delivered ? 0.0 : c.value,
                 kNcdex,
                 0,
                 a.premiumPerUnit,
                 c.premium,
                 textOrNull(a.salesTaxForm),
                 a.salesTaxRate,
                 c.salesTax,
                 a.brokerageRate,
                 c.brokerage,
                 c.net,
                 textOrNull(a.ourRefNo),
                 QStringLiteral("N"),
                 a.obligation.multiplier,
                 a.controlNo,
                 textOrNull(a.salesTaxType),
                 a.deliveryDate,
                 c.serviceTax,
                 a.obligation.expiry}});
}

// The closing trades of the client and of the member's own code, opposite
// to each other; a buy ("1") for a positive quantity.
void writeTrades(const Session& s, const Allocation& a) {
    // A client who delivers 10 gets a trade of 10 on side "1" and the clearing member one of -10
    // on side "2"; for a client who takes 10 the two are reversed. The quantities cancel, but each
    // trade has its own brokerage.
    const double units = signedUnits(a);
    const auto side = [](double q) { return q >= 0 ? QStringLiteral("1") : QStringLiteral("2"); };
    // The values stand in the order of deliveryTradeColumns(), with the last one for the IMP_FLAG
    // column added below, so a change to that list must be matched here.
    const auto trade = [&](const QString& account, double q, double brokerage) {
        return db::Params{a.deliveryDate,
                          a.obligation.expiry,
                          kFutures,
                          a.obligation.symbol,
                          1111111,
                          QStringLiteral("CL"),
                          0,
                          QStringLiteral("FF"),
                          a.contractName(),
                          QStringLiteral("DL"),
                          QStringLiteral("01"),
                          side(q),
                          q,
                          a.obligation.price,
                          a.obligation.price,
                          account,
                          QStringLiteral("OPEN"),
                          a.controlNo,
                          brokerage,
                          0,
                          kNcdex,
                          0,
                          a.obligation.multiplier,
                          QStringLiteral("V"),
                          QStringLiteral("C"),
                          QStringLiteral("Y")};
    };
    insertRows(s, tables::COTRNMAST, deliveryTradeColumns() + QStringList{QStringLiteral("IMP_FLAG")},
               {trade(a.client, units, a.charges.brokerage), trade(a.accounts.clearingMember, -units, a.ownBrokerage)});
}

// The delivery transactions of the client and of the clearing member, both
// under the allocation's number.
void writeTransactions(const Session& s, const Allocation& a) {
    const double units = signedUnits(a);
    const double net = a.charges.net;
    const bool delivered = a.delivered();
    // refusalOf demands a clearing member only when closing trades are written. A delivery after
    // the expiry can therefore arrive without one, and the exchange's name then stands in as the
    // account.
    const QString member = a.accounts.clearingMember.isEmpty() ? kNcdex : a.accounts.clearingMember;
    const auto row = [&](const QString& account, double q, double debit, double credit) {
        return db::Params{account,   a.deliveryDate, a.contractName(),     q,     a.obligation.price, debit, credit,
                          billNo(a), a.controlNo,    QStringLiteral("DL"), kNcdex};
    };
    // The signs are the reverse of the closing trades': a client who delivers 10 has -10 here and
    // is credited with the net, while the member has 10 and the same net as a debit.
    insertRows(s, tables::CONSDLTRX, deliveryTransactionColumns(),
               {row(a.client, -units, delivered ? 0 : net, delivered ? net : 0),
                row(member, units, delivered ? net : 0, delivered ? 0 : net)});
}

void writeBill(const Session& s, const Allocation& a) {
    // BDATE is the obligation's report date and BILLDATE the posting date. The amounts are written
    // the same way for both directions, so the bill row alone does not tell a delivery from a
    // receipt.
    insertRows(
        s, tables::CUBILL,
        {QStringLiteral("BDATE"), QStringLiteral("CLIENTID"), QStringLiteral("BILLNO"), QStringLiteral("EXCHANGE"),
         QStringLiteral("BILLTYPE"), QStringLiteral("BILLDATE"), QStringLiteral("BROK"), QStringLiteral("GROSSAMT"),
         QStringLiteral("NETAMT"), QStringLiteral("STAX"), QStringLiteral("CONTROLNO")},
        {{a.obligation.reportDate, a.client, billNo(a), kNcdex, QStringLiteral("DELV"), a.postingDate,
          a.charges.brokerage, a.charges.value, a.charges.net, a.charges.serviceTax, a.controlNo}});
}

}  // namespace

std::optional<Obligation> obligationOf(const Session& s, qint64 rowId) {
    // Record type and exchange are tested beside the row id, so the row id of an allocation finds
    // nothing. The reads below go by position, 0 for the row id up to 13 for the multiplier, and
    // must follow the order of the select list.
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT %2, REPORTDATE, EXPDATE, DELVRECVNO, SYMBOL, WAREHOUSEID, ISIN, SETTLETYPE, SETTNO, "
                       "DELVQTY, RECVQTY, BALQTY, DELVPRICE, MULTIPLIER FROM %1 WHERE %2 = ? AND RECORDTYPE = '1' "
                       "AND EXCHANGE = ?")
            .arg(s.table(tables::CODELIVERY), QLatin1String(db::kRowIdColumn)),
        {rowId, kNcdex});
    if (!row)
        return std::nullopt;
    Obligation o;
    o.rowId = qint64(row->number(0));
    o.reportDate = row->date(1);
    o.expiry = row->date(2);
    o.delvRecvNo = row->text(3);
    o.symbol = row->text(4);
    o.warehouse = row->text(5);
    o.isin = row->text(6);
    o.settlementType = row->text(7);
    o.settlementNo = row->text(8);
    o.deliverQty = row->number(9);
    o.receiveQty = row->number(10);
    o.balance = row->number(11);
    o.price = row->number(12);
    o.multiplier = multiplierOf(row->value(13));
    return o;
}

DeliveryAccounts deliveryAccounts(const Session& s) {
    const auto row = ParameterRow::of(
        s, kNcdex,
        {QStringLiteral("PREMDISCOUNTCODE"), QStringLiteral("STAXCD"), QStringLiteral("SALESTAXCONTROLACCOUNT_LST"),
         QStringLiteral("SALESTAXCONTROLACCOUNT_CST"), QStringLiteral("BROKACCOUNT"), QStringLiteral("COMCMID")});
    // A missing parameter row is no error here: the accounts stay empty, and refusalOf names the
    // first one that the allocation needs.
    if (!row)
        return {};
    const auto code = [&](const char* column) { return row->text(QLatin1String(column)).trimmed(); };
    // Filled by position, so the order must stay that of the members of DeliveryAccounts; two
    // codes swapped here would post to the wrong account without any error. Trimming makes a code
    // of blanks count as missing.
    return {code("PREMDISCOUNTCODE"),           code("STAXCD"),      code("SALESTAXCONTROLACCOUNT_LST"),
            code("SALESTAXCONTROLACCOUNT_CST"), code("BROKACCOUNT"), code("COMCMID")};
}

QString Allocation::contractName() const {
    return masters::contractName(kFutures, obligation.symbol, obligation.expiry);
}

QString refusalOf(const Allocation& a) {
    const DeliveryCharges& c = a.charges;
    // The type matters only when there is a sales tax: it picks the account, and a blank type is
    // accepted when the tax is zero.
    if (c.salesTax != 0 && a.salesTaxType != QLatin1String("LST") && a.salesTaxType != QLatin1String("CST"))
        return QStringLiteral("Select the Sales Tax type (LST or CST)!");
    // False for a blank type too, but the sales tax is then zero, so neither sales-tax account is
    // asked for below.
    const bool local = a.salesTaxType == QLatin1String("LST");
    // Pairs each account with the condition that makes it necessary and the parameter column to
    // name in the message. The first one missing, in this order, is reported. An allocation with
    // no premium, for example, passes with no premium account set.
    const struct {
        bool needed;
        const QString& account;
        const char* column;
    } accounts[] = {
        {c.premium != 0, a.accounts.premium, "PREMDISCOUNTCODE"},
        {c.serviceTax != 0, a.accounts.serviceTax, "STAXCD"},
        {c.salesTax != 0 && local, a.accounts.localSalesTax, "SALESTAXCONTROLACCOUNT_LST"},
        {c.salesTax != 0 && !local, a.accounts.centralSalesTax, "SALESTAXCONTROLACCOUNT_CST"},
        {c.brokerage != 0, a.accounts.brokerage, "BROKACCOUNT"},
        {a.closesTrades(), a.accounts.clearingMember, "COMCMID"},
    };
    for (const auto& account : accounts)
        if (account.needed && account.account.isEmpty())
            return QStringLiteral("Control A/c for %1 is Missing in Parameters!").arg(QLatin1String(account.column));
    return {};
}

// Checks nothing itself: refusalOf must have passed and the control number must be set, since a
// new Allocation has 0 there. The closing trades depend on the expiry, but the transactions and
// the bill are written in either case.
void writeAllocation(const Session& s, LedgerJournal& journal, const Allocation& a) {
    writeRecord(s, a);
    journal.add(entryOf(a));
    if (a.closesTrades())
        writeTrades(s, a);
    writeTransactions(s, a);
    writeBill(s, a);
}

// Leaves the obligation's balance as it is; giving the units back is the caller's part, through
// moveBalance.
void removeAllocation(const Session& s, LedgerJournal& journal, double controlNo) {
    auto& c = s.db();
    const db::Params n{controlNo};
    journal.remove({QStringLiteral("CONTROLNO = ?"), n, QStringLiteral("CONTROLNO = ?"), n});
    // The record type keeps the delete to allocation rows, as obligations live in the same table.
    c.execute(
        QStringLiteral("DELETE FROM %1 WHERE RECORDTYPE = '2' AND CONTROLNO = ?").arg(s.table(tables::CODELIVERY)), n);
    // An allocation made after the expiry has no closing trades, and this then deletes no rows.
    // The book type and status narrow the delete beyond the number alone.
    c.execute(QStringLiteral("DELETE FROM %1 WHERE TRN_SLNO = ? AND BOOKTYPE = 'DL' AND TRADESTATUS = 'CL'")
                  .arg(s.table(tables::COTRNMAST)),
              n);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE CONTROLNO = ?").arg(s.table(tables::CONSDLTRX)), n);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE BILLTYPE = 'DELV' AND CONTROLNO = ?").arg(s.table(tables::CUBILL)),
              n);
}

}  // namespace velto::commodity
