/*
 * Checks the two functions that write a double as text, first on chosen values and then on 200000
 * rounds of seeded random ones. The shortest form is held against Qt's own output. The decimal
 * form is then held against the shortest form of the rounded value, so the second test relies on
 * what the first establishes.
 */
#include "platform/loader/NumberText.h"
#include "platform/numbers/Decimal.h"

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

using velto::loader::decimalNumberText;
using velto::loader::shortestNumberText;

namespace {

// The writer returns the end of what it wrote, so the length comes from the difference and no
// closing zero is needed.
QByteArray written(double value) {
    char text[32];
    return QByteArray(text, shortestNumberText(value, text) - text);
}

QByteArray decimal(double value) {
    char text[32];
    return QByteArray(text, decimalNumberText(value, text) - text);
}

QByteArray asQtWrites(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest).toLatin1(); }

}  // namespace

// The bulk path writes each double as the bound statements always did: the
// same digits, the same choice between plain and exponent form.
TEST(NumberText, WritesTheDigitsAndFormQtWrites) {
    // Negative zero loses its sign, and exponents have at least two digits. Size alone does not
    // decide the form: 1e15 is shorter with an exponent, while the larger 218470626061754144 needs
    // 17 digits and stays plain.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {51.2575, "51.2575"},
        {-10, "-10"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-4, "1e-04"},
        {1.5e-5, "1.5e-05"},
        {1e15, "1e+15"},
        {123456789012345.0, "123456789012345"},
        {218470626061754144.0, "218470626061754140"},  // the shortest digits, then zeros
        {1e21, "1e+21"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(written(k.value), QByteArray(k.text)) << k.text;
        EXPECT_EQ(written(k.value), asQtWrites(k.value)) << k.text;
    }
    // Doubles of every exponent and of a day's prices and amounts.
    std::mt19937_64 random(20121226);
    for (int i = 0; i < 200000; ++i) {
        // Random bits taken as a double reach very large and very small exponents, but also
        // infinities and NaN, which the loop passes over.
        const quint64 bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        const double price = double(qint64(random() % 2000000000) - 1000000000) / std::pow(10.0, double(random() % 12));
        for (const double value : {any, price, std::round(price), price * 1e10, price * 1e-10}) {
            if (!std::isfinite(value))
                continue;
            ASSERT_EQ(written(value), asQtWrites(value)) << asQtWrites(value).constData();
        }
    }
}

// A server's exact numbers get a fraction's decimal value, the digits the
// program rounds; a whole number keeps its shortest digits.
TEST(NumberText, WritesAFractionAsItsDecimalValue) {
    // The product or sum may carry a binary tail: 0.1 + 0.2 is written as 0.3, not
    // 0.30000000000000004. The fraction 123456789012.34567 is cut to 15 digits in all, while the
    // whole 218470626061754144 keeps 17.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {16.75 * 0.09, "1.5075"},
        {-16.75 * 0.09, "-1.5075"},
        {0.1 + 0.2, "0.3"},
        {51.2575, "51.2575"},
        {98765432.1 * 0.09, "8888888.889"},
        {1.5e-5, "1.5e-05"},
        {123456789012.34567, "123456789012.346"},
        {218470626061754144.0, "218470626061754140"},
        {-10, "-10"},
        {0, "0"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(decimal(k.value), QByteArray(k.text)) << k.text;
    std::mt19937_64 random(20121220);
    for (int i = 0; i < 200000; ++i) {
        const double price = double(qint64(random() % 2000000000) - 1000000000) / std::pow(10.0, double(random() % 12));
        for (const double value : {price, price * 0.09, price / 3, price * 1e10, price * 1e-10}) {
            // Whole numbers bypass decimalValue() here, as rounding them could change digits that
            // must be kept.
            const double taken = value == std::trunc(value) ? value : velto::decimalValue(value);
            ASSERT_EQ(decimal(value), written(taken)) << asQtWrites(value).constData();
        }
    }
}
