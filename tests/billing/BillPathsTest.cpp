/*
 * Builds one day's bills from a fixed set of trades, for every client in one run and then for each
 * client in a run of its own, and expects the same figures from both. In the constructor nearly
 * each client stands for one rule, set by its settings and trades. The helper billed() runs
 * ChargesRun and gathers the bills by number, so the two ways can be compared whole. The second
 * test also lets the steps after the build run, which rewrite charges already moved into TAX4.
 */
#include "BillingTest.h"
#include "billing/ChargesRun.h"

#include <QMap>

using namespace velto;
using namespace velto::billing;

namespace {

// One day's bills by the one bill builder, every rule of a bill one case:
// billed for every client at once (the daily batch, the windows with no
// client given) and for each client alone (the windows' selective
// client), the figures are the same.
class BillPathsTest : public test::BillingTest {
protected:
    // The expected amounts follow from price × quantity × 1000. E's 10 at 83 turn over 830000, and
    // 0.0019 % of that is the 15.77 expected as its turnover tax.
    BillPathsTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        parameters({{"STAXPER", 18}, {"NSETAXCD", "TRXN"}});
        staxRate(QStringLiteral("TRXN"), 18, day.addDays(-30), day.addDays(30));
        // The rows under ZZZZZZ serve the clients without a rate of their own. K and M have their
        // own TAX4 rows, in which the "100" of K moves the stamp alone into TAX4 and the "110" of
        // M the turnover tax as well.
        rate(QStringLiteral("TRXNTAX"), QStringLiteral("ZZZZZZ"),
             {{"FUTPER", 0.0019}, {"OPTPER", 0.05}, {"SPFLAG", "P"}});
        rate(QStringLiteral("STAMP"), QStringLiteral("ZZZZZZ"),
             {{"TAXPER", 0.002}, {"OPTPER", 0.003}, {"SPFLAG", "P"}});
        rate(QStringLiteral("TAX4"), QStringLiteral("K"), {{"TAXPER", 0.01}, {"SEP_TAX4", "100"}});
        insert(tables::BRANCHMST, {{"CODE", "B1"}, {"STCODE", "27"}});

        const auto option = [&](const QString& c, const char* instrument, double premium,
                                const QString& status = "11") {
            trade({.client = c,
                   .instrument = QString::fromLatin1(instrument),
                   .price = premium,
                   .qty = 100,
                   .status = status,
                   .brok = 1,
                   .strike = 83});
        };
        client(QStringLiteral("A"));
        option(QStringLiteral("A"), "OPTCUR", 0.5);
        option(QStringLiteral("A"), "OPTIRC", 0.4);
        client(QStringLiteral("B"), {}, {}, QStringLiteral("B1"));
        // B's second trade has a price of 0 and so no value, but its brokerage still counts: 5 + 7
        // gives the 12 expected on the bill.
        trade({.client = QStringLiteral("B"), .price = 83, .qty = 10, .brok = 5});
        trade({.client = QStringLiteral("B"), .price = 0, .qty = 1, .brok = 7});
        client(QStringLiteral("C"));
        option(QStringLiteral("C"), "OPTCUR", 0.5, QStringLiteral("EX"));
        client(QStringLiteral("D"), {{"BROKERAGEMETHOD", "Ignore"}});
        client(QStringLiteral("E"), {{"BROKERAGEMETHOD", "Pay"}, {"TRANSACTIONFEEAPPLIED", "C"}});
        client(QStringLiteral("G"));
        client(QStringLiteral("H"), {{"STAXTURNFLAG", "C"}, {"STAXMETHOD", "Charge"}});
        client(QStringLiteral("K"), {{"TAX4APPLIED", "C"}, {"STAXMETHOD", "Charge"}});
        // G's brokerage of 100 makes the service tax readable at a glance: 18 % of it is 18.
        for (const char* c : {"D", "E", "G", "H", "K"})
            trade({.client = QString::fromLatin1(c),
                   .price = 83,
                   .qty = 10,
                   .brok = std::string(c) == "G" ? 100.0 : 5.0});
        client(QStringLiteral("F"));
        trade({.client = QStringLiteral("F"), .price = 83, .qty = 1});
        client(QStringLiteral("L"));
        // The stamp is 600050 × 0.002 % = 12.001. Rounded up to the rupee directly it would be 13;
        // taken to the paisa first it is 12.00 and stays 12.
        trade({.client = QStringLiteral("L"), .price = 60.005, .qty = 10});
        // TAX4 holding the stamp and the turnover tax; the buy-side stamp
        // (10 bought) differs from the stamp on both sides (15 traded).
        client(QStringLiteral("M"), {{"TAX4APPLIED", "C"}});
        rate(QStringLiteral("TAX4"), QStringLiteral("M"), {{"TAXPER", 0.01}, {"SEP_TAX4", "110"}});
        trade({.client = QStringLiteral("M"), .price = 83, .qty = 10});
        trade({.client = QStringLiteral("M"), .price = 83, .qty = -5});
    }

    // Every bill's columns by bill number: of every client at once, or of
    // each client billed alone.
    QMap<QString, QMap<QString, QString>> billed(bool eachAlone, bool buildOnly = true,
                                                 bool staxOnTurnoverTax = false) {
        // Keyed by bill number and then by column, so the order in which clients are billed does
        // not affect a comparison. A null client stands for every client in a single run.
        QMap<QString, QMap<QString, QString>> bills;
        const QStringList clients =
            eachAlone ? rows(QStringLiteral("SELECT DISTINCT CLIENTCODE FROM %1").arg(table(tables::CUTRNMAST)))
                      : QStringList{QString()};
        for (const QString& client : clients) {
            ChargesRequest r;
            r.tradeDate = day;
            r.exchange = exchange;
            r.types = kBillTypes;
            r.client = client;
            r.buildOnly = buildOnly;
            r.staxOnTurnoverTax = staxOnTurnoverTax;
            const ChargesResult result = ChargesRun(session, r).run();
            EXPECT_EQ(result.outcome, Outcome::Done) << result.error.toStdString();
            static const QStringList kColumns{
                "GROSSAMT",     "BROK",         "TURNOVER",         "NSETAX", "STAMP",
                "STAX",         "STAX_TURN",    "BRCODE",           "TAX4",   "CONTROL_STAMP",
                "CONTROL_TRNX", "CONTROL_TAX4", "CONTROL_STAX_TAX4"};
            // A run for one client reads back that client's bills alone. The table may still hold
            // the bills of an earlier run for everyone, and those would otherwise be taken for
            // results of this one.
            const QString which = client.isEmpty() ? QString() : QStringLiteral(" WHERE CLIENTID = ?");
            for (const QString& row : rows(QStringLiteral("SELECT BILLNO, %1 FROM %2%3")
                                               .arg(kColumns.join(QStringLiteral(", ")), table(tables::CUBILL), which),
                                           client.isEmpty() ? db::Params{} : db::Params{client})) {
                // The bill number is selected first, so the value of column i is found at i + 1.
                const QStringList values = row.split(u'|');
                for (int i = 0; i < kColumns.size(); ++i)
                    bills[values[0]][kColumns[i]] = values[i + 1];
            }
        }
        return bills;
    }
};

// One rule of a bill: the bill, the column and its figure.
struct Rule {
    const char* what;
    const char* bill;
    const char* column;
    const char* value;  // "none": no such bill
};

// A missing bill gives "none", which no figure can equal, so a rule can demand that a bill does
// not exist.
QString valueIn(const QMap<QString, QMap<QString, QString>>& bills, const char* billNo, const char* column) {
    const auto bill = bills.constFind(QLatin1String(billNo));
    return bill == bills.constEnd() ? QStringLiteral("none") : bill->value(QLatin1String(column));
}

TEST_F(BillPathsTest, EachRuleOfABillOnOneDay) {
    // A's gross amount is -(0.5 + 0.4) × 100 × 1000 = -90000, and C's exercise turns over at the
    // strike: 83 × 100 × 1000 = 8300000. K's TAX4 is 0.01 % of 830000, that is 83. The stamp of
    // 16.6, rounded to 17, comes out of it, and the remaining 66 holds 18 % service tax: 66 / 1.18
    // = 55.93, with 10.07 of tax.
    const Rule rules[] = {
        {"options of every type in the amount", "OPTDLY/A-0501", "GROSSAMT", "-90000"},
        {"... and in the brokerage", "OPTDLY/A-0501", "BROK", "2"},
        {"exercise turns over at the strike", "OPTEXP/C-0501", "TURNOVER", "8300000"},
        {"\"Ignore\": no brokerage", "DLYMTM/D-0501", "BROK", "0"},
        {"... no turnover", "DLYMTM/D-0501", "TURNOVER", "0"},
        {"... and no service tax on it", "DLYMTM/D-0501", "STAX", "0"},
        {"\"Pay\": the brokerage paid back", "DLYMTM/E-0501", "BROK", "-5"},
        {"... the turnover tax the member pays for him charged", "DLYMTM/E-0501", "NSETAX", "15.77"},
        {"an empty STAXMETHOD charges service tax on brokerage", "DLYMTM/G-0501", "STAX", "18"},
        {"the service tax on the turnover tax waits for the exchange's switch", "DLYMTM/H-0501", "STAX_TURN", "0"},
        {"the bill writes the branch", "DLYMTM/B-0501", "BRCODE", "B1"},
        {"a client with other bills of the day alone gets none of this type", "DLYEXP/F-0501", "BROK", "none"},
        {"the stamp to the paisa before the rupee (12.001)", "DLYMTM/L-0501", "STAMP", "12"},
        {"a zero-price trade's brokerage billed as its stock line carries it", "DLYMTM/B-0501", "BROK", "12"},
        {"TAX4 split: the stamp moved into it", "DLYMTM/K-0501", "STAMP", "0"},
        {"... into its control part", "DLYMTM/K-0501", "CONTROL_STAMP", "17"},
        {"... TAX4's own charge net of service tax", "DLYMTM/K-0501", "CONTROL_TAX4", "55.93"},
        {"... the service tax inside TAX4", "DLYMTM/K-0501", "CONTROL_STAX_TAX4", "10.07"},
    };
    const auto everyClient = billed(false);
    // Runs on the same database over the bills just built, so it also shows that building a day
    // again gives the same figures.
    const auto eachAlone = billed(true);
    for (const Rule& rule : rules) {
        EXPECT_EQ(valueIn(everyClient, rule.bill, rule.column), QLatin1String(rule.value)) << rule.what;
        EXPECT_EQ(valueIn(eachAlone, rule.bill, rule.column), QLatin1String(rule.value)) << rule.what << ", alone";
    }
    // Compares whole maps, and so catches bills and columns that no rule above names.
    EXPECT_EQ(eachAlone, everyClient) << "every figure of every bill";

    // With the exchange's switch on, the client's own STAXTURNFLAG decides.
    EXPECT_EQ(valueIn(billed(false, true, true), "DLYMTM/H-0501", "STAX_TURN"), QStringLiteral("2.84"));
}

// The later steps rewrite the stamp (bought side only) and the turnover tax
// of a client whose TAX4 holds them: the new amounts go into TAX4's control
// parts, the client pays each once, inside TAX4, and TAX4's own charge is
// what remains of it (124.5 less 17 and 23.66, 83.84 at 18 % service tax).
TEST_F(BillPathsTest, ChargesRewrittenAfterTheSplitStayInsideTax4) {
    // Both start dates lie before the day, so the later steps apply to it. M bought 10: 830000 ×
    // 0.002 % = 16.6, rounded to 17. On both sides together it would be 24.9, so a 17 can come
    // from the bought side alone. The turnover tax is taken on all 15: 1245000 × 0.0019 % =
    // 23.655, stored as 23.66.
    parameters({{"CLEARING_STARTDATE", day.addDays(-10)},
                {"STAMP_BUY_STARTDATE", day.addDays(-10)},
                {"STAMP_BUY_TYPE", "C"},
                {"STAMPROUND", "Y"}});
    // The second pass rebuilds bills whose charges were already moved into TAX4; a charge moved
    // twice would change the figures.
    for (bool eachAlone : {false, true}) {
        SCOPED_TRACE(eachAlone ? "each client alone" : "every client at once");
        // A missing bill gives an empty map here, and each comparison below then fails against an
        // empty value.
        const QMap<QString, QString> m = billed(eachAlone, false).value(QStringLiteral("DLYMTM/M-0501"));
        EXPECT_EQ(m.value("TAX4"), QLatin1String("124.5"));
        EXPECT_EQ(m.value("STAMP"), QLatin1String("0"));
        EXPECT_EQ(m.value("NSETAX"), QLatin1String("0"));
        EXPECT_EQ(m.value("CONTROL_STAMP"), QLatin1String("17"));
        EXPECT_EQ(m.value("CONTROL_TRNX"), QLatin1String("23.66"));
        EXPECT_EQ(m.value("CONTROL_TAX4"), QLatin1String("71.05"));
        EXPECT_EQ(m.value("CONTROL_STAX_TAX4"), QLatin1String("12.79"));
    }
}

}  // namespace
