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
    using BillingTest::day;
    using BillingTest::parameters;
    using BillingTest::rate;
    using BillingTest::staxRate;
    using BillingTest::trade;

    BillRulesTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        // Charged TAX4, which a client's settings row leaves at "N" unless set.
        client(QStringLiteral("C001"), {{"TAX4APPLIED", "C"}});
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

    // A column of C001's bill to the paisa; "~" empty, "none" no bill. A
    // column "detail:<charge>" is the sum of the bill's contract-wise detail.
    QString figure(BillType type, const char* column) {
        const QString name = QLatin1String(column);
        const bool detail = name.startsWith(QLatin1String("detail:"));
        const QStringList found =
            detail ? rows(QStringLiteral("SELECT SUM(%1) FROM %2 WHERE CLIENTID = 'C001' AND BILLNO = ? AND BDATE = ?")
                              .arg(name.mid(7), table(tables::SCRIPSUMCUR)),
                          {billing::billTypeCode(type), day})
                   : rows(QStringLiteral("SELECT %1 FROM %2 WHERE CLIENTID = 'C001' AND BILLNO = ?")
                              .arg(name, table(tables::CUBILL)),
                          {billing::billNumber(type, QStringLiteral("C001"), day)});
        if (found.isEmpty())
            return QStringLiteral("none");
        const QString v = found.first();
        return v == QLatin1String("~") ? v : QString::number(v.toDouble(), 'f', 2);
    }

    // A futures trade of C001: qty lots of 1,000 at `price` (2 at 50: 100,000).
    void futures(double qty, double price, bool expiring = false, const QString& status = QStringLiteral("11"),
                 const QString& instrument = QStringLiteral("FUTCUR")) {
        trade({.instrument = instrument,
               .expiry = expiring ? day : QDate(),
               .price = price,
               .qty = qty,
               .status = status});
    }
    // An option trade of C001: 100 lots of 1,000 at the premium (1: 100,000), strike 83.
    void option(double premium, const QString& status = QStringLiteral("11"), const QString& apFlag = {}) {
        trade({.instrument = QStringLiteral("OPTCUR"),
               .price = premium,
               .qty = 100,
               .status = status,
               .strike = 83,
               .apFlag = apFlag});
    }
    void company(const char* name) { parameters({{"COMPANY", name}}); }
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
    t.futures(80, 50);
    t.futures(30, 50, true);
}

// A DLYEXP bill of 100,000 traded ("11", or "12" of the exchange's other
// session) and 101,000 closed out, the charge at 0.01 %.
void expiryWithCloseOut(BillRulesTest& t, const char* taxType, const QString& status = QStringLiteral("11")) {
    t.rate(QLatin1String(taxType), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.01}});
    t.futures(2, 50, true, status);
    t.futures(2, 50.5, true, QStringLiteral("CL"));
}

// Exercised: 100 at a premium of 1 (100,000), strike 83 (8,300,000), the
// charge at 0.0001 % on the basis its row names.
void exercised(BillRulesTest& t, const char* taxType, const char* basis, double premium = 1) {
    t.rate(QLatin1String(taxType), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.0001}, {"SPFLAG", basis}});
    t.option(premium, QStringLiteral("EX"));
}

// Active and passive: 100,000 each, FUTPER 0.0009, PASSIVE_TAX 0.0005.
void activeAndPassive(BillRulesTest& t) {
    t.rate(QStringLiteral("TRXNTAX"), QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.0009}, {"PASSIVE_TAX", 0.0005}});
    t.futures(2, 50);
    t.trade({.price = 50, .qty = 2, .apFlag = QStringLiteral("P")});
}

// An interest-rate future of 100,000: FUTPER 0.0009, FUTINT 0.0001 for the
// turnover tax; TAX2 and TAX3 FUTPER 0.001 and TAXPER 0.002, no FUTINT;
// TAX1 and TAX4 FUTPER 0.004, FUTINT 0.005, which they do not read.
void interestRateFuture(BillRulesTest& t) {
    t.rate(QStringLiteral("TRXNTAX"), QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.0009}, {"FUTINT", 0.0001}});
    for (const char* type : {"TAX2", "TAX3"})
        t.rate(QLatin1String(type), QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.001}, {"TAXPER", 0.002}});
    for (const char* type : {"TAX1", "TAX4"})
        t.rate(QLatin1String(type), QStringLiteral("ZZZZZZ"), {{"FUTPER", 0.004}, {"FUTINT", 0.005}});
    t.futures(2, 50, false, QStringLiteral("11"), QStringLiteral("FUTIRD"));
}

// An option bought at 0.05 (5,000), its rows naming no basis (TAX2 to TAX4
// "S", which they do not read).
void optionWithoutBasis(BillRulesTest& t) {
    for (const char* type : {"STAMP", "TAX1"})
        t.rate(QLatin1String(type), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.01}});
    for (const char* type : {"TAX2", "TAX3", "TAX4"})
        t.rate(QLatin1String(type), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.01}, {"SPFLAG", "S"}});
    t.option(0.05);
}

// The client's own row names an option rate alone; the default row 0.00175 %.
void clientRowWithoutFuturesRate(BillRulesTest& t) {
    for (const char* type : {"STAMP", "TRXNTAX", "TAX1"}) {
        t.rate(QLatin1String(type), QStringLiteral("C001"), {{"CODETYPE", "CLIENT"}, {"OPTPER", 0.05}});
        t.rate(QLatin1String(type), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.00175}});
    }
    t.futures(2, 50);
}

// 100,000 done on BSE and 100,000 on NSE, TAX3 at 0.01 %.
void doneOnTwoExchanges(BillRulesTest& t) {
    t.rate(QStringLiteral("TAX3"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.01}});
    t.trade({.price = 50, .qty = 2, .exchNew = QStringLiteral("BSE")});
    t.trade({.price = 50, .qty = 2, .exchNew = QStringLiteral("NSE")});
}

const QList<BillType> kDaily{BillType::DlyMtm}, kExpiry{BillType::DlyExp}, kOptions{BillType::OptDly},
    kExercise{BillType::OptExp};

const Rule kRules[] = {
    // The stamp maximum per bill, or across the day's bills in their order.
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
    {"StampMaximumOfOneBillAlone", kDaily, "STAMP", "100.00",
     [](BillRulesTest& t) {
         t.rate(QStringLiteral("STAMP"), QStringLiteral("ZZZZZZ"), {{"TAXPER", 0.002}, {"MAX_TAX", 100}});
         t.futures(120, 50);
     }},
    // Close-outs of a futures expiry: 20.1 up to 21 with them, 10 without.
    {"StampOnCloseOutsByDefault", kExpiry, "STAMP", "21.00", [](BillRulesTest& t) { expiryWithCloseOut(t, "STAMP"); }},
    {"StampOnCloseOutsOff", kExpiry, "STAMP", "10.00",
     [](BillRulesTest& t) {
         t.parameters({{"STAMPONCL", "N"}});
         expiryWithCloseOut(t, "STAMP");
     }},
    {"StampOnExpiryOffLeavesTheExpiryBillNone", kExpiry, "STAMP", "0.00",
     [](BillRulesTest& t) {
         t.parameters({{"STAMPONEXPIRY", "N"}});
         expiryWithCloseOut(t, "STAMP");
     }},
    {"TurnoverTaxOnExpiryOffLeavesOutTheCloseOutsAlone", kExpiry, "NSETAX", "10.00",
     [](BillRulesTest& t) {
         t.parameters({{"TURNTAXONEXPIRY", "N"}});
         expiryWithCloseOut(t, "TRXNTAX", QStringLiteral("12"));
     }},
    {"Tax1OnCloseOutsOffLeavesOutTheCloseOutsAlone", kExpiry, "TAX1", "10.00",
     [](BillRulesTest& t) {
         t.parameters({{"TAX1ONCL", "N"}});
         expiryWithCloseOut(t, "TAX1", QStringLiteral("12"));
     }},
    {"Tax2OnCloseOutsOffLeavesOutTheCloseOutsAlone", kExpiry, "TAX2", "10.00",
     [](BillRulesTest& t) {
         t.parameters({{"TAX2ONCL", "N"}});
         expiryWithCloseOut(t, "TAX2", QStringLiteral("12"));
     }},
    {"Tax4CountsTheCloseOutsWhateverTheSwitches", kExpiry, "TAX4", "20.10",
     [](BillRulesTest& t) {
         t.parameters({{"TAX1ONCL", "N"}, {"TAX2ONCL", "N"}, {"TAX3ONEXP", "N"}, {"STAMPONCL", "N"}});
         expiryWithCloseOut(t, "TAX4", QStringLiteral("12"));
     }},
    {"Tax3OnExpiryOffLeavesOutTheCloseOutsAlone", kExpiry, "TAX3", "10.00",
     [](BillRulesTest& t) {
         t.parameters({{"TAX3ONEXP", "N"}});
         expiryWithCloseOut(t, "TAX3", QStringLiteral("12"));
     }},
    {"Tax1OnCloseOutsIgnoredOnAnExercise", kExercise, "TAX1", "0.10",
     [](BillRulesTest& t) {
         t.parameters({{"TAX1ONCL", "N"}});
         exercised(t, "TAX1", "P");
     }},
    {"TurnoverTaxOnExpiryOffLeavesAnExerciseNone", kExercise, "NSETAX", "0.00",
     [](BillRulesTest& t) {
         t.parameters({{"TURNTAXONEXPIRY", "N"}});
         exercised(t, "TRXNTAX", "P");
     }},
    // Active and passive rates before the clearing start.
    {"PassiveTradesAtThePassiveRate", kDaily, "NSETAX", "1.40",
     [](BillRulesTest& t) {
         t.parameters({{"ACTIVE_FLAG", "Y"}});
         activeAndPassive(t);
     }},
    {"PassiveTradesAtTheActiveRateWhenTheExchangeTellsNone", kDaily, "NSETAX", "1.80", activeAndPassive},
    {"PassiveTradesAtTheActiveRateOnceClearingStarted", kDaily, "NSETAX", "1.80",
     [](BillRulesTest& t) {
         t.parameters({{"ACTIVE_FLAG", "Y"}, {"CLEARING_STARTDATE", t.day.addDays(-1)}});
         activeAndPassive(t);
     }},
    {"PassiveInterestRateFuturesFree", kDaily, "NSETAX", "1.00",
     [](BillRulesTest& t) {
         t.parameters({{"ACTIVE_FLAG", "Y"}});
         t.rate(QStringLiteral("TRXNTAX"), QStringLiteral("ZZZZZZ"), {{"FUTINT", 0.001}, {"PASSIVE_TAX", 0.0005}});
         t.futures(2, 50, false, QStringLiteral("11"), QStringLiteral("FUTIRD"));
         t.trade({.instrument = QStringLiteral("FUTIRD"), .price = 50, .qty = 2, .apFlag = QStringLiteral("P")});
     }},
    {"PassiveOptionsFreeWithoutTheirRate", kOptions, "NSETAX", "1.00",
     [](BillRulesTest& t) {
         t.parameters({{"ACTIVE_FLAG", "Y"}});
         t.rate(QStringLiteral("TRXNTAX"), QStringLiteral("ZZZZZZ"), {{"OPTPER", 0.001}, {"PASSIVE_TAX", 0.0005}});
         t.option(1);
         t.option(1, QStringLiteral("11"), QStringLiteral("P"));
     }},
    // Interest-rate futures at FUTINT, else TAXPER: the bill and its detail alike.
    {"InterestRateFuturesTurnoverTaxAtFutint", kDaily, "NSETAX", "0.10", interestRateFuture},
    {"InterestRateFuturesTurnoverTaxAtFutintInTheDetail", kDaily, "detail:NSETAX", "0.10", interestRateFuture},
    {"InterestRateFuturesTax2AtTaxperWithoutFutint", kDaily, "TAX2", "2.00", interestRateFuture},
    {"InterestRateFuturesTax2AtTaxperInTheDetail", kDaily, "detail:TAX2", "2.00", interestRateFuture},
    {"InterestRateFuturesTax3AtTaxperWithoutFutint", kDaily, "TAX3", "2.00", interestRateFuture},
    {"InterestRateFuturesTax1AtTheFuturesRate", kDaily, "TAX1", "4.00", interestRateFuture},
    {"InterestRateFuturesTax4AtTheFuturesRate", kDaily, "TAX4", "4.00", interestRateFuture},
    // An option rate row without a basis charges on the premium.
    {"OptionStampWithoutBasisOnThePremium", kOptions, "STAMP", "1.00", optionWithoutBasis},
    {"OptionTax1WithoutBasisOnThePremium", kOptions, "TAX1", "0.50", optionWithoutBasis},
    {"OptionTax2OnThePremiumWhateverItsBasis", kOptions, "TAX2", "0.50", optionWithoutBasis},
    {"OptionTax3OnThePremiumWhateverItsBasis", kOptions, "TAX3", "0.50", optionWithoutBasis},
    {"OptionTax4OnThePremiumWhateverItsBasis", kOptions, "TAX4", "0.50", optionWithoutBasis},
    // A client's own row read whole, but the stamp column by column.
    {"ClientRowWithoutFuturesRateExemptsFromTurnoverTax", kDaily, "NSETAX", "0.00", clientRowWithoutFuturesRate},
    {"ClientRowWithoutFuturesRateExemptsFromTax1", kDaily, "TAX1", "0.00", clientRowWithoutFuturesRate},
    {"ClientRowWithoutFuturesRateTakesTheDefaultStamp", kDaily, "STAMP", "2.00", clientRowWithoutFuturesRate},
    // The firms' variants, in the bill and its detail alike.
    {"ExerciseStampOnThePremium", kExercise, "STAMP", "1.00", [](BillRulesTest& t) { exercised(t, "STAMP", "P"); }},
    {"ExerciseStampOnTheStrikeForOque", kExercise, "STAMP", "9.00",
     [](BillRulesTest& t) {
         t.company("OQUEST CAPITAL");
         exercised(t, "STAMP", "P");
     }},
    {"ExerciseTax1CountsATradeAtNought", kExercise, "TAX1", "8.30",
     [](BillRulesTest& t) { exercised(t, "TAX1", "S", 0); }},
    {"ExerciseTax1WithoutATradeAtNoughtForVud", kExercise, "TAX1", "0.00",
     [](BillRulesTest& t) {
         t.company("VUDHA BROKING");
         exercised(t, "TAX1", "S", 0);
     }},
    {"ExerciseTax1WithoutATradeAtNoughtForYib", kExercise, "TAX1", "0.00",
     [](BillRulesTest& t) {
         t.company("YIBEX CAPITAL");
         exercised(t, "TAX1", "S", 0);
     }},
    {"ExerciseTax2OnPremiumPlusStrikeForKwo", kExercise, "TAX2", "8.40",
     [](BillRulesTest& t) {
         t.company("KWORK SECURITIES");
         exercised(t, "TAX2", "P");
     }},
    {"ExerciseTax2OnTheStrikeForCorvex", kExercise, "TAX2", "8.30",
     [](BillRulesTest& t) {
         t.company("CORVEX FINANCE");
         exercised(t, "TAX2", "P");
     }},
    {"ExerciseTax2OnTheStrikeForVudraInTheDetail", kExercise, "detail:TAX2", "8.30",
     [](BillRulesTest& t) {
         t.company("VUDRA STOCKS");
         exercised(t, "TAX2", "P");
     }},
    {"Tax3OfTradesDoneOnBseForVudra", kDaily, "TAX3", "10.00",
     [](BillRulesTest& t) {
         t.company("VUDRA STOCKS");
         doneOnTwoExchanges(t);
     }},
    {"Tax3OfTradesDoneOnBseForVudraInTheDetail", kDaily, "detail:TAX3", "10.00",
     [](BillRulesTest& t) {
         t.company("VUDRA STOCKS");
         doneOnTwoExchanges(t);
     }},
    {"Tax3OfTradesDoneOnBse", kDaily, "TAX3", "20.00", doneOnTwoExchanges},
    // No bill of nothing: a day without expiries has no expiry bill.
    {"NoExpiryBillOnADayWithoutExpiries",
     {BillType::DlyMtm, BillType::DlyExp},
     "BROK",
     "none",
     [](BillRulesTest& t) { t.trade({.price = 50, .qty = 2, .brok = 5}); }},
    // Trades at a price of 0 count in the turnover tax (here on the strike).
    {"TurnoverTaxCountsATradeAtNought", kOptions, "NSETAX", "8.30",
     [](BillRulesTest& t) {
         t.rate(QStringLiteral("TRXNTAX"), QStringLiteral("ZZZZZZ"), {{"OPTPER", 0.0001}, {"SPFLAG", "S"}});
         t.option(0);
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
