#include "reports/fifo/DeliveryFlags.h"

#include <gtest/gtest.h>

using namespace velto::reports::fifo;

namespace {

const QDate kDay1(2024, 6, 3), kDay2(2024, 6, 4);
// A future as the exchanges write it: no option type, no strike.
const QString kClient = QStringLiteral("C1"), kContract = QStringLiteral("FUTCUR USDINR 26JUN2024"), kFuture;
const std::optional<double> kNoStrike;

RirLine line(double qty, const QDate& day = kDay1, const QString& time = {}, const QString& flag = {}) {
    static qint64 serial = 0;
    RirLine l;
    l.clientCode = kClient;
    l.securityName = kContract;
    l.optionType = kFuture;
    l.strikePrice = kNoStrike;
    l.tradeDate = day;
    l.tradeTime = time;
    l.trnQty = qty;
    l.jdFlag1 = flag;
    l.trnSlno = ++serial;
    l.tradePrice = 83 + qty;
    l.netPrice = 90;
    l.userId = QStringLiteral("U1");
    l.refPrice = 82.5;
    return l;
}

// Quantities and classes of the work, in order.
std::vector<std::pair<double, QString>> outcome(const RirClientJdp& work) {
    std::vector<std::pair<double, QString>> result;
    for (const RirLine& l : work)
        result.emplace_back(l.trnQty, l.jdFlag1);
    return result;
}

class DeliveryFlagsTest : public ::testing::Test {
protected:
    NextSerial serials = [this] { return ++drawn + 1000; };
    int drawn = 0;
    void flagAll(RirClientJdp& work) { SETBF_FLAG_RIR(work, kClient, kContract, kFuture, kNoStrike, serials); }
};

TEST_F(DeliveryFlagsTest, TheMatchedQuantityIsJobbingAndTheOpenRestDelivery) {
    using O = std::vector<std::pair<double, QString>>;
    const QString NN = kJobbing, DL = kDelivery;
    struct Case {
        const char* name;
        RirClientJdp work;
        O expected;
        int splits;
    } cases[] = {
        {"buys cross the sells",
         {line(5, kDay1, "10:00"), line(5, kDay1, "11:00"), line(-7, kDay2)},
         O{{5, NN}, {2, NN}, {-7, NN}, {3, DL}},
         1},
        {"sells cross the buys",
         {line(4), line(-3, kDay1, "10:00"), line(-3, kDay1, "11:00")},
         O{{4, NN}, {-3, NN}, {-1, NN}, {-2, DL}},
         1},
        {"a buy matches exactly",
         {line(3, kDay1, "10:00"), line(4, kDay1, "11:00"), line(-3, kDay2)},
         O{{3, NN}, {4, DL}, {-3, NN}},
         0},
        {"equal totals", {line(5), line(-2), line(-3)}, O{{5, NN}, {-2, NN}, {-3, NN}}, 0},
        {"buys only", {line(2), line(3)}, O{{2, DL}, {3, DL}}, 0},
        {"a line without a time comes after the timed ones of its day",
         {line(5, kDay1), line(5, kDay1, "10:00"), line(-7, kDay2)},
         O{{2, NN}, {5, NN}, {-7, NN}, {3, DL}},
         1},
        {"jobbing lines neither count nor change",
         {line(5, kDay1, {}, NN), line(2), line(-1)},
         O{{5, NN}, {1, NN}, {-1, NN}, {1, DL}},
         1},
        {"all jobbing already", {line(5, kDay1, {}, NN), line(-5, kDay1, {}, NN)}, O{{5, NN}, {-5, NN}}, 0},
    };
    for (Case& c : cases) {
        drawn = 0;
        flagAll(c.work);
        EXPECT_EQ(outcome(c.work), c.expected) << c.name;
        EXPECT_EQ(drawn, c.splits) << c.name;
        // The same call again finds the same classes and quantities.
        flagAll(c.work);
        EXPECT_EQ(outcome(c.work), c.expected) << c.name;
    }
}

TEST_F(DeliveryFlagsTest, ASplitLineTakesANewSerialAndTheTradePriceOfItsLine) {
    RirClientJdp work = {line(5, kDay1, "10:00"), line(5, kDay1, "11:00"), line(-7, kDay2)};
    flagAll(work);
    ASSERT_EQ(work.size(), 4u);
    const RirLine& split = work[3];
    EXPECT_EQ(split.trnSlno, 1001);
    EXPECT_EQ(split.tradePrice, work[1].tradePrice);
    EXPECT_EQ(split.netPrice, work[1].tradePrice);
    EXPECT_EQ(split.refPrice, 82.5);
    EXPECT_TRUE(split.userId.isEmpty());
    EXPECT_EQ(split.tradeTime, QStringLiteral("11:00"));

    // The day-wise matching leaves the reference price of a split line empty.
    RirClientJdp day = {line(5, kDay1, "10:00"), line(-2, kDay1, "11:00")};
    SETBF_FLAG_RIR2(day, kClient, kContract, kFuture, kNoStrike, kDay1, serials);
    ASSERT_EQ(day.size(), 3u);
    EXPECT_EQ(day[2].trnQty, 3);
    EXPECT_FALSE(day[2].refPrice);
}

TEST_F(DeliveryFlagsTest, TheDayWiseMatchingKeepsToItsDayAndToEarlierClasses) {
    RirClientJdp work = {line(5, kDay1), line(-5, kDay1), line(3, kDay2), line(-1, kDay2, {}, kDelivery)};
    SETBF_FLAG_RIR2(work, kClient, kContract, kFuture, kNoStrike, kDay1, serials);
    EXPECT_EQ(outcome(work), (std::vector<std::pair<double, QString>>{
                                 {5, kJobbing}, {-5, kJobbing}, {3, QString()}, {-1, kDelivery}}));
    SETBF_FLAG_RIR2(work, kClient, kContract, kFuture, kNoStrike, kDay1, serials);
    EXPECT_EQ(work[2].jdFlag1, QString());
    // Across the dates the delivery lines are matched again.
    flagAll(work);
    EXPECT_EQ(outcome(work), (std::vector<std::pair<double, QString>>{
                                 {5, kJobbing}, {-5, kJobbing}, {1, kJobbing}, {-1, kJobbing}, {2, kDelivery}}));
}

TEST_F(DeliveryFlagsTest, APositionIsItsClientContractOptionTypeAndStrikeAndLinesOfNoQuantityGo) {
    RirLine other = line(0);
    other.clientCode = QStringLiteral("C2");
    RirClientJdp work = {line(5), line(-2, kDay1, {}, kDelivery), other};
    SETBF_FLAG_FIRST_RIR(work, kContract, kFuture, kNoStrike, kClient);
    EXPECT_EQ(outcome(work), (std::vector<std::pair<double, QString>>{{5, kJobbing}, {-2, kJobbing}, {0, QString()}}));

    // An option of the same contract, an empty client or contract: none of this future's lines.
    RirClientJdp open = {line(5), line(-2), other};
    SETBF_FLAG_RIR(open, kClient, kContract, QStringLiteral("CE"), 83.0, serials);
    SETBF_FLAG_RIR(open, QString(), kContract, kFuture, kNoStrike, serials);
    SETBF_FLAG_RIR2(open, kClient, QString(), kFuture, kNoStrike, kDay1, serials);
    EXPECT_EQ(outcome(open), (std::vector<std::pair<double, QString>>{{5, QString()}, {-2, QString()}}));
    EXPECT_EQ(drawn, 0);
}

}  // namespace
