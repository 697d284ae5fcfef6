#include "PaymentControlTest.h"
#include "platform/db/Dialect.h"
#include "reports/ReportSteps.h"
#include "reports/paycontrol/PaymentWorkTables.h"
#include "schema/StepEngine.h"

using namespace velto;
using namespace velto::reports::paycontrol;
using test::Case;

namespace {

class PaymentControlTest : public test::PaymentControlTest {};

const QDate kDay{2024, 3, 12};
const QDate kYesterday = kDay.addDays(-1);
const QDate kLater{2024, 4, 26};
const QString kC001 = QStringLiteral("B1/G1/C001");

TEST_F(PaymentControlTest, EachFigureComesFromItsOwnRows) {
    auto fixes = [this](const char* party, const char* exchange, const QVariant& cashAccount, const QVariant& opbal) {
        insert(tables::CUPARTYMST_FIXES,
               {{"PARTY_CD", party}, {"EXCHANGE", exchange}, {"CASHMARGINACCOUNTCODE", cashAccount}, {"OPBAL", opbal}});
    };
    auto margin = [this](const char* exchange, const Values& amounts) {
        Values v{{"CLIENTCD", "C001"}, {"WDATE", kDay}, {"EXCHANGE", exchange}};
        v.insert(v.end(), amounts.begin(), amounts.end());
        insert(tables::CUMARGIN, v);
    };
    auto voucher = [this](const QVariant& number, const QVariant& status, double credit) {
        insert(tables::VOUFILE, {{"CLIENTCODE", "C001"},
                                 {"VOUDATE", kDay},
                                 {"VOUNO", number},
                                 {"STATUS", status},
                                 {"CREDIT", credit},
                                 {"EXCHANGE", "NSE"}});
    };
    const std::vector<Case> cases{
        {"a voucher line",
         [&] {
             line("C001", kDay, 500, {{"TRN_TYPE", "V"}});
         },
         {},
         {kC001 + " VOUCHER=500.00 NET_BAL=500.00"}},
        {"interest counts as a voucher",
         [&] {
             line("C001", kDay, -20, {{"SCRIPCD", "INTCOM"}});
         },
         {},
         {kC001 + " VOUCHER=-20.00 NET_BAL=-20.00"}},
        {"a voucher after the trade date is in the balance only",
         [&] {
             line("C001", kDay.addDays(1), 500, {{"TRN_TYPE", "V"}});
         },
         [](PaymentControlRequest& r) { r.financialDate = kDay.addDays(1); },
         {kC001 + " NET_BAL=500.00"}},
        {"bill P/L up to the trade date",
         [&] {
             line("C001", kYesterday, 100, {{"SCRIPCD", "DLYMTM"}});
         },
         {},
         {kC001 + " PROFIT_LOSS=100.00 NET_BAL=100.00"}},
        {"bill P/L on the last trading date leaves an earlier value date out",
         [&] {
             line("C001", kYesterday, 100, {{"SCRIPCD", "DLYMTM"}});
         },
         [](PaymentControlRequest& r) { r.plOnLastTradingDate = true; },
         {kC001 + " NET_BAL=100.00"}},
        {"bill P/L on the last trading date takes the value date",
         [&] {
             line("C001", kYesterday, 100, {{"SCRIPCD", "DLYEXP"}, {"VALUE_DATE", kDay}});
         },
         [](PaymentControlRequest& r) { r.plOnLastTradingDate = true; },
         {kC001 + " PROFIT_LOSS=100.00 NET_BAL=100.00"}},
        {"option MTM is P/L but no day's MTM",
         [&] {
             line("C001", kDay, 30, {{"SCRIPCD", "OPTMTM"}});
         },
         {},
         {kC001 + " PROFIT_LOSS=30.00 NET_BAL=30.00"}},
        {"the net balance leaves opening-balance lines out, not lines without narration",
         [&] {
             line("C001", kYesterday, 900, {{"NARR", "Op.Balance as on 01-04-2023"}});
             line("C001", kDay, 100);
         },
         {},
         {kC001 + " NET_BAL=100.00"}},
        {"NSE margin",
         [&] {
             margin("NSE", {{"MARGIN", 1000}});
         },
         {},
         {kC001 + " INITMARGIN=1000.00"}},
        {"MCX margin is special plus regulatory, a null as 0",
         [&] {
             margin("MCX", {{"MARGIN", 999}, {"SPLMGN", 10}});
         },
         {},
         {kC001 + " INITMARGIN=10.00"}},
        {"MG16 and MG17 files are no initial margin",
         [&] {
             margin("NSE", {{"MARGIN", 1000}, {"FILETYPE", "MG16"}});
         },
         {},
         {}},
        {"a BSE margin row alone shows nothing",
         [&] {
             margin("BSE", {{"MARGIN", 1000}});
         },
         {},
         {}},
        {"the clearing member's margin under his own code",
         [&] {
             line("MGC", kDay, 300, {{"BILLNO", "F&OMarg"}});
         },
         {},
         {"Not Def/Not Def/CM1 INITMARGIN=-300.00"}},
        {"cash-margin account movements",
         [&] {
             fixes("C001", "NSE", "SMC1", QVariant());
             line("SMC1", kDay, 200, {{"TRN_TYPE", "V"}});
         },
         {},
         {kC001 + " CASH_MARGIN=200.00"}},
        {"the cash-margin account's opening balance",
         [&] {
             fixes("C001", "NSE", "SMC1", QVariant());
             fixes("SMC1", "NSE", QVariant(), 50);
         },
         {},
         {kC001 + " CASH_MARGIN=50.00"}},
        {"turnover and brokerage, brought-forward trades priced but not turned over",
         [&] {
             trade("C001", -2, "11", kLater, 12.5);
             trade("C001", 1, "BF", kLater);
         },
         {},
         {kC001 + " TURNOVER=166000.00 BROK=12.50"}},
        {"exposure of carried positions at the closing price",
         [&] {
             trade("C001", -3, "CF", kLater);
             price(84);
         },
         {},
         {kC001 + " EXPOSURE=252000.00"}},
        {"a closing price entered twice doubles no trade's brokerage",
         [&] {
             trade("C001", -3, "CF", kLater, 5);
             price(84);
             price(84);
         },
         {},
         {kC001 + " EXPOSURE=504000.00 BROK=5.00"}},
        {"a position expiring on the day has no exposure",
         [&] {
             trade("C001", -3, "CF", kDay);
             price(84);
         },
         {},
         {}},
        {"the day's MTM bill",
         [&] {
             line("C001", kDay, 40, {{"SCRIPCD", "DLYMTM"}});
         },
         {},
         {kC001 + " PROFIT_LOSS=40.00 NET_BAL=40.00 MTM=40.00"}},
        {"the clearing bank's MTM under the clearing member",
         [&] {
             line("BANK1", kDay, -40, {{"SCRIPCD", "DLYMTM"}});
         },
         {},
         {"Not Def/Not Def/CM1 MTM=-40.00"}},
        {"opening balances of every exchange",
         [&] {
             fixes("C001", "NSE", QVariant(), 700);
             fixes("C001", "MCX", QVariant(), 300);
         },
         {},
         {kC001 + " OPBAL=1000.00"}},
        {"unreleased vouchers, neither cancelled nor released",
         [&] {
             voucher("UnPosted", QVariant(), 250);
             voucher("UnPosted", "C", 999);
             voucher("JV/1", QVariant(), 5);
         },
         {},
         {kC001 + " UNRELVOU=250.00"}},
        {"an account that is a debtor by its ledger level alone is no client",
         [&] {
             insert(tables::CUPARTYMST, {{"PAR_CODE", "LOAN1"},
                                         {"PAR_NAME", "Staff Loan"},
                                         {"GROUPCODE", "Loans and Advances"},
                                         {"GROUPLEVEL1", "Sundry Debtors/Creditors"},
                                         {"ITAXNO", "AAAPL0000L"}});
             line("LOAN1", kDay, -500, {{"TRN_TYPE", "V"}});
         },
         {},
         {}},
        {"a client without income-tax number",
         [&] {
             line("NOTAX", kDay, 500, {{"TRN_TYPE", "V"}});
         },
         {},
         {}},
    };
    check(cases);
}

// A client stays when any figure is not 0, a null counting as 0.
TEST_F(PaymentControlTest, AClientIsKeptWhenAnyFigureIsNotZero) {
    const std::vector<Case> cases{
        {"vouchers against a debit balance",
         [&] {
             line("C001", kDay, 500, {{"TRN_TYPE", "V"}});
             line("C001", kYesterday, -500);
         },
         [](PaymentControlRequest& r) { r.financialDate = kYesterday; },
         {kC001 + " VOUCHER=500.00 NET_BAL=-500.00"}},
        {"a figure without value beside a balance",
         [&] {
             insert(tables::CUMARGIN, {{"CLIENTCD", "C001"}, {"WDATE", kDay}, {"EXCHANGE", "BSE"}, {"MARGIN", 10}});
             line("C001", kDay, 100);
         },
         {},
         {kC001 + " NET_BAL=100.00"}},
        {"paise that cancel out",
         [&] {
             line("C001", kDay, 0.1, {{"TRN_TYPE", "V"}});
             line("C001", kDay, 0.2, {{"TRN_TYPE", "V"}});
             line("C001", kDay, -0.3, {{"TRN_TYPE", "V"}});
         },
         {},
         {}},
    };
    check(cases);
}

TEST_F(PaymentControlTest, TheSelectionFiltersEveryFigure) {
    auto both = [this] {
        line("C001", kDay, 10, {{"TRN_TYPE", "V"}});
        line("C002", kDay, 20, {{"TRN_TYPE", "V"}, {"EXCHANGE", "MCX"}});
        line("BANK1", kDay, -40, {{"SCRIPCD", "DLYMTM"}});
    };
    const QString c002 = QStringLiteral("Not Def/Not Def/C002 VOUCHER=20.00 NET_BAL=20.00");
    const QString member = QStringLiteral("Not Def/Not Def/CM1 MTM=-40.00");
    const std::vector<Case> cases{
        {"all", both, {}, {kC001 + " VOUCHER=10.00 NET_BAL=10.00", c002, member}},
        {"a client", both, [](PaymentControlRequest& r) { r.client = QStringLiteral("C002"); }, {c002, member}},
        {"an exchange and a client of another",
         both,
         [](PaymentControlRequest& r) {
             r.exchange = QStringLiteral("MCX");
             r.client = QStringLiteral("C001");
         },
         {member}},
        {"an exchange and its client",
         both,
         [](PaymentControlRequest& r) {
             r.exchange = QStringLiteral("MCX");
             r.client = QStringLiteral("C002");
         },
         {c002, member}},
        {"a branch",
         both,
         [](PaymentControlRequest& r) { r.branch = QStringLiteral("B1"); },
         {kC001 + " VOUCHER=10.00 NET_BAL=10.00", member}},
        {"a group",
         both,
         [](PaymentControlRequest& r) { r.group = QStringLiteral("G1"); },
         {kC001 + " VOUCHER=10.00 NET_BAL=10.00", member}},
        {"an exchange drops its clearing member",
         both,
         [](PaymentControlRequest& r) { r.exchange = QStringLiteral("NSE"); },
         {kC001 + " VOUCHER=10.00 NET_BAL=10.00"}},
        {"an exchange without clearing-member code drops nobody",
         [&] {
             parameters(QVariant());
             line("C001", kDay, 40, {{"SCRIPCD", "DLYMTM"}});
         },
         [](PaymentControlRequest& r) { r.exchange = QStringLiteral("NSE"); },
         {kC001 + " PROFIT_LOSS=40.00 NET_BAL=40.00 MTM=40.00"}},
    };
    check(cases);
}

// Debit days run from the first day of the current debit to the server's
// day, whatever the report's dates; the running balance counts the opening
// balance, which the net balance leaves out.
TEST_F(PaymentControlTest, DebitDaysCountFromTheFirstDayOfTheCurrentDebit) {
    line("C001", kDay.addDays(-10), 100, {{"NARR", "Op.Balance"}});
    line("C001", kDay.addDays(-8), -300);
    line("C001", kDay.addDays(-5), 50);
    line("C002", kDay.addDays(-5), -50);
    const qint64 days = kDay.addDays(-8).daysTo(db().dialect().serverNow(db()).date());
    EXPECT_EQ(report(request()), (QStringList{kC001 + QStringLiteral(" NET_BAL=-250.00 DEBIT_DAYS=%1.00").arg(days),
                                              QStringLiteral("Not Def/Not Def/C002 NET_BAL=-50.00")}));
    // The work tables are the session's own and are remade by every run.
    line("C002", kDay.addDays(-6), 10);
    const qint64 c002 = kDay.addDays(-5).daysTo(db().dialect().serverNow(db()).date());
    EXPECT_EQ(report(request()).value(1),
              QStringLiteral("Not Def/Not Def/C002 NET_BAL=-40.00 DEBIT_DAYS=%1.00").arg(c002));
}

// Older installations kept the report's work tables in the company's schema,
// shared by every workstation, and logged in as the company's owner, so that
// a bare name reaches its tables. A company of that kind, its reports' steps
// run, keeps those tables and their rows whatever the report makes of its own.
TEST_F(PaymentControlTest, TheWorkTablesOfAnOlderInstallationKeepTheirRows) {
    if (db().engine() == db::Engine::Postgres)
        db().execute(QStringLiteral("SET search_path TO %1").arg(owner()));
    for (const QString& name : {kRunningBalances, kDueDates}) {
        db().dialect().createTable(db(), owner(), name,
                                   db::parseColumnList(QStringLiteral("(PARTY_CODE VARCHAR2(10))")));
        insert(name, {{"PARTY_CODE", "OLDROW"}});
    }
    schema::Context ctx(db(), owner(), owner());
    schema::ensure(ctx, reports::declaredSteps());
    line("C001", kDay.addDays(-10), 100, {{"NARR", "Op.Balance"}});
    line("C001", kDay.addDays(-8), -300);
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(report(request()),
                  QStringList{kC001 + QStringLiteral(" NET_BAL=-300.00 DEBIT_DAYS=%1.00")
                                          .arg(kDay.addDays(-8).daysTo(db().dialect().serverNow(db()).date()))});
    for (const QString& name : {kRunningBalances, kDueDates})
        EXPECT_EQ(rows(QStringLiteral("SELECT PARTY_CODE FROM %1").arg(table(name))), QStringList{"OLDROW"})
            << name.toStdString();
}

TEST_F(PaymentControlTest, ReportTwoDiffersAsListed) {
    auto margin = [this](const char* exchange, const Values& amounts) {
        Values v{{"CLIENTCD", "C001"}, {"WDATE", kDay}, {"EXCHANGE", exchange}};
        v.insert(v.end(), amounts.begin(), amounts.end());
        insert(tables::CUMARGIN, v);
        line("C001", kDay, 10);
    };
    auto additional = [this](double amount) {
        insert(tables::ADDMARGIN, {{"EXCHANGE", "MCX"}, {"WDATE", kDay}, {"CLIENTCD", "C001"}, {"MARGIN", amount}});
    };
    const std::vector<Case> cases{
        {"additional margin beside a balance",
         [&] {
             additional(75);
             line("C001", kDay, 100);
         },
         {},
         {kC001 + " NET_BAL=100.00 ADDMGN=75.00"}},
        {"additional margin alone", [&] { additional(75); }, {}, {}},
        {"MCX margin with a null special margin",
         [&] {
             margin("MCX", {{"MARGIN", 100}});
         },
         {},
         {kC001 + " NET_BAL=10.00"}},
        {"MCX margin with its tender margin",
         [&] {
             margin("MCX", {{"MARGIN", 100}, {"SPLMGN", 20}, {"TENDERMGN", 5}});
         },
         {},
         {kC001 + " NET_BAL=10.00 INITMARGIN=125.00"}},
        {"NCDEX initial margin and MTM",
         [&] {
             margin("NCDEX", {{"INITMARGIN", 40}, {"MTMVALUE", 2}});
         },
         {},
         {kC001 + " NET_BAL=10.00 INITMARGIN=42.00"}},
        {"NSE margin adds nothing",
         [&] {
             margin("NSE", {{"MARGIN", 1000}});
         },
         {},
         {kC001 + " NET_BAL=10.00"}},
        {"the exposure covers every exchange",
         [&] {
             trade("C001", 1, "CF", kLater);
             trade("C001", -2, "CF", kLater, 0, "MCX");
             price(84);
             price(84, "MCX");
         },
         [](PaymentControlRequest& r) { r.exchange = QStringLiteral("NSE"); },
         {kC001 + " EXPOSURE=252000.00"}},
        {"the turnover and brokerage of the chosen exchange only",
         [&] {
             trade("C001", -2, "11", kLater, 12.5);
             trade("C001", 1, "11", kLater, 7, "MCX");
         },
         [](PaymentControlRequest& r) { r.exchange = QStringLiteral("NSE"); },
         {kC001 + " TURNOVER=166000.00 BROK=12.50"}},
        {"no income-tax number needed",
         [&] {
             line("NOTAX", kDay, 500, {{"TRN_TYPE", "V"}});
         },
         {},
         {"Not Def/Not Def/NOTAX VOUCHER=500.00 NET_BAL=500.00"}},
        {"option bills are no P/L",
         [&] {
             line("C001", kYesterday, 30, {{"SCRIPCD", "OPTDLY"}});
         },
         {},
         {kC001 + " NET_BAL=30.00"}},
    };
    check(cases, PaymentControlKind::ReportII);
}

TEST_F(PaymentControlTest, ReportTwoIsOrderedByCodeOrName) {
    client("A900", "Zeta Metals");
    line("C001", kDay, 1);
    line("A900", kDay, 2);
    PaymentControlRequest r = request(PaymentControlKind::ReportII);
    EXPECT_EQ(report(r), (QStringList{"Not Def/Not Def/A900 NET_BAL=2.00", kC001 + " NET_BAL=1.00"}));
    r.orderByName = true;
    EXPECT_EQ(report(r), (QStringList{kC001 + " NET_BAL=1.00", "Not Def/Not Def/A900 NET_BAL=2.00"}));
}

}  // namespace
