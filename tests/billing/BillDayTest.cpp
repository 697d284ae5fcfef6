/*
 * Checks how the settings of one trading day are loaded and how its bill date is found. The tests
 * write parameters and service tax rates, load a BillDay for a date and compare its switches,
 * accounts and rates; a start date counts from that very day. Later tests cover the charge
 * variants, told from a name without any database, and the bill date from PostingDates.
 */
#include "BillingTest.h"
#include "billing/BillDay.h"
#include "billing/PostingDates.h"

using namespace velto;
using namespace velto::billing;

namespace {

class BillDayTest : public test::BillingTest {};

TEST_F(BillDayTest, SwitchesReadWithTheirDefaults) {
    const BillDay d = BillDay::load(session, day, exchange);
    EXPECT_TRUE(d.turnTaxOnExpiry);
    EXPECT_EQ(d.stampRound, QStringLiteral("Y"));
    EXPECT_TRUE(d.stampOnExpiry);
    EXPECT_TRUE(d.tax3OnExpiry);
    EXPECT_FALSE(d.clearingStarted);
    EXPECT_FALSE(d.stampBuyStarted);
    EXPECT_EQ(d.stampBuyType, QStringLiteral("C"));
    EXPECT_FALSE(d.preApr2019);

    // These are written without an exchange, the start dates below for NSE; one load has to pick
    // up both sets.
    parameters({{"TURNTAXONEXPIRY", "N"},
                {"STAMPROUND", "N"},
                {"TAX3ONEXP", "N"},
                {"NSETAXCD", "TRXN"},
                {"TAX2CONTROL", "T2"},
                {"TOT_CONTROLAC", "TOT"}});
    // Clearing starts on the loaded day itself and already counts as started. The buy-side stamp
    // starts a day later, so it is off for this day and on for the next.
    parameters({{"CLEARING_STARTDATE", day}, {"STAMP_BUY_STARTDATE", day.addDays(1)}, {"STAMP_BUY_TYPE", "I"}},
               QStringLiteral("NSE"));
    const BillDay changed = BillDay::load(session, day, exchange);
    EXPECT_FALSE(changed.turnTaxOnExpiry);
    EXPECT_EQ(changed.stampRound, QStringLiteral("N"));
    EXPECT_FALSE(changed.tax3OnExpiry);
    EXPECT_EQ(changed.turnoverTaxAccount, QStringLiteral("TRXN"));
    // The array counts from 0, so TAX2CONTROL lands at index 1.
    EXPECT_EQ(changed.taxAccounts[1], QStringLiteral("T2"));
    EXPECT_EQ(changed.topUpAccount, QStringLiteral("TOT"));
    EXPECT_TRUE(changed.clearingStarted);
    EXPECT_FALSE(changed.stampBuyStarted);
    const BillDay later = BillDay::load(session, day.addDays(1), exchange);
    EXPECT_TRUE(later.stampBuyStarted);
    EXPECT_EQ(later.stampBuyType, QStringLiteral("I"));

    EXPECT_THROW(BillDay::load(session, day, QStringLiteral("XYZ")), db::DbError);
}

// NEWSTAXDATE is 1 July 2017: a load for 30 June takes STAXPER_OLD (14) and no GST, a load for 3
// July takes STAXPER (0) and the GST rates in force. June is loaded again after July to show that
// no rate lingers between loads.
TEST_F(BillDayTest, ServiceTaxUntilJune2017ThenGstEachDayItsOwn) {
    parameters({{"NEWSTAXDATE", QDate(2017, 7, 1)},
                {"STAXPER_OLD", 14},
                {"STAXPER", 0},
                {"NSETAXCD", "TRXN"},
                {"STAMPDUTYCONTROL", "STMP"}});
    staxRate(QStringLiteral("TRXN"), 14, QDate(2016, 6, 1), QDate(2017, 6, 30));
    staxRate(QStringLiteral("STMP"), 15, QDate(2016, 6, 1), QDate(2017, 6, 30));
    const BillDay june = BillDay::load(session, QDate(2017, 6, 30), exchange);
    const BillDay july = BillDay::load(session, QDate(2017, 7, 3), exchange);
    const BillDay june2 = BillDay::load(session, QDate(2017, 6, 30), exchange);

    EXPECT_DOUBLE_EQ(june.brokerageStaxRate, 14);
    EXPECT_DOUBLE_EQ(june.turnoverTaxStaxRate(), 14) << "a rate row ending on the trading day applies";
    EXPECT_DOUBLE_EQ(june.stampStaxRate(), 15);
    EXPECT_DOUBLE_EQ(june.gst.cgst, 0);
    EXPECT_DOUBLE_EQ(july.brokerageStaxRate, 0);
    EXPECT_DOUBLE_EQ(july.turnoverTaxStaxRate(), 0);
    EXPECT_DOUBLE_EQ(july.gst.cgst, 9);
    EXPECT_DOUBLE_EQ(july.gst.sgst, 9);
    EXPECT_DOUBLE_EQ(july.gst.igst, 18);
    EXPECT_DOUBLE_EQ(july.gst.utt, 9);
    EXPECT_DOUBLE_EQ(june2.gst.igst, 0) << "nothing carried from the day loaded before";
    EXPECT_TRUE(june.preApr2019);
}

// The match is case sensitive: the same name in lower case leaves the variant off.
TEST(ChargeVariants, ToldFromTheCompanyName) {
    EXPECT_TRUE(ChargeVariants::of(QStringLiteral("QUTAVS LTD")).chargesOnStrikeAtExercise);
    EXPECT_FALSE(ChargeVariants::of(QStringLiteral("qutavs ltd")).chargesOnStrikeAtExercise);
    EXPECT_TRUE(ChargeVariants::of(QStringLiteral("VUDRA CAPITAL")).tax3LeavesOutBse);
}

// 4 October 2024 is a Friday. One day on is a Saturday, so the bill is dated Monday the 7th; with
// 0 days it keeps the trading day.
TEST_F(BillDayTest, BillDateIsTheWorkingDayAfterTheMtmDays) {
    parameters({{"MTMDAYS", 1}});
    EXPECT_EQ(PostingDates::of(session, QDate(2024, 10, 4), exchange).billDate, QDate(2024, 10, 7));
    parameters({{"MTMDAYS", 0}});
    EXPECT_EQ(PostingDates::of(session, QDate(2024, 10, 4), exchange).billDate, QDate(2024, 10, 4));
}

}  // namespace
