#include "masters/ContractName.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace velto::masters;

namespace {

// Month names come out English whatever the workstation's locale.
class GermanLocale : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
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
        {"FUTCUR", " USDINR ", {2009, 11, 26}, "FUTCURUSDINR26NOV2009"},
        {" optcur", "eurinr", {2012, 3, 5}, "OPTCUREURINR05MAR2012"},
        {"FUTIRD", "GS2019", {2012, 5, 31}, "FUTIRDGS201931MAY2012"},
        {"FUTCUR", "JPYINR", {2012, 10, 29}, "FUTCURJPYINR29OCT2012"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(contractName(QString::fromLatin1(c.type), QString::fromLatin1(c.symbol), c.expiry),
                  QString::fromLatin1(c.name));
        const ContractNameParts parts = splitContractName(QString::fromLatin1(c.name));
        EXPECT_EQ(parts.symbol, QString::fromLatin1(c.symbol).trimmed().toUpper()) << c.name;
        EXPECT_EQ(parts.expiry, c.expiry) << c.name;
    }
    EXPECT_EQ(splitContractName(QStringLiteral("FUTCUR")).symbol, QString());
    EXPECT_FALSE(splitContractName(QStringLiteral("FUTCURUSDINR99XYZ2010")).expiry.isValid());
}

TEST(LotAndMultiplier, FollowTheFirstThreeLettersOfThePair) {
    const struct {
        const char* symbol;
        LotAndMultiplier expected;
    } cases[] = {
        {"USDINR", {1000, 1}},       {" USDINR", {1000, 1}}, {"EURINR", {1000, 1}}, {"GBPINR", {1000, 1}},
        {"EURUSD", {1000, 1}},       {"GBPUSD", {1000, 1}},  {"USDJPY", {1000, 1}}, {"JPYINR", {100000, 0.01}},
        {" JPYINR", {100000, 0.01}}, {"GS2019", {2000, 1}},  {"usdinr", {2000, 1}}, {"", {2000, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lotAndMultiplierOf(QString::fromLatin1(c.symbol)), c.expected) << "'" << c.symbol << "'";
}

}  // namespace
