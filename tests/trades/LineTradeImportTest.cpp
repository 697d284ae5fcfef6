/*
 * Runs whole imports of the line layouts against a database: lines made from the samples are
 * written to a file, TradeImportRun reads it, and the tests look at the result, the day table of
 * staged trades and the trade books. Several tests go through all sample layouts in one loop on
 * one database, so what a round leaves behind matters to the next. Running the same file again
 * shows that trades already staged are known and rejected. Refused files must leave the day table
 * empty. The remaining tests cover settings that change the outcome: terminal filters, the
 * exchange and the firm's name.
 */
#include "LineLayoutFixture.h"
#include "OtherDayText.h"

#include "platform/db/Dialect.h"
#include "trades/DayTable.h"
#include "trades/TradeImportRun.h"

namespace velto::test {
namespace {

using trades::TradeImportRun;

class LineTradeImportTest : public LineLayoutFixture {
protected:
    // Adds the custodial clients' book to bookRows(), because the Fast Trade layout's trades end
    // up there; without it that layout would seem to have booked too little.
    qint64 books() { return bookRows() + count(tables::CUCTRNMAST); }
    qint64 dayRows(const QString& exchange = QStringLiteral("NSE")) {
        const QString day = trades::tradeDayTable(exchange, kDay);
        // The day table need not exist when a run was refused early. Asking the dialect first
        // makes such a day count as 0 instead of failing on the query.
        return db().dialect().tableExists(db(), owner(), day) ? count(day) : 0;
    }
};

// Each round is self-contained: empty the books, import, import the same file again, empty the day
// table.
TEST_F(LineTradeImportTest, EveryLayoutImportsThroughTheRunAndBooksNothingTwice) {
    for (const LayoutSample& s : layoutSamples()) {
        SCOPED_TRACE(s.procedure);
        // Both books are emptied, as either may hold the trades of the layout before. The count of
        // 4 below would otherwise include them.
        db().execute(QStringLiteral("DELETE FROM %1").arg(session.table(tables::CUTRNMAST)));
        db().execute(QStringLiteral("DELETE FROM %1").arg(session.table(tables::CUCTRNMAST)));
        // Four lines: a purchase, a sale of 3 units for CL002, the first trade once more, and a
        // blank line. The repeat is the one rejected line; the blank one counts neither as
        // imported nor as rejected.
        const QStringList lines{s.trade(1, QStringLiteral("CL001")), s.trade(2, QStringLiteral("CL002"), false, 3),
                                s.trade(1, QStringLiteral("CL001")), QString()};
        const QString path = writeLines(lines, QString::fromLatin1(s.procedure) + QStringLiteral(".txt"));
        const auto first =
            TradeImportRun(session, trades::ImportPricing::none()).run(paramsFor(s, path), answering(true));
        // Leaves the test at the first layout that fails, so the layouts after it are not tried.
        ASSERT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString();
        EXPECT_EQ(first.procedure, QString::fromLatin1(s.procedure));
        // The reader's result and its validation are both optional; they are tested together
        // before the lines below reach through them.
        ASSERT_TRUE(first.reader && first.reader->validation);
        EXPECT_EQ(first.reader->imported, 2);
        EXPECT_EQ(first.reader->rejected, 1);
        EXPECT_EQ(first.reader->validation->outcome, trades::TransferOutcome::Transferred);
        // Each trade and its mirror (in the custodial clients' book for the
        // Fast Trade file, whose member id is its client field's).
        const qint64 booked = books();
        // Two imported trades with a mirror each make 4 rows, in whichever of the two books.
        EXPECT_EQ(booked, 4);
        // The sale's 3 units are booked as -3000, a thousand to the unit. The counts of both books
        // are added because the layout decides which one holds the row; exactly one row may match,
        // so the mirror must differ in client or quantity.
        EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("CLIENTCODE = 'CL002' AND TRN_QTY = -3000")) +
                      count(tables::CUCTRNMAST, QStringLiteral("CLIENTCODE = 'CL002' AND TRN_QTY = -3000")),
                  1);
        // The same path goes in again while the staged rows are still there. Now three lines are
        // rejected, the two trades known from the first run and the repeat, and the books must not
        // grow.
        const auto again =
            TradeImportRun(session, trades::ImportPricing::none()).run(paramsFor(s, path), answering(true));
        ASSERT_EQ(again.outcome, Outcome::Done) << again.message.text.toStdString();
        EXPECT_EQ(again.reader->imported, 0);
        EXPECT_EQ(again.reader->rejected, 3);
        EXPECT_EQ(books(), booked);
        // The staged rows go as well, so that the next layout starts from an empty day. It is done
        // at the end of the round, when the import has surely made the table.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(trades::tradeDayTable(QStringLiteral("NSE"), kDay))));
    }
}

// One good line stands before four bad ones. It is the one that proves the rule: a single bad line
// keeps the good ones out too, and the reader still goes on to report the others instead of
// stopping at the first.
TEST_F(LineTradeImportTest, EveryKindOfBadLineIsReportedAndNothingIsStaged) {
    for (const LayoutSample& s : layoutSamples()) {
        SCOPED_TRACE(s.procedure);
        // In order: too few fields, a trade number with a letter, an unreadable date, and a user
        // id of 13 letters where 12 fit. The changed positions come from the sample, as each
        // layout keeps these fields elsewhere.
        const QStringList lines{
            s.trade(1, QStringLiteral("CL001")),
            QStringLiteral("5,11,USDINR"),
            s.trade(2, QStringLiteral("CL001"), true, 2, {{s.tradeNo, QStringLiteral("12A")}}),
            s.trade(3, QStringLiteral("CL001"), true, 2, {{s.date, QStringLiteral("99 XYZ 2012 10:00:00")}}),
            s.trade(4, QStringLiteral("CL001"), true, 2, {{s.userId, QStringLiteral("ABCDEFGHIJKLM")}}),
        };
        const QString path = writeLines(lines, QString::fromLatin1(s.procedure) + QStringLiteral("-bad.txt"));
        const auto result =
            TradeImportRun(session, trades::ImportPricing::none()).run(paramsFor(s, path), answering(true));
        EXPECT_FALSE(result.committed);
        EXPECT_TRUE(result.impFlag);
        // Just the beginning is compared; 4 is the number of bad lines, not of lines read.
        EXPECT_TRUE(result.message.text.startsWith(QLatin1String("Nothing is imported: 4 line(s)")))
            << result.message.text.toStdString();
        ASSERT_TRUE(result.reader);
        const auto& bad = result.reader->badLines.kept();
        // An ASSERT, because the lines below index four entries.
        ASSERT_EQ(bad.size(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(bad[i].line, i + 2);
            EXPECT_EQ(bad[i].file, path);
            EXPECT_EQ(bad[i].text, lines[i + 1]);
        }
        // The short line has 3 fields. For this and the next two reasons a part of the text is
        // enough, since the field number in it changes with the layout.
        EXPECT_TRUE(bad[0].reason.contains(QLatin1String("3 found"))) << bad[0].reason.toStdString();
        EXPECT_TRUE(bad[1].reason.contains(QLatin1String("\"12A\" is no number")));
        EXPECT_TRUE(bad[2].reason.contains(QLatin1String("is no date")));
        // This reason names the column instead of a field number, so it is the same for each
        // layout and can be compared whole.
        EXPECT_TRUE(bad[3].reason == QLatin1String("USERID: \"ABCDEFGHIJKLM\" is longer than 12 characters"))
            << bad[3].reason.toStdString();
        EXPECT_EQ(dayRows(), 0);
        EXPECT_EQ(bookRows(), 0);
    }
}

// Four refusals with different messages: a line of another day, no file given, too few fields, and
// a field without a date. Telling them apart matters, because a file of the wrong layout must not
// be reported as one of the wrong day.
TEST_F(LineTradeImportTest, AFileOfAnotherDayOrNoneIsRefused) {
    for (const LayoutSample& s : layoutSamples()) {
        SCOPED_TRACE(s.procedure);
        // The first line is dated 27 March and the second keeps the sample's 26 March; a line of
        // the right day does not save the file.
        const QString path = writeLines(
            {s.trade(1, QStringLiteral("CL001"), true, 2, {{s.date, QStringLiteral("27 MAR 2012 10:00:00")}}),
             s.trade(2, QStringLiteral("CL001"))});
        const auto other =
            TradeImportRun(session, trades::ImportPricing::none()).run(paramsFor(s, path), answering(true));
        EXPECT_EQ(other.message.text, test::otherDayShown(path));
        EXPECT_EQ(other.message.title, QStringLiteral("Message"));
        // An empty path is answered with a request for a file, before any layout comes into it.
        const auto none =
            TradeImportRun(session, trades::ImportPricing::none()).run(paramsFor(s, QString()), answering(true));
        EXPECT_EQ(none.message.text, QStringLiteral("Specify the file to import."));
        // A file of another layout, one line or more, is named so: not empty,
        // not of another day.
        for (const QStringList& lines : {QStringList{"5,11,USDINR"}, QStringList{"", "5,11,USDINR", "6,11,EURINR"}}) {
            const QString foreign = writeLines(lines, QStringLiteral("foreign.txt"));
            const auto refused =
                TradeImportRun(session, trades::ImportPricing::none()).run(paramsFor(s, foreign), answering(true));
            // The first arg call fills %1 and %2 together, the following ones %3 and then %4, so
            // their order is the order of the numbers in the text.
            EXPECT_EQ(refused.message.text,
                      QStringLiteral("The file %1 is not of the layout \"%2\": line %3 has 3 field(s), the layout %4.")
                          .arg(foreign, trades::fileTypeCaption(s.type).trimmed())
                          .arg(lines.first().isEmpty() ? 2 : 1)
                          .arg(s.frame()->layoutFor({}).fieldsRead));
            EXPECT_FALSE(refused.committed);
        }
        // As many fields, but no date where the layout has it: another
        // layout, not another day.
        const QString noDate = writeLines({s.trade(1, QStringLiteral("CL001"), true, 2, {{s.date, "USDINR"}}),
                                           s.trade(2, QStringLiteral("CL001"), true, 2, {{s.date, "EURINR"}})},
                                          QStringLiteral("nodate.txt"));
        const auto wrong =
            TradeImportRun(session, trades::ImportPricing::none()).run(paramsFor(s, noDate), answering(true));
        // dateField counts from 0 and the message from 1, hence the added 1. The message goes on
        // after this part, so its beginning is compared.
        EXPECT_TRUE(
            wrong.message.text.startsWith(QStringLiteral("The file %1 is not of the layout \"%2\": line 1 has no "
                                                         "date in field %3")
                                              .arg(noDate, trades::fileTypeCaption(s.type).trimmed())
                                              .arg(s.frame()->layoutFor({}).dateField + 1)))
            << wrong.message.text.toStdString();
        EXPECT_FALSE(wrong.committed);
        EXPECT_FALSE(other.committed || none.committed);
    }
    // Checked once after the loop: no refused file of any layout may have staged a row, so the sum
    // must still be 0.
    EXPECT_EQ(dayRows(), 0);
}

TEST_F(LineTradeImportTest, TerminalFiltersCompareStrippedOrStoredCodesOfTheirExchange) {
    // The terminal's code is "00777" while the samples carry user id 777. Layouts that strip
    // leading zeros find a match and import the line; those that compare the stored code do not.
    terminal({{"RECORDTYPE", "A"}, {"BRANCHCODE", "00777"}});
    const struct {
        const char* procedure;
        qint64 imported;
    } cases[] = {{"FOimportFTP", 1},      {"FOimportTXT", 0},    {"FOimportTXT_Now", 0}, {"FOimportTXT_Notis", 0},
                 {"FOimport_FastTrd", 1}, {"FOimport_Greek", 1}, {"FOimport_corvex", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.procedure);
        // The names in the table above must be exactly those of the samples, as the search result
        // is dereferenced at once.
        const LayoutSample& s =
            *std::find_if(layoutSamples().begin(), layoutSamples().end(),
                          [&](const LayoutSample& l) { return qstrcmp(l.procedure, c.procedure) == 0; });
        const auto result = TradeImportRun(session, trades::ImportPricing::none())
                                .run(paramsFor(s, writeLines({s.trade(1, QStringLiteral("CL001"))})), answering(false));
        ASSERT_TRUE(result.reader) << result.message.text.toStdString();
        EXPECT_EQ(result.reader->imported, c.imported);
        // A line the filter holds back is not a rejected one: where imported is 0, rejected is 0
        // too.
        EXPECT_EQ(result.reader->rejected, 0);
    }
}

TEST_F(LineTradeImportTest, NotisForBseWithJovStagesInBseTableAndKnowsItsTradesAgain) {
    const LayoutSample& notis = layoutSamples()[3];
    // The sample is taken by its position in the list; this check stops the test if the order of
    // the samples ever changes. The tests below do the same.
    ASSERT_STREQ(notis.procedure, "FOimportTXT_Notis");
    const QString date = QStringLiteral("26-03-2012 10:15:01");
    // Both lines carry trade number 1 and differ in time alone, 10:15:01 against 11:00:00.
    const QString path =
        writeLines({notis.trade(1, QStringLiteral("CL001"), true, 2, {{21, date}}),
                    notis.trade(1, QStringLiteral("CL001"), true, 2, {{21, QStringLiteral("26-03-2012 11:00:00")}})});
    // The date form dd-mm-yyyy is read because jov is set here; field 21 of the lines and this
    // flag belong together.
    auto p = paramsFor(notis, path);
    p.exchange = QStringLiteral("BSE");
    p.jov = true;
    const auto first = TradeImportRun(session, trades::ImportPricing::none()).run(p, answering(true));
    ASSERT_EQ(first.outcome, Outcome::Done) << first.message.text.toStdString();
    EXPECT_EQ(first.reader->imported, 2);  // the same trade number at another time is another trade
    // The exchange chosen for the run decides both the table the rows go to and the EXCHANGE
    // column in them.
    EXPECT_EQ(count(trades::tradeDayTable(QStringLiteral("BSE"), kDay), QStringLiteral("EXCHANGE = 'BSE'")), 2);
    // Both trades are recognised although they share a number, so the time must take part in the
    // comparison in the second run as well.
    const auto again = TradeImportRun(session, trades::ImportPricing::none()).run(p, answering(true));
    EXPECT_EQ(again.reader->imported, 0);
    EXPECT_EQ(again.reader->rejected, 2);
}

TEST_F(LineTradeImportTest, BackOfficeFileStagesPerExchange) {
    const LayoutSample& corvex = layoutSamples()[6];
    ASSERT_STREQ(corvex.procedure, "FOimport_corvex");
    const QString path =
        writeLines({corvex.trade(1, QStringLiteral("CL001")), corvex.trade(2, QStringLiteral("CL002"))});
    auto p = paramsFor(corvex, path);
    p.exchange = QStringLiteral("USE");
    const auto use = TradeImportRun(session, trades::ImportPricing::none()).run(p, answering(true));
    ASSERT_EQ(use.outcome, Outcome::Done) << use.message.text.toStdString();
    EXPECT_EQ(use.reader->imported, 2);
    EXPECT_EQ(count(trades::tradeDayTable(QStringLiteral("USE"), kDay), QStringLiteral("EXCHANGE = 'USE'")), 2);
    // The same file now goes in with the fixture's usual exchange. Nothing is rejected, since
    // known trades are looked for per exchange: the two rows staged for USE do not stand in the
    // way.
    const auto nse =
        TradeImportRun(session, trades::ImportPricing::none()).run(paramsFor(corvex, path), answering(true));
    EXPECT_EQ(nse.reader->imported, 2);
    EXPECT_EQ(nse.reader->rejected, 0);
}

TEST_F(LineTradeImportTest, NotisReverseCodesOfTheFirmComeFromItsOwnTable) {
    // The firm's name switches on the lookup of reverse codes in the REVERSE table; it must be set
    // before the run.
    session.vars.companyName = QStringLiteral("WOZ TRADING");
    const LayoutSample& notis = layoutSamples()[3];
    ASSERT_STREQ(notis.procedure, "FOimportTXT_Notis");
    const QString path = writeLines({notis.trade(1, QStringLiteral("CL001")), notis.trade(2, QStringLiteral("CL002"))});
    // Comes before the table is created, to show that its absence ends the run with a readable
    // message.
    const auto missing =
        TradeImportRun(session, trades::ImportPricing::none()).run(paramsFor(notis, path), answering(true));
    EXPECT_EQ(missing.outcome, Outcome::Failed);
    EXPECT_TRUE(missing.message.text.contains(QLatin1String("A table is missing from the company database")))
        << missing.message.text.toStdString();

    db().execute(QStringLiteral("CREATE TABLE %1 (CODE VARCHAR(20), EXCHANGE VARCHAR(10), REVERSECODE VARCHAR(10))")
                     .arg(db::qualified(owner(), QStringLiteral("REVERSE"))));
    db().execute(QStringLiteral("INSERT INTO %1 VALUES ('CL001', 'NSE', 'RV9')")
                     .arg(db::qualified(owner(), QStringLiteral("REVERSE"))));
    // The failed run must have left no staged trades, or these lines would be rejected as known
    // and the counts of 1 below would not hold.
    const auto found =
        TradeImportRun(session, trades::ImportPricing::none()).run(paramsFor(notis, path), answering(true));
    ASSERT_EQ(found.outcome, Outcome::Done) << found.message.text.toStdString();
    const QString day = trades::tradeDayTable(QStringLiteral("NSE"), kDay);
    EXPECT_EQ(count(day, QStringLiteral("ORGCLIENTID = 'CL001' AND REVERSECODE = 'RV9'")), 1);
    // A client without a row in REVERSE is still staged, with no reverse code.
    EXPECT_EQ(count(day, QStringLiteral("ORGCLIENTID = 'CL002' AND REVERSECODE IS NULL")), 1);
}

TEST_F(LineTradeImportTest, SingleTerminalReverseCodesOfTheFirmAndTheClientCount) {
    session.vars.companyName = QStringLiteral("JEQVYK CAPITAL");
    // For this firm the reverse code comes from the terminal rows: BRANCHCODE holds the client's
    // code and BROKERCODE the reverse code given to its trades.
    terminal({{"BRANCHCODE", "CL001"}, {"BROKERCODE", "RV1"}});
    const LayoutSample& txt = layoutSamples()[1];
    ASSERT_STREQ(txt.procedure, "FOimportTXT");
    const QString path = writeLines({txt.trade(1, QStringLiteral("CL001")), txt.trade(2, QStringLiteral("CL002")),
                                     txt.trade(3, QStringLiteral("NOBODY"))});
    auto p = paramsFor(txt, path);
    p.calculateBrokerage = true;
    // Starts at -1, which no count can be, so a callback that is never called shows up as a
    // failure.
    qint64 shown = -1;
    const auto result = TradeImportRun(session, trades::ImportPricing::none())
                            .run(p, answering(true), {}, [&](qint64 imported, qint64) { shown = imported; });
    // The import counts as done although the transfer is cancelled: NOBODY has no client code,
    // which stops the transfer but leaves the three staged rows in place.
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(result.reader->validation->message, QStringLiteral("Blank Client Code Exist! Transfer is Cancelled"));
    EXPECT_EQ(shown, 2);  // the waiting rows' two known clients
    const QString day = trades::tradeDayTable(QStringLiteral("NSE"), kDay);
    EXPECT_EQ(count(day, QStringLiteral("ORGCLIENTID = 'CL001' AND REVERSECODE = 'RV1'")), 1);
    // The two are CL002, for which no terminal row was added, and NOBODY.
    EXPECT_EQ(count(day, QStringLiteral("REVERSECODE IS NULL")), 2);

    // A client code with two reverse codes stops the run; nothing of it stays.
    terminal({{"BRANCHCODE", "CL001"}, {"BROKERCODE", "RV2"}});
    const auto twice =
        TradeImportRun(session, trades::ImportPricing::none())
            .run(paramsFor(txt, writeLines({txt.trade(4, QStringLiteral("CL001"))}, QStringLiteral("more.txt"))),
                 answering(true));
    EXPECT_EQ(twice.outcome, Outcome::Failed);
    EXPECT_FALSE(twice.committed);
    // Still the three rows of the first file: trade 4 was rolled back with the failed run.
    EXPECT_EQ(count(day), 3);
}

}  // namespace
}  // namespace velto::test
