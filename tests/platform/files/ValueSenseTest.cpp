/*
 * Checks on prices, deltas, decimal places, percentages and days give back a Parsed, which holds
 * either the value or a reason for refusing it. The tests compare both sides, since the reason's
 * wording, with the offending value in it, is part of what is promised. Most bounds are tried on
 * the limit itself and just past it.
 */
#include "platform/files/ValueSense.h"

#include <gtest/gtest.h>
#include <limits>

using namespace velto::files;

TEST(ValueSense, PricesAboveNought) {
    EXPECT_DOUBLE_EQ(*sensiblePrice(84.5), 84.5);
    EXPECT_DOUBLE_EQ(*sensiblePrice(0.0001), 0.0001);
    // Negative zero equals zero and so is not above it. NaN fails every comparison, so a check
    // written as "refuse if not above 0" catches it, while "refuse if 0 or less" would let it
    // through.
    for (const double price : {0.0, -0.0, -84.5, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(sensiblePrice(price)) << price;
    EXPECT_EQ(sensiblePrice(-84.5).reason(), QStringLiteral("a price not above 0 (-84.5)"));
}

// Both ends of the range belong to it, and 0 is accepted for a call and a put alike. The reason
// shows enough digits to make the fault visible: -1.000001 is not shortened to -1.
TEST(ValueSense, DeltasWithinTheirKind) {
    const struct {
        double delta;
        OptionKind kind;
        const char* reason;  // empty where the delta has sense
    } cases[] = {
        {0.5, OptionKind::Call, ""},
        {1, OptionKind::Call, ""},
        {0, OptionKind::Call, ""},
        {-0.5, OptionKind::Put, ""},
        {-1, OptionKind::Put, ""},
        {0, OptionKind::Put, ""},
        {-0.5, OptionKind::Call, "a call's delta below 0 (-0.5)"},
        {0.25, OptionKind::Put, "a put's delta above 0 (0.25)"},
        {1.5, OptionKind::Call, "a delta outside -1 to 1 (1.5)"},
        {-1.000001, OptionKind::Put, "a delta outside -1 to 1 (-1.000001)"},
        {std::numeric_limits<double>::quiet_NaN(), OptionKind::Call, "a delta outside -1 to 1 (nan)"},
    };
    for (const auto& c : cases) {
        const Parsed<double> delta = sensibleDelta(c.delta, c.kind);
        EXPECT_EQ(delta.reason(), QString::fromLatin1(c.reason)) << c.delta;
        // The first character of an empty reason is its terminator, so this expects ok() exactly
        // where the row gives no reason.
        EXPECT_EQ(delta.ok(), !*c.reason) << c.delta;
    }
}

// Zeros at the end do not count, and an exponent moves the point: "85.50" has 1 place, "8.5505E1"
// is 85.505 and has 3, "1.5e-2" is 0.015 and has 3, and "850E-1" is 85.0 and has none.
TEST(ValueSense, PlacesTheColumnKeeps) {
    const struct {
        const char16_t* text;
        int places;
    } cases[] = {
        {u"85", 0},       {u"85.5", 1},      {u"85.50", 1},  {u" 85.505 ", 3}, {u"-0.123456", 6},
        {u"8.5505E1", 3}, {u"8.5505e+1", 3}, {u"100E-2", 0}, {u"1.5e-2", 3},   {u"850E-1", 0},
        {u"855E-1", 1},   {u"0.000", 0},     {u"+7.250", 2}, {u"1e3", 0},      {u"120.", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalPlaces(c.text), c.places) << QString::fromUtf16(c.text).toStdString();
    // The places are counted in the text and the number is passed beside it, because a double no
    // longer tells how it was written.
    EXPECT_DOUBLE_EQ(*withinPlaces(u"85.50", 85.5, 2), 85.5);
    EXPECT_EQ(withinPlaces(u"85.505", 85.505, 2).reason(), QStringLiteral("85.505 has more than 2 decimal places"));
}

TEST(ValueSense, PercentagesWithinNoughtAndAHundred) {
    const struct {
        const char* text;
        const char* reason;  // empty where the percentage has sense
    } cases[] = {
        {"0", ""},
        {"", ""},  // a blank is 0
        {"15.5", ""},
        {"100", ""},
        {"-5", "a percentage outside 0 to 100 (-5)"},
        {"150", "a percentage outside 0 to 100 (150)"},
        {"1e5", "a percentage outside 0 to 100 (100000)"},
        {"100.0001", "a percentage outside 0 to 100 (100.0001)"},
        {"3x", "\"3x\" is no number"},
    };
    // Text that is no number gets a reason of its own, and one that is a number is then held
    // against the range. "1e5" is read as a number and shown written out, as 100000.
    for (const auto& c : cases) {
        const Parsed<double> percentage = percentageOrBlank(QString::fromLatin1(c.text));
        EXPECT_EQ(percentage.reason(), QString::fromLatin1(c.reason)) << c.text;
        EXPECT_EQ(percentage.ok(), !*c.reason) << c.text;
    }
    EXPECT_FALSE(sensiblePercentage(std::numeric_limits<double>::quiet_NaN()));
}

TEST(ValueSense, ALinesDayAgainstTheDayChosen) {
    const QDate chosen(2012, 3, 26);
    EXPECT_EQ(*ofDayChosen(chosen, chosen), chosen);
    // The line's day comes first and the chosen day second; swapping them would turn the message
    // round.
    EXPECT_EQ(ofDayChosen(chosen.addDays(1), chosen).reason(),
              QStringLiteral("a line of 27-03-2012 in an import of 26-03-2012"));
    // An invalid date, as from a line without a day, is refused and not taken for the chosen day.
    EXPECT_FALSE(ofDayChosen(QDate(), chosen));
}
