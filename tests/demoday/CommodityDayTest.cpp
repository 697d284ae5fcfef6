/*
 * Writes one generated day's commodity file, counts its lines, then imports it line by line and in
 * bulk, holding both passes to the same message and row count.
 */
#include "CommodityFixture.h"
#include "demo/DemoDay.h"

namespace velto::test {
namespace {

const QString kImported = QStringLiteral("Information: Trade Imported Successfully");

using CommodityDayTest = CommodityFixture;

// The generated day writes MCX's commodity file too: every trade of it maps
// to a client of the day, whichever way it is imported.
TEST_F(CommodityDayTest, TheGeneratedDaysCommodityFileBooksEveryTradeBothWays) {
    const demo::DemoDay demoDay(7, 300);
    // Only codes the party master lacks are added, so a client already there is not inserted
    // twice.
    for (const demo::DemoClient& c : demoDay.clients())
        if (count(tables::CUPARTYMST, QStringLiteral("PAR_CODE = ?"), {c.code}) == 0)
            insert(tables::CUPARTYMST, {{"PAR_CODE", c.code}, {"PAR_NAME", c.name}});
    const QString file = demoDay.writeCommodityFile(folder.filePath(QStringLiteral("day")));
    qint64 lines = 0;
    {
        files::LineReader reader(file);
        files::Line line;
        while (reader.next(line))
            ++lines;
    }
    // An empty file would let the row count below pass as 0 = 2 * 0.
    ASSERT_GT(lines, 0);
    for (const bool bulkPath : {false, true}) {
        SCOPED_TRACE(bulkPath ? "bulk" : "line by line");
        // Both passes share one database: without emptying the book and the day's table, the bulk
        // pass would count the first pass's rows too.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::COTRNMAST)));
        const QString dayTable =
            trades::tradeDayTable(QStringLiteral("MCX"), demoDay.day(), trades::TradeSegment::commodity());
        if (db().dialect().tableExists(db(), owner(), dayTable))
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(dayTable)));
        auto r = bulkPath ? bulk(file) : request(file);
        r.params.tradeDate = demoDay.day();
        const auto result = import(r);
        EXPECT_EQ(texts(result), QStringList{kImported});
        // Each line books two rows, so 150 lines must leave 300.
        EXPECT_EQ(count(tables::COTRNMAST), 2 * lines);
        EXPECT_EQ(count(tables::COTRNMAST, QStringLiteral("CLIENTCODE IS NULL")), 0);
    }
}

}  // namespace
}  // namespace velto::test
