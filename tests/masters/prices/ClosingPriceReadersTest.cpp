/*
 * Imports sound files through the closing price readers and checks the stored prices, the symbols'
 * prices and the row count. One table of cases drives one test: each case imports into an empty
 * day, for some readers imports again to meet the question about replacing, then replaces and
 * expects exactly the same rows. The commodity contracts are inserted once before the loop, as the
 * NMCE reader needs them to find expiry days. The price tables are emptied after each case, so
 * that the next one again starts on a day without prices.
 */
#include "PriceFiles.h"
#include "common/DuplicateChecks.h"

using namespace velto;
using namespace velto::test;
using masters::PriceLayout;
using masters::WhenImported;

namespace {

class ClosingPriceReadersTest : public PriceTest {
protected:
    void commodityContracts() {
        // PEPPER has March contracts in three years, and PEPPERMAR2012 must pick the one of 2012,
        // stored as FUTCOMPEPPER26MAR2012. The dates in 2011 and 2013 lie on either side, so a
        // reader that took the earliest or the latest March would be caught.
        for (const auto& [symbol, expiry] :
             {std::pair{"PEPPER", QDate(2011, 3, 20)}, std::pair{"PEPPER", QDate(2013, 3, 20)},
              std::pair{"PEPPER", QDate(2012, 3, 26)}, std::pair{"GUR", QDate(2012, 4, 20)}})
            insert(tables::COCONTRACTS, {{"EXCHANGE", "NMCE"}, {"SYMBOL", symbol}, {"EXPIRYDATE", expiry}});
    }
};

struct ReaderCase {
    PriceLayout layout;
    const char* exchange;
    const char* name;  // the file's name; empty: the USE workbook kept with the tests
    // Some lines are there to be left out: the MCX file's GOLD line, the CSV lines priced 0 or
    // blank, the USE future with a blank price. In the position files USDINR March comes twice,
    // and the first price, 51.25, is kept over 51.3.
    QStringList lines;
    // Ordered by contract name. Values are translated on the way: the CURFUT of the USE text file
    // becomes FUTRIR in the name, and an MCX future given a strike of 99 is stored with 0. Each
    // MCX contract is expected twice, under MCX and under NSE.
    QStringList prices;
    // In these cases a symbol's price comes from a future expiring on the trade date. With Cn,
    // USDINR gets 51.25 from the March future, not 0.2 from the option expiring the same day, and
    // EURINR, which expires in April, gets none. NCDEX takes its second price here, 3098, while
    // the daily price is the first, 3100.5. The position layouts set no symbol price even with a
    // March future.
    QStringList symbols;
    // Turns the check to COSYMBOLCLOSPRICE, where the NCDEX and NMCE readers put their symbols'
    // prices. Daily prices are read through the same prices() either way.
    bool commodity = false;
    bool asks = false;  // asks before replacing the day
};

// Each reader with a file of the trade date in its exchange's layout, the
// day an expiry: the prices it writes, the symbols' prices, and the same
// again when the file is imported a second time.
TEST_F(ClosingPriceReadersTest, EachReaderWritesItsDayAndTheSameAgain) {
    // The stored option type varies by reader: Cn turns FF into FX, BseSett keeps a given FF and
    // turns a blank into FX, Ncdex and Nmce store FF, and Position leaves it empty. NCDEX futures
    // have no strike, where the NMCE ones have 0. Position also leaves out the OPTCUR line that
    // NsePosition loads.
    const ReaderCase cases[] = {
        {PriceLayout::Cn,
         "NSE",
         "CN.csv",
         {cn("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "51.2500"),
          cn("FUTCUR", "EURINR", "26-APR-2012", "", "FF", "68.1"),  // a future's blank strike is 0
          cn("OPTCUR", "USDINR", "26-04-2012", "51.5", "CE", "0.35"),
          cn("OPTCUR", "USDINR", "26-03-2012", "51.5", "PE", "0.2")},
         {"26-03-2012|FUTCUREURINR26APR2012|68.1|26-04-2012|FX|NSE|0",
          "26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FX|NSE|0",
          "26-03-2012|OPTCURUSDINR26APR2012|0.35|26-04-2012|CE|NSE|51.5",
          "26-03-2012|OPTCURUSDINR26MAR2012|0.2|26-03-2012|PE|NSE|51.5"},
         {"26-03-2012|USDINR|51.25|NSE"}},
        {PriceLayout::Md,
         "NSE",
         "MD2603_12.csv",
         {md("FUTCUR", "USDINR", "26-MAR-2012", "", "", "51.25"), QString(),
          md("OPTCUR", "USDINR", "26-APR-2012", "51.5", "CE", "0.35"),
          md("FUTCUR", "EURINR", "26-apr-2012", "", "", "68.1")},
         {"26-03-2012|FUTCUREURINR26APR2012|68.1|26-04-2012|FX|NSE|0",
          "26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FX|NSE|0",
          "26-03-2012|OPTCURUSDINR26APR2012|0.35|26-04-2012|CE|NSE|51.5"},
         {"26-03-2012|USDINR|51.25|NSE"}},
        {PriceLayout::NsePosition,
         "NSE",
         "PS03.csv",
         {ps("FUTCUR", "USDINR", "26-MAR-2012", "0", "FF", "51.25"),
          ps("FUTCUR", "USDINR", "26-MAR-2012", "0", "FF", "51.3"),
          ps("OPTCUR", "USDINR", "26-APR-2012", "51.5", "CE", "0.35"),
          ps("FUTCUR", "EURINR", "26-APR-2012", " ", "FF", "68.1")},
         {"26-03-2012|FUTCUREURINR26APR2012|68.1|26-04-2012|FX|NSE|0",
          "26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FX|NSE|0",
          "26-03-2012|OPTCURUSDINR26APR2012|0.35|26-04-2012|CE|NSE|51.5"},
         {}},
        {PriceLayout::BseMsBc,
         "BSE",
         "MS.csv",
         {cn("FUTCUR", "USDINR", "26-03-2012", "0", "", "51.25"),
          cn("FUTCUR", "EURINR", "26-04-2012", "0", "FF", "68.1"),
          cn("OPTCUR", "USDINR", "26-04-2012", "51.5", "CE", "0.35")},
         {"26-03-2012|FUTCUREURINR26APR2012|68.1|26-04-2012|FX|BSE|0",
          "26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FX|BSE|0",
          "26-03-2012|OPTCURUSDINR26APR2012|0.35|26-04-2012|CE|BSE|51.5"},
         {"26-03-2012|USDINR|51.25|BSE"}},
        {PriceLayout::BseSett,
         "BSE",
         "SETT.csv",
         {sett("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "51.25"),
          sett("FUTCUR", "EURINR", "26-04-2012", "0", "", "68.1"),
          sett("OPTCUR", "USDINR", "26-04-2012", "51.5", "PE", "0.4")},
         {"26-03-2012|FUTCUREURINR26APR2012|68.1|26-04-2012|FX|BSE|0",
          "26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FF|BSE|0",
          "26-03-2012|OPTCURUSDINR26APR2012|0.4|26-04-2012|PE|BSE|51.5"},
         {"26-03-2012|USDINR|51.25|BSE"}},
        {PriceLayout::CsvFut,
         "NSE",
         "FUT.csv",
         {QStringLiteral("CONTRACT,OPEN,HIGH,LOW,LTP,CLOSE"), csv("FUTCURUSDINR26-MAR-2012", "51.25"),
          csv("FUTCUREURINR26-APR-2012", "68.1"), csv("FUTCURGBPINR26-APR-2012", "0")},
         {"26-03-2012|FUTCUREURINR26APR2012|68.1|26-04-2012|FX|NSE|0",
          "26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FX|NSE|0"},
         {"26-03-2012|USDINR|51.25|NSE"}},
        {PriceLayout::CsvOpt,
         "NSE",
         "OPT.csv",
         {QStringLiteral("CONTRACT,OPEN,HIGH,LOW,LTP,CLOSE"), csv("OPTCURUSDINR26-APR-2012CE51.5000", "0.35"),
          csv("OPTCURUSDINR26-MAR-2012PE51.5000", "0.2"), csv("OPTCURUSDINR26-APR-2012PE52.0000", "")},
         {"26-03-2012|OPTCURUSDINR26APR2012|0.35|26-04-2012|CE|NSE|51.5",
          "26-03-2012|OPTCURUSDINR26MAR2012|0.2|26-03-2012|PE|NSE|51.5"},
         {}},
        {PriceLayout::Mcx,
         "MCX",
         "BC20120326.CSV",
         {mcx("FUTCUR", "USDINR", "26MAR2012", "", "", "51.25"),
          mcx("OPTCUR", "USDINR", "26APR2012", "51.5", "CE", "0.35"),
          mcx("FUTCOM", "GOLD", "26MAR2012", "", "", "28000"), mcx("FUTCUR", "EURINR", "26APR2012", "99", "", "68.1")},
         {"26-03-2012|FUTCUREURINR26APR2012|68.1|26-04-2012|FX|MCX|0",
          "26-03-2012|FUTCUREURINR26APR2012|68.1|26-04-2012|FX|NSE|0",
          "26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FX|MCX|0",
          "26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FX|NSE|0",
          "26-03-2012|OPTCURUSDINR26APR2012|0.35|26-04-2012|CE|MCX|51.5",
          "26-03-2012|OPTCURUSDINR26APR2012|0.35|26-04-2012|CE|NSE|51.5"},
         {"26-03-2012|USDINR|51.25|MCX"},
         false,
         true},
        {PriceLayout::UseText,
         "USE",
         "USE.csv",
         {use("CURFUT", "USDINR", "26 Mar 2012", "", "", "51.25"),
          use("CUROPT", "USDINR", "26 Apr 2012", "51.5", "CE", "0.35"),
          use("CURFUT", "EURINR", "26 Apr 2012", "", "", " "),
          use("CURFUT", "GBPINR", "26 Apr 2012", "", "", "80.1", "26-03-2012", "CODE-LONG-1", "CF"),
          use("CURFUT", "JPYINR", "26 Apr 2012", "", "", "62.5", "26-03-2012", "CODE-10-CH", "CF")},
         {"26-03-2012|FUTRIRJPYINR26APR2012|62.5|26-04-2012|FX|USE|0",
          "26-03-2012|FUTRIRUSDINR26MAR2012|51.25|26-03-2012|FX|USE|0",
          "26-03-2012|OPTRIRUSDINR26APR2012|0.35|26-04-2012|CE|USE|51.5"},
         {"26-03-2012|USDINR|51.25|USE"},
         false,
         true},
        {PriceLayout::UseWorkbook,
         "USE",
         "",
         {},
         {"26-03-2012|FUTRIREUR26APR2012|68.1|26-04-2012|FX|USE|0",
          "26-03-2012|FUTRIRUSD26APR2012|51.8|26-04-2012|FX|USE|0",
          "26-03-2012|FUTRIRUSD26MAR2012|51.25|26-03-2012|FX|USE|0",
          "26-03-2012|OPTRIRUSD26APR2012|0.4|26-04-2012|PE|USE|52.5",
          "26-03-2012|OPTRIRUSD26MAR2012|0.35|26-03-2012|CE|USE|51.5"},
         {"26-03-2012|USD|51.25|USE"},
         false,
         true},
        {PriceLayout::Ncdex,
         "NCDEX",
         "NCDEX_CN01_26032012.CSV",
         {ncdex("GUARSEED", "26-03-2012", "3100.5", "3098"), ncdex("CHANA", "20-04-2012", "2500", "2490")},
         {"26-03-2012|FUTCOMCHANA20APR2012|2500|20-04-2012|FF|NCDEX|~",
          "26-03-2012|FUTCOMGUARSEED26MAR2012|3100.5|26-03-2012|FF|NCDEX|~"},
         {"26-03-2012|GUARSEED|3098|NCDEX"},
         true,
         true},
        {PriceLayout::Nmce,
         "NMCE",
         "NMCE.txt",
         nmceHeading() + QStringList{nmce("PEPPERMAR2012", "3500"), nmce("GURAPR2012", "900.25")},
         {"26-03-2012|FUTCOMGUR20APR2012|900.25|20-04-2012|FF|NMCE|0",
          "26-03-2012|FUTCOMPEPPER26MAR2012|3500|26-03-2012|FF|NMCE|0"},
         {"26-03-2012|PEPPER|3500|NMCE"},
         true,
         true},
        {PriceLayout::Position,
         "NSE",
         "POS.csv",
         {ps("FUTCUR", "USDINR", "26-MAR-2012", "0", "FF", "51.25"),
          ps("FUTCUR", "USDINR", "26-MAR-2012", "0", "FF", "51.3"),
          ps("OPTCUR", "USDINR", "26-APR-2012", "51.5", "CE", "0.35"),
          ps("FUTCUR", "EURINR", "26-APR-2012", "0", "FF", "68.1")},
         {"26-03-2012|FUTCUREURINR26APR2012|68.1|26-04-2012|~|NSE|0",
          "26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|~|NSE|0"},
         {}},
    };
    commodityContracts();
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path =
            *c.name ? file(QString::fromLatin1(c.name), c.lines) : dataFolder(QStringLiteral("prices/use-cp.xls"));
        const QString exchange = QString::fromLatin1(c.exchange);
        const schema::Table& symbolTable = c.commodity ? tables::COSYMBOLCLOSPRICE : tables::CUSYMBOLCLOSPRICE;
        // Ask makes no difference on a day without prices, so the first run goes straight to Done.
        const RunResult first = import(c.layout, exchange, path, WhenImported::Ask);
        EXPECT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString();
        EXPECT_FALSE(first.failed());
        EXPECT_EQ(prices(), c.prices);
        EXPECT_EQ(symbols(symbolTable), c.symbols);
        // The MCX file's 3 contracts are stored under two exchanges: 6 rows are expected in the
        // table, but the run counts 6 - 3 = 3. Another contract in that case would need this 3
        // raised with it.
        EXPECT_EQ(first.rows, c.prices.size() - (c.layout == PriceLayout::Mcx ? 3 : 0));
        EXPECT_FALSE(HasDuplicatePrices(session, files::writeDdMmYyyy(day), exchange));

        if (c.asks) {
            // A second import under Ask stops at a question. AlreadyDone is neither Done nor
            // failed(), so a caller can put the Yes/No message to the user and run again with
            // Replace.
            const RunResult asked = import(c.layout, exchange, path, WhenImported::Ask);
            EXPECT_EQ(asked.outcome, Outcome::AlreadyDone);
            EXPECT_EQ(asked.message.text, QStringLiteral("Rates Already Imported! Want to Reimport?"));
            EXPECT_EQ(asked.message.title, QStringLiteral("Confirm"));
            EXPECT_EQ(asked.message.buttons, ui::Buttons::YesNo);
            EXPECT_FALSE(asked.failed());
        }
        // Run for all cases, including those not marked as asking. Equal lists prove that the old
        // rows gave way to the new ones and were not joined by a second set.
        const RunResult again = import(c.layout, exchange, path, WhenImported::Replace);
        EXPECT_EQ(again.outcome, Outcome::Done) << again.message.text.toStdString();
        EXPECT_EQ(prices(), c.prices);
        EXPECT_EQ(symbols(symbolTable), c.symbols);
        EXPECT_FALSE(HasDuplicatePrices(session, files::writeDdMmYyyy(day), exchange));
        // Several cases share NSE, and the MCX one writes NSE rows as well, so rows left behind
        // would turn up in a later case's lists.
        for (const schema::Table& t : {tables::CUDAILYPRICE, tables::CUSYMBOLCLOSPRICE, tables::COSYMBOLCLOSPRICE})
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(t)));
    }
}

}  // namespace
