/*
 * Values the clients' collateral: deposited securities, capital market securities and stock,
 * pledged depository holdings and fixed deposits. Each lookup builds one grouped query over the
 * run's client table and has collect() put the sums into its own field of DepositParts. For
 * securities an inner select first nets the quantities and an outer one multiplies them by price
 * and percentage. Filters are added to the SQL text and to the bound values side by side, and both
 * must keep the same order.
 */
#include "DepositLookups.h"

#include "common/CapitalRates.h"
#include "common/Rounding.h"

namespace velto::margin {

namespace {

// Settlement numbers are bound: the deposit runs for one day.
QString ratesJoin(const SiblingDatabase& nse, const QString& scrip) {
    // Leaves two placeholders in the join, bound by the callers as the NSE and then the BSE
    // settlement number. Their place among the other values depends on where the join stands in
    // each statement.
    return capitalRates::join(nse, scrip, QStringLiteral("?"), QStringLiteral("?"));
}

// Each filter takes two values, the default for an empty flag and the flag wanted. Both are bound
// as "N", so a scrip without a flag passes. This one tests the rate row, the next the scrip
// master.
const QString kLiquid = QStringLiteral(" AND COALESCE(R.ILIQUID, ?) = ?");
const QString kScripLiquid = QStringLiteral(" AND COALESCE(S.ILIQUID, ?) = ?");

}  // namespace

// Also read by the checks before the run, which look for doubled rates or doubled prices
// accordingly. A prefix added here changes both.
bool DepositLookups::ratesFileValuation(const DepositRequest& r) {
    return r.compPrefix == QLatin1String("COR") || r.compPrefix == QLatin1String("TIZ");
}

// Grouped by price and percentage, not by scrip, as older versions did:
// deposits of two scrips at one price and haircut net against each other.
void DepositLookups::securityValue(ClientParts& parts, const DepositPass& pass) {
    const QString deposits = s_.table(tables::SECURITYDEPOSIT), scrips = s_.table(tables::SHAREMST);
    // The T-day pass values at collateral prices for all companies; the rate file serves the other
    // pass, and only for the prefixes above.
    if (pass.tDay || !ratesFileValuation(r_)) {
        QString more;
        db::Params params{pass.upTo};
        // The illiquid and pinned-price filters apply only inside the exchange filter, so without
        // it neither has an effect in this form. A deposit without an exchange counts as one of
        // the run's exchange.
        if (r_.collateralOfExchangeOnly) {
            more = QStringLiteral(" AND COALESCE(D.EXCH, ?) = ?");
            params.add(r_.exchange).add(r_.exchange);
            if (r_.ignoreIlliquidCurrency) {
                more += kScripLiquid;
                params.add(QStringLiteral("N")).add(QStringLiteral("N"));
            }
            if (r_.pinCollateralPrices) {
                more += QStringLiteral(" AND P.VALUEDATE = ?");
                params.add(pass.collateralPriceDate);
            }
        }
        // VARIANCE is the percentage that counts, not the one taken off: 100 pieces at 50 with 80
        // give 4000, and with no percentage the full 5000. Deposits are found by the client's
        // margin account but summed under the client.
        collect(
            parts, &DepositParts::securityValue,
            QStringLiteral("SELECT G.CLIENT, SUM(G.QTY * G.CLOSPRICE * COALESCE(G.VARIANCE, 100) / 100.0) FROM "
                           "(SELECT W.CLIENT, P.CLOSPRICE, S.VARIANCE, SUM(D.DQTYCREDIT - D.DQTYDEBIT) QTY FROM %1 W "
                           "JOIN %2 D ON D.CLIENTCD = W.MARGINACCOUNT JOIN %3 P ON P.SCRIPCD = D.SCRIPCD "
                           "JOIN %4 S ON S.SH_CODE = D.SCRIPCD WHERE D.TRXDATE <= ?%5 "
                           "GROUP BY W.CLIENT, P.CLOSPRICE, S.VARIANCE HAVING SUM(D.DQTYCREDIT - D.DQTYDEBIT) <> 0) G "
                           "GROUP BY G.CLIENT")
                .arg(clients_, deposits, s_.table(tables::SECURITYVALUEPRICE), scrips, more),
            params);
        return;
    }
    // The day's NSE rate, else its BSE rate; a scrip without either counts 0.
    const QString percent = r_.excludeElmVariance
                                ? QStringLiteral("COALESCE(N.RATE_VAR_NOELM, S.VARIANCE_NOELM, S.VARIANCE)")
                                : QStringLiteral("COALESCE(N.RATE_VAR, S.VARIANCE)");
    const QString rates = s_.table(tables::RATEFILE);
    // The two rate joins stand before the WHERE, so their date and settlement pairs come first,
    // "N" and then "B", followed by the deposit date and the exchange.
    db::Params params{pass.upTo, QStringLiteral("N"), pass.upTo,  QStringLiteral("B"),
                      pass.upTo, r_.exchange,         r_.exchange};
    QString liquid;
    if (r_.ignoreIlliquidCurrency) {
        liquid = kScripLiquid;
        params.add(QStringLiteral("N")).add(QStringLiteral("N"));
    }
    // 100 pieces with an NSE rate of 52, a BSE rate of 51 and 80 percent give 4160; without the
    // NSE rate, 4080. The outer COALESCE turns the empty product of an unrated scrip into 0.
    collect(
        parts, &DepositParts::securityValue,
        QStringLiteral("SELECT G.CLIENT, SUM(COALESCE(G.QTY * G.PRICE * COALESCE(G.PCT, 100) / 100.0, 0)) FROM "
                       "(SELECT W.CLIENT, COALESCE(N.CLOS, B.CLOS) PRICE, %1 PCT, SUM(D.DQTYCREDIT - D.DQTYDEBIT) QTY "
                       "FROM %2 W JOIN %3 D ON D.CLIENTCD = W.MARGINACCOUNT JOIN %4 S ON S.SH_CODE = D.SCRIPCD "
                       "LEFT JOIN %5 N ON N.RATE_CODE = D.SCRIPCD AND N.WDATE = ? AND N.RATE_SETTNO = ? "
                       "LEFT JOIN %5 B ON B.RATE_CODE = D.SCRIPCD AND B.WDATE = ? AND B.RATE_SETTNO = ? "
                       "WHERE D.TRXDATE <= ? AND COALESCE(D.EXCH, ?) = ?%6 "
                       "GROUP BY W.CLIENT, COALESCE(N.CLOS, B.CLOS), %1 HAVING SUM(D.DQTYCREDIT - D.DQTYDEBIT) <> 0) G "
                       "GROUP BY G.CLIENT")
            .arg(percent, clients_, deposits, scrips, rates, liquid),
        params);
}

void DepositLookups::capitalSecurities(ClientParts& parts, const DepositPass& pass) {
    const SiblingDatabase& nse = office(siblings_.nse);
    // Refers to the outer select's G, where the percentage is already a grouped column. With the
    // switch off securities count in full.
    const QString percent = r_.varianceApply ? QStringLiteral("COALESCE(G.VAR, 100)") : QStringLiteral("100");
    // Deposits are matched by the client code here, not by the margin account as in
    // securityValue(). The price falls from the closing rate to the clearing rate and then to 0,
    // so an unpriced scrip adds nothing.
    collect(
        parts, &DepositParts::capitalSecValue,
        QStringLiteral("SELECT G.CLIENT, SUM(G.QTY * G.PRICE * %1 / 100.0) FROM "
                       "(SELECT W.CLIENT, COALESCE(R.CLOS, C.CLG_RATE, 0) PRICE, COALESCE(R.RATE_VAR, S.VARIANCE) VAR, "
                       "SUM(D.DQTYCREDIT - D.DQTYDEBIT) QTY FROM %2 W JOIN %3 D ON D.CLIENTCD = W.CLIENT "
                       "JOIN %4 S ON S.SH_CODE = D.SCRIPCD %5 WHERE D.TRXDATE <= ? "
                       "GROUP BY W.CLIENT, COALESCE(R.CLOS, C.CLG_RATE, 0), COALESCE(R.RATE_VAR, S.VARIANCE) "
                       "HAVING SUM(D.DQTYCREDIT - D.DQTYDEBIT) <> 0) G GROUP BY G.CLIENT")
            .arg(percent, clients_, nse.table(QStringLiteral("SECURITYDEPOSIT")), nse.table(QStringLiteral("SHAREMST")),
                 ratesJoin(nse, QStringLiteral("D.SCRIPCD"))),
        {r_.nseSettNo, r_.bseSettNo, pass.upTo});
}

// Works on the demat ledger and groups by scrip, so a shortage in one scrip is not netted against
// another before pricing, as it can be in capitalSecurities().
void DepositLookups::capitalStock(ClientParts& parts, const DepositPass& pass) {
    const SiblingDatabase& nse = office(siblings_.nse);
    QString percent = QStringLiteral("100");
    // The first case that fits decides: the company prefix goes before the scrip variance switch,
    // and the shared capital rates rule is the last resort. The expression sits in the inner
    // select and its GROUP BY, so it may name R and S but not G.
    if (r_.varianceApply)
        percent = r_.compPrefix.startsWith(QLatin1String("HBQ")) ? QStringLiteral("COALESCE(R.RATE_VAR, 100)")
                  : r_.capitalStockAtScripVariance               ? QStringLiteral("COALESCE(S.VARIANCE, 100)")
                                                                 : capitalRates::variance();
    // The settlement numbers come first because the rates join stands ahead of the WHERE.
    db::Params params{r_.nseSettNo, r_.bseSettNo, QStringLiteral("C"), pass.upTo};
    const QString liquid = r_.ignoreIlliquidCapital ? kLiquid : QString();
    if (r_.ignoreIlliquidCapital)
        params.add(QStringLiteral("N")).add(QStringLiteral("N"));
    collect(parts, &DepositParts::capitalStockValue,
            QStringLiteral(
                "SELECT G.CLIENT, SUM(G.QTY * G.PRICE * G.PCT / 100.0) FROM "
                "(SELECT W.CLIENT, D.SCRIPCD, %7 PRICE, %1 PCT, "
                "SUM(COALESCE(D.CREDIT, 0) - COALESCE(D.DEBIT, 0)) QTY FROM %2 W JOIN %3 D ON D.CLIENTCD = W.CLIENT "
                "JOIN %4 S ON S.SH_CODE = D.SCRIPCD %5 WHERE D.TRXTYPE = ? AND D.DDATE <= ?%6 "
                "GROUP BY W.CLIENT, D.SCRIPCD, %7, %1) G "
                "WHERE G.QTY * G.PRICE <> 0 GROUP BY G.CLIENT")
                .arg(percent, clients_, nse.table(QStringLiteral("DEMATLGR")), nse.table(QStringLiteral("SHAREMST")),
                     ratesJoin(nse, QStringLiteral("D.SCRIPCD")), liquid, capitalRates::price()),
            params);
}

// Holdings pledged to the firm under power of attorney, matched to the
// client through the capital market's client master; each depository's
// value taken to two decimals, as the database rounded it.
void DepositLookups::dpPoa(ClientParts& parts, const DepositPass&) {
    const SiblingDatabase& nse = office(siblings_.nse);
    // Both depositories may hold securities of the same client; their values add up in his one
    // field.
    for (const std::optional<SiblingDatabase>& depository : {siblings_.dp, siblings_.dpc}) {
        if (!depository)
            continue;
        const QString dpMatch = r_.companyName.startsWith(QLatin1String("Q V J"))
                                    ? QStringLiteral("1 = 1")
                                    : QStringLiteral("P.DPCODE = M.MAINDPID");
        // Unlike in the other capital lookups, the settlement numbers come after the flags: the
        // inner select with its own WHERE is closed before the rates are joined.
        db::Params params{QStringLiteral("Y"), QStringLiteral("11"), r_.nseSettNo, r_.bseSettNo};
        const QString liquid =
            r_.ignoreIlliquidCapital ? QStringLiteral(" WHERE COALESCE(R.ILIQUID, ?) = ?") : QString();
        if (r_.ignoreIlliquidCapital)
            params.add(QStringLiteral("N")).add(QStringLiteral("N"));
        // Each depository gets a map of its own so that its value is rounded before it is added:
        // 10.004 from both gives 20.00, while rounding the total would give 20.01.
        ClientParts one;
        collect(
            one, &DepositParts::dpPoaValue,
            QStringLiteral(
                "SELECT G.CLIENT, SUM(G.HOLDING * R.RATE_VAR / 100.0 * COALESCE(R.CLOS, C.CLG_RATE, 0)) FROM "
                "(SELECT W.CLIENT, H.ISINCODE, S.SH_CODE, SUM(H.HOLDING) HOLDING FROM %1 W "
                "JOIN %2 M ON M.PAR_CODE = W.CLIENT JOIN %3 H ON H.CLIENTID = M.DPACCOUNTNO "
                "JOIN %4 P ON %5 JOIN %6 S ON S.ISINCODE = H.ISINCODE "
                "WHERE M.POAFLAG = ? AND H.BFACTYPE = ? GROUP BY W.CLIENT, H.ISINCODE, S.SH_CODE) G %7%8 "
                "GROUP BY G.CLIENT")
                .arg(clients_, nse.table(QStringLiteral("PARTYMST")), depository->table(QStringLiteral("HOLDINGMST")),
                     depository->table(QStringLiteral("PARA")), dpMatch, nse.table(QStringLiteral("SHAREMST")),
                     ratesJoin(nse, QStringLiteral("G.SH_CODE")), liquid),
            params);
        for (auto it = one.cbegin(); it != one.cend(); ++it)
            parts[it.key()].dpPoaValue += roundDecimal(it.value().dpPoaValue, 2);
    }
}

// Counts fixed deposits that have no release date and run at least to the day of the pass: for the
// 10th, one ending on the 10th still counts and one ending on the 9th does not.
void DepositLookups::fdr(ClientParts& parts, const DepositPass& pass) {
    collect(parts, &DepositParts::fdrValue,
            QStringLiteral("SELECT W.CLIENT, SUM(COALESCE(F.AMT, 0)) FROM %1 W JOIN %2 F ON F.CODE = W.CLIENT "
                           "WHERE F.RELDATE IS NULL AND F.DATETO >= ? GROUP BY W.CLIENT")
                .arg(clients_, office(siblings_.nse).table(QStringLiteral("FDR_ENTRY"))),
            {pass.upTo});
}

}  // namespace velto::margin
