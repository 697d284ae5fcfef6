#include "BillingTest.h"
#include "billing/ChargesRun.h"

#include <ostream>

// Every rule of a bill that a stored setting decides, one case each, on a
// day of one client (NSE, 05-01-2024, clearing through the clearing house
// not started): the figure is worked out by hand from the rule, and the
// one bill engine must give it for the bill the posting window asks for
// (the client named) and for the one the daily batch asks for (every
// client of the day).
namespace velto::test {
namespace {

using billing::BillType;

class BillRulesTest : public BillingTest {
public:
    using BillingTest::client;
    using BillingTest::parameters;
    using BillingTest::rate;
    using BillingTest::staxRate;
    using BillingTest::trade;

    BillRulesTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        client(QStringLiteral("C001"));
    }

    // The day's charges of `types`, in the day's order, as the window asks
    // for them (`client`) or the batch (every client).
    void charge(const QList<BillType>& types, const QString& forClient, bool batch) {
        billing::ChargesRequest r;
        r.tradeDate = day;
        r.exchange = exchange;
        r.types = types;
        r.client = forClient;
        r.batchMode = batch;
        const billing::ChargesResult result = billing::ChargesRun(session, r).run();
        ASSERT_EQ(result.outcome, Outcome::Done) << result.error.toStdString() << result.message.text.toStdString();
    }

    // A column of C001's bill to the paisa; "~" empty, "none" no bill.
    QString figure(BillType type, const char* column) {
        const QStringList found = rows(QStringLiteral("SELECT %1 FROM %2 WHERE CLIENTID = 'C001' AND BILLNO = ?")
                                           .arg(QLatin1String(column), table(tables::CUBILL)),
                                       {billing::billNumber(type, QStringLiteral("C001"), day)});
        if (found.isEmpty())
            return QStringLiteral("none");
        const QString v = found.first();
        return v == QLatin1String("~") ? v : QString::number(v.toDouble(), 'f', 2);
    }

    // A futures trade of C001 worth `value` rupees (at 50, multiplier 1000).
    void futures(double value, bool expiring = false, const QString& status = QStringLiteral("11")) {
        trade({.expiry = expiring ? day : QDate(), .price = 50, .qty = value / 50000, .status = status});
    }
};

struct Rule {
    const char* name;
    QList<BillType> types;  // built in the day's order; the last is the bill read
    const char* column;
    const char* expected;
    void (*arrange)(BillRulesTest&);
};

void PrintTo(const Rule& r, std::ostream* os) { *os << r.name; }

// A stamp maximum of 100 (0.002 %), the DLYMTM bill's stamp 80, the
// DLYEXP bill's computed stamp 30.
void stampMaximum(BillRulesTest& t) {
    t.rate(QStringLiteral("STAMP"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.002}, {"MAX_TAX", 100}});
    t.futures(4000000);
    t.futures(1500000, true);
}

const Rule kRules[] = {
    {"StampMaximumHoldsForEachBillByDefault", {BillType::DlyMtm, BillType::DlyExp}, "STAMP", "30.00", stampMaximum},
    {"StampMaximumHoldsForEachBillUnlessCombined",
     {BillType::DlyMtm, BillType::DlyExp},
     "STAMP",
     "30.00",
     [](BillRulesTest& t) {
         t.parameters({{"MAX_STAMP_COMB_BILL", "X"}});
         stampMaximum(t);
     }},
    {"StampMaximumCombinedCountsTheEarlierBills",
     {BillType::DlyMtm, BillType::DlyExp},
     "STAMP",
     "20.00",
     [](BillRulesTest& t) {
         t.parameters({{"MAX_STAMP_COMB_BILL", "Y"}});
         stampMaximum(t);
     }},
    {"StampMaximumOfOneBillAlone",
     {BillType::DlyMtm},
     "STAMP",
     "100.00",
     [](BillRulesTest& t) {
         t.rate(QStringLiteral("STAMP"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.002}, {"MAX_TAX", 100}});
         t.futures(6000000);
     }},
};

class BillRules : public BillRulesTest, public ::testing::WithParamInterface<Rule> {};

TEST_P(BillRules, TheWindowAndTheBatchBillTheRulesFigure) {
    const Rule& rule = GetParam();
    rule.arrange(*this);
    const BillType read = rule.types.last();
    charge(rule.types, QStringLiteral("C001"), false);
    EXPECT_EQ(figure(read, rule.column), QLatin1String(rule.expected)) << "the window's selective client";
    charge(rule.types, {}, true);
    EXPECT_EQ(figure(read, rule.column), QLatin1String(rule.expected)) << "the batch's every client";
}

INSTANTIATE_TEST_SUITE_P(Rules, BillRules, ::testing::ValuesIn(kRules),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace velto::test
