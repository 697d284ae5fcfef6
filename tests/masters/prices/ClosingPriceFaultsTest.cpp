/*
 * Checks that a closing price import which refuses its input leaves the stored prices untouched.
 * Two tests run tables of cases: each case writes an earlier day's prices, takes a snapshot,
 * imports a bad file, compares, and empties the tables for the next. The first table holds files
 * with one faulty line, the second files refused as a whole, and another test does the same with
 * an Excel workbook. One test covers the opposite, a contract absent from the master that must
 * still load. Builders such as cn() and ps() each produce one line in a given layout.
 */
#include "PriceFiles.h"

using namespace velto;
using namespace velto::test;
using masters::PriceLayout;

namespace {

class ClosingPriceFaultsTest : public PriceTest {
protected:
    // A day imported earlier, which a refused file must leave exactly as it was.
    void earlierDay(const QString& exchange) {
        // Two of these contracts, the USDINR March and EURINR April futures, are also priced by
        // many of the files below. No file gives a price of 50, so a replaced price would show as
        // clearly as a deleted or added row.
        for (const char* contract : {"FUTCURUSDINR26MAR2012", "FUTCUREURINR26APR2012", "OPTCURUSDINR26APR2012"})
            insert(tables::CUDAILYPRICE, {{"WDATE", day},
                                          {"CONTNAME", contract},
                                          {"CLOSPRICE", 50.0},
                                          {"EXPIRYDATE", QDate(2012, 3, 26)},
                                          {"OPTIONTYPE", "FX"},
                                          {"EXCHANGE", exchange},
                                          {"STRIKEPRICE", 0.0}});
        // Currency and commodity symbols' prices are both filled whatever the exchange, so an
        // import that touched the wrong table would be noticed too.
        for (const schema::Table& t : {tables::CUSYMBOLCLOSPRICE, tables::COSYMBOLCLOSPRICE})
            insert(t, {{"WDATE", day}, {"SYMBOL", "USDINR"}, {"CLOSPRICE", 50.0}, {"EXCHANGE", exchange}});
    }
    QStringList everything() { return prices() + symbols() + symbols(tables::COSYMBOLCLOSPRICE); }
    // The cases of a table run in one test on one database. Without this, the next earlierDay()
    // would add its contracts to those of the case before, and the comparison would cover
    // leftovers.
    void clearAll() {
        for (const schema::Table& t : {tables::CUDAILYPRICE, tables::CUSYMBOLCLOSPRICE, tables::COSYMBOLCLOSPRICE})
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(t)));
    }
};

// 45 characters fit a limit of 50 by themselves. The contract name is what breaks it: FUTCUR, the
// symbol and 26MAR2012 make 6 + 45 + 9 = 60.
const QByteArray kLong = QByteArray(45, 'X');
// Borrowed from kLong, which therefore has to be a named object declared above and left unchanged;
// a pointer into a temporary QByteArray would dangle. The array ends in a zero byte, so it serves
// as a C string.
const char* const lng = kLong.constData();

struct FaultCase {
    PriceLayout layout;
    const char* exchange;
    // Headings count as lines as well. The faulty line has to come last, because the test takes
    // the list's size as the line number the message must name.
    QStringList lines;  // a good first line, then the faulty one
    const char* reason;
};

// A file with one faulty line of each kind its layout can have loads
// nothing: the day's earlier prices stay exactly as they were, the message
// names the line and its fault, and the run counts as failed.
TEST_F(ClosingPriceFaultsTest, AFaultyLineLoadsNothing) {
    // cn() lines have 19 fields, with the date in field 1, the expiry in 4, the strike in 5 and
    // the price in 19. The BseMsBc cases use the same builder.
    const QString good = cn("FUTCUR", "EURINR", "26-04-2012", "0", "FF", "68.1");
    // The position layout is wider: 33 fields, with the expiry in 11, the strike in 12 and the
    // price in 33. Both NsePosition and Position read it.
    const QString goodPs = ps("FUTCUR", "EURINR", "26-APR-2012", "0", "FF", "68.1");
    // MCX dates have no separators, so 26-03-2012 as an expiry is a fault here although cn() lines
    // carry just that form.
    const QString goodMcx = mcx("FUTCUR", "EURINR", "26APR2012", "", "", "68.1");
    const QString goodUse = use("CURFUT", "EURINR", "26 Apr 2012", "", "", "68.1");
    // ncdex() takes two prices, for fields 25 and 26; the cases below spoil each in turn.
    const QString goodNcdex = ncdex("CHANA", "20-04-2012", "2500", "2490");
    const QString heading = QStringLiteral("CONTRACT,OPEN,HIGH,LOW,LTP,CLOSE");
    // Several values are one character away from a good one, such as 5l.25 with a letter l or 5O
    // with a letter O, and must not be read as the digits before it. 31-02-2012 has the right form
    // but is no day of the calendar. Layouts differ in strictness: a future's blank strike passes
    // in Cn but is a fault in BseMsBc. Cn refuses EURINR April at 68.2 after 68.1, while the
    // position layouts accept a contract that comes twice. The strike 123456789012.5 is a number,
    // yet it is refused with the STRIKEPRICE column named.
    const FaultCase cases[] = {
        {PriceLayout::Cn, "NSE", {good, QStringLiteral("26-03-2012,FUTCUR,USDINR")}, "19 fields needed, 3 found"},
        {PriceLayout::Cn,
         "NSE",
         {good, cn("FUTCUR", "USDINR", "31-02-2012", "0", "FF", "51")},
         "field 4: \"31-02-2012\" is no date"},
        {PriceLayout::Cn,
         "NSE",
         {good, cn("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "5l.25")},
         "field 19: \"5l.25\" is no number"},
        {PriceLayout::Cn,
         "NSE",
         {good, cn("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "51", "27-03-2012")},
         "File Dosn't Belongs To Given Date"},
        {PriceLayout::Cn,
         "NSE",
         {good, cn("FUTCUR", lng, "26-03-2012", "0", "FF", "51")},
         "is longer than 50 characters"},
        {PriceLayout::Cn,
         "NSE",
         {good, cn("FUTCUR", "EURINR", "26-04-2012", "0", "FF", "68.2")},
         "line 1 gives this contract another price"},
        // A future's blank strike reads as 0, but its price must be a number...
        {PriceLayout::Cn, "NSE", {good, cn("FUTCUR", "USDINR", "26-03-2012", "", "FF", "")}, "field 19: no number"},
        // ...and an option's strike too: it is what the option is.
        {PriceLayout::Cn, "NSE", {good, cn("OPTCUR", "USDINR", "26-04-2012", "", "CE", "0.3")}, "field 5: no number"},
        // A name the contract master does not hold, unknown or garbled.
        {PriceLayout::Cn,
         "NSE",
         {good, cn("FUTCUR", "USDINX", "26-03-2012", "0", "FF", "51")},
         "contract FUTCURUSDINX26MAR2012 is not in the contract master of NSE"},
        {PriceLayout::Cn,
         "NSE",
         {good, cn("OPTCUR", "USDINR\xC9\xC8", "26-04-2012", "51.5", "CE", "0.3")},
         "is not in the contract master of NSE"},
        {PriceLayout::Md,
         "NSE",
         {md("FUTCUR", "EURINR", "26-04-2012", "", "", "68.1"), md("FUTCUR", "EURUSD", "26-04-2012", "", "", "1.3")},
         "contract FUTCUREURUSD26APR2012 is not in the contract master of NSE"},
        {PriceLayout::NsePosition,
         "NSE",
         {goodPs, ps("FUTCUR", "USDINR", "27-MAR-2012", "0", "FF", "51")},
         "contract FUTCURUSDINR27MAR2012 is not in the contract master of NSE"},
        {PriceLayout::NsePosition,
         "NSE",
         {goodPs, ps("OPTCUR", "USDINR", "26-APR-2012", "", "CE", "0.3")},
         "field 12: no number"},
        {PriceLayout::Md,
         "NSE",
         {md("FUTCUR", "EURINR", "26-04-2012", "", "", "68.1"), QStringLiteral("1,FUTCUR,USDINR")},
         "11 fields needed, 3 found"},
        {PriceLayout::Md,
         "NSE",
         {md("FUTCUR", "EURINR", "26-04-2012", "", "", "68.1"), md("OPTCUR", "USDINR", "26-04-2012", "5O", "CE", "1")},
         "field 5: \"5O\" is no number"},
        {PriceLayout::Md,
         "NSE",
         {md("FUTCUR", "EURINR", "26-04-2012", "", "", "68.1"), md("FUTCUR", "USDINR", "26/APR", "", "", "1")},
         "field 4: \"26/APR\" is no date"},
        {PriceLayout::Md,
         "NSE",
         {md("FUTCUR", "EURINR", "26-04-2012", "", "", "68.1"), md("FUTCUR", "USDINR", "26-04-2012", "", "XXX", "1")},
         "\"XXX\" is longer than 2 characters"},
        {PriceLayout::NsePosition,
         "NSE",
         {goodPs, QStringLiteral("26-03-2012,X,,,,,,,FUTCUR")},
         "33 fields needed, 9 found"},
        {PriceLayout::NsePosition,
         "NSE",
         {goodPs, ps("FUTCUR", "USDINR", "26-MAR", "0", "FF", "51")},
         "field 11: \"26-MAR\" is no date"},
        {PriceLayout::NsePosition,
         "NSE",
         {goodPs, ps("FUTCUR", "USDINR", "26-MAR-2012", "0", "FF", "-")},
         "field 33: \"-\" is no number"},
        {PriceLayout::NsePosition,
         "NSE",
         {goodPs, ps("FUTCUR", "USDINR", "26-MAR-2012", "0", "FF", "51", "25-03-2012")},
         "File Does not Belong to Given Date!"},
        {PriceLayout::NsePosition,
         "NSE",
         {goodPs, ps("FUTCUR", lng, "26-MAR-2012", "0", "FF", "51")},
         "is longer than 50 characters"},
        {PriceLayout::BseMsBc, "BSE", {good, QStringLiteral("26-03-2012,FUTCUR")}, "19 fields needed, 2 found"},
        {PriceLayout::BseMsBc,
         "BSE",
         {good, cn("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "51", "no date")},
         "field 1: \"no date\" is no date"},
        {PriceLayout::BseMsBc,
         "BSE",
         {good, cn("FUTCUR", "USDINR", "26-03-2012", "", "FF", "51")},
         "field 5: no number"},
        {PriceLayout::BseMsBc,
         "BSE",
         {good, cn("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "51", "27-03-2012")},
         "File doesn't Belong to Given Date"},
        {PriceLayout::BseMsBc,
         "BSE",
         {good, cn("FUTCUR", "USDINR", "26-03-2012", "123456789012.5", "CE", "51")},
         "STRIKEPRICE"},
        {PriceLayout::BseSett,
         "BSE",
         {sett("FUTCUR", "EURINR", "26-04-2012", "0", "", "68.1"), QStringLiteral("26-03-2012,1,FUTCUR,USDINR")},
         "8 fields needed, 4 found"},
        {PriceLayout::BseSett,
         "BSE",
         {sett("FUTCUR", "EURINR", "26-04-2012", "0", "", "68.1"),
          sett("FUTCUR", "USDINR", "26-03-2012", "0", "", "x")},
         "field 8: \"x\" is no number"},
        {PriceLayout::BseSett,
         "BSE",
         {sett("FUTCUR", "EURINR", "26-04-2012", "0", "", "68.1"),
          sett("FUTCUR", "USDINR", "26-03-2012", "0", "", "51", "26-03-2013")},
         "File doesn't Belong to Given Date"},
        {PriceLayout::BseSett,
         "BSE",
         {sett("FUTCUR", "EURINR", "26-04-2012", "0", "", "68.1"), sett("FUTCUR", lng, "26-03-2012", "0", "", "51")},
         "is longer than 50 characters"},
        {PriceLayout::CsvFut,
         "NSE",
         {heading, csv("FUTCUREURINR26-APR-2012", "68.1"), QStringLiteral("FUTCURUSDINR26-MAR-2012,1,2")},
         "6 fields needed, 3 found"},
        {PriceLayout::CsvFut,
         "NSE",
         {heading, csv("FUTCUREURINR26-APR-2012", "68.1"), csv("FUTCURUSDINR26-XYZ-2012", "51")},
         "carries no expiry date"},
        {PriceLayout::CsvFut,
         "NSE",
         {heading, csv("FUTCUREURINR26-APR-2012", "68.1"), csv("FUTCURUSDINR26-MAR-2012", "51.2x")},
         "field 6: \"51.2x\" is no number"},
        {PriceLayout::CsvFut,
         "NSE",
         {heading, csv("FUTCUREURINR26-APR-2012", "68.1"), csv("OPTCURUSDINR26-MAR-2012CE51", "1")},
         "is no FUT contract code"},
        // A price with text is no price of 0 to pass over, nor the digits it begins with.
        {PriceLayout::CsvFut,
         "NSE",
         {heading, csv("FUTCUREURINR26-APR-2012", "68.1"), csv("FUTCURUSDINR26-MAR-2012", "0x51")},
         "field 6: \"0x51\" is no number"},
        {PriceLayout::CsvOpt,
         "NSE",
         {heading, csv("OPTCUREURINR26-APR-2012CE68", "1.1"), csv("OPTCURUSDINR26-APR-2012CEfifty", "1")},
         "carries no strike price"},
        {PriceLayout::Mcx, "MCX", {goodMcx, QStringLiteral("26MAR2012,,,,FUTCUR,USDINR")}, "21 fields needed, 6 found"},
        {PriceLayout::Mcx,
         "MCX",
         {goodMcx, mcx("FUTCUR", "USDINR", "26-03-2012", "", "", "51")},
         "field 7: \"26-03-2012\" is no date"},
        {PriceLayout::Mcx,
         "MCX",
         {goodMcx, mcx("OPTCUR", "USDINR", "26APR2012", "fifty", "CE", "1")},
         "field 9: \"fifty\" is no number"},
        {PriceLayout::Mcx,
         "MCX",
         {goodMcx, mcx("FUTCUR", "USDINR", "26MAR2012", "", "", "51", "23MAR2012")},
         "File doesn't Belong to Given Date"},
        {PriceLayout::Mcx,
         "MCX",
         {goodMcx, mcx("FUTCUR", lng, "26MAR2012", "", "", "51")},
         "is longer than 50 characters"},
        {PriceLayout::UseText,
         "USE",
         {goodUse, QStringLiteral("26-03-2012,,,,,CURFUT,USDINR,26 Mar 2012")},
         "15 fields needed, 8 found"},
        {PriceLayout::UseText,
         "USE",
         {goodUse, use("CURFUT", "USDINR", "26 Max 2012", "", "", "51")},
         "field 8: \"26 Max 2012\" is no date"},
        {PriceLayout::UseText,
         "USE",
         {goodUse, use("CURFUT", "USDINR", "26 Mar 2012", "", "", "5 1")},
         "field 15: \"5 1\" is no number"},
        {PriceLayout::UseText,
         "USE",
         {goodUse, use("CURFUT", "USDINR", "26 Mar 2012", "", "", "51", "27-03-2012")},
         "File doesn't Belong to Given Date"},
        {PriceLayout::UseText,
         "USE",
         {goodUse, use("CUROPT", "USDINR", "26 Mar 2012", "3x000", "CE", "1")},
         "field 9: \"3x000\" is no number"},
        {PriceLayout::UseText,
         "USE",
         {goodUse, use("CURFUT", lng, "26 Mar 2012", "", "", "51")},
         "is longer than 50 characters"},
        {PriceLayout::Ncdex,
         "NCDEX",
         {goodNcdex, QStringLiteral("26-03-2012,FUTCOM,GUARSEED")},
         "26 fields needed, 3 found"},
        {PriceLayout::Ncdex,
         "NCDEX",
         {goodNcdex, ncdex("GUARSEED", "2012-03-26", "1", "1")},
         "field 4: \"2012-03-26\" is no date"},
        {PriceLayout::Ncdex,
         "NCDEX",
         {goodNcdex, ncdex("GUARSEED", "26-03-2012", "3l00", "1")},
         "field 25: \"3l00\" is no number"},
        {PriceLayout::Ncdex,
         "NCDEX",
         {goodNcdex, ncdex("GUARSEED", "26-03-2012", "3100", "1", "25-03-2012")},
         "File doesn't Belong to Given Date"},
        {PriceLayout::Ncdex,
         "NCDEX",
         {goodNcdex, ncdex("GUARSEED", "26-03-2012", "3100", "--5")},
         "field 26: \"--5\" is no number"},
        {PriceLayout::Ncdex,
         "NCDEX",
         {goodNcdex, ncdex(lng, "20-04-2012", "3100", "1")},
         "is longer than 50 characters"},
        {PriceLayout::Nmce, "NMCE", nmceHeading() + QStringList{nmce("GURAPR2012", "900"), QStringLiteral("1|2|3")},
         "8 fields needed, 3 found"},
        {PriceLayout::Nmce, "NMCE", nmceHeading() + QStringList{nmce("GURAPR2012", "900"), nmce("PEPPERXYZ2012", "1")},
         "is no contract code"},
        {PriceLayout::Nmce, "NMCE",
         nmceHeading() + QStringList{nmce("GURAPR2012", "900"), nmce("PEPPERMAR2012", "1.2.3")},
         "field 8: \"1.2.3\" is no number"},
        {PriceLayout::Position,
         "NSE",
         {goodPs, QStringLiteral("26-03-2012,X,,,,,,,FUTCUR")},
         "33 fields needed, 9 found"},
        {PriceLayout::Position,
         "NSE",
         {goodPs, ps("FUTCUR", "USDINR", "MAR-2012", "0", "FF", "51")},
         "field 11: \"MAR-2012\" is no date"},
        {PriceLayout::Position,
         "NSE",
         {goodPs, ps("FUTCUR", "USDINR", "26-MAR-2012", "0", "FF", "51", "27-03-2012")},
         "File Does not Belong to Given Date!"},
        {PriceLayout::Position,
         "NSE",
         {goodPs, ps("FUTCUR", "USDINR", "26-MAR-2012", "0", "FF", "5l")},
         "field 33: \"5l\" is no number"},
        {PriceLayout::Position,
         "NSE",
         {goodPs, ps("FUTCUR", lng, "26-MAR-2012", "0", "FF", "51")},
         "is longer than 50 characters"},
    };
    // The NMCE code GURAPR2012 gives just a month. The expiry day comes from this row, 20-04-2012,
    // without which the file would be refused for its good line instead of its faulty one.
    for (const schema::Table& t : {tables::COCONTRACTS})
        insert(t, {{"EXCHANGE", "NMCE"}, {"SYMBOL", "GUR"}, {"EXPIRYDATE", QDate(2012, 4, 20)}});
    int number = 0;
    for (const FaultCase& c : cases) {
        // Names the case in a failure's output, since the cases share the checks below. Those are
        // EXPECTs, so a failing case still reaches clearAll() and the others still run.
        SCOPED_TRACE(c.reason);
        const QString exchange = QString::fromLatin1(c.exchange);
        // Stored under the case's own exchange, so these are the rows that an import of this day
        // would replace if it went ahead.
        earlierDay(exchange);
        const QStringList before = everything();
        // The number gives each case a file of its own. MD2603_12 stays in the name because the Md
        // layout checks the day there as well: a file called MD2703_12.csv is refused in the table
        // further down.
        const QString path = file(QStringLiteral("faulty%1_MD2603_12.csv").arg(++number), c.lines);
        const RunResult result = import(c.layout, exchange, path);
        const QString text = result.message.text;
        EXPECT_EQ(result.outcome, Outcome::Refused) << text.toStdString();
        EXPECT_TRUE(result.failed());
        EXPECT_EQ(result.badLines.count(), 1) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Line %1: ").arg(c.lines.size()))) << text.toStdString();
        EXPECT_TRUE(text.contains(path)) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.reason))) << text.toStdString();
        // The good line before the faulty one must not have been stored either. In a Cn case
        // EURINR April would otherwise stand at 68.1 instead of 50.
        EXPECT_EQ(everything(), before);
        clearAll();
    }
}

// The contract master import never adds a contract expiring on its day: a
// company that first meets a contract on its expiry day prices it all the
// same, where its pair is one whose lot is known.
TEST_F(ClosingPriceFaultsTest, TheDaysExpiringContractMayBeMissingFromTheMaster) {
    // The import's day is 26-03-2012, the day this contract expires. Taking it out of the master
    // sets up the exception: USDINR is a known pair, whereas USDINX with the same expiry is
    // refused above, and so is USDINR expiring one day later, on 27-03-2012.
    db().execute(
        QStringLiteral("DELETE FROM %1 WHERE CONTNAME = 'FUTCURUSDINR26MAR2012'").arg(table(tables::CUCONTRACTS)));
    const QString path = file(QStringLiteral("CN.csv"), {cn("FUTCUR", "USDINR", "26-03-2012", "0", "FF", "51.25"),
                                                         cn("FUTCUR", "EURINR", "26-04-2012", "0", "FF", "68.1")});
    const RunResult result = import(PriceLayout::Cn, QStringLiteral("NSE"), path);
    EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    // Ordered by contract name, not as in the file. The missing contract is stored like the other,
    // its type FF written as FX and its name built from the line's own fields.
    EXPECT_EQ(prices(), (QStringList{"26-03-2012|FUTCUREURINR26APR2012|68.1|26-04-2012|FX|NSE|0",
                                     "26-03-2012|FUTCURUSDINR26MAR2012|51.25|26-03-2012|FX|NSE|0"}));
}

TEST_F(ClosingPriceFaultsTest, AFaultyWorkbookRowLoadsNothing) {
    earlierDay(QStringLiteral("USE"));
    const QStringList before = everything();
    const QString path = dataFolder(QStringLiteral("prices/use-cp-faults.xls"));
    const RunResult result = import(PriceLayout::UseWorkbook, QStringLiteral("USE"), path);
    EXPECT_EQ(result.outcome, Outcome::Refused);
    // The workbook has two faulty rows and both are reported: reading goes on after a fault, so a
    // user can correct them together. Faults are placed by column letter here, not by field number
    // as in the text layouts.
    EXPECT_EQ(result.badLines.count(), 2);
    EXPECT_TRUE(result.message.text.contains(QStringLiteral("Line 3: column D: \"31/31/2012\" is no date")))
        << result.message.text.toStdString();
    EXPECT_TRUE(result.message.text.contains(QStringLiteral("Line 4: column E: \"n/a\" is no number")))
        << result.message.text.toStdString();
    EXPECT_EQ(everything(), before);
}

// The name and the lines work together: an empty name imports with no path at all, a name without
// lines points at a file that does not exist, and with lines the file is written first. NCDEX
// tells the first two apart, as the empty path is Refused with a request to specify a file, while
// absent.csv ends as Failed.
struct RefusalCase {
    PriceLayout layout;
    const char* exchange;
    std::optional<QStringList> lines;  // none: no such file
    const char* name;
    const char* title;
    const char* text;
    // Set in just one case, a position file that does not exist. Deleting the day's rows first and
    // looking for the file afterwards would lose them.
    bool deletePrevious = false;
    // Failed is expected in one workbook case, whose file is not an Excel workbook, and in one
    // NCDEX case, whose file is absent. In the other layouts a missing file is Refused. failed()
    // must be true for both outcomes.
    Outcome outcome = Outcome::Refused;
};

// Every refusal of a whole file, each with its exchange's message: nothing
// changes and the run counts as failed, so the day-end batch stops.
TEST_F(ClosingPriceFaultsTest, EveryFileRefusalChangesNothingAndFails) {
    // Sound by itself, so where it follows an option or a line of another day, the refusal is due
    // to the line before it.
    const QString good = cn("FUTCUR", "EURINR", "26-04-2012", "0", "FF", "68.1");
    // The same line but for its date. In first place it condemns the whole file, whereas the fault
    // table above puts wrong dates in the second line, where they are reported with that line's
    // number.
    const QString other = cn("FUTCUR", "EURINR", "26-04-2012", "0", "FF", "68.1", "27-03-2012");
    // The first line decides what kind of file it is: Cn rejects one that starts with an option
    // even though a sound future follows. An Md file is also held to its name, so MD2703_12.csv is
    // refused on 26-03-2012 despite starting with a future. A file can fail by holding nothing to
    // load as well: a CSV price of 0 is passed over, so a file with just that line holds no price
    // line. For NMCE the date stands in the heading, and 27 MAR 2012 there is enough for a
    // refusal.
    const RefusalCase cases[] = {
        {PriceLayout::Cn, "NSE", std::nullopt, "cn", "Validate", "File Name is Missing or Invalid!"},
        {PriceLayout::Cn, "NSE", QStringList{cn("OPTCUR", "USDINR", "26-04-2012", "51", "CE", "1"), good}, "cn",
         "Validate", "This is not a Valid NSE Currency Closing Rate File!"},
        {PriceLayout::Cn, "NSE", QStringList{other}, "cn", "Validate", "File Dosn't Belongs To Given Date"},
        {PriceLayout::Md, "NSE", std::nullopt, "MD2603_12.csv", "Validate", "File Name is Missing or Invalid!"},
        {PriceLayout::Md, "NSE", QStringList{md("OPTCUR", "USDINR", "26-04-2012", "51", "CE", "1")}, "MD2603_12.csv",
         "Validate", "This is not a Valid NSE Currency Closing Rate File!"},
        {PriceLayout::Md, "NSE", QStringList{md("FUTCUR", "USDINR", "26-04-2012", "", "", "1")}, "MD2703_12.csv",
         "Validate", "Not a Valid Date File!"},
        {PriceLayout::NsePosition, "NSE", std::nullopt, "ps", "Validate", "Missing or Invalid File Name!", true},
        {PriceLayout::NsePosition, "NSE",
         QStringList{ps("FUTCUR", "USDINR", "26-MAR-2012", "0", "FF", "1", "23-03-2012")}, "ps", "Validate",
         "File Does not Belong to Given Date!"},
        {PriceLayout::NsePosition, "NSE",
         QStringList{ps("FUTCUR", "USDINR", "26-MAR-2012", "0", "FF", "1", "26-03-2012", "Y")}, "ps", "Validate",
         "Not a Valid NSE Currency Position File!"},
        {PriceLayout::BseMsBc, "BSE", std::nullopt, "ms", "Validate", "Missing or Invalid File!"},
        {PriceLayout::BseMsBc, "BSE", QStringList{other, good}, "ms", "Error", "File doesn't Belong to Given Date"},
        {PriceLayout::BseSett, "BSE", QStringList{sett("FUTCUR", "USDINR", "26-03-2012", "0", "", "1", "27-03-2012")},
         "sett", "Error", "File doesn't Belong to Given Date"},
        {PriceLayout::CsvFut, "NSE", std::nullopt, "fut", "Validate", "File Name is Missing or Invalid!"},
        {PriceLayout::CsvFut, "NSE", QStringList{QStringLiteral("CONTRACT,OPEN,HIGH,LOW,LTP,CLOSE")}, "fut", "Validate",
         "holds no price line."},
        {PriceLayout::CsvOpt, "NSE",
         QStringList{QStringLiteral("CONTRACT,OPEN,HIGH,LOW,LTP,CLOSE"), csv("OPTCURUSDINR26-APR-2012CE51.5", "0")},
         "opt", "Validate", "holds no price line."},
        {PriceLayout::Mcx, "MCX", std::nullopt, "bc", "Validate", "Missing or Invalid File!"},
        {PriceLayout::Mcx, "MCX", QStringList{mcx("FUTCUR", "USDINR", "26MAR2012", "", "", "1", "27MAR2012")}, "bc",
         "Error", "File doesn't Belong to Given Date"},
        {PriceLayout::UseText, "USE", std::nullopt, "use", "Validate", "Missing or Invalid File!"},
        {PriceLayout::UseText, "USE", QStringList{use("CURFUT", "USDINR", "26 Mar 2012", "", "", "1", "27-03-2012")},
         "use", "Error", "File doesn't Belong to Given Date"},
        {PriceLayout::UseWorkbook, "USE", std::nullopt, "cp.xls", "Validate", "Missing or Invalid File!"},
        {PriceLayout::UseWorkbook, "USE", QStringList{good}, "cp.xls", "", "not an Excel workbook", false,
         Outcome::Failed},
        {PriceLayout::Ncdex, "NCDEX", std::nullopt, "", "Information", "Specify the file to import."},
        {PriceLayout::Ncdex, "NCDEX", std::nullopt, "absent.csv", "", "absent.csv", false, Outcome::Failed},
        {PriceLayout::Ncdex, "NCDEX", QStringList{ncdex("GUARSEED", "26-03-2012", "1", "1", "27-03-2012")}, "ncdex",
         "Error", "File doesn't Belong to Given Date"},
        {PriceLayout::Ncdex, "NCDEX", QStringList{ncdex("GUARSEED", "26-03-2012", "1", "1", "26-03-2012", "FUTCUR")},
         "ncdex", "Error", "File doesn't Belong to Given Exchange"},
        {PriceLayout::Nmce, "NMCE", std::nullopt, "nmce", "Validate", "Missing or Invalid File!"},
        {PriceLayout::Nmce, "NMCE", nmceHeading("27 MAR 2012") + QStringList{nmce("GURAPR2012", "1")}, "nmce", "Error",
         "File doesn't Belong to Given Date"},
        {PriceLayout::Nmce, "NMCE", nmceHeading(), "nmce", "Validate", "holds no price line."},
        {PriceLayout::Nmce, "NMCE", nmceHeading() + QStringList{nmce("GURAPR2012", "1"), nmce("SUGARMAY2012", "1")},
         "nmce", "Validate", "Contract Master not Updated!"},
        {PriceLayout::Position, "BSE", std::nullopt, "pos", "Validate", "Missing or Invalid File Name!"},
        {PriceLayout::Position, "BSE", QStringList{ps("FUTCUR", "USDINR", "26-MAR-2012", "0", "FF", "1", "27-03-2012")},
         "pos", "Validate", "File Does not Belong to Given Date!"},
    };
    // With GUR resolved, SUGARMAY2012 is the one code without a running contract, so the refusal
    // can be put down to it.
    insert(tables::COCONTRACTS, {{"EXCHANGE", "NMCE"}, {"SYMBOL", "GUR"}, {"EXPIRYDATE", QDate(2012, 4, 20)}});
    // Last year's May does not count: the month's contract must still run.
    insert(tables::COCONTRACTS, {{"EXCHANGE", "NMCE"}, {"SYMBOL", "SUGAR"}, {"EXPIRYDATE", QDate(2011, 5, 20)}});
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.text);
        const QString exchange = QString::fromLatin1(c.exchange);
        earlierDay(exchange);
        const QStringList before = everything();
        // *c.name is the first character, so an empty name gives an empty path instead of a path
        // into the folder.
        QString path = *c.name ? folder.filePath(QString::fromLatin1(c.name)) : QString();
        if (c.lines)
            path = file(QString::fromLatin1(c.name), *c.lines);
        // Built here and not through import(), so that deletePrevious can be set for each case.
        masters::ClosingPriceRequest r = request(exchange, path);
        r.deletePrevious = c.deletePrevious;
        const RunResult result = masters::ClosingPriceImport(session).run(c.layout, r);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_TRUE(result.failed());
        EXPECT_EQ(result.rows, 0);
        // The two cases that end as Failed give no title, so for them the text alone is compared.
        if (*c.title) {
            EXPECT_EQ(result.message.title, QString::fromLatin1(c.title));
        }
        EXPECT_TRUE(result.message.text.contains(QString::fromLatin1(c.text))) << result.message.text.toStdString();
        EXPECT_EQ(everything(), before);
        clearAll();
    }
}

}  // namespace
