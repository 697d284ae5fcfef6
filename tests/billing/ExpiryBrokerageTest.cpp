#include "BillingTest.h"
#include "billing/ExpiryBrokerage.h"

using namespace velto;
using namespace velto::billing;

namespace {

const QString kContract = QStringLiteral("FUTCURUSDINR05JAN2024");

class ExpiryBrokerageTest : public test::BillingTest {
protected:
    ExpiryBrokerageTest() {
        insert(tables::CUCONTRACTS, {{"EXCHANGE", exchange}, {"CONTNAME", kContract}, {"MKTLOT", 1000}});
        insert(tables::CUCONTRACTS, {{"EXCHANGE", exchange}, {"CONTNAME", "FUTCURJPYINR05JAN2024"}});
    }
    // On the scheme from its introduction to him (none: never).
    void onLot(const QString& client, const QVariant& introduced = QDate(2023, 4, 1)) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", client}, {"PAR_NAME", client}, {"INTERNET_INTRODATE_FO", introduced}});
        insert(tables::SCHEMEMST,
               {{"CLIENTCD", client}, {"SCHEME", "LOT"}, {"DATEFR", day.addDays(-30)}, {"DATETO", day.addDays(30)}});
    }
    void perLot(const QString& client, double amount) {
        insert(tables::FIXBROKMAST, {{"CLIENTCD", client},
                                     {"BROKTYPE", "LOT"},
                                     {"DATEFR", day.addDays(-30)},
                                     {"DATETO", day.addDays(30)},
                                     {"FIXAMT", amount}});
    }
    // A trade of the day with its brokerage as the slabs left it.
    void deal(const QString& client, double qty, const QString& status, const QString& contract = kContract) {
        trade({.client = client, .expiry = day, .qty = qty, .status = status, .brok = 7, .contract = contract});
    }
    QStringList brokerage() {
        return rows(QStringLiteral("SELECT CLIENTCODE, TRADESTATUS, TRN_BROK, COALESCE(BROKRECAL, '-') FROM %1 "
                                   "ORDER BY TRN_SLNO")
                        .arg(table(tables::CUTRNMAST)));
    }
};

// The slabs price every close-out first (no client here has slabs: 0), then
// the clients on the "LOT" scheme pay their amount per lot.
TEST_F(ExpiryBrokerageTest, CloseOutsOfTheLotSchemePayPerLotAfterTheSlabs) {
    onLot("OWNROW");
    perLot("OWNROW", 50);
    perLot("ZZZZZZ", 20);
    onLot("DEFAULT");
    onLot("NOLOT");
    onLot("NOCONTRACT");
    onLot("LATER", day.addDays(1));  // introduced after the day: not on the scheme yet
    onLot("NEVER", QVariant());
    insert(tables::CUPARTYMST, {{"PAR_CODE", "SLABS"}, {"PAR_NAME", "SLABS"}});
    deal("OWNROW", -3000, "CL");
    deal("OWNROW", 3000, "11");
    deal("OWNROW", 1000, "BF");
    deal("DEFAULT", 2000, "CL");
    deal("NOLOT", -250000, "CL", "FUTCURJPYINR05JAN2024");  // an empty market lot counts 1
    deal("NOCONTRACT", 1000, "CL", "FUTCURUSDINR26JAN2024");
    deal("LATER", 1000, "CL");
    deal("NEVER", 1000, "CL");
    deal("SLABS", 1000, "CL");
    deal("SLABS", -1000, "EX");  // an option settled at expiry: the option run's to price
    ExpiryBrokerage::prepare(session);
    inTransaction([&] { ExpiryBrokerage{day, exchange}.run(session); });

    EXPECT_EQ(brokerage(),
              QStringList({"OWNROW|CL|150|Y", "OWNROW|11|7|-", "OWNROW|BF|7|-", "DEFAULT|CL|40|Y", "NOLOT|CL|5000000|Y",
                           "NOCONTRACT|CL|0|-", "LATER|CL|0|-", "NEVER|CL|0|-", "SLABS|CL|0|-", "SLABS|EX|7|-"}));
}

// The per-lot amount moves the net price as every engine's brokerage does:
// spread over the units, on top of a buy and off a sale, the other way for
// a "Pay" client, whose brokerage is stored negative.
TEST_F(ExpiryBrokerageTest, TheLotSchemesNetPriceCarriesItsAmount) {
    for (const char* client : {"BUYER", "SELLER", "PAYER"}) {
        onLot(client);
        perLot(client, 50);
    }
    insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "PAYER"}, {"EXCHANGE", exchange}, {"BROKERAGEMETHOD", "Pay"}});
    for (const auto& [client, qty] :
         {std::pair{"BUYER", 2000.0}, std::pair{"SELLER", -1000.0}, std::pair{"PAYER", 1000.0}})
        trade({.client = client,
               .expiry = day,
               .qty = qty,
               .multiplier = 1,
               .status = "CL",
               .brok = 7,
               .contract = kContract});
    ExpiryBrokerage::prepare(session);
    inTransaction([&] { ExpiryBrokerage{day, exchange}.run(session); });
    EXPECT_EQ(rows(QStringLiteral("SELECT CLIENTCODE, TRN_BROK, NETPRICE FROM %1 ORDER BY TRN_SLNO")
                       .arg(table(tables::CUTRNMAST))),
              QStringList({"BUYER|100|83.05", "SELLER|50|82.95", "PAYER|-50|82.95"}));
}

TEST_F(ExpiryBrokerageTest, WithoutAnAmountTheLotSchemesCloseOutsGoFree) {
    onLot("C1");
    deal("C1", -3000, "CL");
    ExpiryBrokerage::prepare(session);
    inTransaction([&] { ExpiryBrokerage{day, exchange}.run(session); });
    EXPECT_EQ(brokerage(), QStringList({"C1|CL|0|Y"}));
}

}  // namespace
