/*
 * Re-labels one client's records of an exchange and date range with another client's code. The run
 * calls the check first, which changes nothing, and stops there on a refusal; otherwise the
 * request becomes an ordered list of steps that runRewrite carries out in one transaction. Plain
 * tables differ only in their column names and share one UPDATE builder, while ledger and stock
 * rows travel as book changes without SQL of their own.
 */
#include "ClientMerge.h"

#include "common/DataLock.h"
#include "common/Lookups.h"
#include "masters/ContractName.h"

namespace velto::utilities {

namespace {

// A table the merge re-labels in place, beside the books, which it re-labels
// through their door.
struct MergedTable {
    const char* caption;
    schema::Table table;
    const char* clientColumn;
    const char* dateColumn;
    bool byContractName = false;  // a given contract narrows the rows to its name
};

const MergedTable kTrades{"Merging Transaction Master", tables::CUTRNMAST, "CLIENTCODE", "TRADE_DATE", true};
const MergedTable kBills{"Merging Bills", tables::CUBILL, "CLIENTID", "BDATE"};
const MergedTable kMargins{"Merging Margins", tables::CUMARGIN, "CLIENTCD", "WDATE"};
const MergedTable kVouchers{"Merging Vouchers", tables::VOUFILE, "CLIENTCODE", "VOUDATE"};
const MergedTable kNotes{"Merging Contract Notes", tables::CUPARTYCONT, "PARTY_CD", "PDATE"};

// The client's rows of the exchange and days, as `clientColumn` and
// `dateColumn` name them.
QString mergedRows(const char* clientColumn, const char* dateColumn) {
    // The placeholders stand in the order client, exchange, first day, last day, and the values
    // passed with this condition must follow it. BETWEEN includes both days.
    return QStringLiteral("%1 = ? AND EXCHANGE = ? AND %2 BETWEEN ? AND ?")
        .arg(QLatin1String(clientColumn), QLatin1String(dateColumn));
}

}  // namespace

RewriteResult ClientMerge::check(const MergeRequest& r) const {
    if (r.fromCode.isEmpty() || r.toCode.isEmpty())
        return refusedWith(QStringLiteral("Client Codes are Mandatory!"));
    // Records moved to a code the client master does not know would belong
    // to nobody.
    if (!PartyExists(s_, r.fromCode) || !PartyExists(s_, r.toCode))
        return refusedWith(QStringLiteral("Invalid Client Code!"));
    // An empty contract means all contracts and needs no test. A given one must yield both parts,
    // because the stock rows are matched by symbol and expiry, not by the full name.
    if (!r.contract.isEmpty()) {
        const masters::ContractNameParts parts = masters::splitContractName(r.contract);
        if (parts.symbol.isEmpty() || !parts.expiry.isValid())
            return refusedWith(QStringLiteral("Invalid Contract Name!"));
    }
    // Only the first day is tested here; ledger and stock rows are held to the lock on their own
    // dates when their steps run.
    if (IsDateLocked(s_, r.from, s_.vars.loginUserId, r.exchange))
        return refusedWith(QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical);
    return {};
}

Rewrite ClientMerge::rewriteFor(const MergeRequest& r) const {
    Rewrite rewrite;
    rewrite.exchange = r.exchange;
    rewrite.utility = QStringLiteral("Client Merging");
    rewrite.inputs =
        QStringLiteral("%1 %2 to %3, %4 to %5%6")
            .arg(r.exchange, r.from.toString(QStringLiteral("dd-MM-yyyy")), r.to.toString(QStringLiteral("dd-MM-yyyy")),
                 r.fromCode, r.toCode, r.contract.isEmpty() ? QString() : QStringLiteral(", contract ") + r.contract);
    const masters::ContractNameParts parts = masters::splitContractName(r.contract);
    const db::Params of{r.fromCode, r.exchange, r.from, r.to};
    // The new code leads the values because SET comes before WHERE. For CUBILL the text is SET
    // CLIENTID = ? WHERE CLIENTID = ? AND EXCHANGE = ? AND BDATE BETWEEN ? AND ?, filled with the
    // receiving code, the old code, the exchange and the two days.
    const auto relabelled = [&](const MergedTable& t) {
        RewriteStep step{
            QString::fromLatin1(t.caption), t.table.text(),
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3")
                .arg(s_.table(t.table), QLatin1String(t.clientColumn), mergedRows(t.clientColumn, t.dateColumn)),
            db::Params{r.toCode}.append(of)};
        // The condition goes at the end of the text and its value at the end of the list, so the
        // two stay paired.
        if (!r.contract.isEmpty() && t.byContractName) {
            step.sql += QStringLiteral(" AND SECURITYNAME = ?");
            step.params.add(r.contract);
        }
        return step;
    };
    // The books: the ledger whatever the contract, the stock ledger of its
    // symbol and expiry when one is given.
    const RewriteStep::Books ledger{{mergedRows("PARTY_CD", "WDATE"), of},
                                    {QStringLiteral("PARTY_CD = ?"), {r.toCode}}};
    // The first two parts of each brace belong to the ledger and stay empty, so this change
    // concerns the stock rows alone.
    RewriteStep::Books stock{{{}, {}, mergedRows("CLIENTCODE", "WDATE"), of},
                             {{}, {}, QStringLiteral("CLIENTCODE = ?"), {r.toCode}}};
    if (!r.contract.isEmpty()) {
        stock.rows.stock += QStringLiteral(" AND SYMBOL = ? AND EXPIRYDATE = ?");
        stock.rows.stockParams.add(parts.symbol).add(parts.expiry);
    }
    const RewriteStep financial{QStringLiteral("Merging Financial"), {}, {}, {}, ledger};
    const RewriteStep stocks{QStringLiteral("Merging Stocks"), {}, {}, {}, stock};
    // A given contract narrows only the trades and the stock rows; the other five steps still move
    // the whole period. This order is also that of the captions, the row counts and the activity
    // log.
    rewrite.steps << relabelled(kTrades) << financial << relabelled(kBills) << stocks << relabelled(kMargins)
                  << relabelled(kVouchers) << relabelled(kNotes);
    return rewrite;
}

RewriteResult ClientMerge::run(const MergeRequest& r, const std::function<void(const QString&)>& caption) {
    if (RewriteResult refused = check(r); refused.failed())
        return refused;
    return runRewrite(s_, rewriteFor(r),
                      {QStringLiteral("Message"), QStringLiteral("Client Merging Completed Successfully"),
                       ui::Icon::Information, ui::Buttons::Ok},
                      caption);
}

}  // namespace velto::utilities
