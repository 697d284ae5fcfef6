/*
 * Imports small trade files into a test database and checks the rows booked, the serials given,
 * the messages shown and the counts kept. Most tests follow one path: set up terminals or
 * contracts, write a file, adjust the request, import it, then query the tables. Tests that loop
 * over cases share one database, so they empty the tables between imports that book something;
 * otherwise a trade number used again would count as a repeat. Where a file is refused, the tests
 * also check that no staged or booked row is left behind.
 */
#include "CommodityFixture.h"
#include <QDir>

namespace velto::test {
namespace {

class McxCsvImportTest : public CommodityFixture {};

const QString kImported = QStringLiteral("Information: Trade Imported Successfully");
const QString kBlank = QStringLiteral("Message: Blank Client Codes Exist. To Change Blank Codes Goto Trade Edit ");

TEST_F(McxCsvImportTest, BooksEachTradeAndItsMirrorOnceAndMarksTheDay) {
    branch(nullptr, "900", nullptr, nullptr);  // a terminal without a pro client
    const QString path = write({
        {.tradeNo = "1001", .side = "1", .quantity = "7.5"},                      // halves to the even: 8
        {.tradeNo = "1002", .side = "2", .quantity = "6.5", .client = "CL002"},   // 6, sold
        {.tradeNo = "1003", .instrument = "futcom"},                              // not a trade of the file
        {.tradeNo = "1004", .user = "900", .client = "12345"},                    // own, no pro client: blank
        {.tradeNo = "1005", .user = "901", .client = "13527", .member = "7315"},  // own: the pro code
        {.tradeNo = "1006", .client = "CL002", .orderNo = " 012 "},
    });
    const auto first = import(request(path));
    EXPECT_EQ(first.run.outcome, Outcome::Done) << texts(first).join('\n').toStdString();
    EXPECT_EQ(texts(first), (QStringList{kBlank, kImported}));
    // Each entry starts with trade number, client, quantity and contracts. One contract is 100
    // units here, so 7.5 contracts become 8 and then 800. The mirror under OWNCM has the same
    // figures with the sign turned, and the positive row of a trade is listed first, which is why
    // 1002, a sale, begins with its mirror.
    EXPECT_EQ(book(),
              (QStringList{"1001|CL001|800|8|1", "1001|OWNCM|-800|-8|1", "1002|OWNCM|600|6|1", "1002|CL002|-600|-6|1",
                           "1004|-|200|2|1", "1004|OWNCM|-200|-2|1", "1005|PRO01|200|2|1", "1005|OWNCM|-200|-2|1",
                           "1006|CL002|200|2|1", "1006|OWNCM|-200|-2|1"}));
    EXPECT_EQ(count(tables::COTRNMAST, QStringLiteral("TRN_SLNO IS NULL OR IMP_FLAG IS NULL")), 0);
    // COUNT(DISTINCT) skips nulls, but the check above has ruled those out, so ten here means that
    // the ten rows have ten different serials.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT TRN_SLNO) FROM %1").arg(table(tables::COTRNMAST))).toInt(),
              10);
    // The order number written as " 012 " is stored as 12, and of the file's date and time only
    // the time goes into TRADE_TIME.
    EXPECT_EQ(rows(QStringLiteral("SELECT ORDERNO, OPTIONTYPE, STRIKEPRICE, TRADESTATUS, TRADE_TIME FROM %1 WHERE "
                                  "TRADENO = 1006 AND CLIENTCODE = 'CL002'")
                       .arg(table(tables::COTRNMAST))),
              QStringList{"12|FF|0|11|10:15:20"});

    // The same file again books nothing; the day stays marked once.
    expectNothingBookedAgain(import(request(path)), {kBlank, kImported}, 5, 10, "MCX");
}

// A second file of the day, read line by line or through the loader, after
// the first's trades are booked: the trades it repeats are refused, the new
// ones follow the first's in the day's table, marked, and take serials in
// the file's order (not the trade numbers'), clients before mirrors.
TEST_F(McxCsvImportTest, ASecondFileOfTheDayBooksItsNewTradesInFileOrder) {
    for (const bool speedy : {false, true}) {
        SCOPED_TRACE(speedy ? "bulk" : "line");
        // Each route has to start from an empty book and day table, or the second round's first
        // import would find its trades already booked.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::COTRNMAST)));
        if (staged())
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(day())));
        auto first = request(write({{.tradeNo = "1001"}, {.tradeNo = "1002", .side = "2"}}));
        first.params.speedy = speedy;
        ASSERT_EQ(import(first).run.outcome, Outcome::Done);
        // The repeated 1001 sits between two new trades, and 1000 comes after 1003, so file order
        // and trade number order give different results.
        auto second = request(write({{.tradeNo = "1003"}, {.tradeNo = "1001"}, {.tradeNo = "1000", .side = "2"}}));
        second.params.speedy = speedy;
        const auto again = import(second);
        // The mapped clients leave no blank code, so the import message stands alone even though
        // one line was refused.
        EXPECT_EQ(texts(again), QStringList{kImported});
        ASSERT_TRUE(again.run.reader);
        EXPECT_EQ(again.run.reader->imported, 2);
        EXPECT_EQ(again.run.reader->rejected, 1);
        // Row ids are compared as offsets from the smallest, because deleting the earlier round's
        // rows need not restart the numbering.
        const qint64 firstRow = value(QStringLiteral("SELECT MIN(ROW_ID) FROM %1").arg(table(day()))).toLongLong();
        // The refused 1001 leaves neither a row nor a gap: 1003 takes offset 2 and 1000 takes
        // offset 3.
        EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, ROW_ID - %1, IMP_FLAG FROM %2 ORDER BY ROW_ID")
                           .arg(firstRow)
                           .arg(table(day()))),
                  (QStringList{"1001|0|Y", "1002|1|Y", "1003|2|Y", "1000|3|Y"}));
        const qint64 firstSerial =
            value(QStringLiteral("SELECT MIN(TRN_SLNO) FROM %1").arg(table(tables::COTRNMAST))).toLongLong();
        // Serials run through one file before the next: the first file takes 0 and 1 for its
        // clients and 2 and 3 for its mirrors, then the second file takes 4 to 7 in the same
        // pattern, with 1003 ahead of 1000.
        EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, CLIENTCODE, TRN_SLNO - %1 FROM %2 ORDER BY TRN_SLNO")
                           .arg(firstSerial)
                           .arg(table(tables::COTRNMAST))),
                  (QStringList{"1001|CL001|0", "1002|CL001|1", "1001|OWNCM|2", "1002|OWNCM|3", "1003|CL001|4",
                               "1000|CL001|5", "1003|OWNCM|6", "1000|OWNCM|7"}));
    }
}

TEST_F(McxCsvImportTest, RefusesWithoutStagingOrBooking) {
    const QString good = write({{}});
    const struct {
        const char* name;
        // Applied to a fresh request for the same good file, so that one change is the only reason
        // for the refusal.
        std::function<void(commodity::CommodityImportRequest&)> change;
        const char* shown;
    } cases[] = {
        {"no file", [](auto& r) { r.params.path.clear(); }, "Validate: Missing or Invalid Trade File!"},
        {"another date", [](auto& r) { r.params.tradeDate = kDay.addDays(1); },
         "Message: File Doesn't belong to given date: the file %1 is of 26-03-2012, not of 27-03-2012."},
        {"unknown exchange code", [](auto& r) { r.params.brokerCode = QStringLiteral("NOBODY"); },
         "Validate: Invalid Client Code!"},
        {"empty pro code", [](auto& r) { r.params.proCode.clear(); }, "Validate: Invalid Client Code!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = request(good);
        c.change(r);
        const auto result = import(r);
        EXPECT_TRUE(result.run.failed());
        // A message naming the file names it by %1.
        const QString shown = QString::fromLatin1(c.shown);
        // The whole list is compared, so a refusal must show exactly one message. The path is read
        // after the change has been applied.
        EXPECT_EQ(texts(result),
                  QStringList{shown.contains(u"%1") ? shown.arg(QDir::toNativeSeparators(r.params.path)) : shown});
        EXPECT_EQ(staged(), 0);
        EXPECT_EQ(count(tables::COTRNMAST), 0);
        EXPECT_EQ(count(tables::DAYTASK), 0);
    }
    // A locked date: refused before anything is staged.
    db().execute(QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'MCX'").arg(table(tables::CUPARA)),
                 {kDay});
    // The lock date equals the trade date, so the locked day itself is closed too. This step comes
    // last because the lock stays in the table and would get in the way of the cases above.
    const auto locked = import(request(good));
    EXPECT_EQ(locked.run.outcome, Outcome::Refused);
    EXPECT_EQ(texts(locked),
              QStringList{QStringLiteral("Validate: Data is Locked for this date! Contact ADMIN to Release Lock ")});
    EXPECT_EQ(staged(), 0);
}

// A refusal for missing contracts must undo the staging as well. If staged rows stayed behind, the
// second run could take the same trades for repeats instead of booking them.
TEST_F(McxCsvImportTest, AMissingContractRollsBackAndTheNextRunBooksOnce) {
    db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::COCONTRACTS)));
    const QString path = write({{}, {.tradeNo = "1002"}});
    const auto refused = import(request(path));
    EXPECT_TRUE(refused.run.failed());
    EXPECT_EQ(texts(refused),
              QStringList{QStringLiteral("Message: Trade Import is Cancelled,Some Contracts are "
                                         "Missing. Import Contract Master then Import Trade File Again")});
    EXPECT_EQ(staged(), 0);
    EXPECT_EQ(count(tables::COTRNMAST), 0);
    contract();
    // The same file goes in unchanged once the contract is back, and its two trades with their
    // mirrors give the four rows counted next.
    EXPECT_EQ(texts(import(request(path))), QStringList{kImported});
    EXPECT_EQ(count(tables::COTRNMAST), 4);
}

TEST_F(McxCsvImportTest, ABadLineIsNamedAndNothingIsStaged) {
    const struct {
        const char* name;
        // Held as text and not as an McxLine, because the short record has too few fields to be
        // built from one.
        QString line;
        const char* reason;  // in the bad line's description
    } cases[] = {
        {"short", QStringLiteral("1002,11,,FUTCOM,GOLD"), "line 2"},
        {"price not a number", McxLine{.tradeNo = "1002", .price = "abc"}.text(), "field 17"},
        {"contracts read by their leading digits", McxLine{.tradeNo = "1002", .quantity = "5x1.25"}.text(),
         "field 16: \"5x1.25\" is no number"},
        {"date", McxLine{.tradeNo = "1002", .when = "32 MAR 2012 10:15:20"}.text(), "field 24"},
        {"another date", McxLine{.tradeNo = "1002", .when = "27 MAR 2012 10:15:20"}.text(), "field 24"},
        {"trade number", McxLine{.tradeNo = "12345678901234567"}.text(), "line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bad line always comes second, after a good one, so the tests also show that one bad
        // line keeps the good one out. A quantity of "5x1.25" must be refused as a whole and not
        // taken as 5, and a date that does not exist is named by the same field as a real date of
        // another day.
        expectOneBadLine(import(request(writeLines({McxLine{}.text(), c.line}))), "MCX", c.reason);
    }
}

// The cases fix an order of precedence. A client set on the terminal beats the file's code; an own
// trade takes the terminal's pro client, or the request's pro code if the terminal has none; other
// codes are looked up by the chosen basis. SH3 therefore gives CL003 by short name but a blank by
// actual code.
TEST_F(McxCsvImportTest, MapsByTerminalBasisAndOwnAccountRules) {
    branch(nullptr, "801", "CL002");           // the terminal's client wins over the file's code
    branch(nullptr, "802", nullptr, "CL003");  // the terminal's pro client, for own trades
    const struct {
        const char* name;
        McxLine line;
        trades::ImportBasis basis;
        const char* client;
    } cases[] = {
        {"actual", {.client = "CL001"}, trades::ImportBasis::ActualCode, "CL001"},
        {"actual, unknown", {.client = "SH3"}, trades::ImportBasis::ActualCode, "-"},
        {"short", {.client = "SH3"}, trades::ImportBasis::ShortName, "CL003"},
        {"short empties", {.client = "CL001"}, trades::ImportBasis::ShortName, "-"},
        {"terminal over basis", {.user = "801", .client = "CL001"}, trades::ImportBasis::ActualCode, "CL002"},
        {"own, terminal pro client", {.user = "802", .client = "12345"}, trades::ImportBasis::ActualCode, "CL003"},
        {"own, no terminal", {.user = "803", .client = "12345"}, trades::ImportBasis::ActualCode, "PRO01"},
        {"7315 and 13527",
         {.user = "803", .client = "13527", .member = "7315"},
         trades::ImportBasis::ActualCode,
         "PRO01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse one trade number, so a row left from the case before would make the next
        // trade a repeat and could also be the row read below.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::COTRNMAST)));
        if (staged())
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(day())));
        auto r = request(write({c.line}));
        r.params.basis = c.basis;
        const auto result = import(r);
        // A code that maps to no client still counts as done; the trade is booked with a blank
        // client.
        EXPECT_EQ(result.run.outcome, Outcome::Done) << texts(result).join('\n').toStdString();
        // The default line is a buy, so the positive row is the client's and the negative one its
        // mirror. COALESCE turns a blank client into "-" to match the table of cases.
        EXPECT_EQ(value(QStringLiteral("SELECT COALESCE(CLIENTCODE, '-') FROM %1 WHERE TRN_QTY > 0")
                            .arg(table(tables::COTRNMAST)))
                      .toString(),
                  QLatin1String(c.client));
    }
}

// The default line comes from terminal 777. With two rows giving that terminal different clients,
// the import refuses the file and sets the duplicates flag instead of picking one.
TEST_F(McxCsvImportTest, TwoTerminalRowsOfOneUserIdAreADuplicateEntry) {
    branch(nullptr, "777", "CL001");
    branch(nullptr, "777", "CL002");
    const auto result = import(request(write({{}})));
    EXPECT_TRUE(result.run.failed());
    EXPECT_TRUE(result.run.duplicates);
    EXPECT_EQ(texts(result), QStringList{QStringLiteral("Validate: Duplicate Entry Exist in Data!")});
    EXPECT_EQ(staged(), 0);
    EXPECT_EQ(count(tables::COTRNMAST), 0);
}

TEST_F(McxCsvImportTest, FiltersKeepLinesOutWithoutCountingThem) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> listed;  // record type, code
        const char* userFilter;
        // Traced over the four lines below: with no filter, trade 4 drops out for its blank user
        // id, leaving 3. Listing terminal 777 keeps trades 1 and 2, listing client CL002 keeps
        // trade 2, and 778 in the box keeps trade 3. The box is not trimmed, so " 777" matches
        // nothing.
        qint64 imported;
    } cases[] = {
        {"no filter", {}, "", 3},      {"A list", {{"A", "777"}}, "", 2},         {"V list", {{"V", "CL002"}}, "", 1},
        {"user id box", {}, "778", 1}, {"user id box as written", {}, " 777", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::COTRNMAST)));
        // The filter lists live in this table, so entries from one case would otherwise go on
        // filtering the next.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::COBRANCHFILE)));
        if (staged())
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(day())));
        for (const auto& [type, code] : c.listed)
            branch(type, code);
        auto r = request(write({{.tradeNo = "1"},
                                {.tradeNo = "2", .client = "CL002"},
                                {.tradeNo = "3", .user = "778"},
                                {.tradeNo = "4", .user = " "}}));
        r.userFilter = QString::fromLatin1(c.userFilter);
        const auto result = import(r);
        ASSERT_TRUE(result.run.reader);
        EXPECT_EQ(result.run.reader->imported, c.imported);
        // Lines kept out by a filter are not rejections, so this stays 0 even when no trade is
        // imported.
        EXPECT_EQ(result.run.reader->rejected, 0);
        // Each imported trade is booked with its mirror, so three trades make six rows.
        EXPECT_EQ(count(tables::COTRNMAST), 2 * c.imported);
    }
}

}  // namespace
}  // namespace velto::test
