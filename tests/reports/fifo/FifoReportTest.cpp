/*
 * Trades held in memory are passed to FIFO_REPORT_RIR and FIFO_REPORT_RIR2, which append lines to
 * a work list and flag them as jobbing or delivery. A position from before the period enters as
 * one line dated on its first day, at the closing price, and is then matched like a purchase or
 * sale of that day. The work list is never emptied by the call, so a test that wants a result of
 * its own starts with a new one. The second function differs in keeping positions apart by
 * reference price and in matching within days first.
 */
#include "reports/fifo/FifoReport.h"

#include <gtest/gtest.h>

using namespace velto::reports::fifo;

namespace {

// The closing day is the last day before the period, and the price found there values what is
// brought in.
const QDate kFrom(2024, 6, 1), kTo(2024, 6, 30), kClosingDay(2024, 5, 31);
const QString kNse = QStringLiteral("NSE");

struct Contract {
    const char* name;
    QDate expiry;
};
// The expiries lie around the period's first day: kMay ends before it, kFirstJune on it, the other
// two within it.
const Contract kJune{"FUTCUR USDINR 26JUN2024", QDate(2024, 6, 26)};
const Contract kMay{"FUTCUR USDINR 29MAY2024", QDate(2024, 5, 29)};
const Contract kFirstJune{"FUTCUR EURINR 01JUN2024", QDate(2024, 6, 1)};
const Contract kSquared{"FUTCUR GBPINR 26JUN2024", QDate(2024, 6, 26)};

Trade trade(const Contract& contract, const QDate& day, double qty, const char* status = "N", const char* client = "C1",
            std::optional<double> refPrice = std::nullopt) {
    // The count runs on through all tests of the process, so a trade's number depends on what ran
    // before and is not a value to compare with.
    static qint64 serial = 0;
    Trade t;
    RirLine& l = t.line;
    l.instrumentType = QStringLiteral("FUTCUR");
    // The second word of the name, "USDINR" in "FUTCUR USDINR 26JUN2024".
    l.symbol = QString::fromLatin1(contract.name).section(QLatin1Char(' '), 1, 1);
    l.expiryDate = contract.expiry;
    l.securityName = QString::fromLatin1(contract.name);
    // A future as the exchanges write it: no option type, no strike.
    l.optionType = QString();
    l.strikePrice = std::nullopt;
    l.tradeDate = day;
    l.clientCode = QString::fromLatin1(client);
    l.trnSlno = ++serial;
    l.trnQty = qty;
    l.tradePrice = 83.1;
    l.exchange = kNse;
    l.multiplier = 1;
    l.refPrice = refPrice;
    t.tradeStatus = QString::fromLatin1(status);
    return t;
}

class FifoReportTest : public ::testing::Test {
protected:
    // The lambda reads drawn when it is called, so it does not matter that drawn is declared after
    // it. Each test has its own fixture and starts again at 1.
    NextSerial serials = [this] { return ++drawn; };
    qint64 drawn = 0;
    QSet<QString> clients{QStringLiteral("C1"), QStringLiteral("C2")};
    // One contract has a closing price; a position brought in for another is valued at 0.
    std::vector<ClosingPrice> prices{
        {kClosingDay, QString::fromLatin1(kJune.name), QString(), kNse, std::nullopt, 83.5}};
    FifoRequest request{QString(), kClosingDay, kFrom, kTo, QDate(), QStringLiteral("C1")};

    // The pointers lead into the work list and may dangle once it grows, so the lines have to be
    // fetched again after a further call.
    static std::vector<const RirLine*> linesOf(const RirClientJdp& work, const Contract& c) {
        std::vector<const RirLine*> lines;
        for (const RirLine& l : work)
            if (l.securityName == QLatin1String(c.name))
                lines.push_back(&l);
        return lines;
    }
};

TEST_F(FifoReportTest, TheClientsTradesAndThePositionsBroughtInAreClassified) {
    const std::vector<Trade> book = {
        trade(kJune, QDate(2024, 5, 20), 3),  // brought in, valued at the closing price
        trade(kJune, QDate(2024, 6, 5), -1),
        trade(kJune, QDate(2024, 6, 6), 2, "CL"),  // a close-out counts
        trade(kJune, QDate(2024, 6, 7), 9, "BF"),  // the postings' own lines do not
        trade(kJune, QDate(2024, 6, 8), 9, "CF"),
        trade(kJune, QDate(2024, 6, 9), 4, "N", "C2"),  // another client
        trade(kJune, QDate(2024, 6, 9), 4, "N", "C9"),  // not in the client master
        trade(kMay, QDate(2024, 5, 10), 1),             // expired before the period
        trade(kFirstJune, QDate(2024, 5, 15), 4),       // expires on its first day, no price
        trade(kSquared, QDate(2024, 5, 12), 2),         // squared off before the period
        trade(kSquared, QDate(2024, 5, 13), -2),
    };
    RirClientJdp work;
    FIFO_REPORT_RIR(work, book, clients, prices, request, serials);

    // The lines stand in the order they arose: the period's two trades, the position brought in,
    // then the rest cut from it.
    const auto june = linesOf(work, kJune);
    ASSERT_EQ(june.size(), 4u);
    // The position brought in is the oldest buy: 1 of it matches the sale, 2 stay open.
    EXPECT_EQ(june[0]->trnQty, -1);
    EXPECT_EQ(june[0]->jdFlag1, kJobbing);
    EXPECT_EQ(june[1]->trnQty, 2);
    EXPECT_EQ(june[1]->jdFlag1, kDelivery);
    // Bought on 20 May, but dated on the first day of the period and without a trade number.
    EXPECT_EQ(june[2]->tradeDate, kFrom);
    EXPECT_EQ(june[2]->tradePrice, 83.5);
    EXPECT_FALSE(june[2]->trnSlno);
    EXPECT_EQ(june[2]->trnQty, 1);
    EXPECT_EQ(june[2]->jdFlag1, kJobbing);
    EXPECT_EQ(june[3]->trnQty, 2);
    EXPECT_EQ(june[3]->jdFlag1, kDelivery);
    // The rest of the cut line takes the first number drawn from serials.
    EXPECT_EQ(june[3]->trnSlno, 1);

    // A contract that expires on the period's first day is still brought in; one that expired
    // earlier, or whose trades net to nothing, leaves no line.
    const auto firstJune = linesOf(work, kFirstJune);
    ASSERT_EQ(firstJune.size(), 1u);
    EXPECT_EQ(firstJune[0]->tradePrice, 0);
    EXPECT_EQ(firstJune[0]->jdFlag1, kDelivery);
    EXPECT_TRUE(linesOf(work, kMay).empty());
    EXPECT_TRUE(linesOf(work, kSquared).empty());

    // A second call appends its lines again; what was classified stays classified.
    FIFO_REPORT_RIR(work, book, clients, prices, request, serials);
    EXPECT_EQ(linesOf(work, kFirstJune).size(), 2u);
}

TEST_F(FifoReportTest, ThePeriodTheInstrumentAndTheExpiryNarrowTheWork) {
    const std::vector<Trade> book = {trade(kJune, QDate(2024, 5, 20), 3), trade(kJune, QDate(2024, 6, 5), -3),
                                     trade(kMay, QDate(2024, 5, 10), 1)};
    // Without an end all three trades are listed. Brought in as well, the June trades of 3 and -3
    // cancel out and the May trade adds one line, which makes 4. With the May expiry chosen, its
    // trade and its position brought in make 2.
    struct Case {
        const char* name;
        FifoRequest request;
        size_t lines;
    } cases[] = {
        {"the period", {QString(), kClosingDay, kFrom, kTo, QDate(), "C1"}, 2},
        {"no end of the period: every trade, and all of them brought in",
         {QString(), kClosingDay, kFrom, QDate(), QDate(), "C1"},
         4},
        {"another instrument type", {"OPT", kClosingDay, kFrom, kTo, QDate(), "C1"}, 0},
        {"the beginning of an instrument type", {"FUT", kClosingDay, kFrom, kTo, QDate(), "C1"}, 2},
        {"one expiry", {QString(), kClosingDay, kFrom, QDate(), kMay.expiry, "C1"}, 2},
        {"no client", {QString(), kClosingDay, kFrom, kTo, QDate(), ""}, 0},
    };
    for (const Case& c : cases) {
        // Calls append, so each case needs an empty list for its count.
        RirClientJdp work;
        FIFO_REPORT_RIR(work, book, clients, prices, c.request, serials);
        EXPECT_EQ(work.size(), c.lines) << c.name;
    }
}

// With an empty code the June trade is not taken up, yet matching still runs over the list: the
// waiting purchase of 5 finds no sale and becomes delivery.
TEST_F(FifoReportTest, WithoutAClientTheLinesAlreadyThereAreStillClassified) {
    RirLine waiting;
    waiting.clientCode = QStringLiteral("C2");
    waiting.securityName = QString::fromLatin1(kJune.name);
    waiting.optionType = QString();
    waiting.strikePrice = std::nullopt;
    waiting.tradeDate = QDate(2024, 6, 3);
    waiting.trnQty = 5;
    RirClientJdp work = {waiting};
    request.code.clear();
    FIFO_REPORT_RIR(work, {trade(kJune, QDate(2024, 6, 5), 1)}, clients, prices, request, serials);
    ASSERT_EQ(work.size(), 1u);
    EXPECT_EQ(work[0].jdFlag1, kDelivery);
}

TEST_F(FifoReportTest, TheDayWiseReportBringsPositionsInByReferencePrice) {
    // The two trades cancel out in quantity but not in reference price. Netted by contract nothing
    // is brought in, while netted by reference price as well, 1 at 83.0 and -1 at 84.0 remain as
    // two lines.
    const std::vector<Trade> book = {trade(kJune, QDate(2024, 5, 20), 1, "N", "C1", 83.0),
                                     trade(kJune, QDate(2024, 5, 21), -1, "N", "C1", 84.0)};
    RirClientJdp byPeriod, byDay;
    FIFO_REPORT_RIR(byPeriod, book, clients, prices, request, serials);
    FIFO_REPORT_RIR2(byDay, book, clients, prices, request, serials);
    EXPECT_TRUE(byPeriod.empty());
    ASSERT_EQ(byDay.size(), 2u);
    EXPECT_EQ(byDay[0].trnQty + byDay[1].trnQty, 0);
    EXPECT_EQ(byDay[0].jdFlag1, kJobbing);  // the two add up to nothing: jobbing throughout
    EXPECT_EQ(byDay[1].refPrice, 84.0);

    // Days first, then what the days left open across the dates.
    const std::vector<Trade> days = {trade(kJune, QDate(2024, 6, 3), 5), trade(kJune, QDate(2024, 6, 3), -2),
                                     trade(kJune, QDate(2024, 6, 4), -1)};
    RirClientJdp work;
    FIFO_REPORT_RIR2(work, days, clients, prices, request, serials);
    double open = 0, jobbing = 0;
    // A line with any flag but delivery is added to jobbing, so a line left without one would
    // upset the zero expected there.
    for (const RirLine& l : work)
        (l.jdFlag1 == kDelivery ? open : jobbing) += l.trnQty;
    EXPECT_EQ(open, 2);
    EXPECT_EQ(jobbing, 0);
}

}  // namespace
