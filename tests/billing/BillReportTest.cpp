/*
 * Seeds bills and trades straight into the tables and checks which rows, values and printed text
 * the bill report draws from them. The fixture's constructor writes the same day for each test; a
 * test then alters it with direct SQL, builds a request and runs billReportRows on the session.
 * Rows are read by column position, streamed through open() or gathered with collect(), so a
 * change in the report's column order has to be followed here. The last test renders the whole
 * fixture as text, which ties the seeded names and amounts to its expected file.
 */
#include "BillingTest.h"
#include "DataCase.h"
#include "billing/BillReport.h"
#include "billing/FuturesBillRun.h"

using namespace velto;
using namespace velto::billing;

namespace {

// One client per bill of 05-01-2024 on NSE: C001's daily futures bill, C002's
// futures expiry bill, C003's option premium bill, C004's option expiry
// bill, and C005's MTMEDY bill that older postings left on an expiry day.
class BillReportTest : public test::BillingTest {
protected:
    BillReportTest() {
        parameters({{"COMPANY", "VELTO CURRENCY BROKING"}, {"ADD1", "1 MINT STREET"}, {"TAX1NARR", "CLEARING"}});
        struct Bill {
            // The number repeats type, client and the day as 0501, and expiring decides whether
            // the trade below expires on the bill's own day or on 29-01-2024.
            const char* client;
            const char* number;
            const char* type;
            const char* instrument;
            bool expiring;
        } bills[] = {{"C001", "DLYMTM/C001-0501", "DLYMTM", "FUTCUR", false},
                     {"C002", "DLYEXP/C002-0501", "DLYEXP", "FUTCUR", true},
                     {"C003", "OPTDLY/C003-0501", "OPTDLY", "OPTCUR", false},
                     {"C004", "OPTEXP/C004-0501", "OPTEXP", "OPTCUR", true},
                     {"C005", "MTMEDY/C005-0501", "MTMEDY", "FUTCUR", false}};
        for (const Bill& b : bills) {
            client(b.client, {{"BROKERAGEMETHOD", "Pay"}}, {}, QStringLiteral("HO"));
            // No bill run computes these amounts: NETAMT is just the two charges owed, -(1.5 +
            // 0.25) = -1.75, and owes nothing to the trade's price.
            insert(tables::CUBILL, {{"BDATE", day},
                                    {"CLIENTID", b.client},
                                    {"BILLNO", b.number},
                                    {"EXCHANGE", exchange},
                                    {"BILLTYPE", b.type},
                                    {"BILLDATE", day.addDays(1)},
                                    {"STAX", 1.5},
                                    {"TAX1", 0.25},
                                    {"NETAMT", -1.75}});
            // The trade names no bill. The report has to pair the two by client, instrument and
            // expiry, and one trade per client gives one row per bill.
            test::TestTrade t;
            t.client = b.client;
            t.instrument = b.instrument;
            t.expiry = b.expiring ? day : QDate(2024, 1, 29);
            trade(t);
        }
    }
    // One "client|bill number|contract" string per report row, in the order delivered, so
    // comparisons with it check the sorting too.
    QStringList listed(const BillReportRequest& r) {
        QStringList out;
        billReportRows(session, r).open([&out](const QVariantList& row) {
            out << row[8].toString() + u'|' + row[14].toString() + u'|' + row[16].toString();
        });
        return out;
    }
    // The empty values are the branch, group and client range; left empty they restrict nothing,
    // as the AllBills case shows.
    BillReportRequest request(BillReportKind kind) const { return {exchange, day, day, kind, {}, {}, {}, {}}; }
};

TEST_F(BillReportTest, EachKindListsItsBillsWithTheTradesOfItsInstrument) {
    // The expiry in the contract name tells a running contract (29JAN) from one expiring on the
    // bill's day (05JAN), so a row with the wrong trade shows up in the comparison.
    const QString fut = QStringLiteral("FUTCURUSDINR29JAN2024"), futExp = QStringLiteral("FUTCURUSDINR05JAN2024");
    const QString opt = QStringLiteral("OPTCURUSDINR29JAN2024"), optExp = QStringLiteral("OPTCURUSDINR05JAN2024");
    struct Case {
        BillReportKind kind;
        QStringList rows;
    } cases[] = {
        {BillReportKind::FutureMtm, {"C001|DLYMTM/C001-0501|" + fut}},
        {BillReportKind::OptionPremium, {"C003|OPTDLY/C003-0501|" + opt}},
        {BillReportKind::FutureExpiry, {"C002|DLYEXP/C002-0501|" + futExp}},
        {BillReportKind::OptionExpiry, {"C004|OPTEXP/C004-0501|" + optExp}},
        // MTMEDY in none.
        {BillReportKind::AllBills,
         {"C001|DLYMTM/C001-0501|" + fut, "C002|DLYEXP/C002-0501|" + futExp, "C003|OPTDLY/C003-0501|" + opt,
          "C004|OPTEXP/C004-0501|" + optExp}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listed(request(c.kind)), c.rows) << int(c.kind);
}

TEST_F(BillReportTest, TheFiltersOfTheWindow) {
    // Both clients get the group and the branch together, so HO combined with G1 below matches
    // nobody: the filters must hold at once.
    db().execute(QStringLiteral("UPDATE %1 SET GROUPCLIENT = 'G1', BRANCHIND = 'B2' WHERE PAR_CODE IN ('C002', 'C003')")
                     .arg(table(tables::CUPARTYMST)));
    auto clients = [this](BillReportRequest r) {
        QStringList out;
        for (const QString& row : listed(r))
            out << row.section(u'|', 0, 0);
        return out;
    };
    BillReportRequest r = request(BillReportKind::AllBills);
    struct Case {
        const char* name;
        QString branch, group, from, to;
        QStringList clients;
    } cases[] = {
        {"Branch", "B2", {}, {}, {}, {"C002", "C003"}},
        {"Group", {}, "G1", {}, {}, {"C002", "C003"}},
        {"ClientRange", {}, {}, "C002", "C004", {"C002", "C003", "C004"}},
        {"FirstClientOnly", {}, {}, "C002", {}, {}},  // the range holds for nobody
        {"OtherBranch", "HO", "G1", {}, {}, {}},
    };
    // The request is reused, so each case sets all four filters, the empty ones included;
    // otherwise one case's filter would leak into the next.
    for (const Case& c : cases) {
        r.branch = c.branch;
        r.group = c.group;
        r.fromClient = c.from;
        r.toClient = c.to;
        EXPECT_EQ(clients(r), c.clients) << c.name;
    }
    // A client without settings on the exchange has no report.
    db().execute(QStringLiteral("DELETE FROM %1 WHERE PARTY_CD = 'C001'").arg(table(tables::CUPARTYMST_FIXES)));
    // C001's bill and trade are still stored; just the settings row is gone. FutureMtm lists no
    // other client, hence the empty result.
    EXPECT_TRUE(listed(request(BillReportKind::FutureMtm)).isEmpty());
}

// The value of a trade: its rupee price as the bill takes it (the price at
// the reference rate to 4 decimals), quantity and multiplier to the paisa
// half away from zero, the brokerage inside it but for the "Ignore"
// method; the expiry bills are valued alike, so that a cross pair's lines
// add up to the rupee bill.
TEST_F(BillReportTest, ValuesOfTheTradesInTheDailyAndTheExpiryBills) {
    // Brokerage raises a purchase and lowers a sale. First case: 83.1235 x 1 x 1000 = 83123.50,
    // plus 5 is 83128.50. "Charge": 1.123455 x 83 = 93.246765, taken as 93.2468, so 93246.80 less
    // 5 is 93241.80. "Ignore" leaves 93246.80 and still shows the brokerage of -5 as 5. Without a
    // multiplier, 83.1235 goes to 83.12, plus 5 is 88.12.
    struct Case {
        const char* method;
        double qty, price;
        std::optional<double> multiplier;  // none: stored without one, as older versions did
        std::optional<double> ref;
        double brok;
        double purchase, sale, brokerage;
    } cases[] = {
        {"Pay", 1, 83.12345, 1000, {}, 5, 83128.5, 0, 5},        // at 83.1235, as the bill takes it
        {"Charge", -1, 1.123455, 1000, 83.0, 5, 0, 93241.8, 5},  // at 93.2468 rupees, not 93.246765
        {"Ignore", -1, 1.123455, 1000, 83.0, -5, 0, 93246.8, 5},
        {"Pay", 2, 0, 1000, {}, 0, 0, 0, 0},
        {"Pay", 1, 83.12345, {}, {}, 5, 88.12, 0, 5},  // counted as 1
    };
    for (BillReportKind kind : {BillReportKind::FutureMtm, BillReportKind::FutureExpiry}) {
        for (const Case& c : cases) {
            // Clears the fixture's trades and the previous case's, so the one row expected below
            // can come from this case alone.
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUTRNMAST)));
            db().execute(QStringLiteral("UPDATE %1 SET BROKERAGEMETHOD = ?").arg(table(tables::CUPARTYMST_FIXES)),
                         {c.method});
            test::TestTrade t;
            // The client must be one whose seeded bill is of the kind asked for, and the expiry
            // set below must match it: C001 runs to 29-01-2024, C002 expires on the day.
            t.client = kind == BillReportKind::FutureMtm ? QStringLiteral("C001") : QStringLiteral("C002");
            t.qty = c.qty;
            t.price = c.price;
            // The 1 is a placeholder; the update after the insert turns it into NULL for the case
            // without a multiplier.
            t.multiplier = c.multiplier.value_or(1);
            t.refPrice = c.ref;
            t.brok = c.brok;
            t.expiry = kind == BillReportKind::FutureMtm ? QDate(2024, 1, 29) : day;
            trade(t);
            if (!c.multiplier)
                db().execute(QStringLiteral("UPDATE %1 SET MULTIPLIER = NULL").arg(table(tables::CUTRNMAST)));
            const report::ReportData data = billReportRows(session, request(kind)).collect();
            ASSERT_EQ(data.rows.size(), 1u) << c.method;
            // Columns read here: 25 brokerage, 26 purchase value, 27 sale value, 41 stamp duty.
            const QVariantList& row = data.rows.front();
            EXPECT_DOUBLE_EQ(row[26].toDouble(), c.purchase) << c.method << c.qty;
            EXPECT_DOUBLE_EQ(row[27].toDouble(), c.sale) << c.method << c.qty;
            EXPECT_DOUBLE_EQ(row[25].toDouble(), c.brokerage) << c.method;
            // Checked both ways: the daily bill must also have a value in this column, not just
            // the expiry bill a null.
            EXPECT_EQ(row[41].isNull(), kind == BillReportKind::FutureExpiry) << "the expiry bills name no stamp duty";
        }
    }
}

TEST_F(BillReportTest, TheDailyBillsAsTheyPrint) {
    // Compares the complete text with the case's expected.txt, so a change to the constructor's
    // company, charges or trades can alter it as much as a change of layout.
    test::DataCase("billing/comtmbills/all-bills")
        .expectText(
            QStringLiteral("expected.txt"),
            billReport(session, request(BillReportKind::AllBills), QStringLiteral("Daily MTM Bills"))->text(kBillText));
}

}  // namespace
