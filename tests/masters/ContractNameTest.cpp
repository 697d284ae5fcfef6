/*
 * Checks that a contract name is built from type, symbol and expiry and can be taken apart again,
 * and that lots are given out for known contracts alone. The first test runs under a German
 * default locale and sends each expected name back through the splitter. The second asks for the
 * lot and for the refusal reason with the same input, so the two answers have to agree.
 */
#include "masters/ContractName.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace velto::masters;

namespace {

// Month names come out English whatever the workstation's locale.
class GermanLocale : public ::testing::Test {
protected:
    // German abbreviates December as Dez, so a month taken from the default locale would not give
    // the DEC expected below.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // The default locale belongs to the whole process; without this reset later tests would run in
    // German.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(GermanLocale, NamesJoinTypeSymbolAndExpiryInCapitals) {
    const struct {
        const char* type;
        const char* symbol;
        QDate expiry;
        const char* name;
    } cases[] = {
        {"FUTCUR", "USDINR", {2010, 12, 29}, "FUTCURUSDINR29DEC2010"},
        // Each name its own, whichever part alone differs from the one before.
        {"FUTCUR", "USDINR", {2010, 12, 30}, "FUTCURUSDINR30DEC2010"},
        {"FUTCUR", "EURINR", {2010, 12, 30}, "FUTCUREURINR30DEC2010"},
        {"OPTCUR", "EURINR", {2010, 12, 30}, "OPTCUREURINR30DEC2010"},
        {"FUTCUR", "USDINR", {2010, 12, 29}, "FUTCURUSDINR29DEC2010"},
        {"FUTCUR", " USDINR ", {2009, 11, 26}, "FUTCURUSDINR26NOV2009"},
        {" optcur", "eurinr", {2012, 3, 5}, "OPTCUREURINR05MAR2012"},
        {"FUTIRD", "GS2019", {2012, 5, 31}, "FUTIRDGS201931MAY2012"},
        {"FUTCUR", "JPYINR", {2012, 10, 29}, "FUTCURJPYINR29OCT2012"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(contractName(QString::fromLatin1(c.type), QString::fromLatin1(c.symbol), c.expiry),
                  QString::fromLatin1(c.name));
        // Splitting starts from the expected text, not from the name just built. In
        // FUTIRDGS201931MAY2012 the symbol's digits run into the day, so the symbol cannot end at
        // the first digit: the last nine characters are the date, which leaves GS2019.
        const ContractNameParts parts = splitContractName(QString::fromLatin1(c.name));
        EXPECT_EQ(parts.symbol, QString::fromLatin1(c.symbol).trimmed().toUpper()) << c.name;
        EXPECT_EQ(parts.expiry, c.expiry) << c.name;
    }
    EXPECT_EQ(splitContractName(QStringLiteral("FUTCUR")).symbol, QString());
    EXPECT_FALSE(splitContractName(QStringLiteral("FUTCURUSDINR99XYZ2010")).expiry.isValid());
}

// A known pair's lot and multiplier follow its first three letters; an
// interest-rate contract has the exchanges' 2000; anything else has none, so
// that no contract is made with a guessed lot.
TEST(LotAndMultiplier, KnownPairsAndInterestRateContractsAlone) {
    const struct {
        const char* type;
        const char* symbol;
        std::optional<LotAndMultiplier> expected;
    } cases[] = {
        {"FUTCUR", "USDINR", LotAndMultiplier{1000, 1}},
        {"OPTCUR", " USDINR", LotAndMultiplier{1000, 1}},
        {"FUTCUR", "EURINR", LotAndMultiplier{1000, 1}},
        {"FUTCUR", "GBPINR", LotAndMultiplier{1000, 1}},
        {"FUTCUR", "EURUSD", LotAndMultiplier{1000, 1}},
        {"FUTCUR", "GBPUSD", LotAndMultiplier{1000, 1}},
        {"FUTCUR", "USDJPY", LotAndMultiplier{1000, 1}},
        {"FUTCUR", "JPYINR", LotAndMultiplier{100000, 0.01}},
        {"OPTCUR", " JPYINR", LotAndMultiplier{100000, 0.01}},
        {"FUTIRD", "GS2019", LotAndMultiplier{2000, 1}},
        {"FUTIRC", "NSE10Y", LotAndMultiplier{2000, 1}},
        {"FUTCUR", "GS2019", std::nullopt},
        {"FUTCUR", "usdinr", std::nullopt},
        {"FUTCUR", "", std::nullopt},
        {"OPTCUR", "USDINR\xC9\xC8", std::nullopt},
        {"FUTCUR", "USDINRX", std::nullopt},
        {"FUTCUR", "XAUINR", std::nullopt},
    };
    for (const auto& c : cases) {
        const QString symbol = QString::fromLatin1(c.symbol);
        // The symbol goes in untouched: a leading blank still matches, lower case does not.
        // JPYINR's 100000 times 0.01 comes to the same 1000 as the other pairs.
        EXPECT_EQ(lotAndMultiplierOf(QString::fromLatin1(c.type), symbol), c.expected) << "'" << c.symbol << "'";
        // The reason is empty exactly when a lot was found.
        EXPECT_EQ(unknownPairReason(QString::fromLatin1(c.type), symbol).isEmpty(), c.expected.has_value());
    }
}

}  // namespace
