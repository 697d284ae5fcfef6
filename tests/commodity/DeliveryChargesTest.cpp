/*
 * Runs a table of single deliveries through DeliveryCharges::of and compares the six amounts it
 * answers with the expected ones. The cases are plain inputs with no database behind them, so a
 * failure points at the arithmetic alone. The charges build on one another: sales tax and
 * brokerage are percentages of the value, service tax is a percentage of the brokerage, and the
 * net joins them by direction.
 */
#include "commodity/delivery/DeliveryCharges.h"

#include <gtest/gtest.h>

using namespace velto::commodity;

namespace {

TEST(DeliveryChargesTest, EachAmountRoundedHalfToEvenAndTheNetByDirection) {
    struct Case {
        const char* what;
        DeliveryChargeInputs in;
        DeliveryCharges expected;
    };
    const auto D = DeliveryDirection::Delivered;
    const auto R = DeliveryDirection::Received;
    // The worked voucher, traced: 10 x 100 x 1 is 1000, sales tax 4 % or 40, premium 10 x 1,
    // brokerage 0.25 % or 2.5, service tax 10 % of that or 0.25; delivered, the net is 1000 + 10 -
    // 40 - 2.5 - 0.25 = 967.25.
    const Case cases[] = {
        {"multiplier 10, price 25.5, quantity 3", {3, 25.5, 10, 0, 0, 0, false, 0, R}, {765, 0, 0, 0, 0, 765}},
        {"4 % sales tax and 0.25 % brokerage on 250: 0.625 goes to 0.62",
         {1, 250, 1, 4, 0, 0.25, false, 0, R},
         {250, 10, 0, 0.62, 0, 260.62}},
        {"premium 2.5 a unit on 3 units, whatever the multiplier",
         {3, 10, 100, 0, 2.5, 0, false, 0, R},
         {3000, 0, 7.5, 0, 0, 3007.5}},
        {"delivered: value and premium less the charges",
         {1, 100, 1, 4, 10, 5, true, 10, D},
         {100, 4, 10, 5, 0.5, 100.5}},
        {"received: value, premium and charges", {1, 100, 1, 4, 10, 5, true, 10, R}, {100, 4, 10, 5, 0.5, 119.5}},
        {"service tax not applied", {1, 100, 1, 4, 10, 5, false, 10, D}, {100, 4, 10, 5, 0, 101}},
        {"the worked voucher: 10 units of 100",
         {10, 100, 1, 4, 1, 0.25, true, 10, D},
         {1000, 40, 10, 2.5, 0.25, 967.25}},
        {"a delivered net below zero keeps its sign", {1, 10, 1, 50, -5, 80, false, 0, D}, {10, 5, -5, 8, 0, -8}},
    };
    for (const Case& c : cases) {
        const DeliveryCharges got = DeliveryCharges::of(c.in);
        EXPECT_DOUBLE_EQ(got.value, c.expected.value) << c.what;
        EXPECT_DOUBLE_EQ(got.salesTax, c.expected.salesTax) << c.what;
        EXPECT_DOUBLE_EQ(got.premium, c.expected.premium) << c.what;
        EXPECT_DOUBLE_EQ(got.brokerage, c.expected.brokerage) << c.what;
        EXPECT_DOUBLE_EQ(got.serviceTax, c.expected.serviceTax) << c.what;
        EXPECT_DOUBLE_EQ(got.net, c.expected.net) << c.what;
    }
}

}  // namespace
