#include "ClientMerge.h"

#include "common/DataLock.h"
#include "common/Lookups.h"
#include "masters/ContractName.h"

namespace velto::utilities {

namespace {

// How a given contract narrows a table's rows.
enum class ByContract { No, Name, SymbolAndExpiry };

// Each table the merge re-labels, in the order the merge runs.
struct MergedTable {
    const char* caption;
    schema::Table table;
    const char* clientColumn;
    const char* dateColumn;
    ByContract byContract = ByContract::No;
};

const MergedTable kMerged[] = {
    {"Merging Transaction Master", tables::CUTRNMAST, "CLIENTCODE", "TRADE_DATE", ByContract::Name},
    {"Merging Financial", tables::PARTYTRN, "PARTY_CD", "WDATE"},
    {"Merging Bills", tables::CUBILL, "CLIENTID", "BDATE"},
    {"Merging Stocks", tables::CUSTOCKTRN, "CLIENTCODE", "WDATE", ByContract::SymbolAndExpiry},
    {"Merging Margins", tables::CUMARGIN, "CLIENTCD", "WDATE"},
    {"Merging Vouchers", tables::VOUFILE, "CLIENTCODE", "VOUDATE"},
    {"Merging Contract Notes", tables::CUPARTYCONT, "PARTY_CD", "PDATE"},
};

}  // namespace

RewriteResult ClientMerge::check(const MergeRequest& r) const {
    if (r.fromCode.isEmpty() || r.toCode.isEmpty())
        return refusedWith(QStringLiteral("Client Codes are Mandatory!"));
    // Records moved to a code the client master does not know would belong
    // to nobody.
    if (!PartyExists(s_, r.fromCode) || !PartyExists(s_, r.toCode))
        return refusedWith(QStringLiteral("Invalid Client Code!"));
    if (!r.contract.isEmpty()) {
        const masters::ContractNameParts parts = masters::splitContractName(r.contract);
        if (parts.symbol.isEmpty() || !parts.expiry.isValid())
            return refusedWith(QStringLiteral("Invalid Contract Name!"));
    }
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
    for (const MergedTable& t : kMerged) {
        RewriteStep step{QString::fromLatin1(t.caption), t.table.text(), {}, {}};
        step.sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ? AND EXCHANGE = ? AND %3 BETWEEN ? AND ?")
                       .arg(s_.table(t.table), QLatin1String(t.clientColumn), QLatin1String(t.dateColumn));
        step.params = {r.toCode, r.fromCode, r.exchange, r.from, r.to};
        const ByContract narrowing = r.contract.isEmpty() ? ByContract::No : t.byContract;
        if (narrowing == ByContract::Name) {
            step.sql += QStringLiteral(" AND SECURITYNAME = ?");
            step.params.add(r.contract);
        } else if (narrowing == ByContract::SymbolAndExpiry) {
            step.sql += QStringLiteral(" AND SYMBOL = ? AND EXPIRYDATE = ?");
            step.params.add(parts.symbol).add(parts.expiry);
        }
        rewrite.steps << step;
    }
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
