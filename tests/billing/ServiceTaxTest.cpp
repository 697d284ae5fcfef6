#include "BillingTest.h"
#include "billing/ServiceTax.h"

using namespace velto;
using namespace velto::billing;

namespace {

class ServiceTaxTest : public test::BillingTest {
protected:
    ServiceTaxTest() {
        parameters({{"STAXPER", 12.36},
                    {"NSETAXCD", "TRXN"},
                    {"STAMPDUTYCONTROL", "STMP"},
                    {"TAX1CONTROL", "T1"},
                    {"TAX2CONTROL", "T2"},
                    {"TAX3CONTROL", "T3"}});
        for (const char* account : {"TRXN", "STMP", "T1", "T2", "T3"})
            staxRate(QString::fromLatin1(account), 12.36, day.addDays(-30), day);
    }
};

TEST_F(ServiceTaxTest, OnBrokerageByMethod) {
    struct {
        const char* client;
        const char* method;
        double stax;
    } cases[] = {{"C1", "Charge", 18.54}, {"C2", "Pay", -18.54}, {"C3", nullptr, 0}, {"C4", "N", 0}};
    for (const auto& c : cases) {
        const QString code = QString::fromLatin1(c.client);
        client(code, {{"STAXMETHOD", c.method ? QVariant(c.method) : QVariant()}});
        trade({.client = code, .price = 100, .qty = 1, .brok = 100});
        trade({.client = code, .price = 100, .qty = -1, .status = QStringLiteral("BF"), .brok = 50});  // counted
        EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnBrok(perClient(code, BillType::DlyMtm)->in), c.stax) << c.client;
    }
    EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnBrok(perClient(QStringLiteral("C9"), BillType::DlyMtm)->in), 0)
        << "no settings row";

    trade({.client = QStringLiteral("C1"), .instrument = QStringLiteral("OPTCUR"), .price = 1, .qty = 1, .brok = 150});
    trade({.client = QStringLiteral("C1"), .instrument = QStringLiteral("OPTIRC"), .price = 1, .qty = 1, .brok = 50});
    EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnBrok(perClient(QStringLiteral("C1"), BillType::OptDly)->in), 18.54)
        << "OPTCUR only";
}

TEST_F(ServiceTaxTest, OnChargesUnroundedWithTheirSwitches) {
    client(QStringLiteral("C1"), {{"STAXSTAMPFLAG", QVariant()}});  // empty: charged
    client(QStringLiteral("C2"), {{"TRANSACTIONFEEAPPLIED", "N"},
                                  {"STAXTURNFLAG", "C"},
                                  {"STAXSTAMPFLAG", "N"},
                                  {"STAXTAX1APPLIED", "P"},
                                  {"STAXTAX2APPLIED", "P"},
                                  {"STAXTAX3APPLIED", "N"}});
    const auto c1 = perClient(QStringLiteral("C1"), BillType::DlyMtm);
    const auto c2 = perClient(QStringLiteral("C2"), BillType::DlyMtm);
    EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnTurnTax(c1->in, 10.01), 1.237236);
    EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnTurnTax(c1->in, -10.01), -1.237236) << "a credited turnover tax";
    EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnTurnTax(c2->in, 10.01), 0) << "no turnover tax for the client";
    EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnStamp(c1->in, 10.01), 1.237236);
    EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnStamp(c2->in, 10.01), 0);
    EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnTax1(c1->in, -10.01), 1.237236) << "on the absolute TAX1";
    EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnTax1(c2->in, 10.01), -1.237236) << "paid to the client";
    EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnTax2(c2->in, 10.01), 1.237236) << "TAX2's sign; P does nothing";
    EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnTax2(c1->in, -10.01), -1.237236);
    EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnTax3(c2->in, 10.01), 0);

    day = day.addDays(1);  // the rates ended yesterday
    const auto later = perClient(QStringLiteral("C1"), BillType::DlyMtm);
    EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnTax3(later->in, 10.01), 0) << "no rate in force";
}

}  // namespace
