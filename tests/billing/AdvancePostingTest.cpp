/*
 * Supplies the data and the readers that the advance posting tests share. The constructor sets the
 * posting day, tax rates, states and narrations, after which tests add clients, schemes, link
 * balances and trades, call post() and read the tables back as text. A client's link account is
 * its code with an L in front, and the helpers rely on that convention without checking it. Rows
 * go to the current exchange unless another is given.
 */
#include "AdvancePostingTest.h"

namespace velto::test {

AdvancePostingTest::AdvancePostingTest() {
    // Set in the base constructor so that derived fixtures can already use it in theirs.
    day = QDate(2019, 8, 5);
    const QDate from(2017, 7, 1), to(2030, 3, 31);
    for (const auto& [type, rate] : {std::pair{"CGST", 9.0}, {"SGST", 9.0}, {"UTT", 9.0}, {"IGST", 18.0}})
        staxRate(QString::fromLatin1(type), rate, from, to);
    parameters({{"DEF_STCODE", "27"}, {"STAXCD", "STAX"}});
    // The two states differ in the UT flag: 27 is a state, so its local tax is SGST, and 04 is a
    // union territory, where UTT takes its place.
    insert(tables::STATEMST, {{"CODE", "27"}, {"STATEID", "27"}, {"UT", "N"}});
    insert(tables::STATEMST, {{"CODE", "04"}, {"STATEID", "04"}, {"UT", "Y"}});
    insert(tables::ADVANCEBROK_FIXES, {{"BROKPOSTDEBITNARR", "Brok debited"},
                                       {"BROKPOSTCREDITNARR", "Brok credited"},
                                       {"FORFEITEDNARR", "Forfeited"}});
}

void AdvancePostingTest::schemeClient(const QString& code, const QString& state) {
    // Enters two master rows, the client and its link account, with FDMARGINCODE pointing from the
    // first to the second. A test that needs a client without a link clears that column
    // afterwards.
    insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                {"PAR_NAME", code + QStringLiteral(" name")},
                                {"GSTSTATECODE", state},
                                {"FDMARGINCODE", QStringLiteral("L") + code}});
    insert(tables::CUPARTYMST, {{"PAR_CODE", QStringLiteral("L") + code}, {"PAR_NAME", "OM-" + code}});
}

void AdvancePostingTest::scheme(const TestScheme& t, const QString& ofExchange) {
    insert(tables::ADVANCEBROKMST,
           {{"EXCHANGE", ofExchange.isEmpty() ? exchange : ofExchange},
            {"ADVCLIENTCD", t.client},
            {"ADVLINKCD", QStringLiteral("L") + t.client},
            {"ADVEXCHANGE", "All"},
            {"ADVBROKSTARTDATE", t.start},
            {"ADVBROKENDDATE", t.end},
            {"ADVTYPE", t.type},
            {"ADVPERIOD", t.period},
            {"ADVSTAX", "Y"},
            {"ADVBROKAMT", t.amount},
            {"ADVJVNO", "JV1-" + t.start.toString(QStringLiteral("ddMM"))},
            {"ADVJVDATE", t.start},
            {"PRECLOSUREDATE", t.preClosure},
            {"AUTORENEW", t.autoRenew.isEmpty() ? (t.renewType.isEmpty() ? "N" : "Y") : t.autoRenew},
            {"AUTORENEW_TYPE", t.renewType}});
}

void AdvancePostingTest::linkLine(const QString& client, double credit, const QDate& on, const QString& ofExchange,
                                  double debit) {
    // The bill number does not begin with JV, so the queries that pick out posted lines by that
    // prefix pass over this opening entry.
    insert(tables::PARTYTRN, {{"PARTY_CD", QStringLiteral("L") + client},
                              {"WDATE", on},
                              {"VALUE_DATE", on},
                              {"NARR", "Advance paid"},
                              {"DEBIT", debit},
                              {"CREDIT", credit},
                              {"BILLNO", "BRV1"},
                              {"POSTED", "A"},
                              {"EXCHANGE", ofExchange.isEmpty() ? exchange : ofExchange}});
}

void AdvancePostingTest::brokerage(const QString& client, double brok, const QDate& on) {
    // trade() is given no date, so day is moved for the call and put back afterwards. Otherwise a
    // later post(day) in the test would run for the trade's date.
    const QDate kept = day;
    day = on;
    TestTrade t;
    t.client = client;
    t.brok = brok;
    trade(t);
    day = kept;
}

billing::AdvancePostingResult AdvancePostingTest::post(const QDate& on, billing::AdvanceBasis basis, bool deleteOnly,
                                                       const QDate& held) {
    billing::AdvancePostingRequest r;
    r.exchange = exchange;
    r.date = on;
    r.forfeitAccount = QStringLiteral("ADVCTRL");
    r.basis = basis;
    r.deleteOnly = deleteOnly;
    r.heldLastDate = held;
    // Each call uses a new run object, so a later run learns of an earlier one only through the
    // session and the database.
    return billing::AdvancePostingRun(session).run(r);
}

QStringList AdvancePostingTest::dayLines(const QString& where, const db::Params& params) {
    // The condition is put in brackets so that an OR in it cannot escape the JV filter. Nothing
    // here limits the date, so a caller who wants one day must say so in the condition. Passing
    // both texts to one arg() call keeps a percent sign in the condition from being taken as a
    // placeholder.
    return rows(QStringLiteral("SELECT PARTY_CD, DEBIT, CREDIT, TRN_FLAG, SBILLNO FROM %1 WHERE BILLNO LIKE 'JV%' "
                               "AND (%2) ORDER BY PARTY_CD, DEBIT, CREDIT")
                    .arg(table(tables::PARTYTRN), where),
                params);
}

QStringList AdvancePostingTest::schemes(const QString& client) {
    QStringList out;
    auto q =
        db().query(QStringLiteral("SELECT ADVBROKSTARTDATE, ADVBROKENDDATE, ADVBROKENDDATE_OLD, ADVJVNO, ADVJVDATE "
                                  "FROM %1 WHERE ADVCLIENTCD = ? ORDER BY ADVBROKSTARTDATE")
                       .arg(table(tables::ADVANCEBROKMST)),
                   {client});
    // Reads the row the query stands on, so it may be called only after next() has succeeded. A
    // null date becomes ~, which sets a scheme that was never cut apart from one with an old end.
    const auto d = [&](int i) { return q.isNull(i) ? QStringLiteral("~") : q.date(i).toString("dd-MM-yyyy"); };
    while (q.next())
        out << QStringList{d(0), d(1), d(2), q.text(3), d(4)}.join(QLatin1Char('|'));
    return out;
}

// Snapshots four tables as one list for comparison. Bill, control and voucher numbers and ADVJVNO
// are left out, and an SBILLNO that begins with JV is reduced to JV, because a repost may hand out
// new numbers for the same postings. Sorting removes the effect of insertion order.
QStringList AdvancePostingTest::books() {
    QStringList out;
    out << rows(
        QStringLiteral(
            "SELECT PARTY_CD, WDATE, VALUE_DATE, NARR, DEBIT, CREDIT, TRN_TYPE, TRN_FLAG, "
            "CASE WHEN SBILLNO LIKE 'JV%' THEN 'JV' ELSE SBILLNO END, POSTED, ETAX_CLIENT, EXCHANGE, BROK FROM %1 "
            "ORDER BY PARTY_CD, WDATE, VALUE_DATE, DEBIT, CREDIT, NARR")
            .arg(table(tables::PARTYTRN)));
    out << rows(QStringLiteral("SELECT CLIENTCODE, VOUDATE, VOUTYPE, NARR, DEBIT, CREDIT, FLAG, SETTNO, EXCHANGE "
                               "FROM %1 ORDER BY CLIENTCODE, VOUDATE, DEBIT, CREDIT, NARR")
                    .arg(table(tables::VOUFILE)));
    out << rows(QStringLiteral("SELECT ADVCLIENTCD, ADVBROKSTARTDATE, ADVBROKENDDATE, ADVBROKENDDATE_OLD, ADVJVDATE, "
                               "EXCHANGE FROM %1 ORDER BY ADVCLIENTCD, ADVBROKSTARTDATE")
                    .arg(table(tables::ADVANCEBROKMST)));
    // Kept as the last query because callers drop the final entry to compare the books without the
    // marker. Before the first posting this adds nothing.
    out << rows(QStringLiteral("SELECT WDATE FROM %1").arg(table(tables::ADV_MAX)));
    return out;
}

}  // namespace velto::test
