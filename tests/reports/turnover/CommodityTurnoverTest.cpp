#include "DataCase.h"
#include "PrintPipe.h"
#include "TestDatabase.h"
#include "platform/reports/ReportSite.h"
#include "reports/screens/turnbrokco.h"
#include "reports/turnover/CommodityTurnover.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::reports::turnover;

namespace {

const QDate kFrom{2024, 1, 1};
const QDate kTo{2024, 1, 31};

class CommodityTurnoverTest : public test::DatabaseTest {
protected:
    CommodityTurnoverTest() {
        session.vars.companyName = QStringLiteral("Velto Commodities");
        for (const auto& [code, branch, group] : {std::tuple{"C1", "B1", "G1"}, std::tuple{"C2", "B1", "G2"},
                                                  std::tuple{"C3", "B2", "G3"}, std::tuple{"OWN", "B2", "G3"}})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                        {"PAR_NAME", QStringLiteral("%1 name").arg(code)},
                                        {"BRANCHIND", branch},
                                        {"GROUPCLIENT", group}});
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = CASE EXCHANGE WHEN 'MCX' THEN 'OWN' END")
                         .arg(table(tables::CUPARA)));
        // C1: 10 x 100 x 10 bought and 5 x 110 x 10 sold, net prices a rupee off.
        trade("C1", 10, 100, 2);
        trade("C1", -5, 110, 1);
        for (const char* status : {"BF", "CF", "AS", "EX"})
            trade("C1", 1, 1000, 100, status);
        trade("C1", -1, 100, 0.5, "CL");
        trade("OWN", 2, 100, 0);
        trade("C3", 4, 50, 1, "11", "NCDEX");
        trade("C1", 1, 100, 1, "11", "MCX", kTo.addDays(1));  // after the range
        tax("C1", 12.5);
        tax("C2", 7);               // tax, no trades
        tax("C1", 3, "CTRL");       // a control account's copy
        tax("C3", 2, {}, "NCDEX");  // another exchange
    }

    void trade(const char* client, double qty, double price, double brok, const char* status = "11",
               const char* exchange = "MCX", const QDate& on = kFrom) {
        insert(tables::COTRNMAST, {{"TRADE_DATE", on},
                                   {"EXCHANGE", exchange},
                                   {"CLIENTCODE", client},
                                   {"INSTRUMENT_TYPE", "FUTCOM"},
                                   {"SYMBOL", "GOLD"},
                                   {"EXPIRYDATE", QDate(2024, 2, 5)},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", price},
                                   {"NETPRICE", price + (qty > 0 ? 1 : -1)},
                                   {"MULTIPLIER", 10},
                                   {"TRN_BROK", brok},
                                   {"TRADESTATUS", status}});
    }
    void tax(const char* account, double amount, const QString& client = {}, const char* exchange = "MCX") {
        insert(tables::PARTYTRN, {{"PARTY_CD", account},
                                  {"WDATE", kFrom},
                                  {"TR_DATE", kFrom},
                                  {"EXCHANGE", exchange},
                                  {"BILLNO", "B1"},
                                  {"DEBIT", amount},
                                  {"CREDIT", 0},
                                  {"WNSETAX", amount},
                                  {"ETAX_CLIENT", client}});
    }

    static CommodityTurnoverRequest mcx() {
        CommodityTurnoverRequest r;
        r.exchange = QStringLiteral("MCX");
        r.from = kFrom;
        r.to = kTo;
        return r;
    }
    // CLIENT|TURN|BROK|NSETAX of each row.
    QStringList sums(const CommodityTurnoverRequest& r) {
        QStringList out;
        for (const QVariantList& row : commodityTurnover(session, r).collect().rows)
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(row[2].toString())
                       .arg(row[4].toDouble())
                       .arg(row[5].toDouble())
                       .arg(row[6].toDouble());
        return out;
    }
};

TEST_F(CommodityTurnoverTest, TradesAndPostedTaxSummedPerClient) {
    struct Case {
        const char* name;
        std::function<void(CommodityTurnoverRequest&)> change;
        QStringList rows;
    };
    const Case cases[] = {
        {"the exchange's day, own code, carried and close-out trades left out",
         [](CommodityTurnoverRequest&) {},
         {"C1|15500|3|12.5", "C2|0|0|7"}},
        {"close-outs on request",
         [](CommodityTurnoverRequest& r) { r.includeCloseOuts = true; },
         {"C1|16500|3.5|12.5", "C2|0|0|7"}},
        {"the net rate changes the turnover only",
         [](CommodityTurnoverRequest& r) { r.netRate = true; },
         {"C1|15550|3|12.5", "C2|0|0|7"}},
        {"the exchange's own code on request",
         [](CommodityTurnoverRequest& r) { r.includeOwnCodes = true; },
         {"C1|15500|3|12.5", "C2|0|0|7", "OWN|2000|0|0"}},
        // NCDEX's parameter row has no own code: it leaves nobody out.
        {"All: every exchange, every own code out",
         [](CommodityTurnoverRequest& r) { r.exchange = QStringLiteral("All"); },
         {"C1|15500|3|12.5", "C2|0|0|7", "C3|2000|1|2"}},
        {"a branch",
         [](CommodityTurnoverRequest& r) { r.branch = QStringLiteral("B1"); },
         {"C1|15500|3|12.5", "C2|0|0|7"}},
        {"a client range",
         [](CommodityTurnoverRequest& r) {
             r.clientFrom = QStringLiteral("C2");
             r.clientTo = QStringLiteral("C9");
         },
         {"C2|0|0|7"}},
        {"a range whose last code was emptied ends there",
         [](CommodityTurnoverRequest& r) { r.clientFrom = QStringLiteral("C1"); },
         {}},
    };
    for (const Case& c : cases) {
        CommodityTurnoverRequest r = mcx();
        c.change(r);
        EXPECT_EQ(sums(r), c.rows) << c.name;
    }
}

TEST_F(CommodityTurnoverTest, TheReportShowsTheLevelsAskedFor) {
    const test::DataCase expected{QStringLiteral("reports/turnover/commodity")};
    for (const auto& [file, branchwise, groupwise] :
         {std::tuple{"clients.txt", false, false}, std::tuple{"branches-and-groups.txt", true, true}}) {
        CommodityTurnoverRequest r = mcx();
        r.exchange = QStringLiteral("All");
        r.branchwise = branchwise;
        r.groupwise = groupwise;
        const auto report = commodityTurnoverReport(session, r);
        EXPECT_EQ(report->name(), QStringLiteral("TrBrokFo"));
        expected.expectText(QString::fromLatin1(file), report->text(kCommodityTurnoverText));
    }
}

// The window as a user meets it: "All" last among the exchanges, the
// market rate, the first client copied into the last; Export writes the
// report without a word, Dos Print prints the same text.
TEST_F(CommodityTurnoverTest, TheWindowExportsAndPrintsWhatItShows) {
    QTemporaryDir site;
    const test::PrintPipe print{site.path()};
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
    session.exchanges = {QStringLiteral("MCX"), QStringLiteral("NCDEX")};
    session.currentExchange = QStringLiteral("MCX");
    reports::turnbrokco w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Turnover Brokerage Report"));
    EXPECT_EQ(w.Combo2->currentText(), QStringLiteral("MCX"));
    EXPECT_EQ(w.Combo2->itemText(w.Combo2->count() - 1), QStringLiteral("All"));
    EXPECT_TRUE(w.Option2->isChecked());
    EXPECT_EQ(w.DTP1->date(), QDate::currentDate());
    w.Text3->setText(QStringLiteral("C1"));
    w.Text3_LostFocus();
    EXPECT_EQ(w.Text4->text(), QStringLiteral("C1"));
    w.DTP1->setDate(kFrom);
    w.DTP2->setDate(kTo);
    w.Check2->setChecked(true);
    QTemporaryDir exports;
    dialogs.files.push_back(exports.filePath(QStringLiteral("turnover.txt")));
    w.Command3->click();
    EXPECT_TRUE(dialogs.texts().isEmpty());
    EXPECT_FALSE(QFile::exists(report::pageFilePath())) << "the export leaves the page file alone";
    QFile written(exports.filePath(QStringLiteral("turnover.txt")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString exported = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(exported.contains(QLatin1String("Branch : B1")));
    EXPECT_TRUE(exported.contains(QLatin1String("15500.00")));
    EXPECT_FALSE(exported.contains(QLatin1String("C2 name"))) << "the client range";
    w.Command2->click();
    EXPECT_EQ(print.printed(), exported);
    report::setSite({});
}

}  // namespace
