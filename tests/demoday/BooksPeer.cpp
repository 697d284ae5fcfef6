/*
 * Posts four trading days of books through several routes (the daily batch, single steps, a date
 * range, vouchers, clearing charges and interest), then sets the program's trial balance, balance
 * sheet and profit and loss against hledger's reports on the same books. The posting steps share
 * the fixture's session and database and run in a fixed order, each building on what the earlier
 * ones left. The comparison collects differences as lines of text instead of stopping at the
 * first, so an empty list means that both sides agree.
 */
#include "BooksPeer.h"

#include "BooksSources.h"
#include "UnattendedBatch.h"

#include "accounts/AccountHeads.h"
#include "accounts/FinalAccounts.h"
#include "accounts/InterestCycles.h"
#include "accounts/TrialReport.h"
#include "accounts/VoucherStore.h"
#include "accounts/VoucherType.h"
#include "accounts/interest/InterestCalculation.h"
#include "accounts/interest/InterestPosting.h"
#include "billing/FuturesBillRun.h"
#include "billing/OptionBillRun.h"
#include "billing/RangePosting.h"
#include "billing/clearing/ChargePosting.h"
#include "billing/clearing/ClearingComputation.h"
#include "common/TitleCase.h"

#include <QDir>

namespace velto::test {

namespace {

using ByAccount = QMap<QString, Paise>;

// Only fixes the names under which the two sides appear in the faults, so the program's figures
// must be passed first.
void compare(QStringList& faults, const char* what, const ByAccount& ours, const ByAccount& theirs) {
    compareAccounts(faults, QLatin1String(what), ours, theirs, "program", "hledger");
}

// A figure of the program against hledger's.
void compare(QStringList& faults, const char* what, Paise ours, Paise theirs) {
    // The comparison has no tolerance: one paisa of difference is a fault.
    if (ours != theirs)
        faults << QStringLiteral("%1: program %2, hledger %3").arg(QLatin1String(what), ours.text(), theirs.text());
}

}  // namespace

// Four days are needed because postWeek takes days[0] to days[3] by index.
BooksPeer::BooksPeer(const QDate& firstDay) : DemoBillsTest(firstDay), days(demo::tradingDays(4, firstDay)) {}

// An ASSERT inside a step returns from that step alone, so each call is wrapped to end the whole
// sequence when one fails. Otherwise later steps would post onto half-made books.
void BooksPeer::postWeek() {
    ASSERT_NO_FATAL_FAILURE(batchDay(demo::DemoDay(21, kTrades, days[0])));
    ASSERT_NO_FATAL_FAILURE(windowsDay(demo::DemoDay(21, kTrades, days[1])));
    const QDate last = days[3];
    // The range starts on the Monday of the last day's week: for a Thursday, day 4, it goes back 1
    // - 4 = -3 days. Any of the first two days that falls in that week is therefore billed a
    // second time, and the comparison later shows whether the books still hold.
    ASSERT_NO_FATAL_FAILURE(rangeWeek({days[2], last}, last.addDays(1 - last.dayOfWeek()), last));
    ASSERT_NO_FATAL_FAILURE(headsAndVouchers(last));
    // Charges and interest run from the first of the last day's month, after the bills and
    // vouchers are in the ledger.
    const QDate month(last.year(), last.month(), 1);
    ASSERT_NO_FATAL_FAILURE(clearingCharges(month, last));
    ASSERT_NO_FATAL_FAILURE(interestCycle(month, last));
}

// As the daily batch runs it from the command line, nobody answering.
void BooksPeer::batchDay(const demo::DemoDay& day) {
    const demo::DayFiles files = day.writeFiles(folder.filePath(day.day().toString(Qt::ISODate)));
    // Only the masters are imported here; trades, prices and margins are left to the unattended
    // run.
    demo::DayRoad road(session, day, files, work());
    ASSERT_EQ(road.importMasters().outcome, Outcome::Done);
    contractsImported();
    settleBatch(session, folder.filePath(QStringLiteral("batch")));
    // The batch keeps its log in the program's folder.
    session.applicationFolder = work();
    // The plan is used as the road proposes it, with no step switched off here.
    const batch::BatchPlan plan = road.batchPlan();
    QDir().mkpath(plan.htmlFolder);
    const Ran ran = runUnattended(session, plan, work());
    ASSERT_EQ(ran.status, batch::RunStatus::Completed) << ran.report.toStdString();
}

// Step by step, as the posting windows take it: the futures and option
// bills, the option MTM and the margins.
void BooksPeer::windowsDay(const demo::DemoDay& day) {
    // The steps signal success in different ways: the bill runs by a committed end, the option MTM
    // by failed(), the margin by its outcome. Each is asserted before the next begins.
    demo::DayRoad road = takeIn(day);
    const billing::BillRunResult futures = road.postBills();
    ASSERT_EQ(futures.end, billing::BillRunEnd::Committed) << futures.message.text.toStdString();
    const billing::BillRunResult options = road.postOptionBills();
    ASSERT_EQ(options.end, billing::BillRunEnd::Committed) << options.message.text.toStdString();
    const billing::OptionMtmResult mtm = road.postOptionMtm();
    ASSERT_FALSE(mtm.failed()) << mtm.message.text.toStdString();
    const RunResult margin = road.importAndPostMargin();
    ASSERT_EQ(margin.outcome, Outcome::Done) << margin.message.text.toStdString();
    // A margin step can report Done, so the ledger itself is asked whether any margin line of the
    // day was written.
    EXPECT_GT(count(tables::PARTYTRN, QStringLiteral("WDATE = ? AND BILLNO = 'CDSMarg'"), {day.day()}), 0);
}

// The days taken in, then "Bill Posting - Date Range" over the week from
// `from` to `to`, futures and options: the days billed before are billed again.
void BooksPeer::rangeWeek(const QList<QDate>& billed, const QDate& from, const QDate& to) {
    // Only the days not yet in the books are taken in. The road is dropped at once, as the range
    // posting below works from the session; the temporary day lives until the end of the statement
    // and so outlasts it.
    for (const QDate& d : billed)
        takeIn(demo::DemoDay(21, kTrades, d));
    billing::BillRunAnswers answers;
    billing::FuturesBillRun futures(session);
    billing::OptionBillRun options(session);
    // The whole range is posted for futures first and then for options. The pairs hold plain
    // pointers, so both runs must outlive this loop.
    for (auto [run, type] : {std::pair<billing::BillRun*, billing::BillType>{&futures, billing::BillType::DlyMtm},
                             {&options, billing::BillType::OptDly}}) {
        // The request carries just the first date; the end of the range is passed to post
        // separately.
        billing::BillRunRequest first;
        first.exchange = QStringLiteral("NSE");
        first.tradeDate = from;
        first.type = type;
        const billing::RangePostingResult posted = billing::RangePosting(session, *run, answers).post(first, to);
        ASSERT_EQ(posted.outcome, Outcome::Done) << posted.message.text.toStdString();
        // Only the days taken in here are checked for bills, since the range may also cover dates
        // without trading.
        for (const QDate& d : billed)
            EXPECT_GT(
                count(tables::CUBILL, QStringLiteral("BDATE = ? AND BILLTYPE = ?"), {d, billing::billTypeCode(type)}),
                0);
    }
}

// Four account heads, three opened with balances that balance, and six
// vouchers saved and released: a client's cheque banked, a client paid by
// cheque, rent paid in cash, a client's cash taken, a transfer between two
// clients and a brokerage refund.
void BooksPeer::headsAndVouchers(const QDate& day) {
    // The NSE row of CUPARA must exist, as the result is dereferenced without a test. Its year
    // goes into the session before any head or voucher is saved.
    const auto year = db().queryRow(
        QStringLiteral("SELECT FINYRFROM, FINYRTO FROM %1 WHERE EXCHANGE = 'NSE'").arg(table(tables::CUPARA)));
    session.vars.finYrFrom = year->date(0);
    session.vars.finYrTo = year->date(1);
    // The openings add up to nothing: 525000 - 500000 - 25000 + 0 = 0. Changing one figure means
    // changing another by the same amount, or the heads bring in a difference of their own.
    const struct {
        const char *code, *name, *group, *subGroup;
        double opening;  // negative a debit
    } heads[] = {{"CAPITAL", "Partners capital", "Capital", "Capital", 525000},
                 {"ICICIBANK", "ICICI Bank current account", "Current Assets", "Bank Accounts", -500000},
                 {"CASH", "Cash in hand", "Current Assets", "Cash", -25000},
                 {"RENT", "Office rent", "Expenditure", "Establishment", 0}};
    for (const auto& h : heads) {
        accounts::AccountHead head;
        head.code = QString::fromLatin1(h.code);
        head.name = QString::fromLatin1(h.name);
        head.mainGroup = QString::fromLatin1(h.group);
        head.subGroup = QString::fromLatin1(h.subGroup);
        const RunResult saved =
            accounts::saveAccountHead(session, head, QStringLiteral("NSE"), h.opening, {QStringLiteral("NSE")});
        ASSERT_EQ(saved.outcome, Outcome::Done) << saved.message.text.toStdString();
    }
    // Puts cheques 101 to 110 in stock for the bank; the payment voucher below draws on these
    // numbers.
    for (int cheque = 101; cheque <= 110; ++cheque)
        insert(tables::CHEQUEFILE, {{"BANKCODE", "ICICIBANK"}, {"CHQNO", cheque}});
    struct Line {
        const char *code, *debit, *credit;
    };
    // Saves one voucher and, where saving gives it no number yet, releases it. The type must be a
    // description VoucherType knows, because the lookup is dereferenced for its code.
    const auto voucher = [&](const char* type, const char* book, std::initializer_list<Line> lines) {
        accounts::Voucher v;
        v.exchange = QStringLiteral("NSE");
        v.dateText = day.toString(QStringLiteral("dd-MM-yyyy"));
        v.typeDescription = QString::fromLatin1(type);
        v.bankCashCode = QString::fromLatin1(book);
        v.instrumentType = QStringLiteral("CHEQUE");
        v.reason = QStringLiteral("PAY-Payout");
        const bool cheques = v.typeDescription == QLatin1String("Bank Payment Voucher");
        for (const Line& l : lines) {
            // Rows count from 1, taken from the size before the line is appended. In a bank
            // payment the first line thus gets cheque 100 + 1 = 101, and each new voucher starts
            // again there; other types leave the cheque number empty.
            const int row = int(v.lines.size()) + 1;
            v.lines.append({row,
                            QString::fromLatin1(l.code),
                            QStringLiteral("As agreed"),
                            QString(),
                            cheques ? QString::number(100 + row) : QString(),
                            QString::fromLatin1(l.debit),
                            QString::fromLatin1(l.credit),
                            {}});
        }
        const accounts::SaveOutcome saved = accounts::saveNewVoucher(session, v);
        ASSERT_FALSE(saved.refusal) << saved.refusal->message.text.toStdString();
        // A number at this point means the voucher needs no release. The return leaves only the
        // lambda.
        if (!saved.voucherNo.isEmpty())
            return;
        // The release takes part in a transaction opened here, so its work is kept only by the
        // commit below. It finds the voucher by its control number, there being no voucher number
        // yet.
        db::Transaction release(db());
        const QString number = accounts::ReleaseVouchers(
            session, release,
            {day, accounts::VoucherType::byDescription(v.typeDescription)->code, v.exchange, saved.controlNo});
        release.commit();
        EXPECT_FALSE(number.isEmpty());
    };
    // Bank and cash vouchers name their book and give one line, a credit for money received and a
    // debit for money paid. Journals name no book, so their own lines must balance: 1000 against
    // 1000, 250.75 against 250.75. The odd paise keep the comparison from resting on whole rupees.
    ASSERT_NO_FATAL_FAILURE(voucher("Bank Receipt Voucher", "ICICIBANK", {{"C0001", "", "50000"}}));
    ASSERT_NO_FATAL_FAILURE(voucher("Bank Payment Voucher", "ICICIBANK", {{"C0002", "20000", ""}}));
    ASSERT_NO_FATAL_FAILURE(voucher("Cash Payment Voucher", "CASH", {{"RENT", "12000", ""}}));
    ASSERT_NO_FATAL_FAILURE(voucher("Cash Receipt Voucher", "CASH", {{"C0003", "", "5000.50"}}));
    ASSERT_NO_FATAL_FAILURE(voucher("Journal Voucher", "", {{"C0004", "1000", "0"}, {"C0007", "0", "1000"}}));
    ASSERT_NO_FATAL_FAILURE(voucher("Journal Voucher", "", {{"BROKERAGE", "250.75", "0"}, {"C0009", "0", "250.75"}}));
}

// The period's clearing charges of the clients given a rate row, posted as
// invoices against the account of the charges recovered.
void BooksPeer::clearingCharges(const QDate& from, const QDate& to) {
    // The day is built only for its list of clients. At most the first twelve get a rate row,
    // dated at the start of the period.
    for (const demo::DemoClient& c : demo::DemoDay(21, kTrades, from).clients().mid(0, 12))
        insert(tables::TXNCHARGES,
               {{"EXCD", "NSE"}, {"OOWNCODE", c.code}, {"DTOFTRAN", from}, {"FUT", 0.0011}, {"OPT", 0.05}});
    // The recovery account is added before posting, because the request names it as the control
    // account.
    insert(tables::CUPARTYMST, {{"PAR_CODE", "CLGCHG"},
                                {"PAR_NAME", "Clearing charges recovered"},
                                {"GROUPCODE", "Revenue"},
                                {"GROUPLEVEL1", "Charges"}});
    billing::clearing::prepareChargeWork(session);
    std::optional<billing::clearing::ChargePostingRequest> r = clearingPosting(from, to);
    // An empty request means that showing the charges failed, and the assertion stops before it is
    // dereferenced.
    ASSERT_TRUE(r);
    const RunResult posted = billing::clearing::postCharges(session, *r);
    ASSERT_EQ(posted.outcome, Outcome::Done) << posted.message.text.toStdString();
    EXPECT_GT(count(tables::PARTYTRN, QStringLiteral("BILLNO LIKE 'TXN-%'")), 0);
}

// Charges are shown first, and the work of that showing is handed on as lastShow. The same period
// goes into both, so what is posted is what was worked out. Gives nothing if the showing does not
// end as Done.
std::optional<billing::clearing::ChargePostingRequest> BooksPeer::clearingPosting(const QDate& from, const QDate& to) {
    const billing::clearing::ChargeRequest period{from, to, QStringLiteral("NSE"), {}};
    const billing::clearing::ClearingShow shown = billing::clearing::showClearingCharges(session, period);
    if (shown.outcome != billing::clearing::ClearingShow::Outcome::Done)
        return std::nullopt;
    billing::clearing::ChargePostingRequest r;
    r.type = QStringLiteral("TXN");
    r.charge = period;
    r.postingDate = to;
    r.postingDateText = to.toString(QStringLiteral("dd-MM-yyyy"));
    r.controlAccount = QStringLiteral("CLGCHG");
    r.lastShow = shown.work;
    r.batchMode = true;
    return r;
}

// The period's interest on debit balances at 18 % a year, as a cycle.
void BooksPeer::interestCycle(const QDate& from, const QDate& to) {
    accounts::createInterestCycle(session, from, to);
    insert(tables::CUPARTYMST, {{"PAR_CODE", "INTEREST"},
                                {"PAR_NAME", "Interest received"},
                                {"GROUPCODE", "Revenue"},
                                {"GROUPLEVEL1", "Interest"}});
    accounts::InterestRequest r;
    // The number is read from the first entry of the cycle list, so the cycle created above is
    // expected to stand there.
    r.cycleNo = accounts::interestCycles(session).value(0).number;
    r.from = from;
    r.to = to;
    r.rate = 18;
    // The calculation is prepared before postInterest is called, and the INTEREST account named in
    // the posting is already in the master.
    accounts::InterestCalculation::prepare(session);
    const accounts::InterestPostingResult posted =
        accounts::postInterest(session, r,
                               {to.toString(QStringLiteral("dd-MM-yyyy")), QStringLiteral("Interest"),
                                QStringLiteral("INTEREST"), QStringLiteral("0")});
    ASSERT_EQ(posted.outcome, Outcome::Done) << posted.message.text.toStdString();
    EXPECT_GT(count(tables::PARTYTRN, QStringLiteral("BILLNO LIKE 'PEN/%'")), 0);
}

// Comparing with an empty list, rather than testing for emptiness, makes a failing test print the
// faults themselves.
void BooksPeer::expectBooksAgree() { EXPECT_EQ(disagreements(), QStringList()); }

// Returns the faults found so far as soon as an hledger report fails, since comparing against an
// empty report would list sound accounts as wrong.
QStringList BooksPeer::disagreements() {
    // What the ledger alone cannot show: the books against the bills,
    // vouchers and account master they were posted from.
    QStringList faults = billLineFaults(session) + voucherLineFaults(session) + accountFaults(session);
    HledgerBooks books(session, folder.filePath(QStringLiteral("books.journal")));
    if (const QString complaint = books.check(); !complaint.isEmpty())
        return faults << QStringLiteral("hledger: ") + complaint;
    // The program's reports below are all taken as on this one date, the last day of hledger's
    // books.
    const QDate asOn = books.lastDay();
    // Notes a failed report among the faults and tells the caller whether its figures can be used.
    const auto reported = [&](const HledgerReport& report) {
        if (!report.failure.isEmpty())
            faults << QStringLiteral("hledger: ") + report.failure;
        return report.failure.isEmpty();
    };

    // The trial balance: every account's closing, credit positive; hledger
    // keeps the one-sided entries' other side in equity, where the
    // program's trial difference stands.
    accounts::TrialRequest r;
    r.to = asOn;
    r.ignoreNil = false;
    const QList<accounts::TrialRow> trial = accounts::trialRows(session, r);
    ByAccount ours, theirs;
    for (const accounts::TrialRow& row : trial)
        ours[row.code] += row.closing();
    const HledgerReport balances = books.balances();
    if (!reported(balances))
        return faults;
    Paise equity;
    // hledger counts debits positive, so account balances are subtracted to turn the sign, while
    // equity is added as it stands. If the program's closings sum to 300 credit, hledger's
    // accounts sum to -300 and equity holds the balancing 300, which equals the trial difference
    // without a change of sign.
    for (auto it = balances.accounts.cbegin(); it != balances.accounts.cend(); ++it)
        if (it.key().startsWith(QLatin1String("equity:")))
            equity += it.value();
        else
            theirs[HledgerBooks::codeOf(it.key())] -= it.value();
    compare(faults, "trial balance", ours, theirs);
    compare(faults, "trial difference", accounts::trialDifference(trial), equity);

    // The balance sheet's lines as shown, the profit and loss among them.
    const accounts::BalanceSheetGrid sheet = accounts::balanceSheetGrid(session, {QDate(), asOn});
    // The two maps serve all three comparisons and must be emptied each time, or accounts of the
    // last one would show up as faults in this one.
    ours.clear();
    theirs.clear();
    for (const accounts::SheetLine& line : sheet.lines)
        ours[line.caption] = line.amount;
    const HledgerReport lines = books.balanceSheetLines();
    const HledgerReport result = books.incomeStatement(true);
    if (!reported(lines) || !reported(result))
        return faults;
    // Drops the top-level part of hledger's name, leaving the caption: "assets:Bank Accounts"
    // becomes "Bank Accounts". Amounts that share a caption after the cut are added up.
    for (auto it = lines.accounts.cbegin(); it != lines.accounts.cend(); ++it)
        theirs[it.key().section(u':', 1)] += it.value();
    // The profit or loss is no line of hledger's sheet, so the net of its income statement is
    // filed under the program's caption.
    theirs[QString::fromLatin1(accounts::kProfitLoss)] = result.net;
    compare(faults, "balance sheet", ours, theirs);
    // A sheet without a difference counts as zero, in which case hledger's two nets must be equal.
    compare(faults, "balance sheet difference", sheet.difference.value_or(Paise{}), result.net - lines.net);

    // The profit and loss by the names it shows, credit positive.
    ours.clear();
    theirs.clear();
    // Columns 0, 1 and 2 are read as group, name and amount. Whatever is not in the revenue group
    // is turned negative, so rent of 12000 counts as -12000.
    accounts::profitLossRows(session, QStringLiteral("All"), asOn).open([&](const QVariantList& row) {
        const Paise amount = Paise::fromAmount(row.at(2).toDouble());
        ours[row.at(1).toString()] += row.at(0).toString() == QLatin1String(accounts::kRevenueGroup) ? amount : -amount;
    });
    // The program's rows carry names and hledger's carry codes, so codes are translated through
    // the account master, title-cased to match the names shown. Accounts sharing a name are summed
    // on both sides.
    QHash<QString, QString> names;
    for (auto q = db().query(QStringLiteral("SELECT PAR_CODE, PAR_NAME FROM %1").arg(table(tables::CUPARTYMST)));
         q.next();)
        names.insert(q.text(0), titleCase(q.text(1)));
    const HledgerReport income = books.incomeStatement(false);
    if (!reported(income))
        return faults;
    // Accounts outside "revenues:" are negated here too, giving rent the same -12000 as on the
    // program's side.
    for (auto it = income.accounts.cbegin(); it != income.accounts.cend(); ++it)
        theirs[names.value(HledgerBooks::codeOf(it.key()))] +=
            it.key().startsWith(QLatin1String("revenues:")) ? it.value() : -it.value();
    compare(faults, "profit and loss", ours, theirs);
    // The program's overall result is checked on its own as well, since it comes from a separate
    // call and not from the rows above.
    compare(faults, "profit and loss result", accounts::profitLossResult(session, QStringLiteral("All"), asOn),
            income.net);
    return faults;
}

}  // namespace velto::test
