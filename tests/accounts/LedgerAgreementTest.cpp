// Every report adds the one book up the same way: the trial balance, the
// balance sheet and its drill-down, the statements, the client and
// financial ledgers and the debtors lists agree to the paisa.
#include "BooksFixture.h"
#include "LedgerBook.h"
#include "accounts/AccountsSteps.h"
#include "accounts/ClientLedger.h"
#include "accounts/DebtorsLists.h"
#include "accounts/FinalAccounts.h"
#include "accounts/FinancialLedger.h"
#include "accounts/TrialRows.h"
#include "common/FrameRepairs.h"
#include "platform/db/Dialect.h"
#include "schema/BooksViews.h"
#include "schema/CoreTables.h"
#include "schema/StepEngine.h"

namespace velto::test {
namespace {

// Amounts arrive as doubles in the report rows. Converting each one before adding keeps the sums
// in Paise, so totals can be compared for equality.
Paise paiseOf(const QVariant& amount) { return Paise::fromAmount(amount.toDouble()); }

// The ledger under the company's owner, or under the common owner SYSADM
// where the accounts of several companies are kept together.
class LedgerAgreementTest : public LedgerBook, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter decides where the books live. The common owner is created and named in accUser
    // before the chart and the year's vouchers are written, so that they land in the ledger the
    // reports read.
    void SetUp() override {
        if (GetParam()) {
            makeLedgerOwner(QStringLiteral("SYSADM"));
            session.vars.accUser = QStringLiteral("SYSADM");
        }
        seedChart();
        postYear();
    }

    // The common owner with the ledger's core tables, the columns the frame
    // and accounts declare of them and the books' views.
    void makeLedgerOwner(const QString& ledgerOwner) {
        // The order matters: the owner has to exist before its tables, and the core tables before
        // ensure adds the declared columns and the views over them.
        const db::Dialect& dialect = db().dialect();
        dialect.createOwner(db(), ledgerOwner);
        for (const schema::TableDeclaration& core : schema::coreTables())
            dialect.createTable(db(), ledgerOwner, QString::fromLatin1(core.name),
                                db::parseColumnList(QString::fromLatin1(core.columns)), core.rowIdentity);
        schema::Context ctx(db(), owner(), ledgerOwner);
        schema::ensure(ctx, frameSteps() + accounts::declaredSteps() + schema::booksViewSteps());
    }

    // Returns credit minus debit, so a client who owes is negative. The ledger's lines go to an
    // empty callback, since only the closing is wanted. Margin is switched on here as it is in
    // debtors(), so that the two stay comparable.
    Paise clientClosing(const QString& client, const QString& exchange, const QDate& from, const QDate& to) {
        accounts::ClientLedgerRequest r;
        r.client = client;
        r.exchange = exchange;
        r.from = from;
        r.to = to;
        r.showMargin = true;
        return accounts::showClientLedger(session, r, [](const accounts::ClientLedgerLine&) {}).closing;
    }

    // Per client: the financial ledger's opening plus movements.
    std::map<QString, Paise> financialLedger(const QString& exchange, const QDate& to) {
        // Sums column 12 by the client code in column 9, from the year's first day. The opening
        // comes as part of the rows, so the sum is the closing. A client without rows gets no
        // entry, which the tests read as zero.
        accounts::FinLedgerRequest r;
        r.from = session.vars.finYrFrom;
        r.to = to;
        r.exchange = exchange;
        std::map<QString, Paise> totals;
        accounts::financialLedger(session, r).open([&](const QVariantList& row) {
            totals[row[9].toString()] += paiseOf(row[12]);
        });
        return totals;
    }

    // Covers one sub-group per call. Column 5 minus column 4 gives credit minus debit, the sign
    // clientClosing uses.
    std::map<QString, Paise> debtors(const QString& exchange, const QDate& asOn, const QString& subGroup) {
        accounts::DebtorsRequest r;
        r.asOn = asOn;
        r.exchange = exchange;
        r.subGroup = subGroup;
        r.showMarginCodes = true;
        std::map<QString, Paise> balances;
        accounts::debtorsList(session, r).open([&](const QVariantList& row) {
            balances[row[1].toString()] += paiseOf(row[5]) - paiseOf(row[4]);
        });
        return balances;
    }

    // The list shows one side at a time, so it is run for debtors and then for creditors into one
    // map. Column 4 already carries its sign and is taken as the client's whole balance, hence
    // assigned where debtors() adds.
    std::map<QString, Paise> ageWise(const QString& exchange, const QDate& asOn) {
        std::map<QString, Paise> balances;
        for (const bool creditors : {false, true})
            accounts::ageWiseList(session, {asOn, exchange, creditors}).open([&](const QVariantList& row) {
                balances[row[2].toString()] = paiseOf(row[4]);
            });
        return balances;
    }
};

TEST_P(LedgerAgreementTest, EveryReportAgreesOnEveryDate) {
    using accounts::BalanceOptions;
    // The dates are the day before the year begins, its first day, a day inside it and its last.
    // On 31 March 2024 the range from 1 April ends before it starts, so the reports have to agree
    // with no day of the year to count.
    for (const QDate& date : {QDate(2024, 3, 31), QDate(2024, 4, 1), QDate(2024, 9, 30), QDate(2025, 3, 31)}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        // The balance sheet of every exchange balances, with the profit of the P&L statement.
        const auto grid = accounts::balanceSheetGrid(session, {{}, date});
        EXPECT_EQ(grid.liabilities, grid.assets);
        EXPECT_FALSE(grid.difference.has_value());
        EXPECT_EQ(grid.profitLoss, accounts::profitLossResult(session, "All", date));

        for (const QString& exchange : {QString("All"), QString("NSE"), QString("BSE")}) {
            SCOPED_TRACE(exchange.toStdString());
            BalanceOptions o;
            o.to = date;
            o.exchange = exchange;
            const auto trial = accounts::trialBalance(session, o);
            EXPECT_EQ(trial.debit, trial.credit);
            // Empty books would also balance, at 0 = 0, so a total above zero is required.
            EXPECT_GT(trial.debit.value, 0);
            // The statement's amounts in column 3 are signed and must cancel out. For All, the
            // grid above has already been checked.
            if (exchange != "All") {
                Paise statement;
                accounts::balanceSheetRows(session, exchange, date).open([&](const QVariantList& row) {
                    statement += paiseOf(row[3]);
                });
                EXPECT_EQ(statement, Paise{});
            }
            std::map<QString, Paise> trialOf;
            for (const auto& line : trial.lines)
                trialOf[line.code] = line.credit - line.debit;
            const auto financial = financialLedger(exchange, date);
            // merge adds only clients not yet in the map, so this counts on a client being in just
            // one of the two sub-groups.
            auto owed = debtors(exchange, date, "Sundry Debtors/Creditors");
            owed.merge(debtors(exchange, date, "Branch Clients"));
            const auto aged = ageWise(exchange, date);
            const auto detail = accounts::accountsOf(session, {{}, date}, "Sundry Debtors/Creditors");
            for (const QString& client : kClients) {
                SCOPED_TRACE(client.toStdString());
                const Paise closing = clientClosing(client, exchange, session.vars.finYrFrom, date);
                const QString dateText = date.toString("dd-MM-yyyy");
                EXPECT_EQ(closing,
                          Paise::fromAmount(GetLedgerBalance(session, client, exchange, "01-04-2024", dateText)));
                EXPECT_EQ(closing, trialOf[client]);
                // A client missing from a list is compared as zero, here and in the two lookups
                // below. trialOf needs no such test, because operator[] yields zero for a code it
                // lacks.
                const auto inList = financial.find(client);
                EXPECT_EQ(closing, inList == financial.end() ? Paise{} : inList->second);
                const auto owes = owed.find(client);
                EXPECT_EQ(closing, owes == owed.end() ? Paise{} : owes->second);
                const auto a = aged.find(client);
                EXPECT_EQ(closing, a == aged.end() ? Paise{} : a->second);
                // The drill-down was read for Sundry Debtors/Creditors without an exchange, so it
                // is compared only under All and for the first three clients. The assertion on the
                // iterator has to come before the line that dereferences it.
                if (exchange == "All" && kClients.indexOf(client) < 3) {
                    const auto it = std::find_if(detail.lines.begin(), detail.lines.end(),
                                                 [&](const auto& l) { return l.key == client; });
                    ASSERT_NE(it, detail.lines.end());
                    EXPECT_EQ(closing, it->credit - it->debit);
                }
            }
        }
    }
}

TEST_P(LedgerAgreementTest, TheTrialBalancesRowsCloseAsTheBooksDo) {
    for (const QDate& date : {QDate(2024, 10, 1), QDate(2024, 12, 31), QDate(2025, 3, 31)})
        for (const QString& exchange : {QString("All"), QString("NSE"), QString("BSE")}) {
            SCOPED_TRACE((date.toString(Qt::ISODate) + ' ' + exchange).toStdString());
            accounts::BalanceOptions o;
            o.to = date;
            o.exchange = exchange;
            std::map<QString, Paise> closings;
            for (const auto& line : accounts::trialBalance(session, o).lines)
                closings[line.code] = line.credit - line.debit;
            accounts::TrialRequest asOn;
            asOn.to = date;
            asOn.exchange = exchange;
            // Nil accounts stay in the list so that zero closings are compared too. The period
            // request is copied after this is set and differs only in having a start, 1 October;
            // on the first date it spans a single day.
            asOn.ignoreNil = false;
            accounts::TrialRequest period = asOn;
            period.period = true;
            period.from = QDate(2024, 10, 1);
            std::map<QString, Paise> periodClosings;
            for (const auto& row : accounts::trialRows(session, period))
                periodClosings[row.code] = row.closing();
            Paise debit, credit;
            for (const auto& row : accounts::trialRows(session, asOn)) {
                SCOPED_TRACE(row.code.toStdString());
                EXPECT_EQ(row.closing(), closings[row.code]);
                EXPECT_EQ(row.closing(), periodClosings[row.code]) << "a period closes as its last day";
                if (kClients.contains(row.code)) {
                    EXPECT_EQ(row.closing(), clientClosing(row.code, exchange, session.vars.finYrFrom, date));
                }
                debit += row.finalDebit();
                credit += row.finalCredit();
            }
            EXPECT_EQ(debit, credit);
            EXPECT_GT(debit.value, 0);
        }
}

// Walks the 30 days of November for C001: the opening of 1 November must equal the closing of 31
// October, and so on. r.to can stay at the year's end, since the opening is settled by the start
// date.
TEST_P(LedgerAgreementTest, EachDaysOpeningIsTheDayBeforesClosing) {
    const QDate monthStart(2024, 11, 1);
    for (const QString& exchange : {QString("All"), QString("NSE")})
        for (QDate d = monthStart; d.month() == 11; d = d.addDays(1)) {
            SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
            accounts::ClientLedgerRequest r;
            r.client = "C001";
            r.exchange = exchange;
            r.from = d;
            r.to = QDate(2025, 3, 31);
            r.showMargin = true;
            const Paise opening = accounts::showClientLedger(session, r, [](const auto&) {}).opening;
            EXPECT_EQ(opening, clientClosing("C001", exchange, session.vars.finYrFrom, d.addDays(-1)));
        }
}

// The vouchers write their contra lines without a narration, and an older
// version's opening line is known by its kind alone: the lists that take the
// openings from the master count the one and leave out the other, as the
// client ledger closes.
TEST_P(LedgerAgreementTest, AContraLineWithoutNarrationCountsAndAnOldOpeningLineOnce) {
    {
        // The master's opening and the posted ledger line carry the same -450 and are committed
        // together.
        db::Transaction work(db());
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C005"}, {"EXCHANGE", "NSE"}, {"OPBAL", -450}});
        PostOpeningBalance(session, QStringLiteral("NSE"), QStringLiteral("C005"), -450);
        work.commit();
    }
    // Overwriting the narration leaves TRN_TYPE O as the mark of the opening. A list that did not
    // recognise it would count the master's 450 a second time and come out 450 too low.
    db().execute(QStringLiteral("UPDATE %1 SET NARR = ? WHERE PARTY_CD = ? AND TRN_TYPE = ?")
                     .arg(test::booksTable(session, tables::PARTYTRN)),
                 {QStringLiteral("Opening b/f"), QStringLiteral("C005"), QStringLiteral("O")});
    // C005's line has a null narration, which an SQL 'not equal' test does not match. Dropping the
    // line would leave the balance 300 too low.
    post(QDate(2024, 6, 3), {line("BANK", "NSE", 300, 0, "BRV9", "Cheque Recd", "V"),
                             line("C005", "NSE", 0, 300, "BRV9", QString(), "V")});
    const QDate asOn(2025, 3, 31);
    for (const QString& exchange : {QString("All"), QString("NSE")}) {
        SCOPED_TRACE(exchange.toStdString());
        const Paise closing = clientClosing("C005", exchange, session.vars.finYrFrom, asOn);
        EXPECT_EQ(financialLedger(exchange, asOn)["C005"], closing);
        EXPECT_EQ(debtors(exchange, asOn, "Branch Clients")["C005"], closing);
    }
}

// Bool() runs each test above with false and with true, once for each ledger owner.
INSTANTIATE_TEST_SUITE_P(LedgerOwners, LedgerAgreementTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& owner) {
                             return owner.param ? "SeparateLedgerOwner" : "CompanyOwner";
                         });

}  // namespace
}  // namespace velto::test
