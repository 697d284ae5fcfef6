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

namespace {

// The same trades billed day after day across the start of GST on one
// connection: each day's figures from that day's rates alone.
TEST_F(ServiceTaxTest, ServiceTaxUntilJune2017ThenGstDayAfterDay) {
    parameters({{"NEWSTAXDATE", QDate(2017, 7, 1)}, {"STAXPER_OLD", 14}, {"STAXPER", 0}});
    staxRate(QStringLiteral("TRXN"), 14, QDate(2016, 6, 1), QDate(2017, 6, 30));
    client(QStringLiteral("C1"), {{"STAXMETHOD", "Charge"}});
    for (QDate d(2017, 6, 29); d <= QDate(2017, 7, 4); d = d.addDays(1)) {
        day = d;
        trade({.client = QStringLiteral("C1"), .price = 100, .qty = 1, .brok = 100});
    }
    for (QDate d(2017, 6, 29); d <= QDate(2017, 7, 4); d = d.addDays(1)) {
        day = d;
        const auto c = perClient(QStringLiteral("C1"), BillType::DlyMtm);
        const bool serviceTax = d <= QDate(2017, 6, 30);
        EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnBrok(c->in), serviceTax ? 14 : 0) << d.toString().toStdString();
        EXPECT_DOUBLE_EQ(ServiceTax::CalcStaxOnTurnTax(c->in, 10), serviceTax ? 1.4 : 0) << d.toString().toStdString();
        EXPECT_DOUBLE_EQ(c->setup.day.gst.cgst, serviceTax ? 0 : 9) << d.toString().toStdString();
        EXPECT_DOUBLE_EQ(c->setup.day.gst.igst, serviceTax ? 0 : 18) << d.toString().toStdString();
    }
}

}  // namespace
