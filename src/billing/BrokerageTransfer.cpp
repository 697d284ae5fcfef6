#include "BrokerageTransfer.h"

#include "common/LedgerPosting.h"
#include "common/Rounding.h"

#include <QMap>
#include <stdexcept>

namespace velto::billing {

namespace {

const QString kStockNarration = QStringLiteral("Trf. To Brokerage A/c");
const QString kBillNo = QStringLiteral("Brok.Trf");
const QString kTransferType = QStringLiteral("FUTBRK");  // the stock lines' TRXTYPE, the ledger's SCRIPCD
// What the commodity deliveries mark their lines with ("Delv" or "DELV" in the stock ledger).
const QString kDeliveryScripCode = QStringLiteral("DELVDL");
const QString kDeliveryTrxType = QStringLiteral("DELV");

// The sums of a source by entry date and sign; positive and negative
// brokerage are never netted. Groups without an entry date are left out.
struct Sum {
    QDate date;
    double amount;
};

QList<Sum> sums(db::Connection& c, const QString& table, const QString& condition, const db::Params& params) {
    QList<Sum> out;
    auto q = c.query(QStringLiteral("SELECT WDATE, SUM(BROK) FROM %1 WHERE %2 GROUP BY WDATE, "
                                    "CASE WHEN BROK > 0 THEN 1 ELSE -1 END")
                         .arg(table, condition),
                     params);
    while (q.next()) {
        const double amount = decimalValue(q.number(1));
        if (!q.isNull(0) && amount != 0)
            out.append({q.date(0), amount});
    }
    return out;
}

}  // namespace

BrokerageTransfer::BrokerageTransfer(const Session& s, db::Transaction& transaction)
    : s_(s), transaction_(transaction) {
    if (!transaction.isOpen() || !s.db().inTransaction())
        throw std::logic_error("the brokerage transfer is posted inside the caller's transaction");
}

int BrokerageTransfer::PostBrokTransfer(const QDate& valueDate, const QString& exchange, const QString& brokAccount,
                                        const QString& comBrokAccount, bool deleteOnly) {
    auto& c = s_.db();
    const QString ledger = s_.table(tables::PARTYTRN);
    const QString stock = s_.table(tables::CUSTOCKTRN);
    LedgerJournal journal(s_, transaction_);
    // Only the transfer's own lines, unnumbered under its bill number: a
    // user's voucher on the brokerage account narrated alike stays.
    journal.remove({QStringLiteral("VALUE_DATE = ? AND EXCHANGE = ? AND PARTY_CD IN (?, ?) AND "
                                   "UPPER(NARR) LIKE 'BROKERAGE FOR THE DAY%' AND BILLNO = ? AND CONTROLNO IS NULL"),
                    {valueDate, exchange, brokAccount, comBrokAccount, kBillNo},
                    QStringLiteral("VALUE_DATE = ? AND EXCHANGE = ? AND CLIENTCODE IN (?, ?) AND NARR = ? AND "
                                   "TRXTYPE = ? AND CONTROLNO IS NULL AND BILLNO IS NULL"),
                    {valueDate, exchange, brokAccount, comBrokAccount, kStockNarration, kTransferType}},
                   EntryKind::BrokerageTransfer);
    if (deleteOnly)
        return 0;

    // The clients' own bill lines: not the charge lines posted on a client's
    // behalf (ETAX_CLIENT), nor GST and contra lines. Nor the commodity
    // deliveries' lines: they post their brokerage to the brokerage account
    // themselves, and MCX names both the commodity and the currency exchange.
    const QList<Sum> ledgerSums =
        sums(c, ledger,
             QStringLiteral("VALUE_DATE = ? AND EXCHANGE = ? AND ETAX_CLIENT IS NULL AND "
                            "(TRN_TYPE IS NULL OR TRN_TYPE NOT IN ('G', 'C')) AND BROK <> 0 AND "
                            "(SCRIPCD IS NULL OR SCRIPCD <> ?)"),
             {valueDate, exchange, kDeliveryScripCode});
    const QList<Sum> stockSums = sums(c, stock,
                                      QStringLiteral("VALUE_DATE = ? AND EXCHANGE = ? AND BROK <> 0 AND "
                                                     "(TRXTYPE IS NULL OR UPPER(TRXTYPE) <> ?)"),
                                      {valueDate, exchange, kDeliveryTrxType});

    const auto account = [&](double amount) {
        const QString& code = amount > 0 ? brokAccount : comBrokAccount;
        if (code.isEmpty())
            throw std::runtime_error(QStringLiteral("The %1 brokerage account of %2 is not set: the day's brokerage "
                                                    "cannot be transferred.")
                                         .arg(amount > 0 ? QStringLiteral("earned") : QStringLiteral("paid"), exchange)
                                         .toStdString());
        return code;
    };

    // MCX trades on MSEI, the name its members know it by.
    const QString shownExchange = exchange == QLatin1String("MCX") ? QStringLiteral("MSEI") : exchange;
    QMap<QDate, LedgerEntry> entries;
    const auto entryOf = [&](const QDate& date) -> LedgerEntry& {
        LedgerEntry& e = entries[date];
        if (e.key.isEmpty()) {
            e.key = QStringLiteral("Brok.Trf %1 %2 %3")
                        .arg(exchange, valueDate.toString(Qt::ISODate), date.toString(Qt::ISODate));
            e.date = date;
            e.kind = EntryKind::BrokerageTransfer;
            e.numbering = ControlNumbers::None;
        }
        return e;
    };
    for (const Sum& sum : ledgerSums) {
        LedgerLine l;
        l.account = account(sum.amount);
        l.exchange = exchange;
        l.segment = exchange + QStringLiteral("-SX");
        l.narration = QStringLiteral("Brokerage for the day(%1)").arg(shownExchange);
        l.billNo = kBillNo;
        l.scripCode = kTransferType;
        l.valueDate = valueDate;
        l.tradeDate = valueDate;
        l.debit = sum.amount > 0 ? 0 : -sum.amount;
        l.credit = sum.amount > 0 ? sum.amount : 0;
        l.tranType = QStringLiteral("V");
        entryOf(sum.date).lines.append(l);
    }
    for (const Sum& sum : stockSums) {
        // The stock ledger keeps its sides opposite to the ledger's.
        StockLine l;
        l.client = account(sum.amount);
        l.exchange = exchange;
        l.trxType = kTransferType;
        l.narration = kStockNarration;
        l.valueDate = valueDate;
        l.debit = sum.amount > 0 ? sum.amount : 0;
        l.credit = sum.amount > 0 ? 0 : -sum.amount;
        entryOf(sum.date).stock.append(l);
    }
    if (entries.isEmpty())
        return 0;
    for (LedgerEntry& e : entries)
        journal.add(std::move(e));
    journal.close();
    return int(ledgerSums.size());
}

}  // namespace velto::billing
