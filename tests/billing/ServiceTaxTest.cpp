/*
 * Builds bills from trades put into the database and checks the service tax on brokerage and on
 * each charge, column by column. The constructor sets up rates and accounts, the tests add clients
 * and trades, and column builds the bill and returns one figure as text. All of these share the
 * fixture's current day, so a test that moves it changes both the trades it adds and the rates
 * that apply. The last test crosses from service tax to GST.
 */
#include "BillingTest.h"

using namespace velto;
using namespace velto::billing;

namespace {

// Service tax on a bill's brokerage and charges, as the bill builder
// leaves them; every charge 10 on a value of 1,000,000 at 0.001 %.
class ServiceTaxTest : public test::BillingTest {
protected:
    ServiceTaxTest() {
        parameters({{"STAXPER", 12.36},
                    {"NSETAXCD", "TRXN"},
                    {"STAMPDUTYCONTROL", "STMP"},
                    {"TAX1CONTROL", "T1"},
                    {"TAX2CONTROL", "T2"},
                    {"TAX3CONTROL", "T3"}});
        // Service tax is looked up by the account named in the parameters, the charge itself by
        // its type, so both loops are needed. These service-tax rates end on the fixture's day,
        // which a later test relies on by stepping one day further.
        for (const char* account : {"TRXN", "STMP", "T1", "T2", "T3"})
            staxRate(QString::fromLatin1(account), 12.36, day.addDays(-30), day);
        for (const char* type : {"TRXNTAX", "STAMP", "TAX1", "TAX2", "TAX3"})
            rate(QString::fromLatin1(type), QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.001}});
    }
    // An empty column comes back as "~", so a tax that was never filled in cannot pass for a tax
    // of zero.
    QString column(const QString& client, const char* name, bool staxOnTurnoverTax = true) {
        const QVariant v = built(client, BillType::DlyMtm, QString::fromLatin1(name), staxOnTurnoverTax);
        return v.isNull() ? QStringLiteral("~") : QString::number(v.toDouble());
    }
};

// Each client pays brokerage of 100, so 12.36 % gives 12.36, and the method decides the sign or
// drops the tax. Ignored brokerage leaves nothing to tax (C6), but brokerage paid to the client
// does not turn the sign (C7).
TEST_F(ServiceTaxTest, OnBrokerageByMethod) {
    struct {
        const char* client;
        const char* staxMethod;
        const char* brokerageMethod;
        const char* stax;
    } cases[] = {
        {"C1", "Charge", nullptr, "12.36"}, {"C2", "Pay", nullptr, "-12.36"}, {"C3", nullptr, nullptr, "12.36"},
        {"C4", "N", nullptr, "0"},          {"C5", "Ignore", nullptr, "0"},   {"C6", "Charge", "Ignore", "0"},
        {"C7", "Charge", "Pay", "12.36"},  // on the brokerage, whichever way it goes
    };
    for (const auto& c : cases) {
        const QString code = QString::fromLatin1(c.client);
        client(code, {{"STAXMETHOD", c.staxMethod ? QVariant(c.staxMethod) : QVariant()},
                      {"BROKERAGEMETHOD", c.brokerageMethod ? QVariant(c.brokerageMethod) : QVariant()}});
        trade({.client = code, .price = 100, .qty = 1000, .multiplier = 1, .brok = 100});
        // Were this brought-forward trade's 50 included, the tax would be 18.54 on 150 instead of
        // 12.36 on 100.
        trade({.client = code,
               .price = 100,
               .qty = -1000,
               .multiplier = 1,
               .status = QStringLiteral("BF"),
               .brok = 50});  // not counted
        EXPECT_EQ(column(code, "STAX"), QLatin1String(c.stax)) << c.client;
    }
    // Inserted directly instead of through client(), to tell a client without settings from C3,
    // whose settings exist but are empty.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "C9"}, {"PAR_NAME", "no settings"}});
    trade({.client = QStringLiteral("C9"), .price = 100, .qty = 1000, .multiplier = 1, .brok = 100});
    EXPECT_EQ(column(QStringLiteral("C9"), "STAX"), QStringLiteral("12.36")) << "no settings row: charged";

    // The two option types add up to brokerage of 200, and 12.36 % of that is 24.72. C1's 100 from
    // the loop above stays out of the option bill; with it the tax would be 37.08.
    trade({.client = QStringLiteral("C1"), .instrument = QStringLiteral("OPTCUR"), .price = 1, .qty = 1, .brok = 150});
    trade({.client = QStringLiteral("C1"), .instrument = QStringLiteral("OPTIRC"), .price = 1, .qty = 1, .brok = 50});
    EXPECT_EQ(built(QStringLiteral("C1"), BillType::OptDly, QStringLiteral("STAX")).toDouble(), 24.72)
        << "every option type";
}

// Each charge comes to 10, and 12.36 % of it is 1.236, shown as 1.24. C1 has the plain case, C2
// switches the taxes on the charges, and C3 reverses the charges themselves to show which taxes
// follow their sign.
TEST_F(ServiceTaxTest, OnChargesWithTheirSwitches) {
    client(QStringLiteral("C1"), {{"STAXSTAMPFLAG", QVariant()}});  // empty: charged
    client(QStringLiteral("C2"), {{"TRANSACTIONFEEAPPLIED", "N"},
                                  {"STAXTURNFLAG", "C"},
                                  {"STAXSTAMPFLAG", "N"},
                                  {"STAXTAX1APPLIED", "P"},
                                  {"STAXTAX2APPLIED", "P"},
                                  {"STAXTAX3APPLIED", "N"}});
    // With the charges at -10, the tax on turnover and on TAX2 turns negative too, while the tax
    // on TAX1 stays at 1.24.
    client(QStringLiteral("C3"), {{"TRANSACTIONFEEAPPLIED", "P"}, {"TAX1APPLIED", "P"}, {"TAX2APPLIED", "P"}});
    for (const char* code : {"C1", "C2", "C3"})
        trade({.client = QString::fromLatin1(code), .price = 100, .qty = 10000, .multiplier = 1});
    struct {
        const char* client;
        const char* column;
        const char* value;
    } cases[] = {
        {"C1", "NSETAX", "10"},       {"C1", "STAX_TURN", "1.24"},  {"C1", "STAX_STAMP", "1.24"},
        {"C1", "STAX_TAX1", "1.24"},  {"C1", "STAX_TAX2", "1.24"},  {"C1", "STAX_TAX3", "1.24"},
        {"C2", "NSETAX", "0"},        {"C2", "STAX_TURN", "0"},     {"C2", "STAX_STAMP", "0"},
        {"C2", "STAX_TAX1", "-1.24"},  // credited to the client
        {"C2", "STAX_TAX2", "1.24"},   // TAX2's sign: "P" does nothing
        {"C2", "STAX_TAX3", "0"},     {"C3", "NSETAX", "-10"},      {"C3", "STAX_TURN", "-1.24"},
        {"C3", "TAX1", "-10"},        {"C3", "STAX_TAX1", "1.24"},  // on the absolute TAX1
        {"C3", "TAX2", "-10"},        {"C3", "STAX_TAX2", "-1.24"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(column(QString::fromLatin1(c.client), c.column), QLatin1String(c.value))
            << c.client << " " << c.column;
    EXPECT_EQ(column(QStringLiteral("C1"), "STAX_TURN", false), QStringLiteral("0")) << "the exchange's switch off";

    day = day.addDays(1);  // the service-tax rates ended yesterday
    // The earlier trades belong to the day before, so the new day needs one of its own to have a
    // bill. The tax is then expected as a written 0, not as an empty column.
    trade({.client = QStringLiteral("C1"), .price = 100, .qty = 10000, .multiplier = 1});
    EXPECT_EQ(column(QStringLiteral("C1"), "STAX_TAX3"), QStringLiteral("0")) << "no rate in force";
}

}  // namespace

namespace {

// The same trades billed day after day across the start of GST on one
// connection: each day's figures from that day's rates alone.
TEST_F(ServiceTaxTest, ServiceTaxUntilJune2017ThenGstDayAfterDay) {
    // Replaces the constructor's 12.36 with 0 and gives the old rate of 14 its own parameter, so a
    // bill before 1 July 2017 shows 14 only if it takes the old one.
    parameters({{"NEWSTAXDATE", QDate(2017, 7, 1)}, {"STAXPER_OLD", 14}, {"STAXPER", 0}});
    staxRate(QStringLiteral("TRXN"), 14, QDate(2016, 6, 1), QDate(2017, 6, 30));
    // The charge rate runs on through July while the service-tax rate stops on 30 June, so the
    // turnover tax falls to 0 for lack of a tax rate and not for lack of a charge.
    rate(QStringLiteral("TRXNTAX"), QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.01}}, QDate(2017, 6, 1),
         QDate(2017, 7, 31));
    client(QStringLiteral("C1"), {{"STAXMETHOD", "Charge"}});
    // All six days are traded before the first is billed. A bill that picked up a neighbouring
    // day's brokerage would show a multiple of 14.
    for (QDate d(2017, 6, 29); d <= QDate(2017, 7, 4); d = d.addDays(1)) {
        day = d;
        trade({.client = QStringLiteral("C1"), .price = 100, .qty = 1000, .multiplier = 1, .brok = 100});
    }
    for (QDate d(2017, 6, 29); d <= QDate(2017, 7, 4); d = d.addDays(1)) {
        // The day must be set before column and setup are called, as both work for the fixture's
        // current day.
        day = d;
        const bool serviceTax = d <= QDate(2017, 6, 30);
        const std::string shown = d.toString().toStdString();
        EXPECT_EQ(column(QStringLiteral("C1"), "STAX"), serviceTax ? QStringLiteral("14") : QStringLiteral("0"))
            << shown;
        // A value of 100,000 at 0.01 % makes a charge of 10, and 14 % of that is 1.4.
        EXPECT_EQ(column(QStringLiteral("C1"), "STAX_TURN"), serviceTax ? QStringLiteral("1.4") : QStringLiteral("0"))
            << shown;
        EXPECT_DOUBLE_EQ(setup().day.gst.cgst, serviceTax ? 0 : 9) << shown;
        EXPECT_DOUBLE_EQ(setup().day.gst.igst, serviceTax ? 0 : 18) << shown;
    }
}

}  // namespace
