/*
 * Checks the import of NMCE trade files, whose lines are split by "|" and name a contract by
 * symbol, month and year without the day of expiry. A file is built from a heading and some lines,
 * imported, and judged by its messages, the staged rows and the booked trades. One test covers a
 * good file and its repeat; the others cover refusals, after which nothing may stay staged. The
 * refusal tests loop over cases on one database, which works because a refused run leaves no rows
 * for the next case.
 */
#include "CommodityFixture.h"
#include <QDir>

namespace velto::test {
namespace {

const QString kImported = QStringLiteral("Information: Trade Imported Successfully");

// NMCE's April pepper contract, expiring on the 15th, of 10 units.
class NmceImportTest : public CommodityFixture {
protected:
    // The day of expiry is known from this row alone: the file's PEPPERAPR2012 has to be matched
    // to it to become FUTCOMPEPPER15APR2012. The lot of 10 turns contracts into the booked
    // quantity.
    NmceImportTest() {
        insert(tables::COCONTRACTS, {{"EXCHANGE", QStringLiteral("NMCE")},
                                     {"INSTRUMENT_TYPE", QStringLiteral("FUTCOM")},
                                     {"SYMBOL", QStringLiteral("PEPPER")},
                                     {"EXPIRYDATE", QDate(2012, 4, 15)},
                                     {"CONTNAME", QStringLiteral("FUTCOMPEPPER15APR2012")},
                                     {"COMULTIPLIER", 2},
                                     {"MKTLOT", 10}});
    }
    commodity::CommodityImportRequest nmce(const std::vector<NmceLine>& lines,
                                           const QStringList& heading = {QStringLiteral("NMCE TRADES")}) {
        QStringList texts = heading;
        for (const NmceLine& l : lines)
            texts << l.text();
        auto r = request(writeLines(texts, QStringLiteral("NMCE26032012.TXT")));
        r.params.exchange = QStringLiteral("NMCE");
        return r;
    }
};

TEST_F(NmceImportTest, BooksEachTradeSizedByTheLotWithTheMastersExpiry) {
    // Quantities are rounded to whole contracts and then multiplied by the lot: 2.5 becomes 2 and
    // books 20, 3.5 becomes 4 and books -40 as a sale. Trade 4003 appears twice and must be kept
    // twice, since its order numbers differ.
    const auto r = nmce({
        {.quantity = "2.5"},                                        // halves to the even: 2
        {.side = "b", .quantity = "3.5", .tradeNo = "4002"},        // not "B": a sale of 4
        {.side = " B", .quantity = "1", .tradeNo = "4003"},         // a sale
        {.client = "CL002", .tradeNo = "4003", .orderNo = "8002"},  // another order: a trade of its own
        {.user = "   ", .tradeNo = "4004"},                         // staged without a user id
    });
    const auto first = import(r);
    EXPECT_EQ(first.run.outcome, Outcome::Done) << texts(first).join('\n').toStdString();
    EXPECT_EQ(texts(first), QStringList{kImported});
    EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, COALESCE(CLIENTCODE, '-'), TRN_QTY, MULTIPLIER, ORDERNO, "
                                  "COALESCE(USERID, '-'), SECURITYNAME, TRADE_TIME FROM %1 "
                                  "WHERE CLIENTCODE <> 'OWNCM' ORDER BY TRADENO, ORDERNO")
                       .arg(table(tables::COTRNMAST))),
              (QStringList{
                  "4001|CL001|20|2|8001|444|FUTCOMPEPPER15APR2012|10:15:20",
                  "4002|CL001|-40|2|8001|444|FUTCOMPEPPER15APR2012|10:15:20",
                  "4003|CL001|-10|2|8001|444|FUTCOMPEPPER15APR2012|10:15:20",
                  "4003|CL002|20|2|8002|444|FUTCOMPEPPER15APR2012|10:15:20",
                  "4004|CL001|20|2|8001|-|FUTCOMPEPPER15APR2012|10:15:20",
              }));
    // Each mirror on the member's own code; the book carries no units.
    EXPECT_EQ(
        value(QStringLiteral("SELECT SUM(TRN_QTY) FROM %1 WHERE CLIENTCODE = 'OWNCM'").arg(table(tables::COTRNMAST)))
            .toInt(),
        -10);
    EXPECT_EQ(count(tables::COTRNMAST, QStringLiteral("UNIT IS NOT NULL OR TRN_SLNO IS NULL")), 0);
    // Five trades with a mirror each make ten rows.
    EXPECT_EQ(count(tables::COTRNMAST), 10);
    EXPECT_EQ(value(QStringLiteral("SELECT MIN(EXPIRYDATE) FROM %1").arg(table(tables::COTRNMAST))).toDateTime().date(),
              QDate(2012, 4, 15));
    // MIN passes over NULL, so rows without an expiry need a check of their own.
    EXPECT_EQ(count(tables::COTRNMAST, QStringLiteral("EXPIRYDATE IS NULL")), 0);

    // The same request is imported a second time; 5 is the number of trades in the file and 10 the
    // number of rows they already have in the book.
    expectNothingBookedAgain(import(r), {kImported}, 5, 10, "NMCE");
}

// A contract the master lacks refuses the whole run, whichever line names
// it and whether a filter would have kept that line out: nothing stays
// staged for a later run to book without its contract.
TEST_F(NmceImportTest, AContractWithoutAnExpiryRefusesAndKeepsNothing) {
    const struct {
        const char* name;
        NmceLine line;
        bool listed;  // the terminal list holds user 444 alone
    } cases[] = {
        {"another symbol", {.contract = "CARDAMOMAPR2012", .tradeNo = "4002"}, false},
        {"another month", {.contract = "PEPPERMAY2012", .tradeNo = "4002"}, false},
        {"another year", {.contract = "PEPPERAPR2013", .tradeNo = "4002"}, false},
        {"month in lower case", {.contract = "PEPPERapr2012", .tradeNo = "4002"}, false},
        {"a user the list keeps out", {.user = "445", .contract = "PEPPERMAY2012", .tradeNo = "4002"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The terminal list of an earlier case would otherwise filter the next one.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::COBRANCHFILE)));
        // The default line is of user 444 and passes the list. The line of user 445 would be kept
        // out by it, yet its unknown contract still refuses the run.
        if (c.listed)
            insert(tables::COBRANCHFILE, {{"EXCHANGE", QStringLiteral("NMCE")},
                                          {"RECORDTYPE", QStringLiteral("A")},
                                          {"BRANCHCODE", QStringLiteral("444")}});
        // The good first line shows that the refusal covers the whole file: it is neither staged
        // nor booked, and the day's task is not recorded.
        const auto result = import(nmce({{}, c.line}));
        EXPECT_TRUE(result.run.failed());
        EXPECT_EQ(texts(result), QStringList{QStringLiteral("Validate: Contract Master Not Updated!")});
        EXPECT_EQ(staged("NMCE"), 0);
        EXPECT_EQ(count(tables::COTRNMAST), 0);
        EXPECT_EQ(count(tables::DAYTASK), 0);
    }
}

TEST_F(NmceImportTest, RefusesAFileWithoutATradeOfTheDay) {
    // Without a "|" there is no line to take a date from, so the message can say just that the
    // file is not of the day; with a trade line it names the date found.
    const struct {
        const char* name;
        std::vector<NmceLine> lines;
        QStringList heading;
        const char* shown;  // the file by %1
    } cases[] = {
        {"no line with a \"|\"",
         {},
         {QStringLiteral("NMCE TRADES"), QStringLiteral("NO TRADES TODAY")},
         "Message: File Doesn't belong to given date: the file %1 is not of 26-03-2012."},
        {"another day",
         {{.date = "27-03-2012"}},
         {},
         "Message: File Doesn't belong to given date: the file %1 is of 27-03-2012, not of 26-03-2012."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty heading makes the trade line the first line of the file.
        const auto request = nmce(c.lines, c.heading);
        const auto result = import(request);
        EXPECT_TRUE(result.run.failed());
        EXPECT_EQ(texts(result),
                  QStringList{QString::fromLatin1(c.shown).arg(QDir::toNativeSeparators(request.params.path))});
        EXPECT_EQ(staged("NMCE"), 0);
        EXPECT_EQ(count(tables::DAYTASK), 0);
    }
}

TEST_F(NmceImportTest, ABadLineIsNamedAndNothingIsStaged) {
    const struct {
        const char* name;
        NmceLine line;
        const char* reason;  // in the bad line's description
    } cases[] = {
        {"short", {.tradeNo = "4002", .fields = 17}, "line 3"},
        {"contract too short", {.contract = "PR2012", .tradeNo = "4002"}, "field 7"},
        {"date", {.tradeNo = "4002", .date = "32-03-2012"}, "field 14"},
        {"another date", {.tradeNo = "4002", .date = "27-03-2012"}, "field 14"},
        {"trade number", {.tradeNo = "12345678901234567"}, "line 3"},
        // A price is booked as it stands or not at all.
        {"price with text in it", {.price = "1x6500.25", .tradeNo = "4002"}, "field 10"},
        {"no price", {.price = "", .tradeNo = "4002"}, "field 10"},
        {"contracts with text in them", {.quantity = "1xyz", .tradeNo = "4002"}, "field 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectOneBadLine(import(nmce({{}, c.line})), "NMCE", c.reason);
    }
}

}  // namespace
}  // namespace velto::test
