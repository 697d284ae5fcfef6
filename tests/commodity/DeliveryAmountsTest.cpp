/*
 * Pins the figures that NETCAL, staxcal and deliveryValue give for a commodity delivery. A shared
 * baseline input is varied by flag, method and tax tick, and the first test runs each variant
 * through NETCAL to compare signed terms, direction flags, tax box and net. The second test
 * isolates the rounding, which differs between the net and the service tax. Rows share no state,
 * so their order does not matter.
 */
#include "commodity/delivery/DeliveryAmounts.h"

#include <gtest/gtest.h>

using namespace velto;
using commodity::DeliveryType;
using commodity::NetInputs;

namespace {

constexpr auto R = DeliveryType::Received;
constexpr auto D = DeliveryType::Delivered;

// V 10,000, premium 100, sales tax 400, brokerage 50, service tax 6.18.
NetInputs bill(DeliveryType type, const char* premiumFlag, const char* salesTaxFlag, const char* staxMethod,
               const char* brokerageMethod, bool applied = true) {
    NetInputs in;
    in.type = type;
    in.value = 10000;
    in.premium = 100;
    in.premiumFlag = QString::fromLatin1(premiumFlag);
    in.salesTax = 400;
    in.salesTaxFlag = QString::fromLatin1(salesTaxFlag);
    in.brokerage = 50;
    // Both charge flags start as "Cr", so a row expecting "Dr" proves that NETCAL wrote the flag,
    // while "Cr" alone may also mean it was left untouched.
    in.brokerageFlag = QStringLiteral("Cr");
    in.serviceTaxApplied = applied;
    in.serviceTax = 6.18;
    in.serviceTaxFlag = QStringLiteral("Cr");
    // A null method leaves the member as NetInputs initialises it, which is how a row asks for the
    // case of no method at all.
    if (staxMethod)
        in.staxMethod = QString::fromLatin1(staxMethod);
    if (brokerageMethod)
        in.brokerageMethod = QString::fromLatin1(brokerageMethod);
    return in;
}

NetInputs withoutSettings(NetInputs in) {
    in.hasSettings = false;
    return in;
}

// The sign depends on type and flag together: premium 100 counts as +100 for Received with "Cr"
// and for Delivered with "Dr", and as -100 for the other two pairings. "Charge" takes brokerage
// off a Received net and adds it to a Delivered one; "Pay" reverses both. First row: 10000 + 100 +
// 400 - 50 - 6.18 = 10443.82.
TEST(DeliveryAmountsTest, TheNetAmountIsTheSumOfItsSignedTerms) {
    const struct {
        NetInputs in;
        double value, premium, salesTax, brokerage, serviceTax;
        // The service-tax flag comes before the brokerage flag here, the reverse of the two
        // amounts above. The unticked row's "Cr", "Dr" therefore means tax flag kept, brokerage
        // flag changed.
        const char* staxFlag;
        const char* brokFlag;
        std::optional<double> box;
        double net;
    } cases[] = {
        // The option handlers' presets, a "Charge" client: the worked example.
        {bill(R, "Cr", "Cr", "Charge", "Charge"), 10000, 100, 400, -50, -6.18, "Dr", "Dr", 6.18, 10443.82},
        {bill(D, "Dr", "Dr", "Charge", "Charge"), 10000, 100, 400, 50, 6.18, "Cr", "Cr", 6.18, 10556.18},
        // Empty methods: as "Charge".
        {bill(R, "Cr", "Cr", nullptr, nullptr), 10000, 100, 400, -50, -6.18, "Dr", "Dr", 6.18, 10443.82},
        // No settings row: neither is charged, the service-tax box empties
        // and both direction boxes keep what they held.
        {withoutSettings(bill(R, "Cr", "Cr", nullptr, nullptr)), 10000, 100, 400, 0, 0, "Cr", "Cr", std::nullopt,
         10500},
        {withoutSettings(bill(D, "Dr", "Dr", nullptr, nullptr)), 10000, 100, 400, 0, 0, "Cr", "Cr", std::nullopt,
         10500},
        {bill(R, "Cr", "Cr", "Pay", "Pay"), 10000, 100, 400, 50, 6.18, "Cr", "Cr", 6.18, 10556.18},
        {bill(D, "Dr", "Dr", "Pay", "Pay"), 10000, 100, 400, -50, -6.18, "Dr", "Dr", 6.18, 10443.82},
        // "Ignore" charges neither; the service-tax box keeps no earlier tax.
        {bill(R, "Cr", "Cr", "Ignore", "Ignore"), 10000, 100, 400, 0, 0, "Cr", "Cr", 0.0, 10500},
        // The other directions of premium and sales tax.
        {bill(R, "Dr", "Dr", "Charge", "Charge"), 10000, -100, -400, -50, -6.18, "Dr", "Dr", 6.18, 9443.82},
        {bill(D, "Cr", "Cr", "Charge", "Charge"), 10000, -100, -400, 50, 6.18, "Cr", "Cr", 6.18, 9556.18},
        // Not ticked: the box empties and its flag still stands.
        {bill(R, "Cr", "Cr", "Charge", "Charge", false), 10000, 100, 400, -50, 0, "Cr", "Dr", std::nullopt, 10450},
        // An empty premium box drops value and premium; an empty sales-tax box everything before it.
        {bill(R, "", "Cr", "Charge", "Charge"), 0, 0, 400, -50, -6.18, "Dr", "Dr", 6.18, 343.82},
        {bill(R, "Cr", "", "Charge", "Charge"), 0, 0, 0, -50, -6.18, "Dr", "Dr", 6.18, -56.18},
    };
    for (const auto& c : cases) {
        const auto out = commodity::NETCAL(c.in);
        const std::string at = std::to_string(c.net);
        EXPECT_DOUBLE_EQ(out.value, c.value) << at;
        EXPECT_DOUBLE_EQ(out.premium, c.premium) << at;
        EXPECT_DOUBLE_EQ(out.salesTax, c.salesTax) << at;
        EXPECT_DOUBLE_EQ(out.brokerage, c.brokerage) << at;
        EXPECT_DOUBLE_EQ(out.serviceTax, c.serviceTax) << at;
        EXPECT_EQ(out.serviceTaxFlag, QString::fromLatin1(c.staxFlag)) << at;
        EXPECT_EQ(out.brokerageFlag, QString::fromLatin1(c.brokFlag)) << at;
        // Comparing optionals keeps an emptied box (nullopt) apart from one holding 0.0, a
        // difference the tax amount, 0 in both cases, cannot show.
        EXPECT_EQ(out.serviceTaxBox, c.box) << at;
        EXPECT_DOUBLE_EQ(out.net, c.net) << at;
        // The net is rounded to two decimals, so it may differ from the raw sum by up to half a
        // hundredth.
        EXPECT_NEAR(out.net, out.value + out.premium + out.salesTax + out.brokerage + out.serviceTax, 0.005) << at;
    }
}

TEST(DeliveryAmountsTest, RoundsTheNetToEvenAndTheServiceTaxAwayFromZero) {
    const struct {
        double value;
        // These values are exact in binary, so they are true ties: 10.125 goes to the even 10.12,
        // where rounding away from zero would give 10.13.
        double net;
    } halves[] = {{10.125, 10.12}, {10.375, 10.38}, {-10.125, -10.12}};
    for (const auto& h : halves) {
        // "Ignore" and the unticked tax remove both charges. The premium and sales-tax flags stay
        // filled, because an empty one would drop the value under test.
        NetInputs in = bill(R, "Cr", "Cr", "Ignore", "Ignore", false);
        in.value = h.value;
        in.premium = in.salesTax = 0;
        EXPECT_DOUBLE_EQ(commodity::NETCAL(in).net, h.net) << h.value;
    }
    const struct {
        double brokerage, rate;
        const char* method;
        // 12.36 % of 125.55 is 15.51798, hence 15.52. The last row is the tie: 10 % of 0.05 is
        // 0.005, which becomes 0.01, where rounding to even would give 0.
        double tax;
    } taxes[] = {
        {125.55, 12.36, "Charge", 15.52}, {125.55, 12.36, "Pay", 15.52},    {125.55, 12.36, nullptr, 15.52},
        {125.55, 12.36, "Ignore", 0},     {125.55, 12.36, "charge", 15.52}, {0, 12.36, "Charge", 0},
        {12.5, 10, "Charge", 1.25},       {0.05, 10, "Charge", 0.01},
    };
    for (const auto& t : taxes) {
        // A null method must become nullopt, since fromLatin1 would turn it into a present but
        // null string.
        const std::optional<QString> method =
            t.method ? std::optional<QString>(QString::fromLatin1(t.method)) : std::nullopt;
        EXPECT_DOUBLE_EQ(commodity::staxcal(t.brokerage, t.rate, method), t.tax) << t.brokerage << " " << t.method;
    }
    // The product is rounded, not the price: 3 x 1234.565 = 3703.695 gives 3703.70, while a price
    // first rounded to 1234.57 would give 3703.71.
    EXPECT_DOUBLE_EQ(commodity::deliveryValue(3, 1234.565, 1), 3703.70);
    EXPECT_DOUBLE_EQ(commodity::deliveryValue(20, 5000, 10), 1000000);
}

}  // namespace
