/*
 * Seeds the masters, trades and slabs a custodial posting run reads, starts the run and reads its
 * results back as text rows. The constructor lays down accounts, states and branches, and a test
 * then adds customers, slabs and trades before it calls request() and run(). The seeding and
 * reading helpers share the fixture's day and exchange, so a test that changes either must do so
 * before it calls them. The readers fix the columns and their order, which the expected strings
 * elsewhere depend on.
 */
#include "CustodialTest.h"

#include "common/Counters.h"

namespace velto::test {

CustodialTest::CustodialTest() {
    session.vars.loginUserId = QStringLiteral("ADMIN");
    parameters({{"BROKACCOUNT", "BROK"},
                {"NSETAXCD", "TRXN"},
                {"SEBI_CONTROL", "SEBI"},
                {"STAMPDUTYCONTROL", "STAMP"},
                {"STAXCD", "STAX"},
                {"DEF_STCODE", "27"}});
    // Clients and branches refer to a state by STATEID, not by CODE. State 04 is the one union
    // territory here, and B04 is the branch that lies in it.
    insert(tables::STATEMST, {{"CODE", "MH"}, {"STATEID", "27"}, {"UT", "N"}});
    insert(tables::STATEMST, {{"CODE", "KA"}, {"STATEID", "29"}, {"UT", "N"}});
    insert(tables::STATEMST, {{"CODE", "CH"}, {"STATEID", "04"}, {"UT", "Y"}});
    insert(tables::BRANCHMST, {{"CODE", "HO"}, {"STCODE", "27"}});
    insert(tables::BRANCHMST, {{"CODE", "B04"}, {"STCODE", "04"}});
}

// Adds the party master row and, unless fixes is false, its settings row for the exchange. The
// caller's columns win: a default is added only when its column is not there yet, so no column is
// named twice in the insert.
void CustodialTest::customer(const QString& code, const Values& columns, bool fixes, const Values& fixColumns) {
    Values row = columns;
    // The defaults a case does not set.
    for (const auto& [column, value] :
         Values{{"PAR_CODE", code}, {"PAR_NAME", code + QStringLiteral(" Ltd")}, {"GSTSTATECODE", "27"}})
        if (std::none_of(row.begin(), row.end(), [&](const auto& c) { return c.first == column; }))
            row.emplace_back(column, value);
    insert(tables::CUPARTYMST, row);
    if (!fixes)
        return;
    Values f = {{"PARTY_CD", code}, {"EXCHANGE", exchange}};
    f.insert(f.end(), fixColumns.begin(), fixColumns.end());
    insert(tables::CUPARTYMST_FIXES, f);
}

void CustodialTest::custodialTrade(const CustodialTrade& t) {
    // Serials come from the sequence the splits draw theirs from.
    const double slno = NextSysDbSeq(session);
    // Trade numbers are counted separately from the serials and rise by one with each trade
    // seeded.
    ++slno_;
    // The row is dated with the current day. Quantity keeps its sign, negative for a sale, and an
    // empty exchNew is stored as NULL rather than as an empty string.
    insert(tables::CUCTRNMAST, {{"TRN_SLNO", slno},
                                {"TRADENO", slno_},
                                {"TRADE_DATE", day},
                                {"INSTRUMENT_TYPE", t.instrument},
                                {"SYMBOL", "USDINR"},
                                {"SECURITYNAME", t.contract},
                                {"OPTIONTYPE", t.optionType},
                                {"STRIKEPRICE", t.strike},
                                {"TRN_QTY", t.qty},
                                {"TRADEPRICE", t.price},
                                {"MULTIPLIER", t.multiplier},
                                {"CLIENTCODE", t.client},
                                {"EXCHANGE", exchange},
                                {"TRADESTATUS", t.status},
                                {"BROKFLAG", t.flag},
                                {"BROKROUND", t.brokround},
                                {"TRN_BROK", t.brok},
                                {"EXCH_NEW", t.exchNew.isEmpty() ? QVariant() : QVariant(t.exchNew)}});
}

void CustodialTest::slab(const QString& client, const QString& kind, const QString& instrument, const QString& basis,
                         const Values& rates, const QDate& from, const QDate& to) {
    // A date that is not given falls back to 30 days before or after day, so by default the slab
    // is in force. The two ends default separately, and nothing stops a second slab from
    // overlapping the first.
    Values row = {{"EXCHANGE", exchange},
                  {"SLB_CLIENTCD", client},
                  {"SLBFROM", from.isValid() ? from : day.addDays(-30)},
                  {"SLBTO", to.isValid() ? to : day.addDays(30)},
                  {"SLB_BROKTYPE", kind},
                  {"SLB_INSTRUMENT", instrument},
                  {"BROKTYPE", basis}};
    row.insert(row.end(), rates.begin(), rates.end());
    insert(tables::CUBROKSLAB, row);
}

void CustodialTest::registerLine(const QString& client, const QString& contract, const QString& side,
                                 const QString& gstBill, const QVariant& optionType, double strike) {
    // The contract note number and GSTNO are the same on all lines seeded here; client, contract,
    // side, strike, option type and bill number are what tell them apart.
    insert(tables::CUCPARTYCONT, {{"EXCHANGE", exchange},
                                  {"PARTY_CD", client},
                                  {"PDATE", day},
                                  {"CONTNO", "CN1"},
                                  {"CONTNAME", contract},
                                  {"STRIKEPRICE", strike},
                                  {"OPTIONTYPE", optionType},
                                  {"BSFLAG", side},
                                  {"GSTBILLNO", gstBill},
                                  {"GSTNO", 7}});
}

void CustodialTest::gstPeriod(const QDate& from, const QDate& to) {
    // Left out, the dates span ten days on both sides of day.
    const QDate a = from.isValid() ? from : day.addDays(-10), b = to.isValid() ? to : day.addDays(10);
    // Two halves of 9 equal the single 18 of IGST, so the total tax is the same whichever split
    // the client's state leads to.
    for (const char* gst : {"CGST", "SGST", "UTT"})
        staxRate(gst, 9, a, b);
    staxRate("IGST", 18, a, b);
}

// Slab mode with posting one day after the trades is the starting point; tests of trade-priced
// brokerage switch slabMode off themselves.
billing::CustodialRequest CustodialTest::request() const {
    billing::CustodialRequest r;
    r.exchange = exchange;
    r.tradeDate = day;
    r.postingDate = day.addDays(1);
    r.slabMode = true;
    return r;
}

billing::CustodialResult CustodialTest::run(const billing::CustodialRequest& r) {
    // A new run object is made on each call, so a repeated run shares only the session and the
    // stored rows with the one before.
    return billing::CustodialPostingRun(session, r).run();
}

QStringList CustodialTest::chargeRows() {
    // The sort makes the result independent of the order of writing: BUY comes before SELL, and
    // DEBIT settles rows that agree in client, contract and side.
    return rows(
        QStringLiteral("SELECT CLIENTCD, CONTNAME, BSFLAG, DEBIT, BROK, STAX, CUST_TRXN, CUST_SEBI, CUST_STAMP, "
                       "TOTAL_BROK, TURNOVER FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ? "
                       "ORDER BY CLIENTCD, CONTNAME, BSFLAG, DEBIT")
            .arg(table(tables::CUST_CUCHARGES)),
        {day, exchange});
}

QStringList CustodialTest::gstColumns() {
    // The contract is neither selected nor sorted on, so the order is fixed only while a client
    // has one row a side.
    return rows(QStringLiteral("SELECT CLIENTCD, BSFLAG, BROK, CGST, SGST, IGST, UTT, TRXN_CHRG_CGST, TRXN_CHRG_SGST, "
                               "TRXN_CHRG_IGST, TRXN_CHRG_UTT, CUST_TRXN, DEBIT FROM %1 WHERE TRADE_DATE = ? "
                               "AND EXCHANGE = ? ORDER BY CLIENTCD, BSFLAG")
                    .arg(table(tables::CUST_CUCHARGES)),
                {day, exchange});
}

QStringList CustodialTest::ledgerLines() {
    // Lines are picked by the trade date as value date, not by the later posting date. Within a
    // voucher the largest debit comes first, and the party code settles equal amounts.
    return rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, NARR FROM %1 WHERE VALUE_DATE = ? AND SCRIPCD = 'CDS' "
                               "AND TRN_TYPE = 'C' AND EXCHANGE = ? ORDER BY CONTROLNO, DEBIT DESC, PARTY_CD")
                    .arg(table(tables::PARTYTRN)),
                {day, exchange});
}

qint64 CustodialTest::unbalancedVouchers() {
    // Sums debits and credits for each control number and counts those that differ; zero means the
    // books balance. A debit of 1180 against credits of 1000, 90 and 90 is not counted. The margin
    // of 0.001 absorbs floating-point residue, and neither date nor exchange narrows the check.
    return value(QStringLiteral("SELECT COUNT(*) FROM (SELECT CONTROLNO FROM %1 WHERE SCRIPCD = 'CDS' GROUP BY "
                                "CONTROLNO HAVING ABS(SUM(DEBIT) - SUM(CREDIT)) > 0.001) x")
                     .arg(table(tables::PARTYTRN)))
        .toLongLong();
}

}  // namespace velto::test
