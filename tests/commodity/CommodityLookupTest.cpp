/*
 * Fills the currency and the commodity contract tables under the same exchange and checks that
 * each lookup reads only the book it is asked for. Calls that name no book get the currency
 * contracts.
 */
#include "DeskFixture.h"
#include "common/ContractLookup.h"

using namespace velto;

namespace {

class CommodityLookupTest : public test::DeliveryDeskTest {
protected:
    void contract(const schema::Table& t, const char* name, const char* symbol, const QDate& expiry, double lot) {
        insert(t, {{"EXCHANGE", "MCX"},
                   {"CONTNAME", name},
                   {"SYMBOL", symbol},
                   {"EXPIRYDATE", expiry},
                   {"COMULTIPLIER", lot}});
    }
};

// MCX names both desks' exchange: the commodity windows list their own
// contracts, every other window the currency contracts as before.
TEST_F(CommodityLookupTest, TheCommodityInputListsTheCommodityContracts) {
    contract(tables::CUCONTRACTS, "FUTCURUSDINR26DEC2026", "USDINR", {2026, 12, 26}, 1000);
    // The trailing blank is deliberate: the symbol list below expects GOLD without it.
    contract(tables::COCONTRACTS, "FUTCOMGOLD05FEB2027", "GOLD ", {2027, 2, 5}, 100);
    contract(tables::COCONTRACTS, "FUTCOMSILVER05DEC2026", "SILVER", {2026, 12, 5}, 30);
    ContractFilter filter;
    filter.exchange = QStringLiteral("MCX");
    EXPECT_EQ(contractNames(session, filter), QStringList{"FUTCURUSDINR26DEC2026"});
    EXPECT_EQ(contractSymbols(session, QStringLiteral("MCX")), QStringList{"USDINR"});
    filter.book = ContractBook::Commodity;
    // GOLD comes first although SILVER expires earlier, so the list does not follow the expiry.
    EXPECT_EQ(contractNames(session, filter), (QStringList{"FUTCOMGOLD05FEB2027", "FUTCOMSILVER05DEC2026"}));
    // The book set above still applies, so the date only narrows the commodity list.
    filter.expiringFrom = QDate(2027, 1, 1);
    EXPECT_EQ(contractNames(session, filter), QStringList{"FUTCOMGOLD05FEB2027"});
    EXPECT_EQ(contractSymbols(session, QStringLiteral("MCX"), {}, ContractBook::Commodity),
              (QStringList{"GOLD", "SILVER"}));
    EXPECT_EQ(contractMultiplier(session, QStringLiteral("MCX"), QStringLiteral("FUTCOMSILVER05DEC2026"),
                                 ContractBook::Commodity),
              30);
    // A contract of the other book gives no value at all, rather than a multiplier of 0.
    EXPECT_EQ(contractMultiplier(session, QStringLiteral("MCX"), QStringLiteral("FUTCOMSILVER05DEC2026")),
              std::nullopt);
}

}  // namespace
