#include "../BillingTest.h"
#include "billing/taxes/GstRegister.h"

using namespace velto;
using namespace velto::billing;
using namespace velto::billing::taxes;

namespace {

// Hand-worked bills, call-and-trade lines and an expense posting of one NSE
// day (and one BSE bill), in Maharashtra (27), Gujarat (24) and the union
// territory Chandigarh (04).
class GstRegisterTest : public test::BillingTest {
protected:
    GstRegisterTest() {
        for (const auto& [code, name] : {std::pair{"27", "MAHARASHTRA"}, {"24", "GUJARAT"}, {"04", "CHANDIGARH"}})
            insert(tables::GSTSTATEMST, {{"CODE", code}, {"NAME", name}});
        insert(tables::STATEMST, {{"STATEID", "04"}, {"UT", "Y"}});
        insert(tables::BRANCHMST, {{"CODE", "B1"}, {"STCODE", "27"}});
        insert(tables::BRANCHMST, {{"CODE", "B2"}, {"STCODE", "04"}});
        insert(tables::BRANCHMST, {{"CODE", "HO"}, {"STCODE", "27"}});
        for (const QString& e : {QStringLiteral("NSE"), QStringLiteral("BSE")})
            parameters({{"DEF_STCODE", "27"}, {"CLTR_CONTROLAC", "CALLTRADE"}}, e);
        parameters({{"COMCMID", "OWN01"}});
        parameters({{"COMCMID", QVariant()}}, QStringLiteral("BSE"));
        gstClient("C001", "27", "B1");
        gstClient("C002", "27", "B1");
        gstClient("C003", "24", "B1");
        gstClient("C005", "04", "B2");
        gstClient("C006", "27", "ZZ");  // a branch the master lacks
        gstClient("OWN01", "27", "B1");
    }
    void gstClient(const char* code, const char* gstState, const char* branch) {
        client(QString::fromLatin1(code), {}, {}, QString::fromLatin1(branch));
        db().execute(QStringLiteral("UPDATE %1 SET GSTSTATECODE = ? WHERE PAR_CODE = ?").arg(table(tables::CUPARTYMST)),
                     {QString::fromLatin1(gstState), QString::fromLatin1(code)});
    }
    void ledgerLine(const QString& account, const QString& client, double credit, const QString& billNo,
                    const QString& type = QStringLiteral("F"), double debit = 0, const QDate& on = {}) {
        insert(tables::PARTYTRN, {{"PARTY_CD", account},
                                  {"ETAX_CLIENT", client},
                                  {"CREDIT", credit},
                                  {"DEBIT", debit},
                                  {"BILLNO", billNo},
                                  {"TRN_TYPE", type},
                                  {"WDATE", on.isValid() ? on : day},
                                  {"VALUE_DATE", on.isValid() ? on : day},
                                  {"EXCHANGE", exchange}});
    }
    void handWorkedDay() {
        bill(QStringLiteral("C001"), BillType::DlyMtm,
             {{"BROK", 100}, {"IGST", 18}, {"DEALING_STATECD", "27"}, {"CLIENT_STATECD", "24"}});
        for (BillType t : {BillType::DlyMtm, BillType::DlyExp})  // one group: its brokerage split once
            bill(QStringLiteral("C002"), t,
                 {{"BROK", 10.05},
                  {"TAX2", 10},
                  {"TAX2_GST", "N"},
                  {"TAX1", 20},
                  {"TAX1_GST", "Y"},
                  {"CGST", 0.90},
                  {"SGST", 0.90}});
        bill(QStringLiteral("OWN01"), BillType::DlyMtm, {{"BROK", 100}, {"CGST", 9}, {"SGST", 9}});
        bill(QStringLiteral("C006"), BillType::DlyMtm, {{"BROK", 50}});  // no GST: not in the register
        exchange = QStringLiteral("BSE");                                // BSE has no own code: its bills all count
        bill(QStringLiteral("C003"), BillType::DlyMtm, {{"BROK", 100}, {"CGST", 9}, {"SGST", 9}});
        exchange = QStringLiteral("NSE");

        const QString ct = QStringLiteral("CALLTRADE");
        ledgerLine(ct, QStringLiteral("C002"), 10.05, QStringLiteral("CNT0001"));  // rounded a line at a time
        ledgerLine(ct, QStringLiteral("C002"), 10.05, QStringLiteral("CNT0002"));
        ledgerLine(ct, QStringLiteral("C005"), 100, QStringLiteral("CNT0003"));  // union territory
        ledgerLine(ct, QStringLiteral("C003"), 100, QStringLiteral("CNT0004"));  // another state
        ledgerLine(ct, QStringLiteral("C001"), 0, QStringLiteral("CNT0005"), QStringLiteral("F"), 100);  // a debit
        ledgerLine(ct, QStringLiteral("C001"), 100, QStringLiteral("BIL0006"));
        ledgerLine(QStringLiteral("OTHER"), QStringLiteral("C001"), 100, QStringLiteral("CNT0007"));
        ledgerLine(ct, QStringLiteral("C006"), 100, QStringLiteral("CNT0008"));  // branch not in the master

        ledgerLine(QStringLiteral("SOFTCHG"), QStringLiteral("C001"), 500, {}, QStringLiteral("G"));
        ledgerLine(QStringLiteral("CGSTPAY"), QStringLiteral("C001"), 45, {}, QStringLiteral("G"));
        ledgerLine(QStringLiteral("SGSTPAY"), QStringLiteral("C001"), 45, {}, QStringLiteral("G"));
    }
    GstRegisterRequest request() const { return {.from = day, .to = day}; }
    // The named columns of a row, "|" between them; amounts with two decimals.
    static QString cells(const QVariantList& row, const QStringList& columns) {
        const QStringList& all = gstRegisterColumns();
        QStringList cells;
        for (const QString& c : columns) {
            const QVariant v = row[all.indexOf(c)];
            cells << (v.isNull()                        ? QStringLiteral("~")
                      : v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2)
                      : v.typeId() == QMetaType::QDate  ? v.toDate().toString(QStringLiteral("dd-MM-yyyy"))
                                                        : v.toString());
        }
        return cells.join(QLatin1Char('|'));
    }
    // Each row as it is read.
    static QStringList show(const report::RowSource& rows, const QStringList& columns) {
        QStringList out;
        rows.open([&](const QVariantList& row) { out << cells(row, columns); });
        return out;
    }
};

TEST_F(GstRegisterTest, ClientWiseFromTheHandWorkedDay) {
    handWorkedDay();
    GstRegisterRequest r = request();
    r.clientWise = r.stateWise = r.branchWise = r.exchangeWise = true;
    EXPECT_EQ(gstRegisterColumns().size(), 68);
    EXPECT_EQ(show(gstRegister(session, r),
                   {"STN",       "BRANCH",    "CLIENT", "STATE",     "CLSTATE",   "BROK",      "CGST_BROK",
                    "SGST_BROK", "IGST_BROK", "TAX1",   "CGST_TAX1", "TAX2",      "CGST_TAX2", "SOFT",
                    "CGST_SOFT", "SGST_SOFT", "CALL",   "CGST_CALL", "SGST_CALL", "IGST_CALL", "UTT_CALL",
                    "CGST",      "SGST",      "IGST",   "UTT"}),
              (QStringList{
                  // C005: dealing and client state the union territory
                  "NSE-SX|B2|C005|04-Chandigarh|04-Chandigarh|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
                  "100.00|9.00|0.00|0.00|9.00|9.00|0.00|0.00|9.00",
                  // Bills without state codes: the default code without a name. C002: 9 % of 20.10 once,
                  // TAX2 without GST.
                  "NSE-SX|B1|C002|27-|27-|20.10|1.81|1.81|0.00|40.00|3.60|20.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
                  "0.00|0.00|1.80|1.80|0.00|0.00",
                  // C003: BSE's bill counts without an own code
                  "BSE-SX|B1|C003|27-|27-|100.00|9.00|9.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
                  "0.00|0.00|9.00|9.00|0.00|0.00",
                  // C001: IGST 18 on 100; the expense posting of 500 with 45 and 45
                  "NSE-SX|B1|C001|27-Maharashtra|24-Gujarat|100.00|0.00|0.00|18.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
                  "0.00|0.00|0.00|0.00|0.00|0.00|0.00|18.00|0.00",
                  "NSE-SX|B1|C001|27-Maharashtra|27-Maharashtra|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|500.00|45.00|"
                  "45.00|0.00|0.00|0.00|0.00|0.00|45.00|45.00|0.00|0.00",
                  // C002's call-and-trade lines: 0.90 + 0.90, a line at a time
                  "NSE-SX|B1|C002|27-Maharashtra|27-Maharashtra|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
                  "0.00|20.10|1.80|1.80|0.00|0.00|1.80|1.80|0.00|0.00",
                  // C003's are inter-state
                  "NSE-SX|B1|C003|27-Maharashtra|24-Gujarat|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
                  "100.00|0.00|0.00|18.00|0.00|0.00|0.00|18.00|0.00"}));
}

// A sink that keeps the rows (an export collects them all before it writes)
// keeps each as it was read, whatever the rows after it hold.
TEST_F(GstRegisterTest, RowsASinkKeepsStayAsTheyWereRead) {
    handWorkedDay();
    GstRegisterRequest r = request();
    r.clientWise = r.stateWise = r.branchWise = r.exchangeWise = true;
    const QStringList columns{"STN", "BRANCH", "CLIENT", "STATE", "CLSTATE", "BROK", "SOFT", "CALL", "CGST", "IGST"};
    const report::RowSource rows = gstRegister(session, r);
    QStringList kept;
    for (const QVariantList& row : rows.collect().rows)
        kept << cells(row, columns);
    EXPECT_GT(kept.size(), 1);
    EXPECT_EQ(kept, show(rows, columns));
}

TEST_F(GstRegisterTest, ReportTypesAndFilters) {
    handWorkedDay();
    bill(QStringLiteral("C001"), BillType::DlyMtm, {{"BROK", 10}, {"CGST", 0.9}, {"SGST", 0.9}});  // the day before
    db().execute(QStringLiteral("UPDATE %1 SET BILLDATE = ?, BDATE = ? WHERE BROK = 10").arg(table(tables::CUBILL)),
                 {day.addDays(-1), day.addDays(-1)});
    db().execute(
        QStringLiteral("UPDATE %1 SET SUBBRANCHIND = 'S1' WHERE PAR_CODE = 'C005'").arg(table(tables::CUPARTYMST)));
    const QStringList sums{"STN", "WDATE", "CLIENT", "BROK", "CALL", "SOFT", "CGST", "SGST", "IGST", "UTT"};
    const struct {
        const char* name;
        std::function<void(GstRegisterRequest&)> choose;
        QStringList rows;
    } cases[] = {
        {"date-wise: every exchange added, party columns empty",
         [&](GstRegisterRequest& r) { r.from = day.addDays(-1); },
         {"~|04-01-2024|~|10.00|0.00|0.00|0.90|0.90|0.00|0.00",
          "~|05-01-2024|~|220.10|220.10|500.00|66.60|57.60|36.00|9.00"}},
        {"date-wise by segment",
         [](GstRegisterRequest& r) { r.exchangeWise = true; },
         {"BSE-SX|05-01-2024|~|100.00|0.00|0.00|9.00|9.00|0.00|0.00",
          "NSE-SX|05-01-2024|~|120.10|220.10|500.00|57.60|48.60|36.00|9.00"}},
        {"client-wise without states: one row per branch and state",
         [](GstRegisterRequest& r) {
             r.clientWise = true;
             r.client = QStringLiteral("C001");
         },
         {"~|~|C001|100.00|0.00|0.00|0.00|0.00|18.00|0.00", "~|~|C001|0.00|0.00|500.00|45.00|45.00|0.00|0.00"}},
        {"the exchange by its first letter",
         [](GstRegisterRequest& r) { r.exchange = QStringLiteral("B"); },
         {"~|05-01-2024|~|100.00|0.00|0.00|9.00|9.00|0.00|0.00"}},
        {"a branch",
         [](GstRegisterRequest& r) { r.branch = QStringLiteral("B2"); },
         {"~|05-01-2024|~|0.00|100.00|0.00|9.00|0.00|0.00|9.00"}},
        {"a dealing state",
         [](GstRegisterRequest& r) { r.dealingState = QStringLiteral("04"); },
         {"~|05-01-2024|~|0.00|100.00|0.00|9.00|0.00|0.00|9.00"}},
        {"a sub-branch",
         [](GstRegisterRequest& r) { r.subBranch = QStringLiteral("S1"); },
         {"~|05-01-2024|~|0.00|100.00|0.00|9.00|0.00|0.00|9.00"}},
        {"a sub-branch nobody has", [](GstRegisterRequest& r) { r.subBranch = QStringLiteral("S2"); }, {}},
        {"the trade date",
         [&](GstRegisterRequest& r) {
             r.tradeDate = true;
             r.from = r.to = day.addDays(-1);
         },
         {"~|04-01-2024|~|10.00|0.00|0.00|0.90|0.90|0.00|0.00"}},
    };
    for (const auto& c : cases) {
        GstRegisterRequest r = request();
        c.choose(r);
        EXPECT_EQ(show(gstRegister(session, r), sums), c.rows) << c.name;
    }
}

// What the masters do not know stays out of the register: the lines of a
// client missing from the client master and of an exchange without a
// parameter row, an expense posting in a state the GST state master lacks.
// A call-and-trade line of a client without a GST state is in his
// exchange's default state.
TEST_F(GstRegisterTest, LinesTheMastersDoNotKnowAreLeftOut) {
    const QString ct = QStringLiteral("CALLTRADE"), charge = QStringLiteral("SOFTCHG"), g = QStringLiteral("G");
    bill(QStringLiteral("C404"), BillType::DlyMtm, {{"BROK", 100}, {"CGST", 9}, {"SGST", 9}});
    ledgerLine(ct, QStringLiteral("C404"), 100, QStringLiteral("CNT0001"));
    ledgerLine(charge, QStringLiteral("C404"), 500, {}, g);
    exchange = QStringLiteral("XYZ");
    bill(QStringLiteral("C001"), BillType::DlyMtm, {{"BROK", 100}, {"CGST", 9}, {"SGST", 9}});
    ledgerLine(charge, QStringLiteral("C001"), 500, {}, g);
    exchange = QStringLiteral("NSE");
    ledgerLine(charge, QStringLiteral("C002"), 500, {}, g);
    db().execute(
        QStringLiteral("UPDATE %1 SET DEALING_STATECD = '88' WHERE ETAX_CLIENT = 'C002'").arg(table(tables::PARTYTRN)));
    db().execute(
        QStringLiteral("UPDATE %1 SET GSTSTATECODE = NULL WHERE PAR_CODE = 'C003'").arg(table(tables::CUPARTYMST)));
    ledgerLine(ct, QStringLiteral("C003"), 100, QStringLiteral("CNT0002"));
    GstRegisterRequest r = request();
    r.clientWise = r.stateWise = true;
    EXPECT_EQ(show(gstRegister(session, r), {"CLIENT", "STATE", "CLSTATE", "BROK", "SOFT", "CALL", "CGST_CALL"}),
              QStringList{"C003|27-Maharashtra|27-Maharashtra|0.00|0.00|100.00|9.00"});
}

// A state is told by its code and whether the state master names it: a bill
// naming a state the master lacks and a bill without a state, whose
// exchange's default is that state, are one group, their brokerage split
// once; a bill in the same state by the master's name stays apart.
TEST_F(GstRegisterTest, StatesTheMasterLacksGroupByTheirCode) {
    parameters({{"DEF_STCODE", "99"}}, QStringLiteral("BSE"));
    exchange = QStringLiteral("BSE");
    bill(QStringLiteral("C001"), BillType::DlyMtm,
         {{"BROK", 10.05}, {"CGST", 0.90}, {"SGST", 0.90}, {"DEALING_STATECD", "99"}, {"CLIENT_STATECD", "99"}});
    bill(QStringLiteral("C001"), BillType::DlyExp, {{"BROK", 10.05}, {"CGST", 0.90}, {"SGST", 0.90}});
    exchange = QStringLiteral("NSE");
    bill(QStringLiteral("C001"), BillType::DlyMtm, {{"BROK", 10.05}, {"CGST", 0.90}, {"SGST", 0.90}});
    bill(QStringLiteral("C001"), BillType::DlyExp,
         {{"BROK", 10.05}, {"CGST", 0.90}, {"SGST", 0.90}, {"DEALING_STATECD", "27"}, {"CLIENT_STATECD", "27"}});
    GstRegisterRequest r = request();
    r.clientWise = r.stateWise = true;
    EXPECT_EQ(show(gstRegister(session, r), {"CLIENT", "STATE", "CLSTATE", "BROK", "CGST_BROK", "CGST"}),
              (QStringList{"C001|27-|27-|10.05|0.90|0.90", "C001|27-Maharashtra|27-Maharashtra|10.05|0.90|0.90",
                           "C001|99-|99-|20.10|1.81|1.80"}));
}

// A day's bills whose stored taxes cancel bear no GST, though their sum as
// doubles is not quite 0: the group is left out, and nothing shows the
// client; a group beside it still counts.
TEST_F(GstRegisterTest, BillsWhoseTaxesCancelAreLeftOut) {
    const std::pair<BillType, double> bills[] = {
        {BillType::DlyMtm, 0.10}, {BillType::DlyExp, 0.20}, {BillType::OptDly, -0.30}};
    for (const auto& [type, cgst] : bills)
        bill(QStringLiteral("C001"), type, {{"BROK", 10}, {"CGST", cgst}});
    bill(QStringLiteral("C002"), BillType::DlyMtm, {{"BROK", 10.50}, {"CGST", 0.95}, {"SGST", 0.95}});
    GstRegisterRequest r = request();
    r.clientWise = true;
    EXPECT_EQ(show(gstRegister(session, r), {"CLIENT", "BROK", "CGST_BROK", "SGST_BROK", "CGST"}),
              QStringList{"C002|10.50|0.95|0.95|0.95"});
}

// Each head is split at 9 % and 18 % to the paisa, half away from zero on
// the decimal value: ties the doubles hold just below a half (0.945) round
// up, a negative head rounds away from zero, and large heads keep every
// paisa.
TEST_F(GstRegisterTest, HeadsSplitToThePaisaHalfAwayFromZero) {
    const std::pair<const char*, double> heads[] = {
        {"C001", 10.50}, {"C002", 16.75}, {"C003", -12.50}, {"C005", 0.05}, {"C006", 123456789.95}};
    for (const auto& [code, brokerage] : heads)
        bill(QString::fromLatin1(code), BillType::DlyMtm, {{"BROK", brokerage}, {"CGST", 1}, {"IGST", 1}});
    GstRegisterRequest r = request();
    r.clientWise = true;
    EXPECT_EQ(show(gstRegister(session, r), {"CLIENT", "CGST_BROK", "IGST_BROK"}),
              (QStringList{"C001|0.95|1.89", "C002|1.51|3.02", "C003|-1.13|-2.25", "C005|0.00|0.01",
                           "C006|11111111.10|22222222.19"}));
}

TEST_F(GstRegisterTest, MonthWiseInCalendarOrderFromApril) {
    const QDate days[] = {QDate(2025, 3, 31), QDate(2024, 4, 1), QDate(2024, 4, 30), QDate(2024, 12, 2)};
    for (const QDate& d : days) {
        day = d;
        bill(QStringLiteral("C001"), BillType::DlyMtm, {{"BROK", 100}, {"CGST", 9}, {"SGST", 9}});
    }
    day = QDate(2024, 4, 1);
    exchange = QStringLiteral("BSE");
    bill(QStringLiteral("C001"), BillType::DlyMtm, {{"BROK", 100}, {"IGST", 18}});
    GstRegisterRequest r{.from = QDate(2024, 4, 1), .to = QDate(2025, 3, 31)};
    r.monthWise = true;
    const QStringList columns{"STN", "WDATE", "BROK", "CGST_BROK", "IGST_BROK", "CGST", "IGST"};
    EXPECT_EQ(show(gstRegister(session, r), columns),
              (QStringList{"~|APR-2024|300.00|18.00|18.00|18.00|18.00", "~|DEC-2024|100.00|9.00|0.00|9.00|0.00",
                           "~|MAR-2025|100.00|9.00|0.00|9.00|0.00"}));
    r.exchangeWise = true;
    EXPECT_EQ(
        show(gstRegister(session, r), columns),
        (QStringList{"BSE-SX|APR-2024|100.00|0.00|18.00|0.00|18.00", "NSE-SX|APR-2024|200.00|18.00|0.00|18.00|0.00",
                     "NSE-SX|DEC-2024|100.00|9.00|0.00|9.00|0.00", "NSE-SX|MAR-2025|100.00|9.00|0.00|9.00|0.00"}));
    EXPECT_EQ(monthText(QDate(2024, 9, 30)), QStringLiteral("SEP-2024"));
    EXPECT_EQ(stateText(QStringLiteral("18"), QStringLiteral("ASSAM")), QStringLiteral("18-Assam"));
    EXPECT_EQ(stateText(QStringLiteral("27"), {}), QStringLiteral("27-"));
}

}  // namespace
