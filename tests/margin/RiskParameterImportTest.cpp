/*
 * Runs margin::RiskParameterImport over small SPAN files built in code and checks the rows it
 * stores, the records it counts, its messages and the faulty records it names. A test writes XML
 * with fileOf(), passes the path to import() and reads the table back with stored(), which turns
 * rows into sorted strings that can be compared as lists. Longer tests loop over a table of cases
 * on one database, so a case that loads replaces the rows of the one before. Tests of refused
 * files mostly put rows in first, keep them as `before` and expect the same list afterwards,
 * because a file is taken whole or not at all.
 */
#include "SpanFixtures.h"
#include "TestDatabase.h"
#include "margin/risk/RiskParameterImport.h"
#include "margin/risk/RiskParameterTable.h"
#include "platform/db/Dialect.h"
#include "platform/files/Files.h"

#include <QTemporaryDir>
#include <algorithm>

using namespace velto;
namespace span = velto::test::span;

namespace {

// The File Date as a clerk types it, day first. It has to be the day span::file() writes into its
// date element (20241224) and the day stored() expects in WDATE; changing one alone makes the
// imports here refuse their files or the WDATE check fail.
const QString kFileDate = QStringLiteral("24-12-2024");

// Adds a folder for the files and two shortcuts to the database fixture: import() for one run of
// the import and stored() for what the table holds after it.
class RiskParameterImportTest : public test::DatabaseTest {
protected:
    // Files of one name share one path, so in a loop each case's file takes the place of the last.
    // Pass a name where two files must exist side by side, or where the test looks for the name in
    // a faulty record, as with bad.xml.
    QString fileOf(const QString& xml, const QString& name = QStringLiteral("span.xml")) {
        const QString path = folder.filePath(name);
        span::write(path, xml);
        return path;
    }

    // Each call makes a new import object, so nothing but the database carries over from one run
    // to the next. `countFrom` is the record count handed in from earlier files, and only the walk
    // test gives one other than 0.
    margin::RiskParameterImportResult import(const QString& exchange, const QString& path, qint64 countFrom = 0,
                                             const QString& fileDate = kFileDate) {
        // The request's loadAnotherDay is left unset, so a file of another day is not asked about
        // but refused as a faulty record. A test that wants the question builds its own request.
        return margin::RiskParameterImport(session).run({exchange, path, fileDate, countFrom});
    }

    // The table's rows as "EXCHANGE|INSTRUMENT_TYPE|SYMBOL|INDEXTYPE|EXPDATE|
    // PRICE|PARA01|PARA16|SPREADVAL|DELTA|STRIKEPRICE|CALLPUTFLAG", NULL as
    // "~", sorted.
    QStringList stored(const QString& where = QStringLiteral("1 = 1")) {
        // `where` goes into the SQL as it stands, so string values in it need their own quotes.
        // The table name comes from riskParameterTable(), as the import's does, so the rows are
        // found whichever owner's table is in use.
        auto q =
            db().query(QStringLiteral("SELECT EXCHANGE, INSTRUMENT_TYPE, SYMBOL, INDEXTYPE, EXPDATE, PRICE, PARA01, "
                                      "PARA16, SPREADVAL, DELTA, STRIKEPRICE, CALLPUTFLAG, WDATE FROM %1 WHERE %2")
                           .arg(margin::riskParameterTable(session), where));
        QStringList rows;
        while (q.next()) {
            QStringList fields;
            // The loop turns the first twelve columns into text and leaves out the thirteenth,
            // WDATE. Positions decide the form: 4 is the date, 5 to 10 are numbers and the rest
            // text. A column added in the middle of the SELECT shifts all of these, and the
            // expected strings with them.
            for (int i = 0; i < 12; ++i) {
                // Asked before the value is read, so that NULL and 0 stay apart. The spread row of
                // a combined commodity depends on it: its DELTA and STRIKEPRICE are expected as
                // NULL, while its PRICE is 0.
                if (q.isNull(i))
                    fields << QStringLiteral("~");
                else if (i == 4)
                    fields << q.date(i).toString(Qt::ISODate);
                else if (i >= 5 && i <= 10)
                    fields << QString::number(q.number(i), 'g', 15);
                else
                    fields << q.text(i);
            }
            // Checked here for each row read, so every test that calls stored() also proves the
            // File Date was stored. It follows that rows a test inserts by hand need this WDATE if
            // stored() will read them.
            EXPECT_EQ(q.date(12), QDate(2024, 12, 24));
            rows << fields.join(QLatin1Char('|'));
        }
        // The query has no ORDER BY, so rows may come back in any order. Sorting as text gives one
        // order on every engine; expected lists must be in the same order or go through sorted().
        rows.sort();
        return rows;
    }

    // Deleted with its files when the fixture goes. The test framework makes a new fixture for
    // each test, so no test finds the files of another.
    QTemporaryDir folder;
};

// One file that must load, with the rows and the count it must give.
struct WalkCase {
    const char* name;
    QString exchange;
    QString content;  // what the clearing organisation holds
    QStringList rows;
    // What the import counts, which can be more than the rows it writes: a combined commodity with
    // three spreads counts 4 and leaves 2 rows.
    qint64 records;
};

// Takes the list by value, so the case table keeps its rows in the order they were written, which
// follows the file.
QStringList sorted(QStringList rows) {
    rows.sort();
    return rows;
}

// Three options of one series.
QString threeOptions(const QString& settlement, double firstStrike) {
    // The first two share a strike and differ in call or put; the third is a call 0.25 higher.
    // From 84 this gives 84 C, 84 P and 84.25 C, with risk arrays starting at 1, 2 and 3, so a row
    // given another option's array shows up in PARA01.
    return span::series(settlement, span::option("C", QString::number(firstStrike), "0.55", 1) +
                                        span::option("P", QString::number(firstStrike), "0.40", 2) +
                                        span::option("C", QString::number(firstStrike + 0.25), "0.30", 3));
}

std::vector<WalkCase> walkCases() {
    // A future gives two rows: one of type C with the price and an empty risk array, and one with
    // price 0 and the array. A risk array holds 16 values rising by one from the number passed, so
    // 10 is expected as PARA01 10 and PARA16 25. An option and an underlying give one row each,
    // with price and array together. Portfolios that the exchange does not use are in some files
    // too, and must leave no row.
    return {
        {"AFutureGivesItsPriceRowAndItsRiskArrayRow",
         "NSE",
         span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 10))),
         {"NSE|C|USDINR|FUT|2024-12-27|84.5|0|0|0|1|0|~", "NSE|~|USDINR|FUT|2024-12-27|0|10|25|0|1|0|~"},
         2},
        {"TheDashedSettlementDateReadsAlike",
         "NSE",
         span::exchange("NSE", span::futuresPortfolio("NSE", "EURINR", span::future("90.25", "2024-12-27", -3))),
         {"NSE|C|EURINR|FUT|2024-12-27|90.25|0|0|0|1|0|~", "NSE|~|EURINR|FUT|2024-12-27|0|-3|12|0|1|0|~"},
         2},
        {"EveryOptionRowCarriesAnEmptyMarker",
         "NSE",
         span::exchange("NSE", span::optionsPortfolio("oopPf", "NSE", "USDINR",
                                                      threeOptions("20241227", 84) + threeOptions("20250129", 85)) +
                                   span::optionsPortfolio("oopPf", "NSE", "GBPINR", threeOptions("20241227", 106))),
         {"NSE|~|USDINR|OPT|2024-12-27|0.55|1|16|0|0.45|84|C", "NSE|~|USDINR|OPT|2024-12-27|0.4|2|17|0|-0.45|84|P",
          "NSE|~|USDINR|OPT|2024-12-27|0.3|3|18|0|0.45|84.25|C", "NSE|~|USDINR|OPT|2025-01-29|0.55|1|16|0|0.45|85|C",
          "NSE|~|USDINR|OPT|2025-01-29|0.4|2|17|0|-0.45|85|P", "NSE|~|USDINR|OPT|2025-01-29|0.3|3|18|0|0.45|85.25|C",
          "NSE|~|GBPINR|OPT|2024-12-27|0.55|1|16|0|0.45|106|C", "NSE|~|GBPINR|OPT|2024-12-27|0.4|2|17|0|-0.45|106|P",
          "NSE|~|GBPINR|OPT|2024-12-27|0.3|3|18|0|0.45|106.25|C"},
         9},
        {"TheUnderlyingsPriceRow",
         "NSE",
         span::exchange("NSE", span::physicalPortfolio("phyPf", "phy", "USDINR", "84.1")),
         {"NSE|C|USDINR|OPT|~|84.1|100|115|0|1|0|~"},
         1},
        {"ACombinedCommodityCountsEverySpreadButWritesTheFirst",
         "NSE",
         span::exchange("NSE", QString()) + span::combinedCommodity("USDINR", 3),
         {"NSE|S|USDINR|OPT|~|0|0|0|0.25|~|~|P", "NSE|~|USDINR|OPT|~|0|0|0|1.5|0|0|P"},
         4},
        {"UsePremiumsAreInThousandthsAndItsCountGoesOn",
         "USE",
         span::exchange("USE",
                        span::futuresPortfolio("USE", "USDINR", span::future("1234.5", "20241227", 1)) +
                            span::optionsPortfolio("oopPf", "USE", "EURINR", threeOptions("20241227", 90)) +
                            span::optionsPortfolio("ooePf", "USE", "USDINR",
                                                   span::series("20241227", span::option("C", "84", "1234.5", 7)))),
         {"USE|C|USDINR|FUT|2024-12-27|1234.5|0|0|0|1|0|~", "USE|~|USDINR|FUT|2024-12-27|0|1|16|0|1|0|~",
          "USE|~|USDINR|OPT|2024-12-27|1.2345|7|22|0|0.45|84|C"},
         3 + 5},
        {"BseReadsBothOptionPortfoliosAndItsEquities",
         "BSE",
         span::exchange("BSE",
                        span::physicalPortfolio("phyPf", "phy", "EURINR", "90") +
                            span::physicalPortfolio("equityPf", "equity", "USDINR", "84.2") +
                            span::optionsPortfolio("oopPf", "BSE", "USDINR",
                                                   span::series("20241227", span::option("P", "84", "0.5", 4))) +
                            span::optionsPortfolio("ooePf", "BSE", "USDINR",
                                                   span::series("20241227", span::option("C", "85", "1234.5", 5)))),
         {"BSE|C|USDINR|OPT|~|84.2|100|115|0|1|0|~", "BSE|~|USDINR|OPT|2024-12-27|0.5|4|19|0|-0.45|84|P",
          "BSE|~|USDINR|OPT|2024-12-27|1234.5|5|20|0|0.45|85|C"},
         3},
        {"McxCodesAreKnownAsMcx",
         "MCX",
         span::exchange("MSEI", span::futuresPortfolio("MCX-SX", "USDINR", span::future("84.5", "20241227", 1))) +
             span::combinedCommodity("USDINR", 1),
         {"MCX|C|USDINR|FUT|2024-12-27|84.5|0|0|0|1|0|~", "MCX|~|USDINR|FUT|2024-12-27|0|1|16|0|1|0|~",
          "MCX|S|USDINR|OPT|~|0|0|0|0.25|~|~|P", "MCX|~|USDINR|OPT|~|0|0|0|1.5|0|0|P"},
         4},
    };
}

// Each exchange reads its own set of portfolios. USE skips the oopPf options and divides the ooePf
// premium by 1000, so 1234.5 is stored as 1.2345, while BSE stores the same 1234.5 unchanged. BSE
// also takes the equityPf price and passes over phyPf, which NSE reads.
TEST_F(RiskParameterImportTest, TheWalkOfThePublishedFiles) {
    for (const WalkCase& c : walkCases()) {
        SCOPED_TRACE(c.name);
        // The cases are of different exchanges, and an import replaces only its own exchange's
        // rows. Without the delete, the NSE rows would still be there when the USE case compares
        // the whole table.
        db().execute(QStringLiteral("DELETE FROM %1").arg(margin::riskParameterTable(session)));
        // The file names the clearing house that belongs to the case's exchange, since another's
        // would be refused. The count starts at 5 for every case, but only USE goes on from it:
        // its three records give 8, while the other exchanges are expected to report their own
        // records alone.
        const auto result = import(c.exchange, fileOf(span::file(c.content, span::clearingHouseOf(c.exchange))), 5);
        // Stops the test at the first file that does not load, with the import's message in the
        // output.
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(result.message.text, "Risk Parameter File Successfully Imported");
        EXPECT_EQ(result.message.title, "Message");
        EXPECT_EQ(stored(), sorted(c.rows));
        EXPECT_EQ(result.records, c.records);
    }
}

// The faulty record has to be found before the old rows are deleted, or the refusal would leave
// the exchange with nothing. The BSE row shows that other exchanges are left alone too.
TEST_F(RiskParameterImportTest, AFileWithoutAPointInTimeIsRefusedAndTheExchangeKeepsItsRows) {
    // WDATE is given only because stored() checks it on each row it reads.
    insert(tables::CUREPCAT_PARAM_FILE, {{"EXCHANGE", "NSE"}, {"SYMBOL", "OLD"}, {"WDATE", QDate(2024, 12, 24)}});
    insert(tables::CUREPCAT_PARAM_FILE, {{"EXCHANGE", "BSE"}, {"SYMBOL", "KEPT"}, {"WDATE", QDate(2024, 12, 24)}});
    const QStringList before = stored();
    const auto result =
        import("NSE", fileOf(QStringLiteral("<?xml version=\"1.0\"?><spanFile><fileFormat>4</fileFormat></spanFile>")));
    EXPECT_EQ(result.outcome, Outcome::Refused);
    // An ASSERT, because the next lines take the first faulty record and there must be one to
    // take.
    ASSERT_EQ(result.badLines.count(), 1);
    EXPECT_EQ(result.badLines.kept().first().text, "spanFile");
    EXPECT_TRUE(result.badLines.kept().first().reason.contains("without pointInTime"));
    EXPECT_EQ(stored(), before);
}

// Two NSE files in a row show that the second replaces the first: they differ in symbol, so a
// USDINR row left behind would be seen.
TEST_F(RiskParameterImportTest, AReimportReplacesTheExchangesRowsAndRewritesTheMcxCodes) {
    insert(tables::CUREPCAT_PARAM_FILE, {{"EXCHANGE", "MCX-SX"}, {"SYMBOL", "A"}, {"WDATE", QDate(2024, 12, 24)}});
    insert(tables::CUREPCAT_PARAM_FILE, {{"EXCHANGE", "MSEI"}, {"SYMBOL", "B"}, {"WDATE", QDate(2024, 12, 24)}});
    // No clearing house is passed here, so the fixture's default stands, which the NSE imports
    // accept. A file for another exchange has to name its own.
    const QString first = fileOf(span::file(
        span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 1)))));
    ASSERT_FALSE(import("NSE", first).failed());
    const QString second = fileOf(
        span::file(span::exchange("NSE", span::futuresPortfolio("NSE", "EURINR", span::future("90", "20241227", 1)))),
        QStringLiteral("second.xml"));
    ASSERT_FALSE(import("NSE", second).failed());
    EXPECT_EQ(stored(QStringLiteral("EXCHANGE = 'NSE'")), (QStringList{"NSE|C|EURINR|FUT|2024-12-27|90|0|0|0|1|0|~",
                                                                       "NSE|~|EURINR|FUT|2024-12-27|0|1|16|0|1|0|~"}));
    // An NSE import knows every MCX code as MCX; the next MCX import then
    // replaces them, and the rows an older version left under a file's own code.
    EXPECT_EQ(count(tables::CUREPCAT_PARAM_FILE, "EXCHANGE = 'MCX'"), 2);
    // Put in after the NSE imports, which would otherwise have rewritten it to MCX. The MCX import
    // thus meets rows under both codes, MCX and MSEI, and has to remove the two kinds.
    insert(tables::CUREPCAT_PARAM_FILE, {{"EXCHANGE", "MSEI"}, {"SYMBOL", "C"}, {"WDATE", QDate(2024, 12, 24)}});
    // The exchange says MCX-SX and the portfolio MSEI. Both are accepted for MCX, and the rows are
    // stored under MCX.
    const QString mcx = fileOf(
        span::file(
            span::exchange("MCX-SX", span::futuresPortfolio("MSEI", "EURINR", span::future("90", "20241227", 1))),
            span::clearingHouseOf("MCX")),
        QStringLiteral("mcx.xml"));
    ASSERT_FALSE(import("MCX", mcx).failed());
    EXPECT_EQ(stored(QStringLiteral("EXCHANGE <> 'NSE'")), (QStringList{"MCX|C|EURINR|FUT|2024-12-27|90|0|0|0|1|0|~",
                                                                        "MCX|~|EURINR|FUT|2024-12-27|0|1|16|0|1|0|~"}));
}

// Prices keep six decimal places and a half is rounded up, so 84.1234565 becomes 84.123457 and
// 0.0000005 becomes 0.000001. Blanks around the number, a plus sign, an exponent and a missing
// digit on either side of the point are accepted. The last case fills the column, with eight
// digits before the point and six after.
TEST_F(RiskParameterImportTest, APriceIsTheNumberItsTextHoldsRoundedToItsColumn) {
    const struct {
        const char* text;
        double stored;
    } cases[] = {
        {"84.5", 84.5},          {" 84.50 ", 84.5}, {"0.25", 0.25}, {"+3", 3}, {"84.1234565", 84.123457},
        {"0.0000005", 0.000001}, {"1.5e2", 150},    {".5", 0.5},    {"5.", 5}, {"12345678.123456", 12345678.123456},
    };
    // A future's price and an option's premium are read alike.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QLatin1String(c.text);
        // The same text is used as the future's price and as the option's premium, so one import
        // tests both ways of reading it. The next import of NSE replaces these rows, which leaves
        // only the current case's for the query.
        const QString path = fileOf(span::file(span::exchange(
            "NSE", span::futuresPortfolio("NSE", "USDINR", span::future(text, "20241227", 1)) +
                       span::optionsPortfolio("oopPf", "NSE", "USDINR",
                                              span::series("20241227", span::option("C", "84", text, 1))))));
        ASSERT_EQ(import("NSE", path).outcome, Outcome::Done);
        // The condition picks one row of each kind. A future's price is in its row of type C, and
        // its other row has price 0; an option's single row has no instrument type and is found by
        // its call flag.
        for (const char* kind : {"FUT", "OPT"}) {
            SCOPED_TRACE(kind);
            EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT PRICE FROM %1 WHERE INDEXTYPE = ? AND "
                                                  "(INSTRUMENT_TYPE = 'C' OR CALLPUTFLAG = 'C')")
                                       .arg(margin::riskParameterTable(session)),
                                   {QLatin1String(kind)})
                                 .toDouble(),
                             c.stored);
        }
    }
}

// One file that must be refused, with parts of the text and of the reason its first faulty record
// must give.
struct BadCase {
    const char* name;
    QString xml;
    QString named;  // in the text of the first bad record
    // A part of the reason is enough, so a case can name only the words that tell its fault from
    // others.
    QString reason;
    // Last and with a default, so that only the cases of another exchange need to give it.
    QString exchange = QStringLiteral("NSE");
};

// An NSE file with one USDINR futures portfolio around the contracts given. These are passed as
// XML text, so a case can damage a future with replace() or remove() before it is wrapped.
QString oneFuture(const QString& contracts) {
    return span::file(span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", contracts)));
}

// The counterpart for options, all in the series of 27 December 2024. USE options go into ooePf,
// because an import for USE passes over oopPf and would not read the faulty option at all.
QString oneSeries(const QString& options, const QString& exch = QStringLiteral("NSE")) {
    return span::file(span::exchange(exch, span::optionsPortfolio(exch == "USE" ? "ooePf" : "oopPf", exch, "USDINR",
                                                                  span::series("20241227", options))),
                      span::clearingHouseOf(exch));
}

// A refused file must name where its fault is and leave the table as it was. Each case changes one
// thing in an otherwise good file, so the first faulty record has to be the one meant.
TEST_F(RiskParameterImportTest, ABadRecordIsNamedAndNothingChanges) {
    const QString good = fileOf(span::file(
        span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 1)))));
    // Rows must be in the table first. Against an empty table, an import that deleted the old rows
    // and then gave up would look the same as one that changed nothing.
    ASSERT_FALSE(import("NSE", good).failed());
    const QStringList before = stored();
    // Values are checked as they would be stored: 0.0000004 rounds to 0 at six places and is
    // refused as a price not above 0. A strike is not rounded; 85.505 is refused because its
    // column keeps two places, also when written 8.5505E1. A contract given twice is known by
    // exchange, symbol and date, and for options also by strike and call or put, so a different
    // price does not make it another contract. The check spans portfolios, as the repeated oopPf
    // shows.
    const std::vector<BadCase> cases{
        {"AnExchangeCodeOfSevenCharacters",
         span::file(
             span::exchange("NSE", span::futuresPortfolio("NSEXCHG", "USDINR", span::future("1", "20241227", 1)))),
         "undPf/exch = \"NSEXCHG\"", "longer than 6"},
        {"AnUnreadableSettlementDate",
         span::file(span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", span::future("1", "2024-13-45", 1)))),
         "fut/setlDate = \"2024-13-45\"", "no date"},
        {"ASymbolOfElevenCharacters",
         span::file(span::exchange("NSE", span::physicalPortfolio("phyPf", "phy", "USDINRXXXXX", "1"))), "phyPf/pfCode",
         "longer than 10"},
        {"APriceTheColumnCannotHold",
         span::file(
             span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", span::future("123456789", "20241227", 1)))),
         "fut/p = \"123456789\"", "NUMBER(14,6)"},
        {"APortfolioWithoutItsUnderlying",
         span::file(span::exchange("NSE", QStringLiteral("<futPf><pfCode>X</pfCode>") +
                                              span::future("1", "20241227", 1) + QStringLiteral("</futPf>"))),
         "exchange/futPf", "without its undPf"},
        {"AFutureWithoutItsDate",
         span::file(
             span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", QStringLiteral("<fut><p>1</p></fut>")))),
         "futPf/fut", "without setlDate"},
        {"APriceWithTextInIt", oneFuture(span::future("8x6.5", "20241227", 1)), "fut/p = \"8x6.5\"", "is no number"},
        {"ARiskArrayValueWithADecimalComma",
         oneSeries(span::option("C", "84", "0.55", 1).replace("<a>1</a>", "<a>84,5000</a>")), "opt/ra/a = \"84,5000\"",
         "is no number"},
        {"AnEmptyDelta", oneSeries(span::option("C", "84", "0.55", 1, QString())), "opt/d = \"\"", "is no number"},
        {"AUsePremiumWithTextInIt", oneSeries(span::option("C", "84", "12x5", 1), "USE"), "opt/p = \"12x5\"",
         "is no number", "USE"},
        {"AFutureWithoutItsPrice", oneFuture(span::future("84.5", "20241227", 1).remove("<p>84.5</p>")), "futPf/fut",
         "without its price"},
        {"AnOptionWithoutItsPrice", oneSeries(span::option("C", "84", "0.55", 1).remove("<p>0.55</p>")), "series/opt",
         "without its price"},
        {"AFutureGivenTwice", oneFuture(span::future("84.5", "20241227", 1) + span::future("84.6", "20241227", 1)),
         "futPf/fut", "the futures contract NSE USDINR 27-12-2024 is given twice"},
        {"AnOptionGivenTwice", oneSeries(span::option("C", "84", "0.55", 1) + span::option("C", "84", "0.60", 2)),
         "series/opt", "the option NSE USDINR 27-12-2024 84.00 C is given twice"},
        {"ASeriesGivenAgainInAnotherPortfolio",
         span::file(span::exchange(
             "NSE", QString(span::optionsPortfolio("oopPf", "NSE", "USDINR",
                                                   span::series("20241227", span::option("P", "84", "0.4", 1))))
                        .repeated(2))),
         "series/opt", "the option NSE USDINR 27-12-2024 84.00 P is given twice"},
        {"AnOptionWithoutItsStrike", oneSeries(span::option("C", "84", "0.55", 1).remove("<k>84</k>")), "series/opt",
         "without its strike (k)"},
        {"AnOptionWithoutItsCallOrPut", oneSeries(span::option("C", "84", "0.55", 1).remove("<o>C</o>")), "series/opt",
         "without its call or put (o)"},
        {"AnOptionWithAnEmptyCallOrPut", oneSeries(span::option("", "84", "0.55", 1)), "series/opt",
         "without its call or put (o)"},
        {"AnOptionWithoutItsDelta", oneSeries(span::option("C", "84", "0.55", 1).remove("<d>0.45</d>")), "series/opt",
         "without its delta (d)"},
        {"ANegativeStrike", oneSeries(span::option("C", "-85.5000", "0.55", 1)), "series/opt/k = \"-85.50\"",
         "a strike not above 0"},
        {"ANoughtStrike", oneSeries(span::option("P", "0", "0.55", 1)), "series/opt/k = \"0.00\"",
         "a strike not above 0"},
        // Values well formed but without sense.
        {"ANegativeFuturesPrice", oneFuture(span::future("-84.5000", "20241227", 1)), "fut/p = \"-84.5000\"",
         "a price not above 0 (-84.5)"},
        {"ANoughtFuturesPrice", oneFuture(span::future("0", "20241227", 1)), "fut/p = \"0\"", "a price not above 0"},
        {"AFuturesPriceRoundedToNought", oneFuture(span::future("0.0000004", "20241227", 1)), "fut/p = \"0.0000004\"",
         "a price not above 0"},
        {"ANegativeUnderlyingPrice",
         span::file(span::exchange("NSE", span::physicalPortfolio("phyPf", "phy", "USDINR", "-84.1"))),
         "phyPf/phy/p = \"-84.1\"", "a price not above 0 (-84.1)"},
        {"ANoughtUnderlyingPrice",
         span::file(span::exchange("NSE", span::physicalPortfolio("phyPf", "phy", "USDINR", "0.000"))),
         "phyPf/phy/p = \"0.000\"", "a price not above 0"},
        {"AnUnderlyingWithoutItsPrice",
         span::file(
             span::exchange("NSE", span::physicalPortfolio("phyPf", "phy", "USDINR", "84.1").remove("<p>84.1</p>"))),
         "phyPf/phy", "an underlying without its price (p)"},
        {"ACallWithAPutsDelta", oneSeries(span::option("C", "84", "0.55", 1, "-0.50")), "series/opt/d = \"-0.5\"",
         "a call's delta below 0 (-0.5)"},
        {"APutWithACallsDelta", oneSeries(span::option("P", "84", "0.55", 1, "0.30")), "series/opt/d = \"0.3\"",
         "a put's delta above 0 (0.3)"},
        {"ADeltaPastOne", oneSeries(span::option("C", "84", "0.55", 1, "1.5")), "series/opt/d = \"1.5\"",
         "a delta outside -1 to 1 (1.5)"},
        {"ADeltaBelowMinusOne", oneSeries(span::option("P", "84", "0.55", 1, "-1.000001")),
         "series/opt/d = \"-1.000001\"", "a delta outside -1 to 1"},
        // What the margin run cannot use.
        {"AFutureWithoutItsRiskArray", oneFuture(span::future("84.5", "20241227", 1).remove(span::riskArray(1))),
         "futPf/fut", "a futures contract without its risk array (ra)"},
        {"AnOptionWithoutItsRiskArray", oneSeries(span::option("C", "84", "0.55", 1).remove(span::riskArray(1))),
         "series/opt", "an option without its risk array (ra)"},
        {"AnUnderlyingWithoutItsRiskArray",
         span::file(span::exchange("NSE", span::physicalPortfolio("phyPf", "phy", "USDINR", "84.1")
                                              .remove(span::riskArray(100, QStringLiteral("1"))))),
         "phyPf/phy", "an underlying without its risk array (ra)"},
        {"AFutureWithASecondRiskArray",
         oneFuture(span::future("84.5", "20241227", 1).replace("</fut>", span::riskArray(5) + "</fut>")),
         "futPf/fut/ra", "a second risk array (ra) of one contract"},
        {"AnOptionWithASecondRiskArray",
         oneSeries(span::option("C", "84", "0.55", 1).replace("</opt>", span::riskArray(5) + "</opt>")),
         "series/opt/ra", "a second risk array (ra) of one contract"},
        {"AnOptionNeitherCallNorPut", oneSeries(span::option("X", "84", "0.55", 1)), "series/opt/o = \"X\"",
         "an option neither a call (C) nor a put (P)"},
        {"AStrikeOfMorePlacesThanItsColumnKeeps", oneSeries(span::option("C", "85.505", "0.55", 1)),
         "series/opt/k = \"85.505\"", "85.505 has more than 2 decimal places"},
        {"AStrikeOfMorePlacesInAnExponent", oneSeries(span::option("P", "8.5505E1", "0.55", 1)),
         "series/opt/k = \"8.5505E1\"", "8.5505E1 has more than 2 decimal places"},
        {"AnOptionInsideAFuture",
         oneFuture(
             span::future("84.5", "20241227", 1).replace("</fut>", span::option("C", "84", "0.55", 1) + "</fut>")),
         "futPf/fut/opt", "opt where the layout puts none"},
        {"AFutureInsideASeries", oneSeries(span::option("C", "84", "0.55", 1) + span::future("84.5", "20241227", 1)),
         "oopPf/series/fut", "fut where the layout puts none"},
        {"AnOptionOutsideItsSeries",
         span::file(span::exchange(
             "NSE", span::optionsPortfolio("oopPf", "NSE", "USDINR", span::option("C", "84", "0.55", 1)))),
         "exchange/oopPf/opt", "opt where the layout puts none"},
        {"AFuturesPortfolioInsideAnother",
         oneFuture(span::future("84.5", "20241227", 1) +
                   span::futuresPortfolio("NSE", "EURINR", span::future("90", "20241227", 1))),
         "exchange/futPf/futPf", "futPf where the layout puts none"},
        {"ARiskArrayOfFifteenValues", oneSeries(span::option("C", "84", "0.55", 1).remove("<a>16</a>")),
         "series/opt/ra", "a risk array of 15 values, not 16"},
        {"ARiskArrayOfSeventeenValues",
         oneFuture(span::future("84.5", "20241227", 1).replace("<a>16</a>", "<a>16</a><a>17</a>")), "futPf/fut/ra",
         "a risk array of 17 values, not 16"},
        {"AnUnderlyingsRiskArrayOfFifteenValues",
         span::file(
             span::exchange("NSE", span::physicalPortfolio("phyPf", "phy", "USDINR", "84.1").remove("<a>115</a>"))),
         "phy/ra", "a risk array of 15 values, not 16"},
        {"AClearingOrgWithoutItsCode", oneFuture(span::future("84.5", "20241227", 1)).remove("<ec>NSCCL</ec>"),
         "pointInTime/clearingOrg", "without its ec"},
        {"AFileOfAnotherDay",
         oneFuture(span::future("84.5", "20241227", 1)).replace("<date>20241224", "<date>20241223"),
         "pointInTime/date = \"20241223\"", "the file is of 23-12-2024, not of the File Date 24-12-2024"},
        {"AFileThatDoesNotSayItsDay", oneFuture(span::future("84.5", "20241227", 1)).remove("<date>20241224</date>"),
         "spanFile/pointInTime", "without its date"},
        {"BlanksAlone", "\n \n", "", "no XML"},
        {"ADeclarationAlone", "<?xml version=\"1.0\"?>\n", "", "no XML"},
        {"BrokenXml", span::file(span::exchange("NSE", QStringLiteral("<futPf><undPf></futPf>"))), "", "no XML"},
        {"AFileCutShort",
         span::file(span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 1))))
             .chopped(40),
         "", "no XML"},
        {"ASecondDocumentElement",
         span::file(
             span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 1)))) +
             "<spanFile/>",
         "", "no XML"},
        {"ADeclarationAfterTheStart",
         "\n" + span::file(span::exchange(
                    "NSE", span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 1)))),
         "", "no XML"},
        {"AnUndefinedEntity",
         span::file(span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 1)) +
                                              "<name>&euro;</name>")),
         "", "no XML"},
        {"ABareAmpersand",
         span::file(span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 1)) +
                                              "<name>A & B</name>")),
         "", "no XML"},
        {"AnUnquotedAttribute",
         span::file(span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 1)) +
                                              "<name lang=en>A</name>")),
         "", "no XML"},
        {"AControlCharacter",
         span::file(span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 1)) +
                                              "<name>A\x01</name>")),
         "", "no XML"},
        {"AnUnclosedComment",
         span::file(span::exchange(
             "NSE", span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 1)) + "<!-- cut")),
         "", "no XML"},
        {"ABadCharacterReference",
         span::file(span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 1)) +
                                              "<name>&#0;</name>")),
         "", "no XML"},
    };
    // The cases share the rows loaded above. A case that changed them would make the cases after
    // it fail as well, so look at the first failing name.
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = import(c.exchange, fileOf(c.xml, QStringLiteral("bad.xml")));
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_TRUE(result.message.text.startsWith("Nothing was imported:")) << result.message.text.toStdString();
        // Reported without ending the test, so the remaining cases still run. The `continue` is
        // needed because the checks below take the first faulty record.
        if (result.badLines.isEmpty()) {
            ADD_FAILURE() << "no faulty record named";
            continue;
        }
        // The message counts and shows the faulty records the result carries.
        EXPECT_TRUE(result.message.text.contains(QStringLiteral("has %1 faulty record(s).\n\n%2")
                                                     .arg(result.badLines.count())
                                                     .arg(result.badLines.summary())))
            << result.message.text.toStdString();
        // Only the first is looked at, though a file may have several. A new check that finds
        // something earlier in the same file would change which record this is.
        const files::BadLine& bad = result.badLines.kept().first();
        EXPECT_TRUE(bad.file.endsWith("bad.xml"));
        // Line numbers start at 1, so 0 would mean the record was named without its place in the
        // file. This holds for broken XML too.
        EXPECT_GT(bad.line, 0);
        EXPECT_TRUE(bad.text.contains(c.named)) << bad.text.toStdString();
        EXPECT_TRUE(bad.reason.contains(c.reason)) << bad.reason.toStdString();
        EXPECT_EQ(stored(), before);
    }
}

// Whether one of the faulty records the result names is at `named` for `reason`.
bool names(const margin::RiskParameterImportResult& result, const QString& named, const QString& reason) {
    const QList<files::BadLine>& kept = result.badLines.kept();
    // Looks through all the records kept and not just the first: a file of another exchange is
    // faulty at the exchange, at each portfolio and at the clearing house, and a case is about one
    // of these. Place and reason must match in the same record.
    return std::any_of(kept.begin(), kept.end(), [&](const files::BadLine& bad) {
        return bad.line > 0 && bad.text.contains(named) && bad.reason.contains(reason);
    });
}

// A file is the chosen exchange's by every `exch` it gives and by its
// clearing house. Another's would remove the chosen exchange's risk
// parameters, store rows under a code its margin run never reads, and pass
// the check of contracts given twice on each import again.
TEST_F(RiskParameterImportTest, AFileOfAnotherExchangeIsRefusedAndNothingIsDeleted) {
    // A future for NSE and one for BSE are loaded, so a file taken for the wrong exchange would be
    // noticed whichever of the two lost its rows.
    ASSERT_FALSE(import("NSE", fileOf(oneFuture(span::future("84.5", "20241227", 1)))).failed());
    ASSERT_FALSE(
        import("BSE", fileOf(span::file(span::exchange("BSE", span::futuresPortfolio(
                                                                  "BSE", "GBPINR", span::future("106", "20241227", 1))),
                                        span::clearingHouseOf("BSE"))))
            .failed());
    const QStringList before = stored();
    // Two rows for each of the two futures. It makes sure both imports stored something before the
    // comparison is relied on.
    ASSERT_EQ(before.size(), 4);
    // The three codes are set apart so that a case can make one wrong and keep the others right:
    // NSE, BSE and NSCCL is an NSE file with a portfolio of BSE in it.
    const auto fileOfExchange = [](const QString& exch, const QString& portfolioExch, const QString& clearingHouse) {
        return span::file(
            span::exchange(exch,
                           span::futuresPortfolio(portfolioExch, "USDINR", span::future("84.5", "20241227", 1)) +
                               span::optionsPortfolio("oopPf", portfolioExch, "USDINR",
                                                      span::series("20241227", span::option("C", "84", "0.55", 1)))),
            clearingHouse);
    };
    const struct {
        const char* name;
        QString chosen;
        QString xml;
        QString named, reason;
    } cases[] = {
        {"BseAsNse", "NSE", fileOfExchange("BSE", "BSE", "ICCL"), "exchange/exch = \"BSE\"",
         "a file of BSE, not of NSE, the exchange chosen"},
        {"BsesClearingHouseAsNse", "NSE", fileOfExchange("BSE", "BSE", "ICCL"), "clearingOrg/ec = \"ICCL\"",
         "a file of the clearing house ICCL, not of NSE's"},
        {"McxSxAsNse", "NSE", fileOfExchange("MCX-SX", "MCX-SX", "MCXSXCCL"), "futPf/undPf/exch = \"MCX-SX\"",
         "a file of MCX-SX, not of NSE, the exchange chosen"},
        {"AnotherExchangesPortfolio", "NSE", fileOfExchange("NSE", "BSE", "NSCCL"), "oopPf/undPf/exch = \"BSE\"",
         "a file of BSE, not of NSE, the exchange chosen"},
        {"AnotherClearingHouse", "NSE", fileOfExchange("NSE", "NSE", "ICCL"), "clearingOrg/ec = \"ICCL\"",
         "not of NSE's"},
        {"NseAsMcx", "MCX", fileOfExchange("NSE", "NSE", "NSCCL"), "exchange/exch = \"NSE\"",
         "a file of NSE, not of MCX, the exchange chosen"},
        {"BseAsUse", "USE", fileOfExchange("BSE", "BSE", "ICCL"), "exchange/exch = \"BSE\"",
         "not of USE, the exchange chosen"},
        {"NseAsBse", "BSE", fileOfExchange("NSE", "NSE", "NSCCL"), "clearingOrg/ec = \"NSCCL\"", "not of BSE's"},
        // MCX-SX's codes are matched whole: MCX's commodity files come
        // from MCXCCL.
        {"McxCommodityAsMcxSx", "MCX", fileOfExchange("MCX", "MCX", "MCXCCL"), "clearingOrg/ec = \"MCXCCL\"",
         "a file of the clearing house MCXCCL, not of MCX's"},
        {"ACodeBeginningLikeMcxSxs", "MCX", fileOfExchange("MCXCOM", "MCXCOM", "MCXSXCCL"),
         "exchange/exch = \"MCXCOM\"", "a file of MCXCOM, not of MCX, the exchange chosen"},
        {"ACodeBeginningLikeUses", "USE", fileOfExchange("USEX", "USEX", "ICCL"), "exchange/exch = \"USEX\"",
         "a file of USEX, not of USE, the exchange chosen"},
        // Of an exchange whose clearing houses are not known here, the
        // clearing house of a known one.
        {"NsesClearingHouseAsAnotherExchange", "NCDEX", fileOfExchange("NCDEX", "NCDEX", "NSCCL"),
         "clearingOrg/ec = \"NSCCL\"", "not of NCDEX's"},
    };
    // The clearing house is checked on its own as well as the exchange codes. The
    // AnotherClearingHouse case has NSE throughout and is still refused for ICCL.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each file is imported twice and must be refused in the same way both times, so the first
        // attempt may leave nothing behind that would let the second through.
        for (int time = 1; time <= 2; ++time) {
            const auto result = import(c.chosen, fileOf(c.xml, QStringLiteral("other.xml")));
            EXPECT_EQ(result.outcome, Outcome::Refused) << result.message.text.toStdString();
            EXPECT_TRUE(names(result, c.named, c.reason)) << result.badLines.summary().toStdString();
            EXPECT_EQ(stored(), before);
        }
    }
}

// Every contract a record names is in the file: an option whose future is
// left out would be stored, and the future's holders margined on no risk
// array at all. A contract of a portfolio the walk passes over cannot be
// told apart and is taken as named.
TEST_F(RiskParameterImportTest, AnUnderlyingContractTheFileLeavesOutIsRefused) {
    // This single future is the state every refused case must leave. The loop loads it again after
    // each case that is meant to succeed.
    ASSERT_FALSE(import("NSE", fileOf(oneFuture(span::future("84.5", "20241227", 1)))).failed());
    const QStringList before = stored();
    // Builds the element by which a series or contract names its underlying. The portfolio's id
    // and the contract's id together are the key, so contract 501 of portfolio 21 is missing even
    // when portfolio 20 holds a 501.
    const auto undC = [](const QString& portfolio, const QString& contract) {
        return QStringLiteral("<undC><exch>NSE</exch><pfId>%1</pfId><cId>%2</cId><s>A</s><i>1</i></undC>")
            .arg(portfolio, contract);
    };
    // Puts the reference in front of the time element of a future or series. The text is taken by
    // value, so december and january stay unchanged for the other cases.
    const auto withUnderlying = [](QString contract, const QString& named) {
        return contract.replace(QStringLiteral("<t>"), named + QStringLiteral("<t>"));
    };
    // USDINR's futures portfolio 20 holds the December future 501 and the
    // January one 502; its underlying portfolio 10 the spot contract 1.
    const QString december = span::future("84.5", "20241227", 1);
    // The fixture gives each future the id 501. January needs its own, or a reference to the
    // December future would be met by the January one and the cases that leave December out would
    // load.
    const QString january = span::future("84.9", "20250129", 2).replace("<cId>501</cId>", "<cId>502</cId>");
    const QString spot = span::physicalPortfolio("phyPf", "phy", "USDINR", "84.1");
    const auto futures = [](const QString& contracts) { return span::futuresPortfolio("NSE", "USDINR", contracts); };
    const auto optionsOn = [&](const QString& named) {
        return span::optionsPortfolio(
            "oopPf", "NSE", "USDINR",
            withUnderlying(span::series("20241227", span::option("C", "84", "0.55", 1)), named));
    };
    // Belongs to a kind of portfolio the import does not store. It is written by hand with just
    // the ids and an option, so that something in the file has portfolio 40 and contract 9.
    const QString passedOver = QStringLiteral(
        "<oofPf><pfId>40</pfId><pfCode>USDINRW</pfCode><series><opt><cId>9</cId></opt></series></oofPf>");
    // References are settled against the whole file, not in reading order: the series that names
    // 502 loads although its future comes after it. One reference that is met does not cover
    // another, so a second series naming the missing 501 is still refused. A reference lacking
    // either id is refused even when the contract is there.
    const struct {
        const char* name;
        QString content;
        QString reason;  // empty where the file loads
    } cases[] = {
        {"TheSeriesFutureInTheFile", spot + futures(december + january) + optionsOn(undC("20", "501")), {}},
        {"TheFutureListedAfterTheSeries", optionsOn(undC("20", "502")) + futures(january), {}},
        {"AFutureNamingItsUnderlying", spot + futures(withUnderlying(december, undC("10", "1"))), {}},
        {"AContractOfAPortfolioPassedOver", optionsOn(undC("40", "9")) + passedOver, {}},
        {"TheDecemberFutureLeftOut", spot + futures(january) + optionsOn(undC("20", "501")),
         "the underlying contract 501 of the portfolio 20 is not in the file"},
        {"APortfolioLeftOut", optionsOn(undC("21", "501")) + futures(december),
         "the underlying contract 501 of the portfolio 21 is not in the file"},
        {"AFuturesUnderlyingLeftOut", futures(withUnderlying(december, undC("10", "1"))),
         "the underlying contract 1 of the portfolio 10 is not in the file"},
        {"ASecondSeriesNamingAFutureLeftOut",
         futures(january) +
             span::optionsPortfolio(
                 "oopPf", "NSE", "USDINR",
                 withUnderlying(span::series("20250129", span::option("C", "84", "0.55", 1)), undC("20", "502")) +
                     withUnderlying(span::series("20241227", span::option("C", "84", "0.55", 1)), undC("20", "501"))),
         "the underlying contract 501 of the portfolio 20 is not in the file"},
        {"AnOptionNamingAFutureLeftOut",
         futures(january) +
             span::optionsPortfolio(
                 "oopPf", "NSE", "USDINR",
                 span::series("20241227",
                              span::option("C", "84", "0.55", 1).replace("<val>", undC("20", "501") + "<val>"))),
         "the underlying contract 501 of the portfolio 20 is not in the file"},
        {"AnUnderlyingContractWithoutItsPortfolio",
         futures(december) + optionsOn(undC("20", "501").remove("<pfId>20</pfId>")),
         "an underlying contract (undC) without its pfId or cId"},
        {"AnUnderlyingContractWithoutItsContract",
         futures(december) + optionsOn(undC("20", "501").remove("<cId>501</cId>")),
         "an underlying contract (undC) without its pfId or cId"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = import("NSE", fileOf(span::file(span::exchange("NSE", c.content)), "undc.xml"));
        // A file that loads replaces the NSE rows, and for these cases that is the expected
        // result. The first future is then imported again, since the refused cases that follow
        // compare with `before`.
        if (c.reason.isEmpty()) {
            EXPECT_EQ(result.outcome, Outcome::Done) << result.badLines.summary().toStdString();
            import("NSE", fileOf(oneFuture(span::future("84.5", "20241227", 1))));
            continue;
        }
        EXPECT_EQ(result.outcome, Outcome::Refused);
        // Matched with any faulty record of the file, as the reference need not be the first one
        // named.
        EXPECT_TRUE(names(result, "undC", c.reason)) << result.badLines.summary().toStdString();
        EXPECT_EQ(stored(), before);
    }
}

// Markup the walk has no use for reads as the plain form of the same file.
TEST_F(RiskParameterImportTest, TheMarkupAWellFormedFileMayHoldReadsAsItsPlainForm) {
    // The file each variant is made from, and the one whose rows they must all give.
    const QString plain =
        span::file(span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 1))));
    ASSERT_EQ(import("NSE", fileOf(plain)).outcome, Outcome::Done);
    const QStringList expected = stored();
    // Two empty lists would be equal, so the comparison below means something only if the plain
    // file stored rows.
    ASSERT_FALSE(expected.isEmpty());
    struct Variant {
        const char* name;
        QString xml;
    };
    // Works on a copy, because replace() changes the string it is called on and each variant must
    // start from the plain file.
    const auto replaced = [&](const char* from, const char* to) {
        QString xml = plain;
        return xml.replace(QLatin1String(from), QLatin1String(to));
    };
    // The forms differ in markup but not in content. In the variant with references, the character
    // codes 56, hexadecimal 34 and 46 are 8, 4 and the point, so with the 5 after them the price
    // is again 84.5. The emptied contract id does no harm, because no record in this file refers
    // to it.
    const std::vector<Variant> variants{
        {"AByteOrderMark", QStringLiteral("\uFEFF") + plain},
        {"ADocumentType", replaced("?>\n", "?>\n<!DOCTYPE spanFile SYSTEM \"span.dtd\">\n")},
        {"CommentsAndInstructions", replaced("<fut>", "<!-- contracts - futures --><?note x?><fut>")},
        {"ReferencesInAValue", replaced("<p>84.5</p>", "<p>&#56;&#x34;&#46;5</p>")},
        {"AValueInCData", replaced("<p>84.5</p>", "<p><![CDATA[84.5]]></p>")},
        {"AttributesHoldingMarkupCharacters",
         replaced("<fut>", "<fut kind='a > b' note=\"&lt;&amp;&quot;\">").replace("</fut>", "</fut >")},
        {"EmptyElementsTheWalkSkips", replaced("<cId>501</cId>", "<cId/><extra a=\"1\"/>")},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        const auto result = import("NSE", fileOf(v.xml));
        // Has to come before the comparison: the rows of the last import are still in the table,
        // so a refused variant would find the expected rows there and pass on them alone.
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(stored(), expected);
    }
}

// A clerk whose day's file is late may load the day before's on purpose; the
// batch, which asks no one, refuses it as a faulty record.
TEST_F(RiskParameterImportTest, AFileOfAnotherDayLoadsAsTheFileDateOnlyWhenTheClerkSaysYes) {
    // Of the File Date itself, with USDINR. The files below have EURINR, so the rows show which
    // file was loaded.
    const QString good = fileOf(span::file(
        span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 1)))));
    ASSERT_FALSE(import("NSE", good).failed());
    const QStringList before = stored();
    const QString xml =
        span::file(span::exchange("NSE", span::futuresPortfolio("NSE", "EURINR", span::future("90", "20241227", 1))));
    // Only the day inside the file is changed; the contract and the File Date typed stay the same.
    // The copy keeps `xml` as it is for the file of two days made from it later.
    const QString earlier = fileOf(QString(xml).replace("<date>20241224", "<date>20241223"), "earlier.xml");
    // Runs an import with a clerk who answers each question with `yes`. The questions are added to
    // `asked`, which is not emptied here, so a caller that counts them must clear it between runs.
    const auto importAnswering = [&](const QString& path, bool yes, QList<ui::Message>& asked) {
        margin::RiskParameterImportRequest request{"NSE", path, kFileDate, 0};
        // Setting this is what turns another day from a faulty record into a question. It holds
        // references to `asked` and `yes`, which is enough because run() is done before they go.
        request.loadAnotherDay = [&](const ui::Message& question) {
            asked << question;
            return yes;
        };
        return margin::RiskParameterImport(session).run(request);
    };

    QList<ui::Message> asked;
    auto result = importAnswering(earlier, false, asked);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].text, "The file is of 23-12-2024, not of the File Date 24-12-2024. Load it as 24-12-2024?");
    EXPECT_EQ(asked[0].buttons, ui::Buttons::YesNo);
    // No is the button chosen beforehand, so pressing Enter without reading does not load the
    // wrong day.
    EXPECT_TRUE(asked[0].defaultNo);
    EXPECT_EQ(result.outcome, Outcome::Refused);
    // The clerk has just said no and needs no further message. The outcome is still Refused, so
    // the caller can tell that nothing was loaded.
    EXPECT_TRUE(result.message.text.isEmpty());
    EXPECT_EQ(stored(), before);

    // Every pointInTime of the file is still of one day.
    const QString twoDays = fileOf(QString(xml)
                                       .replace("<date>20241224", "<date>20241223")
                                       .replace("</pointInTime>",
                                                "</pointInTime><pointInTime><date>20241224</date>"
                                                "</pointInTime>"),
                                   "twodays.xml");
    result = importAnswering(twoDays, true, asked);
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(stored(), before);

    // Takes out the questions of the two runs before, so that the size below counts this run
    // alone.
    asked.clear();
    result = importAnswering(earlier, true, asked);
    EXPECT_EQ(asked.size(), 1);
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    // Stored as of the File Date typed, which stored() checks on every row.
    EXPECT_EQ(stored(QStringLiteral("EXCHANGE = 'NSE'")), (QStringList{"NSE|C|EURINR|FUT|2024-12-27|90|0|0|0|1|0|~",
                                                                       "NSE|~|EURINR|FUT|2024-12-27|0|1|16|0|1|0|~"}));

    // The day in the file is the File Date, so no question may be asked even though there is
    // someone to answer it.
    asked.clear();
    EXPECT_EQ(importAnswering(good, true, asked).outcome, Outcome::Done);
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(RiskParameterImportTest, EveryBadRecordOfAFileIsNamed) {
    // A date, then a price and a date, then a contract given twice.
    const QString xml = span::file(
        span::exchange("NSE", span::futuresPortfolio("NSE", "USDINR",
                                                     span::future("1", "20241299", 1) + span::future("x", "bad", 1) +
                                                         QString(span::future("1", "20241227", 1)).repeated(2))));
    const auto result = import("NSE", fileOf(xml));
    // One for the first future, two for the second because its price and its date are both
    // reported, and one for the repeated contract: 1 + 2 + 1. Reading therefore goes on after a
    // faulty record, and after a faulty value within one.
    EXPECT_EQ(result.badLines.count(), 4);
    // The first of the repeated futures is good in itself and is still not stored, since one
    // faulty record holds back the whole file.
    EXPECT_EQ(count(tables::CUREPCAT_PARAM_FILE), 0);
}

// A failure of the database is told in the clerk's words: the risk
// parameters, not the table that holds them.
TEST_F(RiskParameterImportTest, AFailureOfTheDatabaseNamesTheRiskParameters) {
    // Dropped after the fixture has set up the database, so the file is good and only storing it
    // can go wrong.
    db().execute(QStringLiteral("DROP TABLE %1").arg(margin::riskParameterTable(session)));
    const auto result = import("NSE", fileOf(oneFuture(span::future("84.5", "20241227", 1))));
    // Failed and not Refused: the input was in order and the database was not. Callers can tell
    // the two apart by the outcome without reading the message.
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.message.title, QStringLiteral("Error"));
    EXPECT_EQ(result.message.text, QStringLiteral("The risk parameters were not imported: the table of the risk "
                                                  "parameters is missing from the database. Those imported before "
                                                  "are kept."));
}

// These checks come before the file is parsed and give one message each instead of a list of
// faulty records. The existing row shows that none of them gets as far as deleting.
TEST_F(RiskParameterImportTest, TheFileAndItsDateAreCheckedBeforeAnythingIsRead) {
    // Needs no WDATE, because this test counts rows and does not call stored().
    insert(tables::CUREPCAT_PARAM_FILE, {{"EXCHANGE", "NSE"}, {"SYMBOL", "KEPT"}});
    // Used with the wrong dates, so that the path is in order and the date is the only thing left
    // to refuse.
    const QString path = fileOf(span::file(QString()));
    // A file with nothing in it has a message of its own. One that holds only blanks does reach
    // the parser and is refused there as no XML.
    const QString empty = fileOf(QString(), QStringLiteral("empty.xml"));
    struct Case {
        QString path, date, title, text;
    };
    // A missing file is reported under the application's title and the others under Validate. Of
    // the two dates, 31-02-2024 has the right form but is no day of the calendar, and 24-12- lacks
    // its year.
    for (const Case& c :
         {Case{QString(), kFileDate, "Validate", "File Name is Missing!"},
          Case{empty, kFileDate, "Validate", files::emptyFileText(empty)},
          Case{folder.filePath("none.xml"), kFileDate, ui::applicationTitle(),
               "Invalid File Name or Path.\nFile does not exist."},
          Case{path, "31-02-2024", "Validate", "Invalid Date"}, Case{path, "24-12-", "Validate", "Invalid Date"}}) {
        SCOPED_TRACE(c.text.toStdString());
        const auto result = import("NSE", c.path, 0, c.date);
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_EQ(result.message.title, c.title);
        EXPECT_EQ(result.message.text, c.text);
        EXPECT_EQ(count(tables::CUREPCAT_PARAM_FILE), 1);
    }
}

TEST_F(RiskParameterImportTest, AnImportRunningElsewhereHoldsOffASecondOne) {
    // An embedded database lets one writer in at a time: there the second
    // program's begin waits out the busy time and is refused.
    if (db().engine() != db::Engine::Postgres)
        GTEST_SKIP() << "the lock is the database's own write lock";
    insert(tables::CUREPCAT_PARAM_FILE, {{"EXCHANGE", "NSE"}, {"SYMBOL", "KEPT"}});
    // A connection of its own stands for the other workstation, so the lock is held by someone
    // other than the session that imports.
    auto other = database.connect();
    // Declared in the body of the test and not ended there, so it is still open while the import
    // runs. Were it to finish earlier, the import would have nothing to wait for.
    db::Transaction running(*other);
    // Takes the lock under the import's own constant. If this did not succeed, the test would
    // prove nothing about a second import, so it stops here.
    ASSERT_TRUE(other->dialect().tryLock(*other, QLatin1String(margin::kRiskParameterLock)));
    // The file is a good one, which leaves the lock as the only ground for refusing it.
    const auto result =
        import("NSE", fileOf(span::file(span::exchange(
                          "NSE", span::futuresPortfolio("NSE", "USDINR", span::future("1", "20241227", 1))))));
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message.text, "Risk Parameter Import is in progress on another workstation!");
    // The refused import has not deleted the rows of its exchange, which the one holding the lock
    // may be working on.
    EXPECT_EQ(count(tables::CUREPCAT_PARAM_FILE, "SYMBOL = 'KEPT'"), 1);
}

TEST_F(RiskParameterImportTest, WithTheInstallationsTableASecondCompanySeesTheImport) {
    // Once a table of this name exists under SYSTEM, riskParameterTable() leads to it instead of
    // the company's own. The copy takes its column types from the company's table, so both accept
    // the same rows.
    db().dialect().createOwner(db(), QStringLiteral("SYSTEM"));
    // The installation's table, as older installations made it.
    db().dialect().createTable(db(), QStringLiteral("SYSTEM"), tables::CUREPCAT_PARAM_FILE.text(),
                               db().dialect().columnTypes(db(), owner(), tables::CUREPCAT_PARAM_FILE.text()));
    ASSERT_FALSE(
        import("NSE", fileOf(span::file(span::exchange(
                          "NSE", span::futuresPortfolio("NSE", "USDINR", span::future("84.5", "20241227", 1))))))
            .failed());
    // A second company with its own connection and user. The test makes it an owner but no risk
    // parameter table, so its query can only be answered from the table under SYSTEM.
    Session other;
    other.con3 = database.connect();
    other.user = QStringLiteral("OTHERCO");
    db().dialect().createOwner(db(), other.user);
    auto q = other.db().query(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SYMBOL = 'USDINR'").arg(margin::riskParameterTable(other)));
    ASSERT_TRUE(q.next());
    // The price row and the risk array row of the one future.
    EXPECT_EQ(q.integer(0), 2);
    // count() looks in the first company's own table, which must stay empty: the rows went to the
    // shared table and not to both.
    EXPECT_EQ(count(tables::CUREPCAT_PARAM_FILE), 0);
}

}  // namespace
