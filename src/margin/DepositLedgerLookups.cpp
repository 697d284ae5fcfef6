/*
 * Computes the deposit parts that come from ledgers, vouchers and the capital-market margin and
 * option tables. Each look-up builds SQL that joins the client work table, as W, to its source and
 * groups by client; balance() and vouchers() supply the common query shapes, and collect() runs
 * the query and adds the amounts into the caller's map. Parameters are positional, so they must be
 * added in the order their placeholders appear in the finished text. Amounts accumulate, so a
 * look-up run twice on one map would count twice.
 */
#include "DepositLookups.h"

namespace velto::margin {

namespace {

// Credit less debit, so money in the client's favour is positive: credits of 500 and debits of 200
// give 300. A NULL side counts as 0.
const QString kBalance = QStringLiteral("SUM(COALESCE(L.CREDIT, 0) - COALESCE(L.DEBIT, 0))");
const QString kMarginBill = QStringLiteral("CDSMarg");
const QString kOptionMtmBill = QStringLiteral("OPTMTM");

}  // namespace

// The sign choice filters the client's own balance alone. With capitalOwn -300, margin account 50
// and option sell -20, Credit gives 0 + 50 - 20 = 30, while Debit and Both give -270.
double DepositParts::capitalBal(CapitalSign sign) const {
    const bool counts = (sign == CapitalSign::Credit && capitalOwn > 0) ||
                        (sign == CapitalSign::Debit && capitalOwn < 0) ||
                        (sign == CapitalSign::Both && capitalOwn != 0);
    return (counts ? capitalOwn : 0) + capitalMarginAccount + capitalOptionSell;
}

DepositSiblings DepositSiblings::of(const SiblingDatabases& registry) {
    // Filled by position: the order must match the members nse, com, bse, dp, dpc.
    return {registry.of(QStringLiteral("NSE")), registry.of(QStringLiteral("COM")), registry.of(QStringLiteral("BSE")),
            registry.of(QStringLiteral("DP")), registry.of(QStringLiteral("DPC"))};
}

DepositLookups::DepositLookups(const Session& s, const DepositRequest& r, const DepositSiblings& siblings,
                               QString clients)
    : s_(s), r_(r), siblings_(siblings), clients_(std::move(clients)) {}

// Column 0 must be the client and column 1 the amount. The first row for a client creates his
// entry with every part at 0; a client without rows in any look-up never enters the map.
void DepositLookups::collect(ClientParts& parts, double DepositParts::*part, const QString& sql,
                             const db::Params& params) {
    auto q = s_.db().query(sql, params);
    while (q.next())
        parts[q.text(0)].*part += q.number(1);
}

// The clause and its parameter are added together, so a caller must place the text after every
// placeholder already covered by `params`.
QString DepositLookups::exchangeFilter(const QString& alias, db::Params& params) const {
    if (r_.allExchanges)
        return {};
    params.add(r_.exchange);
    return QStringLiteral(" AND %1.EXCHANGE = ?").arg(alias);
}

// The date is bound first, so `accounts`, which stands before it in the text, must hold no
// placeholder, and `more` takes moreParams after it. A client whose account is NULL joins no
// ledger line and his part stays 0.
void DepositLookups::balance(ClientParts& parts, double DepositParts::*part, const QString& ledger,
                             const QString& accounts, const QString& account, const QDate& upTo, const QString& more,
                             const db::Params& moreParams) {
    db::Params params{upTo};
    params.append(moreParams);
    collect(parts, part,
            QStringLiteral("SELECT W.CLIENT, %1 FROM %2 W %3 JOIN %4 L ON L.PARTY_CD = %5 WHERE L.WDATE <= ?%6 "
                           "GROUP BY W.CLIENT")
                .arg(kBalance, clients_, accounts, ledger, account, more),
            params);
}

// Without the grouping, two master rows carrying the same account would join each ledger line
// twice and double the balance.
QString DepositLookups::accountsOf(const SiblingDatabase& sibling, const QString& master, const QString& code,
                                   const QString& column) const {
    // One account per client, as the single-row reads of older versions took it.
    return QStringLiteral("JOIN (SELECT %1 CODE, MAX(%2) ACCOUNT FROM %3 GROUP BY %1) A ON A.CODE = W.CLIENT")
        .arg(code, column, sibling.table(master));
}

// The balance, the last margin block added back (a block is taken back by
// its value date alone, whatever the as-on date), and on the day's pass the
// last option-MTM debit when asked: one aggregate over the lines of all three.
void DepositLookups::ledgerBalance(ClientParts& parts, const DepositPass& pass) {
    const bool optionMtm = !pass.tDay && r_.ignoreOptionMtm;
    // Cancels a block's debit: credits of 1000 and a block debit of 400 sum to 600, and adding 400
    // back gives 1000. A block line with no debit is not added back, so a pure credit keeps its
    // effect.
    const QString addBack = QStringLiteral(
        "CASE WHEN L.VALUE_DATE = ? AND %1 AND L.DEBIT <> 0 THEN COALESCE(L.DEBIT, 0) - COALESCE(L.CREDIT, 0) "
        "ELSE 0 END");
    const QString marginBlock = QStringLiteral("L.BILLNO = ?"),
                  optionBlock = QStringLiteral("SUBSTR(L.BILLNO, 1, 6) = ?");
    // The date test is repeated inside the sum because the WHERE also admits block lines dated
    // after upTo; those must bring their add-back but not their own amount.
    QString amount =
        QStringLiteral("CASE WHEN L.WDATE <= ? THEN COALESCE(L.CREDIT, 0) - COALESCE(L.DEBIT, 0) ELSE 0 END + ") +
        addBack.arg(marginBlock);
    QString lines = QStringLiteral("L.WDATE <= ? OR (L.VALUE_DATE = ? AND %1)").arg(marginBlock);
    // The same values are needed twice, first for the placeholders in the SELECT list and then for
    // those in the WHERE, so the second list is appended only once both are complete.
    db::Params params{pass.upTo, pass.lastMarginPost, kMarginBill};
    db::Params where{pass.upTo, pass.lastMarginPost, kMarginBill};
    // No line can be added back twice, as a margin bill and an option bill differ within their
    // first six characters.
    if (optionMtm) {
        amount += QStringLiteral(" + ") + addBack.arg(optionBlock);
        lines += QStringLiteral(" OR (L.VALUE_DATE = ? AND %1)").arg(optionBlock);
        params.add(pass.lastOptMtm).add(kOptionMtmBill);
        where.add(pass.lastOptMtm).add(kOptionMtmBill);
    }
    params.append(where);
    const QString exchange = exchangeFilter(QStringLiteral("L"), params);
    // The brackets around the OR conditions make the exchange filter apply to the block lines too.
    collect(parts, &DepositParts::ledgerBal,
            QStringLiteral("SELECT W.CLIENT, SUM(%1) FROM %2 W JOIN %3 L ON L.PARTY_CD = W.CLIENT WHERE (%4)%5 "
                           "GROUP BY W.CLIENT")
                .arg(amount, clients_, s_.table(tables::PARTYTRN), lines, exchange),
            params);
}

void DepositLookups::cashMarginBalance(ClientParts& parts, const DepositPass& pass) {
    db::Params more;
    const QString exchange = exchangeFilter(QStringLiteral("L"), more);
    balance(parts, &DepositParts::cashMarginBal, s_.table(tables::PARTYTRN), {}, QStringLiteral("W.CASHACCOUNT"),
            pass.upTo, exchange, more);
}

// The MCX currency segment's lines in this ledger, never filtered otherwise.
void DepositLookups::mcxBalances(ClientParts& parts, const DepositPass& pass) {
    const QString ledger = s_.table(tables::PARTYTRN), mcx = QStringLiteral(" AND L.EXCHANGE = ?");
    const db::Params exchange{r_.currencyBalanceExchange};
    balance(parts, &DepositParts::mcxBal, ledger, {}, QStringLiteral("W.CLIENT"), pass.upTo, mcx, exchange);
    // MCXACCOUNT is NULL for a client without a settings row in the currency exchange, which
    // leaves this part at 0.
    balance(parts, &DepositParts::mcxMarginBal, ledger, {}, QStringLiteral("W.MCXACCOUNT"), pass.upTo, mcx, exchange);
}

// `condition` goes in without brackets and is followed by the exchange filter, so one containing
// OR must bring its own. `params` is a copy because the filter may add to it.
void DepositLookups::vouchers(ClientParts& parts, double DepositParts::*part, const QString& condition,
                              db::Params params) {
    const QString exchange = exchangeFilter(QStringLiteral("V"), params);
    collect(parts, part,
            QStringLiteral("SELECT W.CLIENT, SUM(COALESCE(V.CREDIT, 0) - COALESCE(V.DEBIT, 0)) FROM %1 W "
                           "JOIN %2 V ON V.CLIENTCODE = W.CLIENT WHERE %3%4 GROUP BY W.CLIENT")
                .arg(clients_, s_.table(tables::VOUFILE), condition, exchange),
            params);
}

// Receipts dated after the as-on date up to the last day counted: money the
// bank has but the ledger has not yet.
void DepositLookups::bankReceipts(ClientParts& parts, const DepositPass& pass, const QDate& lastDay) {
    vouchers(parts, &DepositParts::bankReceipts, QStringLiteral("V.VOUTYPE = ? AND V.VOUDATE > ? AND V.VOUDATE <= ?"),
             {QStringLiteral("BRV"), pass.upTo, lastDay});
}

void DepositLookups::unclearedCheques(ClientParts& parts, const DepositPass& pass) {
    // Ends at upTo, where bankReceipts only begins after it, so no voucher counts in both parts.
    vouchers(parts, &DepositParts::unclearedCheques,
             QStringLiteral("V.VOUNO = ? AND V.VOUDATE <= ? AND V.STATUS IS NULL"),
             {QStringLiteral("UnPosted"), pass.upTo});
}

// The client's balance in the capital market and what goes with it. On the
// T-day every line counts and the other exchange's margin is not taken.
void DepositLookups::capitalBalances(ClientParts& parts, const DepositPass& pass) {
    const SiblingDatabase& nse = office(siblings_.nse);
    const QString ledger = nse.table(QStringLiteral("PARTYTRN")), master = QStringLiteral("PARTYMST");
    const QString code = QStringLiteral("PAR_CODE");
    QString leftOut;
    db::Params bills;
    if (!pass.tDay && r_.foInitialMargin) {
        // Lines without a bill number must stay in the balance. Comparing NULL with <> yields
        // unknown and would drop them, so they are read as "*".
        leftOut += QStringLiteral(" AND COALESCE(L.BILLNO, ?) <> ?");
        bills.add(QStringLiteral("*")).add(QStringLiteral("F&OMarg"));
    }
    // Leaves out every option-MTM line up to the date, unlike ledgerBalance, which adds back only
    // the latest block.
    if (!pass.tDay && r_.ignoreOptionMtm) {
        leftOut += QStringLiteral(" AND COALESCE(SUBSTR(L.BILLNO, 1, 6), ?) <> ?");
        bills.add(QStringLiteral("*")).add(kOptionMtmBill);
    }
    balance(parts, &DepositParts::capitalOwn, ledger, {}, QStringLiteral("W.CLIENT"), pass.upTo, leftOut, bills);
    if (!pass.tDay && r_.otherExchangeMargin) {
        // With the F&OMarg lines left out above, the day's initial margin is taken instead, as a
        // negative amount: 2500 becomes -2500. Otherwise the balance of the client's
        // FODAILYMARGINCODE account is used.
        if (r_.foInitialMargin)
            collect(parts, &DepositParts::otherExchMargin,
                    QStringLiteral("SELECT W.CLIENT, 0 - SUM(COALESCE(F.INITMARGIN, 0)) FROM %1 W "
                                   "JOIN %2 F ON F.CLIENTCD = W.CLIENT WHERE F.WDATE = ? GROUP BY W.CLIENT")
                        .arg(clients_, nse.table(QStringLiteral("FOMARGIN"))),
                    {pass.upTo});
        else
            balance(parts, &DepositParts::otherExchMargin, ledger,
                    accountsOf(nse, master, code, QStringLiteral("FODAILYMARGINCODE")), QStringLiteral("A.ACCOUNT"),
                    pass.upTo);
    }
    if (r_.capitalMarginAccount)
        balance(parts, &DepositParts::capitalMarginAccount, ledger,
                accountsOf(nse, master, code, QStringLiteral("MARGINACCOUNT")), QStringLiteral("A.ACCOUNT"), pass.upTo);
    // The net quantity is negative, so the value lowers the balance: 50 sold at a close of 12
    // gives -600. Series expiring on the day itself still count. The COALESCE pairs let a missing
    // strike or option type match on both sides, since NULL never equals NULL.
    if (r_.capitalOptionSellValue)
        // Net short series of the day valued at their closing price; a
        // series without a price of the day drops out.
        collect(parts, &DepositParts::capitalOptionSell,
                QStringLiteral(
                    "SELECT P.CLIENT, SUM(P.QTY * COALESCE(F.CLOSPRICE, 0)) FROM (SELECT W.CLIENT, T.SECURITYNAME, "
                    "T.OPTIONTYPE, T.STRIKEPRICE, SUM(T.TRN_QTY) QTY FROM %1 W JOIN %2 T ON T.CLIENTCODE = W.CLIENT "
                    "WHERE T.TRADE_DATE <= ? AND T.EXPIRYDATE >= ? AND SUBSTR(T.INSTRUMENT_TYPE, 1, 3) = ? "
                    "GROUP BY W.CLIENT, T.SECURITYNAME, T.OPTIONTYPE, T.STRIKEPRICE HAVING SUM(T.TRN_QTY) < 0) P "
                    "JOIN %3 F ON F.WDATE = ? AND F.CONTNAME = P.SECURITYNAME "
                    "AND COALESCE(F.STRIKEPRICE, 0) = COALESCE(P.STRIKEPRICE, 0) "
                    "AND COALESCE(F.OPTIONTYPE, ?) = COALESCE(P.OPTIONTYPE, ?) GROUP BY P.CLIENT")
                    .arg(clients_, nse.table(QStringLiteral("FOTRNMAST")), nse.table(QStringLiteral("FODAILYPRICE"))),
                {pass.upTo, pass.upTo, QStringLiteral("OPT"), pass.upTo, QStringLiteral("FX"), QStringLiteral("FX")});
}

// Needs the com back office to be registered, which standardPass tests before calling. The second
// balance is that of the client's daily margin account there.
void DepositLookups::commodityBalances(ClientParts& parts, const DepositPass& pass) {
    const SiblingDatabase& com = office(siblings_.com);
    const QString ledger = com.table(QStringLiteral("PARTYTRN"));
    balance(parts, &DepositParts::commodityBal, ledger, {}, QStringLiteral("W.CLIENT"), pass.upTo);
    balance(parts, &DepositParts::commodityMarginBal, ledger,
            accountsOf(com, QStringLiteral("PARTYMST_FIXES"), QStringLiteral("PARTY_CD"),
                       QStringLiteral("DAILYMARGINACCOUNTCODE")),
            QStringLiteral("A.ACCOUNT"), pass.upTo);
}

void DepositLookups::bseBalances(ClientParts& parts, const DepositPass& pass) {
    const SiblingDatabase& bse = office(siblings_.bse);
    const QString ledger = bse.table(QStringLiteral("PARTYTRN"));
    balance(parts, &DepositParts::bseBal, ledger, {}, QStringLiteral("W.CLIENT"), pass.upTo);
    // The margin account comes from the bse master, not from the client work table; a client
    // without one keeps 0 here while his own balance above still counts.
    balance(
        parts, &DepositParts::bseMarginBal, ledger,
        accountsOf(bse, QStringLiteral("PARTYMST"), QStringLiteral("PAR_CODE"), QStringLiteral("FODAILYMARGINCODE")),
        QStringLiteral("A.ACCOUNT"), pass.upTo);
}

}  // namespace velto::margin
