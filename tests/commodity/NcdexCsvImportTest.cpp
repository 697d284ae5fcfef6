/*
 * Runs NCDEX's comma-separated trade files through the import and compares staged rows, booked
 * rows, the day's mark and the messages with what is expected. ncdex() turns a path or a list of
 * NcdexCsvLine into a request, import() carries it out, and ncdexBook() and ncdexStaged() read the
 * result. Cases in one test share a database, so loops whose cases leave rows behind call clear()
 * first; an earlier trade would otherwise count as a duplicate. The last two tests call the older
 * functions directly.
 */
#include "CommodityFixture.h"
#include "DataCase.h"
#include "commodity/trades/OlderNcdexImport.h"
#include <QDir>

namespace velto::test {
namespace {

// texts() joins a message's title and text with a colon, so these constants check both.
const QString kImported = QStringLiteral("Information: Trade Imported Successfully");
const QString kBlank = QStringLiteral("Message: Blank Client Codes Exist. To Change Blank Codes Goto Trade Edit ");

// NCDEX's April soybean contract (multiplier 10, lot 5: the file's quantity
// is booked as it stands) and the member's own trading id 00999 at NCDEX.
class NcdexCsvImportTest : public CommodityFixture {
protected:
    NcdexCsvImportTest() {
        insert(tables::COCONTRACTS, {{"EXCHANGE", QStringLiteral("NCDEX")},
                                     {"CONTNAME", QStringLiteral("FUTCOMSOYBEAN20APR2012")},
                                     {"COMULTIPLIER", 10},
                                     {"MKTLOT", 5}});
        // There must be one such row for the exchange: a second leaves the member's id undecided
        // and makes the import fail, as a later test shows.
        insert(tables::PARA, {{"EXCHANGE", QStringLiteral("NCDEX")}, {"NSETRDID", QStringLiteral("00999")}});
    }
    commodity::CommodityImportRequest ncdex(const QString& path) const {
        auto r = request(path);
        r.params.exchange = QStringLiteral("NCDEX");
        r.fileType = commodity::CommodityFileType::Csv;
        return r;
    }
    // Writes the lines to a file and passes its path on. A line with no fields set is a complete
    // trade, number 3001 of 26-03-2012 with a purchase and a sale, so a case names just the fields
    // it changes.
    commodity::CommodityImportRequest ncdex(const std::vector<NcdexCsvLine>& lines) {
        QStringList texts;
        for (const NcdexCsvLine& l : lines)
            texts << l.text();
        return ncdex(writeLines(texts, QStringLiteral("NCDEX_TRADES.CSV")));
    }
    // The record type decides what a row means: "A" puts the user id on the terminal list, while
    // nullptr stores NULL and makes it a terminal's own row. A missing pro client is stored as
    // NULL too, not as an empty text.
    void ncdexBranch(const char* type, const char* code, const char* pro = nullptr) {
        insert(tables::COBRANCHFILE, {{"EXCHANGE", QStringLiteral("NCDEX")},
                                      {"RECORDTYPE", type ? QVariant(QString::fromLatin1(type)) : QVariant()},
                                      {"BRANCHCODE", QString::fromLatin1(code)},
                                      {"PROCLIENT", pro ? QVariant(QString::fromLatin1(pro)) : QVariant()}});
    }
    // The staging table belongs to one exchange and one day, so its name is worked out from both.
    QString ncdexDay() const {
        return trades::tradeDayTable(QStringLiteral("NCDEX"), kDay, trades::TradeSegment::commodity());
    }
    // The staging table may not exist before a first import, and counting it then would be an
    // error. A missing table therefore counts as 0, the same as an empty one.
    qint64 ncdexStaged() { return db().dialect().tableExists(db(), owner(), ncdexDay()) ? count(ncdexDay()) : 0; }
    // Empties the book, the branch rows and the staging table, but keeps the contract, the
    // member's parameters and the marks in DAYTASK. The staging table is touched only when it
    // holds rows, which also proves that it exists.
    void clear() {
        for (const tables::Table t : {tables::COTRNMAST, tables::COBRANCHFILE})
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(t)));
        if (ncdexStaged())
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(ncdexDay())));
    }
    // The book's rows: trade number, client, quantity, multiplier, order
    // number, branch, user id, time, units.
    QStringList ncdexBook() {
        return rows(QStringLiteral("SELECT TRADENO, COALESCE(CLIENTCODE, '-'), TRN_QTY, MULTIPLIER, ORDERNO, "
                                   "BRANCHID, USERID, TRADE_TIME, COALESCE(UNIT, 0), TRN_BROK FROM %1 "
                                   "ORDER BY TRADENO, TRN_SLNO")
                        .arg(table(tables::COTRNMAST)));
    }
};

// The file holds five sides: two of trade 3001 and one each of 3002, 3003 and 3005. A side is
// booked with a mirror row of the opposite quantity for OWNCM, which makes ten rows.
TEST_F(NcdexCsvImportTest, BooksEachSideAndItsMirrorOnceAndMarksTheDay) {
    const QString path = dataFolder(QStringLiteral("commodity/trades/ncdex-direct-26032012.csv"));
    const auto first = import(ncdex(path));
    EXPECT_EQ(first.run.outcome, Outcome::Done) << texts(first).join('\n').toStdString();
    EXPECT_EQ(texts(first), QStringList{kImported});
    // Both sides of 3001 under their own fields; 7.5 halves to 8 and 6.5 to
    // 6; " 012 " is order 12 and a sale without an order number order 0; the
    // member's own id 00999 without a terminal takes the pro code. Each
    // counts its contracts by the lot of 5, to whole ones as the column
    // keeps them (8 is 1.6 contracts, 2), signed as its quantity.
    EXPECT_EQ(ncdexBook(), (QStringList{
                               "3001|CL001|3|10|7001|BR1|555|10:15:20|1|0",
                               "3001|CL002|-3|10|7002|BR2|556|10:15:20|-1|0",
                               "3001|OWNCM|-3|10|7001|BR1|555|10:15:20|-1|0",
                               "3001|OWNCM|3|10|7002|BR2|556|10:15:20|1|0",
                               "3002|CL001|8|10|12|BR1|555|10:15:20|2|0",
                               "3002|OWNCM|-8|10|12|BR1|555|10:15:20|-2|0",
                               "3003|CL002|-6|10|0|BR2|556|11:00:05|-1|0",
                               "3003|OWNCM|6|10|0|BR2|556|11:00:05|1|0",
                               "3005|PRO01|2|10|0|BR1|555|10:15:20|0|0",
                               "3005|OWNCM|-2|10|0|BR1|555|10:15:20|0|0",
                           }));
    // ncdexBook() shows a missing unit as 0, so it cannot tell NULL from a true 0. Trade 3005 has
    // a true one: 2 / 5 = 0.4 contracts, rounded to 0. This count makes sure that the column is
    // filled.
    EXPECT_EQ(count(tables::COTRNMAST, QStringLiteral("TRN_SLNO IS NULL OR IMP_FLAG IS NULL OR UNIT IS NULL OR "
                                                      "SECURITYNAME <> 'FUTCOMSOYBEAN20APR2012'")),
              0);
    // Ten different numbers for ten rows: a side and its mirror do not share a serial number.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT TRN_SLNO) FROM %1").arg(table(tables::COTRNMAST))).toInt(),
              10);

    // The same file again finds every side, the order number 0 ones too.
    const auto second = import(ncdex(path));
    EXPECT_EQ(texts(second), QStringList{kImported});
    ASSERT_TRUE(second.run.reader);
    EXPECT_EQ(second.run.reader->imported, 0);
    // Rejections are counted by side, not by line or booked row: the five sides are found again
    // and the ten rows stay as they were.
    EXPECT_EQ(second.run.reader->rejected, 5);
    EXPECT_EQ(count(tables::COTRNMAST), 10);
    // Two runs leave a single mark for the day.
    EXPECT_EQ(rows(QStringLiteral("SELECT EXCHANGE, TRDIMP FROM %1").arg(table(tables::DAYTASK))),
              QStringList{"NCDEX|OK"});
}

// Both sides pass the same filters: a user id, the "User ID" box and the
// terminal list; a side they hold back counts nowhere.
TEST_F(NcdexCsvImportTest, BothSidesPassTheBuySidesFilters) {
    const struct {
        const char* name;
        NcdexCsvLine line;
        const char* listed;  // a user id of the "A" list, or none
        // The text of the "User ID" box. It is compared with the file's field as it stands: " 556"
        // with its leading space does not match "556", and as the purchase belongs to 555, that
        // case stages nothing.
        const char* userFilter;
        QStringList staged;  // trade number and quantity
    } cases[] = {
        {"both", {}, nullptr, "", {"3001|3", "3001|-3"}},
        {"sale without a user id", {.sellUser = ""}, nullptr, "", {"3001|3"}},
        {"purchase without a user id", {.buyUser = ""}, nullptr, "", {"3001|-3"}},
        {"user id box", {}, nullptr, "555", {"3001|3"}},
        {"user id box, the sale's", {}, nullptr, "556", {"3001|-3"}},
        {"user id box as written", {.sellUser = " 556"}, nullptr, "556", {}},
        {"A list", {}, "555", "", {"3001|3"}},
        {"A list, the sale's", {}, "556", "", {"3001|-3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        // With no "A" row there is no list, and users pass unchecked; with one, just the listed
        // user's side is staged.
        if (c.listed)
            ncdexBranch("A", c.listed);
        auto r = ncdex({c.line});
        r.userFilter = QString::fromLatin1(c.userFilter);
        const auto result = import(r);
        EXPECT_EQ(result.run.outcome, Outcome::Done) << texts(result).join('\n').toStdString();
        ASSERT_TRUE(result.run.reader);
        // The staging table holds the sides without their mirrors, so its row count equals the
        // number imported.
        EXPECT_EQ(result.run.reader->imported, c.staged.size());
        // A side held back by a filter is not a rejection, unlike a duplicate.
        EXPECT_EQ(result.run.reader->rejected, 0);
        EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, TRN_QTY FROM %1 ORDER BY TRN_QTY DESC").arg(table(ncdexDay()))),
                  c.staged);
    }
}

// Both lines carry the same trade number, one second apart. For a purchase the second is a
// duplicate; for a sale the different time makes it another trade.
TEST_F(NcdexCsvImportTest, APurchaseIsKnownWithoutItsTimeAndASaleByItsTime) {
    const struct {
        const char* name;
        bool buys;
        qint64 imported, rejected;
    } cases[] = {
        {"two purchases", true, 1, 1},
        {"two sales", false, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would meet the rows of the first under the same trade
        // number.
        clear();
        const auto result = import(ncdex(
            {{.buys = c.buys, .sells = !c.buys}, {.buys = c.buys, .sells = !c.buys, .time = "26-MAR-2012 10:15:21"}}));
        ASSERT_TRUE(result.run.reader);
        EXPECT_EQ(result.run.reader->imported, c.imported);
        EXPECT_EQ(result.run.reader->rejected, c.rejected);
        // Each imported side is booked together with its mirror, hence twice the number.
        EXPECT_EQ(count(tables::COTRNMAST), 2 * c.imported);
    }
}

TEST_F(NcdexCsvImportTest, TheMembersOwnTradingIdTakesTheTerminalsProClient) {
    const struct {
        const char* name;
        // There are three states: nullptr means no row for the terminal, "" a row without a pro
        // client, and any other text a row with one. A row without a client does not fall back to
        // PRO01: the client stays blank and the extra message is shown.
        const char* terminal;  // the buy side's terminal row, with this pro client ("" none)
        const char* client;
        QStringList shown;
    } cases[] = {
        {"no terminal", nullptr, "PRO01", {kImported}},
        {"terminal pro client", "CL003", "CL003", {kImported}},
        {"empty pro client", "", "-", {kBlank, kImported}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        // Looks at the first character, so that "" adds the row but leaves its pro client NULL.
        if (c.terminal)
            ncdexBranch(nullptr, "555", *c.terminal ? c.terminal : nullptr);
        const auto result = import(ncdex({{.sells = false, .buyClient = "00999"}}));
        EXPECT_EQ(texts(result), c.shown);
        // The positive quantity picks the client's row, since the mirror of a purchase is
        // negative.
        EXPECT_EQ(value(QStringLiteral("SELECT COALESCE(CLIENTCODE, '-') FROM %1 WHERE TRN_QTY > 0")
                            .arg(table(tables::COTRNMAST)))
                      .toString(),
                  QLatin1String(c.client));
    }
}

TEST_F(NcdexCsvImportTest, ItsOwnRefusalsAndErrors) {
    // The first line of another day: refused with its own title.
    auto otherDay = ncdex({{}});
    // The request moves to the next day while the file keeps its own date, so its first line no
    // longer fits.
    otherDay.params.tradeDate = kDay.addDays(1);
    EXPECT_EQ(texts(import(otherDay)),
              QStringList{QStringLiteral("Validate: File Doesn't belong to given date: the file %1 is of 26-03-2012, "
                                         "not of 27-03-2012.")
                              .arg(QDir::toNativeSeparators(otherDay.params.path))});
    EXPECT_EQ(texts(import(ncdex(QString()))), QStringList{QStringLiteral("Validate: Missing or Invalid Trade File!")});

    // Two parameter rows leave the member's id unknown: the error as it
    // stands, no duplicate window, nothing kept.
    insert(tables::PARA, {{"EXCHANGE", QStringLiteral("NCDEX")}, {"NSETRDID", QStringLiteral("00998")}});
    // The file itself is good; the failure comes from the second parameter row just added.
    const auto twoRows = import(ncdex({{}}));
    EXPECT_TRUE(twoRows.run.failed());
    EXPECT_FALSE(twoRows.run.duplicates);
    ASSERT_EQ(twoRows.messages.size(), 1);
    EXPECT_TRUE(twoRows.messages[0].title.isEmpty());
    EXPECT_TRUE(twoRows.messages[0].text.contains(
        QLatin1String("A value was found in more than one row where one was expected")))
        << twoRows.messages[0].text.toStdString();
    // Nothing is cleared within this test, so these three counts also cover the two refused runs
    // above.
    EXPECT_EQ(ncdexStaged(), 0);
    EXPECT_EQ(count(tables::COTRNMAST), 0);
    EXPECT_EQ(count(tables::DAYTASK), 0);
}

TEST_F(NcdexCsvImportTest, ABadLineIsNamedAndNothingIsStaged) {
    const struct {
        const char* name;
        NcdexCsvLine line;
        // Some faults are named by field and others just by line. A different date on a later line
        // is a bad line, whereas on the first line it refuses the file as a whole.
        const char* reason;  // in the bad line's description
    } cases[] = {
        {"a sale on a short line", {.fields = 41}, "line 2"},
        {"price not a number", {.tradeNo = "3002", .price = "abc"}, "field 13"},
        {"date", {.tradeNo = "3002", .date = "32-MAR-2012"}, "field 2"},
        {"another date", {.tradeNo = "3002", .date = "27-MAR-2012"}, "field 2"},
        {"trade number", {.tradeNo = "12345678901234567", .sells = false}, "line 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = import(ncdex({{}, c.line}));
        EXPECT_TRUE(result.run.failed());
        ASSERT_TRUE(result.run.reader);
        ASSERT_EQ(result.run.reader->badLines.count(), 1);
        // The reason may stand in the message, in the kept bad line or in its line number, so the
        // three are joined and searched together.
        const QString text = texts(result).join('\n') + result.run.reader->badLines.kept()[0].reason +
                             QStringLiteral(" line %1").arg(result.run.reader->badLines.kept()[0].line);
        EXPECT_TRUE(text.contains(QLatin1String(c.reason))) << text.toStdString();
        EXPECT_EQ(ncdexStaged(), 0);
        EXPECT_EQ(count(tables::COTRNMAST), 0);
    }
}

// The older way in: each writer books its side for the code it is handed,
// and nothing else.
TEST_F(NcdexCsvImportTest, TheOlderWritersBookOneSideEachForTheCodeTheyAreHanded) {
    // The two order fields show both conversions: " 012 " is booked as 12 and the empty one as 0.
    // The older writers take a line already split into its fields.
    const QStringList line =
        NcdexCsvLine{.quantity = "10", .buyOrder = " 012 ", .sellOrder = ""}.text().split(QLatin1Char(','));
    // What comes back is a failure, if there is one, so a false value means that the side was
    // booked.
    EXPECT_FALSE(commodity::ncdex_buy(session, line, QStringLiteral("CL001")));
    EXPECT_FALSE(commodity::ncdex_sale(session, line, QStringLiteral("CL002")));
    // Two rows and no OWNCM among them: these writers add no mirror. They give no serial number
    // either, which the last column shows as 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, CLIENTCODE, TRN_QTY, ORDERNO, BRANCHID, USERID, ORGCLIENTID, "
                                  "SECURITYNAME, TRADE_TIME, TRADEPRICE, NETPRICE, BOOKTYPE, MKT_TYPE, OPENCLOSFLAG, "
                                  "EXCHANGE, COALESCE(TRN_SLNO, 0) FROM %1 ORDER BY TRN_QTY DESC")
                       .arg(table(tables::COTRNMAST))),
              (QStringList{
                  "3001|CL001|10|12|BR1|555|CL001|FUTCOMSOYBEAN20APR2012|10:15:20|2450.5|2450.5|RL|01|OPEN|NCDEX|0",
                  "3001|CL002|-10|0|BR2|556|CL002|FUTCOMSOYBEAN20APR2012|10:15:20|2450.5|2450.5|RL|01|OPEN|NCDEX|0",
              }));
    const auto failure = commodity::ncdex_buy(session, NcdexCsvLine{.price = "abc"}.text().split(QLatin1Char(',')),
                                              QStringLiteral("CL001"));
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->reason.contains(QLatin1String("field 13"))) << failure->reason.toStdString();
    // The failed purchase has added nothing to the two rows booked before it.
    EXPECT_EQ(count(tables::COTRNMAST), 2);
}

// The walk keeps its checks and books nothing: it never claims an import.
TEST_F(NcdexCsvImportTest, TheOlderWalkChecksTheFileAndClaimsNoImport) {
    const struct {
        const char* name;
        QDate date;
        const char* listed;  // the terminal list's one user id, or none
        bool named;
        const char* shown;  // none: nothing shown
        // The number of sides the walk went through, which it reports without booking them.
        qint64 buys, sales;
    } cases[] = {
        {"the day's file", kDay, nullptr, true, nullptr, 2, 2},
        {"no file named", kDay, nullptr, false, "Information: Specify the file to import.", 0, 0},
        {"another day", kDay.addDays(1), nullptr, true,
         "Message: File Doesn't belong to given date: the file %1 is of 26-03-2012, not of 27-03-2012.", 0, 0},
        {"another day, with the list", kDay.addDays(1), "556", true, nullptr, 0, 2},
    };
    // The three lines hold two purchases, of users 555 and 557, and two sales, both of 556; the
    // third line has neither side. With the list set to 556 that leaves 0 purchases and 2 sales,
    // and in that case the other date is not refused.
    const QString path = writeLines({NcdexCsvLine{}.text(), NcdexCsvLine{.tradeNo = "3002", .buyUser = "557"}.text(),
                                     NcdexCsvLine{.tradeNo = "3003", .buys = false, .sells = false}.text()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        if (c.listed)
            ncdexBranch("A", c.listed);
        const commodity::OlderNcdexWalk walk = commodity::NCDEXImport(session, c.named ? path : QString(), c.date);
        // A message naming the file names it by %1.
        const QString shown = QString::fromLatin1(c.shown);
        // A null text stands for no message: fromLatin1() of nullptr gives an empty string, which
        // equals the QString() used when the walk returns none.
        EXPECT_EQ(walk.message ? walk.message->title + QStringLiteral(": ") + walk.message->text : QString(),
                  shown.contains(u"%1") ? shown.arg(QDir::toNativeSeparators(path)) : shown);
        EXPECT_EQ(walk.buySides, c.buys);
        EXPECT_EQ(walk.saleSides, c.sales);
        EXPECT_EQ(count(tables::COTRNMAST), 0);
    }
}

}  // namespace
}  // namespace velto::test
