/*
 * Gathers the reasons against a deposit run as texts in one list. Four checks append to it in turn
 * and none stops the others, so the user sees all of them together. They cover the NSE back
 * office, the owners of the other back offices, doubled prices or rates, and clients without
 * settings.
 */
#include "DepositChecks.h"

#include "MarginDay.h"
#include "common/CollateralPrices.h"
#include "platform/db/Dialect.h"

namespace velto::margin {

namespace {

// Older versions read the capital market for these whether or not it was
// registered, and so read whatever the common owner held.
void needCapitalMarket(const Session& s, const DepositRequest& r, const DepositSiblings& siblings,
                       QStringList& refusals) {
    // A registered NSE office settles this check; otherwise each capital option that was asked for
    // gets its own line.
    if (siblings.nse)
        return;
    const QString why = s.siblings.refusal(QStringLiteral("NSE"));
    for (const auto& [asked, caption] :
         {std::pair{r.capitalSecurities, "Include Capital Sec val"}, std::pair{r.capitalStock, "Include Capital Stock"},
          std::pair{r.capitalFdr, "Include Capital FDR"}})
        if (asked)
            refusals << QStringLiteral("\"%1\" needs the NSE back office, which is not registered%2")
                            .arg(QString::fromLatin1(caption), why.isEmpty() ? QString() : QStringLiteral(": ") + why);
}

void needOwners(const Session& s, const DepositRequest& r, const DepositSiblings& siblings, QStringList& refusals) {
    const bool capital = r.capitalBalance || r.capitalSecurities || r.capitalStock || r.capitalFdr || r.dpPoa;
    // Depository holdings are matched to clients through the NSE client master, so without NSE the
    // depositories are not looked at.
    const bool depositories = r.dpPoa && siblings.nse;
    db::Connection& c = s.db();
    // An office that is not registered is passed over here. What is refused is a registered one
    // whose owner the database does not hold.
    for (const auto& [used, sibling] : {std::pair{capital, &siblings.nse}, std::pair{r.commodityBalance, &siblings.com},
                                        std::pair{r.bseBalance, &siblings.bse}, std::pair{depositories, &siblings.dp},
                                        std::pair{depositories, &siblings.dpc}})
        if (used && *sibling && !c.dialect().ownerExists(c, (*sibling)->owner))
            refusals << QStringLiteral("The %1 back office %2 (link %3) is not in this database")
                            .arg((*sibling)->exchange, (*sibling)->owner, (*sibling)->link);
}

// The rate-file form reads the day's rates; the other form, and its T-day
// pass after the day's deposits, the collateral prices.
void needOnePricePerScrip(const Session& s, const DepositRequest& r, QStringList& refusals) {
    if (!r.securityValue)
        return;
    const bool rates = DepositLookups::ratesFileValuation(r);
    if (rates)
        refusals << collateral::twiceRatedScrips(
            s, r.asOnDate,
            {QStringLiteral("SELECT D.SCRIPCD FROM %1 D WHERE D.TRXDATE <= ?").arg(s.table(tables::SECURITYDEPOSIT)),
             {r.asOnDate}});
    // With the rate file, collateral prices come into play in the T-day pass alone, so without
    // that pass doubled prices cannot matter.
    if (rates && !r.mtmT1)
        return;
    // Pinned collateral is valued at one price day's rows alone.
    const bool pinned = r.collateralOfExchangeOnly && r.pinCollateralPrices;
    // Without pinning no date is given, since the valuation then joins the price rows of any day
    // and a second row for a scrip would count its deposit twice.
    refusals << collateral::twiceValuedScrips(
        s, pinned ? std::optional(collateralPriceDateOn(s, r.marginDate)) : std::nullopt);
}

void needSettings(const Session& s, const DepositRequest& r, const schema::Table& margins, QStringList& refusals) {
    // An empty file type is read as MG13 so that its client is checked too; a bare NULL in NOT IN
    // would silently drop the row. Clients with nothing but MG16 or MG17 margins need no settings.
    auto q = s.db().query(
        QStringLiteral("SELECT DISTINCT M.CLIENTCD FROM %1 M WHERE M.WDATE = ? AND M.EXCHANGE = ? "
                       "AND M.CLIENTCD IS NOT NULL AND COALESCE(M.FILETYPE, ?) NOT IN (?, ?) "
                       "AND NOT EXISTS (SELECT 1 FROM %2 F WHERE F.PARTY_CD = M.CLIENTCD AND F.EXCHANGE = ?) "
                       "ORDER BY M.CLIENTCD")
            .arg(s.table(margins), s.table(tables::CUPARTYMST_FIXES)),
        {r.marginDate, r.exchange, QStringLiteral("MG13"), QStringLiteral("MG17"), QStringLiteral("MG16"), r.exchange});
    while (q.next())
        refusals << QStringLiteral("Client %1 has no settings for %2").arg(q.text(0), r.exchange);
}

}  // namespace

QStringList depositRefusals(const Session& s, const DepositRequest& r, const DepositSiblings& siblings,
                            const schema::Table& margins) {
    QStringList refusals;
    needCapitalMarket(s, r, siblings, refusals);
    needOwners(s, r, siblings, refusals);
    needOnePricePerScrip(s, r, refusals);
    needSettings(s, r, margins, refusals);
    return refusals;
}

}  // namespace velto::margin
