/*
 * Checks which clients reach a lakh, 100,000 rupees, of sales or of purchases, and how the window,
 * the workbook and the printed text show them. The tests insert trades into the ordinary or the
 * custodial book and compare the resulting rows as one line of text each. The limit applies to a
 * sum, and what goes into that sum changes with the options: per client and day, over the whole
 * range, per exchange or across exchanges. Amounts therefore sit on or just beside the limit.
 */
#include "DataCase.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "platform/grids/Grid.h"
#include "reports/compliance/TurnoverAboveLakh.h"
#include "reports/screens/TurnOver_1LFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace velto::test {
namespace {

using namespace reports::compliance;

const QDate kDay1(2026, 12, 3), kDay2(2026, 12, 4);

class TurnoverAboveLakhTest : public DatabaseTest {
protected:
    TurnoverAboveLakhTest() {
        session.applicationFolder = folder.path();
        session.exchanges = QStringList{QStringLiteral("NSE"), QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("NSE");
        session.vars.companyName = QStringLiteral("VELTO BROKING");
        // The own code is set for NSE and cleared elsewhere, so OWN is left out on NSE but counts
        // as an ordinary client on other exchanges.
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA)),
                     {QStringLiteral("OWN"), QStringLiteral("NSE")});
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = NULL WHERE EXCHANGE <> ?").arg(table(tables::CUPARA)),
                     {QStringLiteral("NSE")});
        // The clients cover the three cases of the branch filter: the head office, no branch at
        // all, and another branch.
        client("A", "HO");
        client("B", {});
        client("C", "B1");
        client("OWN", "HO");
    }
    void client(const char* code, const QVariant& branch) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code},
                                    {"PAR_NAME", QStringLiteral("Client %1").arg(code)},
                                    {"PAR_ADD1", "12 Mill Lane"},
                                    {"CITY", "PUNE"},
                                    {"PINCODE", "411001"},
                                    {"ITAXNO", QStringLiteral("ABCDE1234%1").arg(QLatin1Char(code[0]))},
                                    {"BRANCHIND", branch}});
    }
    // One unit bought (a positive value) or sold at `value` rupees, a
    // multiplier of 1; `priced` false: at price 0.
    void trade(const char* client, const QDate& day, double value, const char* status = "11",
               const schema::Table& book = tables::CUTRNMAST, bool priced = true, const QVariant& strike = 0) {
        // With one unit and a multiplier of 1 the turnover equals the value: -100000 becomes a
        // quantity of -1 at a price of 100000. The sign goes into the quantity because the side is
        // read from there. The book argument chooses between ordinary and custodial trades.
        insert(book, {{"EXCHANGE", "NSE"},
                      {"CLIENTCODE", client},
                      {"TRADE_DATE", day},
                      {"TRN_SLNO", ++serial_},
                      {"TRN_QTY", value < 0 ? -1 : 1},
                      {"TRADEPRICE", priced ? qAbs(value) : 0.0},
                      {"STRIKEPRICE", strike},
                      {"MULTIPLIER", 1},
                      {"TRADESTATUS", status}});
    }
    static LakhTurnoverRequest range() {
        LakhTurnoverRequest r;
        r.exchange = QStringLiteral("NSE");
        r.from = kDay1;
        r.to = kDay2;
        return r;
    }
    // Writes a row as client, day, sale, purchase and reference. A row summed over the range has
    // no day, and an invalid date formats as an empty string, which leaves the gap seen in the
    // consolidated lines.
    QStringList listed(const LakhTurnoverRequest& r) {
        QStringList lines;
        for (const LakhTurnoverRow& t : turnoverAboveLakh(session, r))
            lines << QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(t.client, t.day.toString(QStringLiteral("dd-MM")), QString::number(t.sale, 'f', 2),
                              QString::number(t.purchase, 'f', 2), t.reference);
        return lines;
    }
    QTemporaryDir folder;
    int serial_ = 0;
};

TEST_F(TurnoverAboveLakhTest, EachSideAloneReachesTheLakhPerClientAndDay) {
    trade("A", kDay1, -100000);  // exactly a lakh of sales
    trade("B", kDay1, -99999.99);
    trade("B", kDay1, 99999.99);  // neither side alone
    trade("C", kDay1, 60000);
    trade("C", kDay2, 60000);  // a lakh only over the range
    // Amounts far above the limit under these statuses show that the rows are skipped and do not
    // just fall short.
    for (const char* status : {"BF", "CF", "CL", "AS", "EX"})
        trade("B", kDay2, 500000, status);
    trade("B", kDay2, 500000, "11", tables::CUTRNMAST, false);  // at price 0
    trade("OWN", kDay2, 500000);
    trade("GHOST", kDay2, 500000);
    // A reaches the limit exactly, so the limit itself counts. B has 99999.99 on each side, which
    // would pass if sales and purchases were added together. The reference joins exchange, client,
    // day and month.
    EXPECT_EQ(listed(range()), QStringList{"A|03-12|100000.00|0.00|NSE\\A-0312"});
    LakhTurnoverRequest whole = range();
    whole.consolidated = true;
    // Over the range C's two days add up to 60000 + 60000 = 120000 and he joins the list; B's
    // sides stay below the limit.
    EXPECT_EQ(listed(whole), (QStringList{"A||100000.00|0.00|", "C||0.00|120000.00|"}));
    const auto rows = turnoverAboveLakh(session, whole);
    EXPECT_EQ(rows.at(0).address, "12 Mill Lane    PUNE ");
    EXPECT_EQ(rows.at(0).pan, "ABCDE1234A");

    // "HO" is the head office's and the clients without a branch.
    trade("B", kDay2, 200000);
    LakhTurnoverRequest office = range();
    office.branch = QStringLiteral("HO");
    // B has no branch and is listed with the head office. OWN is a head office client too, but
    // remains left out as the member's own code.
    EXPECT_EQ(listed(office),
              (QStringList{"A|03-12|100000.00|0.00|NSE\\A-0312", "B|04-12|0.00|200000.00|NSE\\B-0412"}));
    // Now the branch is the one left out. That leaves C, who has 60000 on each day and so no day
    // that reaches the limit.
    office.excludeBranch = true;
    EXPECT_TRUE(listed(office).isEmpty());
}

TEST_F(TurnoverAboveLakhTest, OptionsCountTheirPremiumOrTheStrikeToo) {
    // Two at a premium of 0.25 with a strike of 80 and a multiplier of 1,000.
    insert(tables::CUTRNMAST, {{"EXCHANGE", "NSE"},
                               {"CLIENTCODE", "A"},
                               {"TRADE_DATE", kDay1},
                               {"TRN_SLNO", 1},
                               {"TRN_QTY", 2},
                               {"TRADEPRICE", 0.25},
                               {"STRIKEPRICE", 80},
                               {"MULTIPLIER", 1000},
                               {"TRADESTATUS", "11"}});
    trade("B", kDay1, 150000, "11", tables::CUTRNMAST, true, QVariant());  // a future without a strike
    LakhTurnoverRequest r = range();
    // The option counts strike and premium: 2 x (80 + 0.25) x 1000 = 160500. B's missing strike
    // must count as zero, since a NULL in the sum would make his whole turnover NULL.
    EXPECT_EQ(listed(r), (QStringList{"A|03-12|0.00|160500.00|NSE\\A-0312", "B|03-12|0.00|150000.00|NSE\\B-0312"}));
    r.strikePlusPremium = false;
    // On the premium alone A has 2 x 0.25 x 1000 = 500, far below the limit, while B's amount does
    // not change.
    EXPECT_EQ(listed(r), QStringList{"B|03-12|0.00|150000.00|NSE\\B-0312"});
}

TEST_F(TurnoverAboveLakhTest, CustodialTradesAddWhereTheyReachTheLakhThemselves) {
    trade("A", kDay1, -60000);
    trade("A", kDay1, -60000, "11", tables::CUCTRNMAST);
    trade("C", kDay1, -100000, "11", tables::CUCTRNMAST);
    trade("C", kDay1, -50000);
    LakhTurnoverRequest r = range();
    r.custodian = true;
    // The limit is applied to each book before the two are added. A's 60000 in each book does not
    // list him, although they make 120000 together. C's custodial 100000 passes, but his ordinary
    // 50000 does not and is not added.
    EXPECT_EQ(listed(r), QStringList{"C|03-12|100000.00|0.00|NSE\\C-0312"});
    trade("A", kDay1, -100000);
    // A's ordinary sales are now 160000 and pass; his custodial 60000 still falls short, so the
    // row shows 160000 and not 220000.
    EXPECT_EQ(listed(r), (QStringList{"A|03-12|160000.00|0.00|NSE\\A-0312", "C|03-12|100000.00|0.00|NSE\\C-0312"}));
}

TEST_F(TurnoverAboveLakhTest, AllExchangesSumEachTradeUnderItsOwnExchange) {
    // Takes the exchange as an argument, which the fixture's own builder fixes at NSE, and draws
    // on the same serial so that the numbers stay distinct.
    const auto sold = [&](const char* exchange, const char* client, double value) {
        insert(tables::CUTRNMAST, {{"EXCHANGE", exchange},
                                   {"CLIENTCODE", client},
                                   {"TRADE_DATE", kDay1},
                                   {"TRN_SLNO", ++serial_},
                                   {"TRN_QTY", -1},
                                   {"TRADEPRICE", value},
                                   {"MULTIPLIER", 1},
                                   {"TRADESTATUS", "11"}});
    };
    sold("NSE", "A", 60000);
    sold("MCX", "A", 60000);     // a lakh only over both exchanges
    sold("NSE", "OWN", 150000);  // the member's own code on NSE
    sold("MCX", "OWN", 150000);  // a client's code on MCX
    sold("MCX", "C", 100000);
    LakhTurnoverRequest r = range();
    r.exchange = QStringLiteral("All");
    // Each exchange is weighed by itself, so A's two halves do not meet. OWN appears with his MCX
    // sales alone, since the own code of NSE is applied to NSE trades and not to the others.
    EXPECT_EQ(listed(r), (QStringList{"C|03-12|100000.00|0.00|MCX\\C-0312", "OWN|03-12|150000.00|0.00|MCX\\OWN-0312"}));
    r.consolidated = true;
    // Consolidation adds the exchanges as well as the days, which brings A to 120000. OWN stays at
    // 150000: his NSE trade is not added even here.
    EXPECT_EQ(listed(r), (QStringList{"A||120000.00|0.00|", "C||100000.00|0.00|", "OWN||150000.00|0.00|"}));
    r.exchange = QStringLiteral("MCX");
    // With MCX alone A is back to 60000 and drops out.
    EXPECT_EQ(listed(r), (QStringList{"C||100000.00|0.00|", "OWN||150000.00|0.00|"}));
}

TEST_F(TurnoverAboveLakhTest, TheWindowShowsExportsAndReportsTheTradeBookAlone) {
    trade("A", kDay1, -100000);
    trade("C", kDay1, -100000, "11", tables::CUCTRNMAST);
    reports::TurnOver_1LFrm w(session);
    EXPECT_EQ(w.windowTitle(), "Turnover Report(Over 1 Lakh)");
    EXPECT_EQ(w.Grid1->rows(), 11);
    EXPECT_EQ(w.Combo2->itemText(w.Combo2->count() - 1), "All");
    w.Text1->setText("03-12-2026");
    w.Text2->setText("04-12-2026");
    // Ticking this box brings in the custodial book, and C has trades nowhere else, so his row in
    // the grid shows that the box took effect.
    w.Check3->setChecked(true);
    w.Command5->click();
    EXPECT_EQ(w.Grid1->text(1, 1), "03-Dec-2026");
    EXPECT_EQ(w.Grid1->text(2, 2), "C");
    EXPECT_EQ(w.Grid1->text(1, 8), "100000.00");
    EXPECT_EQ(w.Grid1->text(1, 11), "NSE\\A-0312");
    const QString xls = QDir(folder.path()).filePath("TurnOver.xlsx");
    dialogs.files.push_back(xls);
    w.Command8->click();
    EXPECT_EQ(dialogs.last().text, "File Successfully Exported : " + QDir::toNativeSeparators(xls));
    // Row 0 of the sheet holds the headings and A follows, so C is at index 2. The cells count
    // from 0 and the grid's columns from 1, so cell 1 is the client.
    EXPECT_EQ(spreadsheetRows(xls).at(2).toArray().at(1).toString(), "C");

    // The printed report never counts the custodial trades.
    dialogs.files.push_back(QDir(folder.path()).filePath("turnover.txt"));
    w.Command3->click();
    EXPECT_EQ(dialogs.last().text, "Report Exported Successfully");
    const DataCase expected{QStringLiteral("reports/compliance")};
    // The text is compared on a report built here from the same request, with C's custodial sales
    // still in the database, so a report that counted them would differ from the expected file.
    const auto report = turnoverAboveLakhReport(session, range());
    expected.expectText(QStringLiteral("turnover-above-lakh.txt"), report->text(kLakhTurnoverText));
}

}  // namespace
}  // namespace velto::test
