#include "CommodityFixture.h"

namespace velto::test {
namespace {

class McxTextImportTest : public CommodityFixture {};

TEST_F(McxTextImportTest, StagesWithoutBookingAndTheCsvRunBooksEachTradeOnce) {
    auto text =
        request(write({{.tradeNo = "1", .quantity = "2.5"}, {.tradeNo = "2", .side = "2", .quantity = "3.5"}}, true));
    text.fileType = commodity::CommodityFileType::Text;
    const QString waiting =
        QStringLiteral("SELECT TRADENO, BUYSELLIND, TRN_QTY, UNIT, COALESCE(IMP_FLAG, '-') FROM %1 ORDER BY TRADENO");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const auto result = import(text);
        EXPECT_EQ(result.run.outcome, Outcome::Done);
        EXPECT_EQ(texts(result), QStringList{QStringLiteral("Information: Trades Staged, NOT Transferred!")});
        ASSERT_TRUE(result.run.reader);
        EXPECT_EQ(result.run.reader->rejected, run == 0 ? 0 : 2);
        // Only a side of exactly "1" buys; contracts are a number, halves to
        // the even one, and become units once, however often the
        // file is staged.
        EXPECT_EQ(rows(waiting.arg(table(day()))), (QStringList{"1|1|200|2|-", "2|2|-400|-4|-"}));
        EXPECT_EQ(count(tables::COTRNMAST), 0);
        EXPECT_EQ(count(tables::DAYTASK), 0);
    }

    const auto csv = import(request(write({{.tradeNo = "1"}, {.tradeNo = "3"}})));
    EXPECT_EQ(csv.run.outcome, Outcome::Done);
    EXPECT_EQ(book(), (QStringList{"1|CL001|200|2|1", "1|OWNCM|-200|-2|1", "2|OWNCM|400|4|1", "2|CL001|-400|-4|1",
                                   "3|CL001|200|2|1", "3|OWNCM|-200|-2|1"}));
    EXPECT_EQ(count(tables::DAYTASK, QStringLiteral("TRDIMP = 'OK'")), 1);
}

// Rows a text run left waiting were mapped by the masters of their run: the
// day's comma-separated run maps them again by its own, whichever way it reads.
TEST_F(McxTextImportTest, TheCsvRunMapsTheWaitingRowsByTodaysMasters) {
    for (const bool speedy : {false, true}) {
        SCOPED_TRACE(speedy ? "bulk" : "line");
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::COTRNMAST)));
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::DAYTASK)));
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::COBRANCHFILE)));
        if (staged())
            db().execute(QStringLiteral("DELETE FROM %1").arg(table(day())));
        auto text = request(write({{.tradeNo = "1", .user = "801", .client = "CL001"}}, true));
        text.fileType = commodity::CommodityFileType::Text;
        ASSERT_EQ(import(text).run.outcome, Outcome::Done);
        branch(nullptr, "801", "CL002");
        auto csv = request(write({{.tradeNo = "3", .user = "801", .client = "CL001"}}));
        csv.params.speedy = speedy;
        const auto booked = import(csv);
        ASSERT_EQ(booked.run.outcome, Outcome::Done) << texts(booked).join('\n').toStdString();
        EXPECT_EQ(rows(QStringLiteral("SELECT TRADENO, CLIENTCODE FROM %1 WHERE TRN_QTY > 0 ORDER BY TRADENO")
                           .arg(table(tables::COTRNMAST))),
                  (QStringList{"1|CL002", "3|CL002"}));
    }
}

// Older versions read the contracts by their leading number: "2 lots" was 2.
TEST_F(McxTextImportTest, ContractsWithTextInThemAreABadLine) {
    auto text = request(write({{.tradeNo = "1"}, {.tradeNo = "2", .quantity = "2 lots"}}, true));
    text.fileType = commodity::CommodityFileType::Text;
    expectOneBadLine(import(text), "MCX", "field 16");
}

TEST_F(McxTextImportTest, AnEmptyFileBoxAsksForTheFile) {
    auto text = request({});
    text.fileType = commodity::CommodityFileType::Neat;  // "Text File(NEAT)" reads MCX's text file too
    const auto result = import(text);
    EXPECT_TRUE(result.run.failed());
    EXPECT_EQ(result.run.procedure, QStringLiteral("mcximportTXT"));
    EXPECT_EQ(texts(result), QStringList{QStringLiteral("Information: Specify the file to import.")});
}

}  // namespace
}  // namespace velto::test
