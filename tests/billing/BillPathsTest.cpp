#include "BillingTest.h"
#include "billing/ChargesRun.h"

#include <QMap>

using namespace velto;
using namespace velto::billing;

namespace {

// One day billed client by client and all at once: the two paths differ on
// purpose, and each difference is one case of the table below.
class BillPathsTest : public test::BillingTest {
protected:
    BillPathsTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        parameters({{"STAXPER", 18}, {"NSETAXCD", "TRXN"}});
        staxRate(QStringLiteral("TRXN"), 18, day.addDays(-30), day.addDays(30));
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
        trade({.client = QStringLiteral("B"), .price = 83, .qty = 10, .brok = 5});
        trade({.client = QStringLiteral("B"), .price = 0, .qty = 1, .brok = 7});
        client(QStringLiteral("C"));
        option(QStringLiteral("C"), "OPTCUR", 0.5, QStringLiteral("EX"));
        client(QStringLiteral("D"), {{"BROKERAGEMETHOD", "Ignore"}});
        client(QStringLiteral("E"), {{"BROKERAGEMETHOD", "Pay"}, {"TRANSACTIONFEEAPPLIED", "C"}});
        client(QStringLiteral("G"));
        client(QStringLiteral("H"), {{"STAXTURNFLAG", "C"}, {"STAXMETHOD", "Charge"}});
        client(QStringLiteral("K"), {{"TAX4APPLIED", "C"}, {"STAXMETHOD", "Charge"}});
        for (const char* c : {"D", "E", "G", "H", "K"})
            trade({.client = QString::fromLatin1(c),
                   .price = 83,
                   .qty = 10,
                   .brok = std::string(c) == "G" ? 100.0 : 5.0});
        client(QStringLiteral("F"));
        trade({.client = QStringLiteral("F"), .price = 83, .qty = 1});
        client(QStringLiteral("L"));
        trade({.client = QStringLiteral("L"), .price = 60.005, .qty = 10});
        // TAX4 holding the stamp and the turnover tax; the buy-side stamp
        // (10 bought) differs from the stamp on both sides (15 traded).
        client(QStringLiteral("M"), {{"TAX4APPLIED", "C"}});
        rate(QStringLiteral("TAX4"), QStringLiteral("M"), {{"TAXPER", 0.01}, {"SEP_TAX4", "110"}});
        trade({.client = QStringLiteral("M"), .price = 83, .qty = 10});
        trade({.client = QStringLiteral("M"), .price = 83, .qty = -5});
    }

    // Every bill's columns by bill number, as the path leaves them.
    QMap<QString, QMap<QString, QString>> billed(bool setBased, bool buildOnly = true) {
        ChargesRequest r;
        r.tradeDate = day;
        r.exchange = exchange;
        r.types = kBillTypes;
        r.setBased = setBased;
        r.buildOnly = buildOnly;
        r.staxOnTurnoverTax = false;
        const ChargesResult result = ChargesRun(session, r).run();
        EXPECT_EQ(result.outcome, Outcome::Done) << result.error.toStdString();
        static const QStringList kColumns{"GROSSAMT",     "BROK",         "TURNOVER",         "NSETAX", "STAMP",
                                          "STAX",         "STAX_TURN",    "BRCODE",           "TAX4",   "CONTROL_STAMP",
                                          "CONTROL_TRNX", "CONTROL_TAX4", "CONTROL_STAX_TAX4"};
        QMap<QString, QMap<QString, QString>> bills;
        for (const QString& row : rows(QStringLiteral("SELECT BILLNO, %1 FROM %2")
                                           .arg(kColumns.join(QStringLiteral(", ")), table(tables::CUBILL)))) {
            const QStringList values = row.split(u'|');
            for (int i = 0; i < kColumns.size(); ++i)
                bills[values[0]][kColumns[i]] = values[i + 1];
        }
        return bills;
    }
};

struct Difference {
    const char* what;
    const char* bill;
    const char* column;
    const char* perClient;  // "none": no such bill
    const char* setBased;
};

// What the two paths bill alike, though each once billed it its own way.
struct Same {
    const char* what;
    const char* bill;
    const char* column;
    const char* value;
};

TEST_F(BillPathsTest, EachListedDifferenceOnOneDay) {
    const auto perClient = billed(false);
    const auto setBased = billed(true);
    const Difference differences[] = {
        {"options of every OPT type in the set-based amount", "OPTDLY/A-0501", "GROSSAMT", "-50000", "-90000"},
        {"... and brokerage", "OPTDLY/A-0501", "BROK", "1", "2"},
        {"exercise turns over at the strike client by client", "OPTEXP/C-0501", "TURNOVER", "8300000", "50000"},
        {"\"Ignore\" acts client by client only", "DLYMTM/D-0501", "BROK", "0", "5"},
        {"... on the turnover too", "DLYMTM/D-0501", "TURNOVER", "0", "830000"},
        {"\"Pay\" turns the set-based charges negative", "DLYMTM/E-0501", "NSETAX", "15.77", "-15.77"},
        {"an empty STAXMETHOD charges service tax set-based only", "DLYMTM/G-0501", "STAX", "0", "18"},
        {"the client's STAXTURNFLAG decides set-based, the run's switch client by client", "DLYMTM/H-0501", "STAX_TURN",
         "0", "2.84"},
        {"the set-based bill writes the branch", "DLYMTM/B-0501", "BRCODE", "~", "B1"},
        {"a client with other bills of the day gets a zero row set-based", "DLYEXP/F-0501", "BROK", "none", "0"},
        {"the stamp rounded to paise before the rupee client by client (12.001)", "DLYMTM/L-0501", "STAMP", "12", "13"},
    };
    const auto valueIn = [](const QMap<QString, QMap<QString, QString>>& bills, const char* billNo,
                            const char* column) {
        const auto bill = bills.constFind(QLatin1String(billNo));
        return bill == bills.constEnd() ? QStringLiteral("none") : bill->value(QLatin1String(column));
    };
    for (const Difference& d : differences) {
        EXPECT_EQ(valueIn(perClient, d.bill, d.column), QLatin1String(d.perClient)) << d.what;
        EXPECT_EQ(valueIn(setBased, d.bill, d.column), QLatin1String(d.setBased)) << d.what;
    }
    const Same alike[] = {
        {"a zero-price trade's brokerage billed as its stock line carries it", "DLYMTM/B-0501", "BROK", "12"},
        {"TAX4 split on both paths: the stamp moved into it", "DLYMTM/K-0501", "STAMP", "0"},
        {"... into its control part", "DLYMTM/K-0501", "CONTROL_STAMP", "17"},
        {"... TAX4's own charge net of service tax", "DLYMTM/K-0501", "CONTROL_TAX4", "55.93"},
        {"... the service tax inside TAX4", "DLYMTM/K-0501", "CONTROL_STAX_TAX4", "10.07"},
    };
    for (const Same& same : alike) {
        EXPECT_EQ(valueIn(perClient, same.bill, same.column), QLatin1String(same.value)) << same.what;
        EXPECT_EQ(valueIn(setBased, same.bill, same.column), QLatin1String(same.value)) << same.what;
    }
}

// The later steps rewrite the stamp (bought side only) and the turnover tax
// of a client whose TAX4 holds them: the new amounts go into TAX4's control
// parts, the client pays each once, inside TAX4, and TAX4's own charge is
// what remains of it (124.5 less 17 and 23.66, 83.84 at 18 % service tax).
TEST_F(BillPathsTest, ChargesRewrittenAfterTheSplitStayInsideTax4) {
    parameters({{"CLEARING_STARTDATE", day.addDays(-10)},
                {"STAMP_BUY_STARTDATE", day.addDays(-10)},
                {"STAMP_BUY_TYPE", "C"},
                {"STAMPROUND", "Y"}});
    for (bool setBased : {false, true}) {
        SCOPED_TRACE(setBased ? "set-based" : "client by client");
        const QMap<QString, QString> m = billed(setBased, false).value(QStringLiteral("DLYMTM/M-0501"));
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
