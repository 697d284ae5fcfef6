#include "OtherDayText.h"
#include "TradeFixture.h"

#include <map>

namespace velto::test {
namespace {

using trades::FileType;
using trades::TradeImportRun;

// A position-file row of the fixture's day: 37 fields, an option of the
// client account with its two quantities, strike and settlement price.
QString positionRow(const QString& client, int first, int second, std::map<int, QString> changes = {}) {
    QStringList f(37, QStringLiteral("0"));
    f[0] = QStringLiteral("26-MAR-2012");
    f[5] = QStringLiteral("12345");
    f[7] = client;
    f[8] = QStringLiteral("OPTCUR");
    f[9] = QStringLiteral("USDINR");
    f[10] = QStringLiteral("28-Mar-2012");
    f[11] = QStringLiteral("44.5");
    f[12] = QStringLiteral("CE");
    f[26] = QString::number(first);
    f[27] = QString::number(second);
    f[32] = QStringLiteral("45.25");
    f[36] = QStringLiteral("1");
    for (const auto& [index, value] : changes)
        f[index] = value;
    return f.join(QLatin1Char(','));
}

class PositionFileTest : public TradeFixture {
protected:
    trades::TradeImportResult import(const QStringList& lines) {
        const QString path = writeLines(lines, QStringLiteral("position%1.csv").arg(++files_), "\n");
        trades::ImportParams p = params(path);
        p.fileType = FileType::PositionFile;
        return TradeImportRun(session, trades::ImportPricing::none()).run(p, answering(true));
    }
    int files_ = 0;
};

TEST_F(PositionFileTest, ExercisesWithTheirMirrorsOnceAndOnlyThisRunsTrades) {
    // An exercise already booked on its expiry day is neither mirrored nor
    // counted as this file's.
    insert(tables::CUTRNMAST, {{"TRN_SLNO", 999999},
                               {"TRADE_DATE", kDay},
                               {"EXPIRYDATE", kDay},
                               {"TRADESTATUS", "EX"},
                               {"CLIENTCODE", "CL002"},
                               {"TRN_QTY", -1000},
                               {"SECURITYNAME", "OPTCURUSDINR26MAR2012"}});
    const auto result = import({positionRow("CL001", 5, 0), positionRow("CL002", 0, 0, {{36, "0"}}),
                                positionRow("CL002", 0, 2, {{10, "26-Mar-2012"}})});
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(result.procedure, QStringLiteral("FOimportPS03"));
    EXPECT_EQ(result.reader->imported, 1);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADESTATUS = 'EX' AND CLIENTCODE = 'CL001' AND UNIT = -5 AND "
                                                      "TRN_QTY = -5000 AND TRADEPRICE = 0.75 AND EXCHANGE = 'NSE' AND "
                                                      "MULTIPLIER = 1 AND SECURITYNAME = 'OPTCURUSDINR28MAR2012'")),
              1);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADESTATUS = 'AS' AND CLIENTCODE = 'BROKER' AND UNIT = 5 AND "
                                                      "TRN_QTY = 5000 AND TRADEPRICE = 0.75")),
              1);
    EXPECT_EQ(count(tables::CUTRNMAST), 3);
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRN_SLNO IS NULL")), 0);
    EXPECT_EQ(count(tables::CUCONTRACTS, QStringLiteral("CONTNAME = 'OPTCURUSDINR28MAR2012' AND MKTLOT = 1000")), 1);

    const auto again = import({positionRow("CL001", 5, 0)});
    EXPECT_EQ(again.message.text, QStringLiteral("Trade File Already Imported!"));
    EXPECT_EQ(count(tables::CUTRNMAST), 3);
}

TEST_F(PositionFileTest, AnUnmappedAccountCancelsTheRun) {
    const auto result = import({positionRow("CL001", 5, 0), positionRow("NOBODY", 0, 3)});
    EXPECT_FALSE(result.committed);
    EXPECT_EQ(result.message.text, QStringLiteral("Blank Client Code Exist! Transfer is Cancelled"));
    ASSERT_TRUE(result.reader && result.reader->validation);
    EXPECT_EQ(result.reader->validation->missing, QStringList{QStringLiteral("NOBODY\t")});
    EXPECT_EQ(count(tables::CUTRNMAST), 0);
}

TEST_F(PositionFileTest, ShortLinesAndOtherDaysStageNothing) {
    const auto shortLine = import({positionRow("CL001", 5, 0), QStringLiteral("26-MAR-2012,1,2")});
    EXPECT_FALSE(shortLine.committed);
    EXPECT_EQ(shortLine.reader->badLines.count(), 1);
    const auto otherDay = import({positionRow("CL001", 5, 0, {{0, "27-MAR-2012"}})});
    EXPECT_EQ(otherDay.message.text, test::otherDayShown(folder.filePath(QStringLiteral("position2.csv"))));
    EXPECT_EQ(count(tables::CUTRNMAST), 0);
}

// The file's figures are numbers and nothing else: a quantity of "3x" is no
// exercise of 3 contracts. A blank figure is 0.
TEST_F(PositionFileTest, AFigureWithTextInItIsABadLineNamingItsField) {
    const struct {
        int index;
        const char* text;
    } cases[] = {{11, "44x5"}, {26, "3x"}, {27, "2 lots"}, {32, "45.25x"}, {36, "1x"}, {10, "28-Xyz-2012"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = import({positionRow("CL001", 5, 0), positionRow("CL002", 0, 2, {{c.index, c.text}})});
        EXPECT_FALSE(result.committed);
        ASSERT_TRUE(result.reader);
        ASSERT_EQ(result.reader->badLines.count(), 1);
        EXPECT_TRUE(
            result.reader->badLines.kept().first().reason.startsWith(QStringLiteral("field %1: ").arg(c.index + 1)))
            << result.reader->badLines.kept().first().reason.toStdString();
        EXPECT_EQ(count(tables::CUTRNMAST), 0);
    }
    const auto blank = import({positionRow("CL001", 5, 0, {{27, " "}})});
    ASSERT_EQ(blank.outcome, Outcome::Done) << blank.message.text.toStdString();
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("TRADESTATUS = 'EX' AND UNIT = -5")), 1);
}

}  // namespace
}  // namespace velto::test
