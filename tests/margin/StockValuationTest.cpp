/*
 * Checks how deposited stock is valued and how the valuation window presents the result.
 * stockValuationRows turns a request into a row source, and opening that source yields the lines;
 * fy() gives the request the tests start from and vary, and lines() flattens the rows to text for
 * comparison. The firm's prefix and the capital-securities flag in the request decide where prices
 * come from, so the tables a test fills must fit them. The window test swaps the report site's
 * settings for its own and puts them back at the end.
 */
#include "SiblingOwners.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "common/SiblingDatabases.h"
#include "common/screens/ScreenRegistry.h"
#include "margin/collateral/StockValuation.h"
#include "margin/screens/AttachScreens.h"
#include "margin/screens/Secvalue.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::margin;

namespace {

// fy() and the window tests write this same day as the text 24-12-2025. The two must change
// together, or the prices dated with this constant are no longer found.
const QDate kRateDay(2025, 12, 24);
// The owner holding the sister database's tables. Making it, registering it under NSE and filling
// it must all use this one name.
const QString kCapital = QStringLiteral("NSECAP");

// insert is made public because the price cases below are lambdas that call it on a
// StockValuationTest reference, which protected access from the test's own derived class would not
// allow.
class StockValuationTest : public test::DatabaseTest {
public:
    using DatabaseTest::insert;

protected:
    void SetUp() override {
        for (const char* client : {"C1", "C2"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", client}, {"PAR_NAME", QStringLiteral("CLIENT ") + client}});
        // S4's missing percentage and the missing illiquid marks are stored as nulls, which the
        // lines must show as 100 and N. S2 is the one scrip marked Y, so its 60 does not appear in
        // any expected line.
        const struct {
            const char* code;
            const char* name;
            QVariant variance;
            const char* iliquid;
        } scrips[] = {
            {"S1", "ABB", 75, "N"}, {"S2", "BHEL", 60, "Y"}, {"S3", "CIPLA", 50, nullptr}, {"S4", "DRL", {}, nullptr}};
        for (const auto& s : scrips)
            insert(tables::SHAREMST, {{"SH_CODE", s.code},
                                      {"SH_NAME", s.name},
                                      {"VARIANCE", s.variance},
                                      {"ILIQUID", s.iliquid ? QVariant(s.iliquid) : QVariant()}});
        // C1 holds 200 ABB, 50 illiquid BHEL, 10 CIPLA without a price and
        // 20 DRL without a percentage; a CIPLA deposit and withdrawal of
        // C2 cancel out; NSE's own and later movements sit apart.
        movement("C1", "S1", QDate(2025, 4, 10), 300, 0);
        movement("C1", "S1", QDate(2025, 6, 1), 0, 100);
        movement("C1", "S2", QDate(2025, 5, 1), 50, 0);
        movement("C1", "S3", QDate(2025, 5, 1), 10, 0);
        movement("C1", "S4", QDate(2025, 5, 1), 20, 0);
        movement("C2", "S3", QDate(2025, 5, 1), 40, 0);
        movement("C2", "S3", QDate(2025, 7, 1), 0, 40);
        movement("C2", "S1", QDate(2025, 5, 1), 30, 0, "NSE");
        movement("C2", "S1", QDate(2026, 5, 1), 7, 0);
        // S3 gets no price, and the three rows carry no date. A firm that reads only the closing
        // day's collateral prices therefore does not see them.
        for (const auto& [scrip, price] : {std::pair{"S1", 10.5}, std::pair{"S2", 40.0}, std::pair{"S4", 5.0}})
            insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", scrip}, {"CLOSPRICE", price}});
    }
    // Without an exchange EXCH is stored as null, not as an empty text. The blank exchange of fy()
    // finds such rows, while "NSE" finds only those that name it.
    void movement(const char* client, const char* scrip, const QDate& day, int credit, int debit,
                  const char* exchange = nullptr) {
        insert(tables::SECURITYDEPOSIT, {{"CLIENTCD", client},
                                         {"SCRIPCD", scrip},
                                         {"TRXDATE", day},
                                         {"DQTYCREDIT", credit},
                                         {"DQTYDEBIT", debit},
                                         {"EXCH", exchange ? QVariant(exchange) : QVariant()}});
    }
    // The blank in exchange is a value of its own, the same one the window starts with. Prefix,
    // clients and settlements keep their defaults until a test sets them.
    static StockValuationRequest fy() {
        StockValuationRequest r;
        r.fromDate = QStringLiteral("01-04-2025");
        r.toDate = QStringLiteral("31-03-2026");
        r.closingRateDate = QStringLiteral("24-12-2025");
        r.exchange = QStringLiteral(" ");
        return r;
    }
    // The lines without the three date texts, each as its values joined by "|".
    static QStringList lines(const report::RowSource& source) {
        // Counted from 0, a client line's cells are client, client name, scrip, scrip name, debit,
        // credit, net, price, value, percentage, valuation, illiquid mark and two more. Tests pick
        // cells by these positions, so a column added in between shifts them. A null becomes "~",
        // which keeps no value apart from a value of 0.
        QStringList out;
        source.open([&](const QVariantList& row) {
            QStringList cells;
            for (qsizetype i = 3; i < row.size(); ++i)
                cells << (row[i].isNull() ? QStringLiteral("~") : row[i].toString());
            out << cells.join(u'|');
        });
        return out;
    }
    QStringList valued(const StockValuationRequest& r) { return lines(stockValuationRows(session, r)); }
};

TEST_F(StockValuationTest, TheCollateralPricesValueEachClientsNetStock) {
    // 200 at 10.50 and 75% give 2100 and 1575; the illiquid scrip counts
    // nothing; no price gives no value; no percentage counts whole.
    const QStringList expected{
        "C1|CLIENT C1|S1|ABB|100|300|200|10.5|2100|75|1575|N|~|~",
        "C1|CLIENT C1|S2|BHEL|0|50|50|40|0|0|0|Y|~|~",
        "C1|CLIENT C1|S3|CIPLA|0|10|10|~|~|50|~|N|~|~",
        "C1|CLIENT C1|S4|DRL|0|20|20|5|100|100|100|N|~|~",
    };
    // C2 has no line: its CIPLA nets to 40 - 40 = 0, its 30 ABB belong to NSE, and the other 7
    // come after the range.
    EXPECT_EQ(valued(fy()), expected);
    const report::RowSource source = stockValuationRows(session, fy());
    EXPECT_EQ(source.fields().mid(0, 4), (QStringList{"FDate", "TDate", "ClosDate", "CLIENTCD"}));
    source.open([](const QVariantList& row) {
        EXPECT_EQ(row[0], "01-04-2025");
        EXPECT_EQ(row[2], "24-12-2025");
    });
}

TEST_F(StockValuationTest, TheWindowChoosesTheMovements) {
    // The two kinds of open range differ: an empty last date lifts the date condition and lets in
    // C2's 7 of the following year, while an empty last client finds nobody. C2 alone is empty
    // too, as its only stock in the year without an exchange is the CIPLA that cancels out.
    const struct {
        const char* name;
        std::function<void(StockValuationRequest&)> change;
        QStringList clientsAndScrips;
    } cases[] = {
        {"the financial year", [](StockValuationRequest&) {}, {"C1 S1", "C1 S2", "C1 S3", "C1 S4"}},
        {"an exchange's own", [](StockValuationRequest& r) { r.exchange = "NSE"; }, {"C2 S1"}},
        // One empty date of a range: no date condition at all.
        {"a range without its end",
         [](StockValuationRequest& r) { r.toDate.clear(); },
         {"C1 S1", "C1 S2", "C1 S3", "C1 S4", "C2 S1"}},
        {"as on a day",
         [](StockValuationRequest& r) {
             // The from date now serves as the day itself. By the end of April only the 300 ABB
             // had come in, and the to date, still the year's end, adds nothing.
             r.asOn = true;
             r.fromDate = "30-04-2025";
         },
         {"C1 S1"}},
        {"a client range", [](StockValuationRequest& r) { r.fromClient = r.toClient = "C2"; }, {}},
        {"a range without its last client", [](StockValuationRequest& r) { r.fromClient = "C1"; }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StockValuationRequest r = fy();
        c.change(r);
        QStringList found;
        for (const QString& line : valued(r))
            found << line.section(u'|', 0, 0) + u' ' + line.section(u'|', 2, 2);
        EXPECT_EQ(found, c.clientsAndScrips);
    }
    // February has no 31st. Such a date must be refused, not taken for an empty one, which would
    // quietly lift the date condition.
    StockValuationRequest wrong = fy();
    wrong.toDate = "31-02-2026";
    EXPECT_THROW(valued(wrong), report::ReportError);
}

TEST_F(StockValuationTest, EachPriceSourceGivesItsPriceAndPercentage) {
    // S1 has a rate from both exchanges on the closing day, and NSE's 11 with its 80% must win
    // over BSE's 99.
    insert(tables::RATEFILE,
           {{"RATE_CODE", "S1"}, {"RATE_SETTNO", "N"}, {"WDATE", kRateDay}, {"CLOS", 11}, {"RATE_VAR", 80}});
    insert(tables::RATEFILE, {{"RATE_CODE", "S1"}, {"RATE_SETTNO", "B"}, {"WDATE", kRateDay}, {"CLOS", 99}});
    // Only BSE's row: its price, the master's percentage.
    insert(tables::RATEFILE,
           {{"RATE_CODE", "S3"}, {"RATE_SETTNO", "B"}, {"WDATE", kRateDay}, {"CLOS", 4}, {"RATE_VAR", 10}});
    // S4's only rate is a day early, so the day's rates give it no price.
    insert(tables::RATEFILE, {{"RATE_CODE", "S4"}, {"RATE_SETTNO", "N"}, {"WDATE", kRateDay.addDays(-1)}, {"CLOS", 6}});
    test::makeSiblingOwner(db(), test::SiblingKind::CapitalMarket, kCapital);
    test::registerSibling(db(), QStringLiteral("NSE"), QStringLiteral("NSELINK"), kCapital);
    // With both settlements named, S1 takes NSE's price of 12 but the percentage of BSE's clearing
    // rate: 200 x 12 = 2400, and 70% of that is 1680. S3 has the clearing rate alone: 10 x 3 = 30,
    // at 40% 12.
    test::insertInto(db(), kCapital, "RATEFILE", {{"RATE_CODE", "S1"}, {"RATE_SETTNO", "NN2025240"}, {"CLOS", 12}});
    test::insertInto(db(), kCapital, "CLGRATE",
                     {{"CLG_SCRIPCD", "S1"}, {"CLG_SETTNO", "BR2025240"}, {"CLG_RATE", 13}, {"RATE_VAR", 70}});
    test::insertInto(db(), kCapital, "CLGRATE",
                     {{"CLG_SCRIPCD", "S3"}, {"CLG_SETTNO", "BR2025240"}, {"CLG_RATE", 3}, {"RATE_VAR", 40}});
    // Read after the registration above, so that the session knows the sister database just made.
    session.siblings = SiblingDatabases::read(session);
    // The window finds the settlements begun before the closing-rate day, not on it.
    for (const auto& [settlement, begun] :
         {std::pair{"NN2025239", QDate(2025, 12, 20)}, std::pair{"NN2025240", kRateDay},
          std::pair{"BR2025240", QDate(2025, 12, 23)}})
        test::insertInto(db(), kCapital, "SETTFILE", {{"SETTNO", settlement}, {"PERIODFROM", begun}});
    {
        Secvalue w(session);
        w.txtClosDate->setText("24-12-2025");
        w.findSettlements();
        // NN2025240 begins on the closing day itself, so NSE falls back to the settlement before
        // it. BR2025240 began a day earlier and qualifies.
        EXPECT_EQ(w.txtNseSettlement->text(), "NN2025239");
        EXPECT_EQ(w.txtBseSettlement->text(), "BR2025240");
    }
    // Only S1 gets a date. For the firm reading dated prices S2's 40 and S4's 5 then do not count,
    // and S1 gives 200 x 8 = 1600, at 75% 1200.
    db().execute(QStringLiteral("UPDATE %1 SET CLOSPRICE = 8, VALUEDATE = ? WHERE SCRIPCD = 'S1'")
                     .arg(table(tables::SECURITYVALUEPRICE)),
                 {kRateDay});
    // By the day's rates S1 gives 200 x 11 = 2200, at 80% 1760, and S3 gives 10 x 4 = 40, at the
    // master's 50% 20. Without a price the percentage still shows, the master's or 100 where it
    // has none, but value and valuation stay null. S2, being illiquid, has zeros there even
    // without a price.
    const struct {
        const char* name;
        const char* prefix;
        bool capital;
        const char *nse, *bse;
        QStringList expected;  // scrip, price, value, percentage, valuation
    } cases[] = {
        {"the day's rates", "TIZ", true, "", "", {"S1|11|2200|80|1760", "S2|~|0|0|0", "S3|4|40|50|20", "S4|~|~|100|~"}},
        {"the sister's settlements",
         "ACM",
         true,
         "NN2025240",
         "BR2025240",
         {"S1|12|2400|70|1680", "S2|~|0|0|0", "S3|3|30|40|12", "S4|~|~|100|~"}},
        {"no settlements", "ACM", true, "", "", {"S1|~|~|75|~", "S2|~|0|0|0", "S3|~|~|50|~", "S4|~|~|100|~"}},
        {"the dated collateral prices",
         "KWO",
         false,
         "",
         "",
         {"S1|8|1600|75|1200", "S2|~|0|0|0", "S3|~|~|50|~", "S4|~|~|100|~"}},
    };
    // The prices of all sources are in place together, so each case also shows that its source
    // does not borrow from another: with no settlements S1 stays unpriced although the day's rate
    // file has it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StockValuationRequest r = fy();
        r.compPrefix = QLatin1String(c.prefix);
        r.includeCapitalSecurities = c.capital;
        r.nseSettlement = QLatin1String(c.nse);
        r.bseSettlement = QLatin1String(c.bse);
        QStringList found;
        for (const QString& line : valued(r))
            found << QStringList{line.section(u'|', 2, 2), line.section(u'|', 7, 10)}.join(u'|');
        EXPECT_EQ(found, c.expected);
    }
}

// Two days' price files of a firm that keeps them dated, or one day's file
// listing a scrip twice, would list each holding once per row.
TEST_F(StockValuationTest, AScripPricedTwiceByItsSourceIsRefusedByName) {
    const struct {
        const char* name;
        const char* prefix;
        std::function<void(StockValuationTest&)> prices;
        const char* refusal;  // nullptr: valued
    } cases[] = {
        {"two dated collateral prices", "COR",
         [](StockValuationTest& t) {
             // S1 already has SetUp's undated 10.50, so this dated row is its second.
             t.insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", "S1"}, {"CLOSPRICE", 10}, {"VALUEDATE", kRateDay}});
         },
         "Scrip S1 has 2 prices in SECURITYVALUEPRICE"},
        {"the closing day's two rows of the firm reading one day", "KWO",
         [](StockValuationTest& t) {
             // With SetUp's undated 5 the table now holds three rows for S4, yet the refusal
             // counts 2, because this firm reads the closing day's alone.
             for (double price : {10.0, 10.5})
                 t.insert(tables::SECURITYVALUEPRICE,
                          {{"SCRIPCD", "S4"}, {"CLOSPRICE", price}, {"VALUEDATE", kRateDay}});
         },
         "Scrip S4 has 2 prices in SECURITYVALUEPRICE"},
        {"another day's row of the firm reading one day", "KWO",
         [](StockValuationTest& t) {
             // Neither this row nor SetUp's undated one is of the closing day, so S4 has no price
             // here and nothing is doubled.
             t.insert(tables::SECURITYVALUEPRICE,
                      {{"SCRIPCD", "S4"}, {"CLOSPRICE", 10}, {"VALUEDATE", kRateDay.addDays(-1)}});
         },
         nullptr},
        {"the day's rate file listing a scrip twice", "TIZ",
         [](StockValuationTest& t) {
             // Both rows are NSE's for the same day, so neither can be preferred.
             for (double price : {11.0, 11.5})
                 t.insert(tables::RATEFILE,
                          {{"RATE_CODE", "S1"}, {"RATE_SETTNO", "N"}, {"WDATE", kRateDay}, {"CLOS", price}});
             // S3 has one row from each exchange, the ordinary case, and stands beside S1 to show
             // that the refusal names the scrip doubled within one exchange.
             t.insert(tables::RATEFILE, {{"RATE_CODE", "S3"}, {"RATE_SETTNO", "N"}, {"WDATE", kRateDay}, {"CLOS", 4}});
             t.insert(tables::RATEFILE, {{"RATE_CODE", "S3"}, {"RATE_SETTNO", "B"}, {"WDATE", kRateDay}, {"CLOS", 4}});
         },
         "Scrip S1 has 2 prices in RATEFILE"},
        {"a scrip held by nobody in the window", "COR",
         [](StockValuationTest& t) {
             // S5 is in the master and priced twice, but without a deposit it has no line that
             // could be repeated, so it must not stop the report.
             t.insert(tables::SHAREMST, {{"SH_CODE", "S5"}, {"SH_NAME", "ITC"}});
             for (double price : {1.0, 2.0})
                 t.insert(tables::SECURITYVALUEPRICE, {{"SCRIPCD", "S5"}, {"CLOSPRICE", price}});
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing commits this transaction, and the cases rely on its rows being gone when the
        // pass ends, also by way of continue. Otherwise S4's two prices from the second case would
        // refuse the third.
        db::Transaction scratch(db());
        c.prices(*this);
        StockValuationRequest r = fy();
        r.compPrefix = QLatin1String(c.prefix);
        if (!c.refusal) {
            EXPECT_NO_THROW(valued(r));
            continue;
        }
        // A valuation that goes through counts as a failure here. Only the end of the message is
        // compared, so other text may stand before the scrip.
        try {
            valued(r);
            ADD_FAILURE() << "valued";
        } catch (const report::ReportError& e) {
            EXPECT_TRUE(std::string_view(e.what()).ends_with(c.refusal)) << e.what();
        }
    }
}

TEST_F(StockValuationTest, TheScripSummaryAddsTheClientsUpPerExchange) {
    // This deposit has no exchange, so it joins C1's ABB: 400 in, 100 out, 300 left, worth 3150 at
    // 10.50 and 2362.5 at 75%. C2's 30 under NSE stay out of the sum.
    movement("C2", "S1", QDate(2025, 5, 2), 100, 0);
    StockValuationRequest r = fy();
    r.layout = StockValueLayout::ScripSummary;
    const report::RowSource source = stockValuationRows(session, r);
    // The client lines have 17 fields, three dates and fourteen cells. The summary drops the
    // client's code and name.
    EXPECT_EQ(source.fields().size(), 15);
    EXPECT_EQ(lines(source),
              (QStringList{"S1|ABB|100|400|300|10.5|3150|75|2362.5|N|~|~", "S2|BHEL|0|50|50|40|0|0|0|Y|~|~",
                           "S3|CIPLA|0|10|10|~|~|50|~|N|~|~", "S4|DRL|0|20|20|5|100|100|100|N|~|~"}));
}

TEST_F(StockValuationTest, TheWindowViewsExportsAndPrintsAsTheUserMeetsIt) {
    // "Closing Rate Import" and "Stock Valuation" open their windows by these names.
    ScreenRegistry registry;
    attachScreens(registry);
    for (const char* name : {"SecPriceImp", "Secvalue"})
        EXPECT_TRUE(registry.hasWindow(QLatin1String(name))) << name;
    // The session is filled before the window is made, which takes its exchanges and the year's
    // dates from it on construction. The blank is the chosen exchange although NSE is the first
    // item.
    session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE")};
    session.vars.finYrFrom = QDate(2025, 4, 1);
    session.vars.finYrTo = QDate(2026, 3, 31);
    Secvalue w(session);
    EXPECT_EQ(w.windowTitle(), "Stock Valuation Report");
    EXPECT_EQ(w.txtFromDate->text(), "01-04-2025");
    EXPECT_EQ(w.txtToDate->text(), "31-03-2026");
    EXPECT_EQ(w.cboExchange->currentText(), " ");
    EXPECT_EQ(w.cboExchange->itemText(0), "NSE");
    EXPECT_TRUE(w.optRange->isChecked());
    EXPECT_TRUE(w.optClientScrip->isChecked());
    EXPECT_TRUE(w.txtNseSettlement->text().isEmpty()) << "no sister database";
    // As on a day, the one date left becomes the year's end, and going back to a range restores
    // its start. isHidden() is asked because the window itself is not shown here, where
    // isVisible() would be false in either state.
    w.optAsOn->setChecked(true);
    EXPECT_EQ(w.lblFromDate->text(), "As On Date");
    EXPECT_EQ(w.txtFromDate->text(), "31-03-2026");
    EXPECT_TRUE(w.txtToDate->isHidden());
    w.optRange->setChecked(true);
    EXPECT_EQ(w.txtFromDate->text(), "01-04-2025");

    // C9 is not in the client master, so View must stop with a message.
    w.txtFromClient->setText("C9");
    w.View_Click();
    EXPECT_EQ(dialogs.last().text, "Invalid Client Code!");
    EXPECT_EQ(dialogs.last().title, "Validate");

    // Export writes the report where the print command reads it; Dos Print
    // starts the site's command, without a shell and without arguments.
    QTemporaryDir folder;
    // The site's settings outlive this test, so the old ones are kept for the last line. The
    // checks in between are EXPECTs, which let the test run on to that line when one fails.
    report::Site site = report::site();
    const report::Site before = site;
    site.printFolder = folder.path();
    site.printCommand = QStringLiteral("/bin/true");
    report::setSite(site);
    w.txtFromClient->clear();
    w.txtClosDate->setText("24-12-2025");
    // The export asks for its own file and leaves the page file alone.
    const QString exported = folder.filePath("valuation.txt");
    // The name is queued before the click because it answers the export's question for a file.
    dialogs.files.push_back(exported);
    w.Export_Click();
    EXPECT_EQ(dialogs.last().text, "Stock Valuation Report Exported");
    EXPECT_EQ(dialogs.last().title, "Information");
    EXPECT_FALSE(QFile::exists(folder.filePath("report.txt")));
    const QString printed = QString::fromLatin1(test::read(exported));
    EXPECT_TRUE(printed.contains("Stock Valuation Report"));
    EXPECT_TRUE(printed.contains("CLIENT C1"));
    // C1's ABB, 200 x 10.50 at 75%, printed with two decimals.
    EXPECT_TRUE(printed.contains("1575.00"));
    // A print that starts properly says nothing, so the number of messages must stay the same. The
    // page file, absent after the export, must now exist.
    const size_t said = dialogs.messages.size();
    w.DosPrint_Click();
    EXPECT_EQ(dialogs.messages.size(), said);
    EXPECT_TRUE(QFile::exists(folder.filePath("report.txt")));
    // A build that fails says its own text, with no title of its own.
    w.chkCapital->setChecked(true);
    // This test registers no sister database, so asking for the capital securities makes the build
    // fail, with a text that names the exchange NSE.
    w.Export_Click();
    EXPECT_EQ(dialogs.last().title, ui::applicationTitle());
    EXPECT_TRUE(dialogs.last().text.contains("NSE")) << dialogs.last().text.toStdString();
    report::setSite(before);
}

}  // namespace
