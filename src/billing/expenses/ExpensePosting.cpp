/*
 * Posts the scheduled client expenses of one exchange to the ledger, or deletes a day's posting. A
 * request's date is checked, the work table is created, and then one transaction takes a lock,
 * tests whether the month is already posted, removes the day's expense lines, stages the due
 * schedule rows with their taxes and journals them. Rates are read once per run and shared by
 * staging and journalling. Busy locks and locked dates come back as results rather than
 * exceptions.
 */
#include "ExpensePosting.h"

#include "billing/GstSplit.h"
#include "billing/WorkRowNumbers.h"
#include "common/DateText.h"
#include "common/LedgerPosting.h"
#include "common/LockedDateRefusal.h"
#include "common/ParameterRow.h"
#include "common/Parameters.h"
#include "common/Rounding.h"
#include "common/TaxRates.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

namespace velto::billing::expenses {

namespace {

const QString kWork = QStringLiteral("VT_EXPENSE_POSTING");
// stageLines writes its cells in exactly this order. CONTROLNO is left out because the writer does
// not supply it.
const QStringList kWorkColumns = {"ENTRYKEY", "CLIENTCODE", "BRCODE",  "CLIENT_STATE", "DEALING_STATE", "NARR",
                                  "BILLNO",   "EXPAC",      "AMT",     "STAX",         "SBC",           "KKC",
                                  "GST1_AC",  "GST1",       "GST2_AC", "GST2",         "TOTAL"};

RunResult ended(Outcome outcome, const QString& title, const QString& text) {
    RunResult result;
    result.outcome = outcome;
    result.message = {title, text, ui::Icon::Information};
    return result;
}

// The expense lines are found again by their bill numbers, which all begin
// with "EXP", and their value date.
const QString kExpenseLines = QStringLiteral("EXCHANGE = ? AND BILLNO LIKE 'EXP%' AND VALUE_DATE");

// Both temporary tables are made before the transaction begins, since creating a table commits the
// open transaction on databases such as Oracle.
void prepare(const Session& s) {
    LedgerJournal::prepare(s);
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(
        c, kWork,
        db::parseColumnList(QStringLiteral(
            "(ENTRYKEY VARCHAR2(100), CLIENTCODE VARCHAR2(10), BRCODE VARCHAR2(10), CLIENT_STATE VARCHAR2(10), "
            "DEALING_STATE VARCHAR2(10), NARR VARCHAR2(200), BILLNO VARCHAR2(25), EXPAC VARCHAR2(10), "
            "AMT NUMBER(14,2), STAX NUMBER(14,2), SBC NUMBER(14,2), KKC NUMBER(14,2), GST1_AC VARCHAR2(20), "
            "GST1 NUMBER(14,2), GST2_AC VARCHAR2(20), GST2 NUMBER(14,2), TOTAL NUMBER(14,2), CONTROLNO NUMBER(14))")));
}

// The rates of the run, each of the run's own exchange. Older versions took
// the cess accounts and the Swachh Bharat start date from the MCX row
// whatever the exchange.
struct Rates {
    double stax = 0, sbc = 0, kkc = 0;
    GstRates gst;
    QString staxAccount, sbcAccount, kkcAccount;
};

// The rates are those in force on the posting day, whatever period the schedule row covers.
Rates ratesOf(const Session& s, const QString& exchange, const QDate& day) {
    Rates r;
    r.stax = GetStaxRate(s, day, exchange);
    r.sbc = GetSbcRate(s, day, exchange);
    r.kkc = GetKkcRate(s, day, exchange);
    // Filled by position, so the order of the four calls matters: a swap would compile and post
    // the wrong tax.
    r.gst = {GetCgstRate(s, day, exchange), GetSgstRate(s, day, exchange), GetIgstRate(s, day, exchange),
             GetUttRate(s, day, exchange)};
    const ParameterRow accounts = ParameterRow::required(s, exchange, {"STAXCD", "SBCCONTROLCODE", "KKCCONTROLCODE"});
    r.staxAccount = accounts.text(QStringLiteral("STAXCD"));
    r.sbcAccount = accounts.text(QStringLiteral("SBCCONTROLCODE"));
    r.kkcAccount = accounts.text(QStringLiteral("KKCCONTROLCODE"));
    return r;
}

// Each valid schedule row with a charge, into the work table; answers the rows.
int stageLines(const Session& s, const QString& exchange, const QDate& day, const Rates& rates) {
    db::Connection& c = s.db();
    // Filled by position from the query, with the charge read from column 2 but placed last.
    struct Line {
        qint64 rowId;
        QString client, flag, type, account, narration, branch, clientState, dealingState, ut;
        double charge;
    };
    QList<Line> lines;
    {
        // A row is due when the day lies within DATEFROM and DATETO, both included. The plain
        // joins drop rows whose type or client is not in its master, while the branch and state
        // joins keep the row. A client without a GST state, or a branch without a state code,
        // takes the exchange's DEF_STCODE.
        db::Query q = c.query(
            QStringLiteral(
                "SELECT e.ROW_ID, e.CLIENTCD, e.CHARGES, e.STAXFLAG, e.EXPTYPE, m.EXPCONTROLNO, m.EXPNARRATION, "
                "cp.BRANCHIND, COALESCE(cp.GSTSTATECODE, p.DEF_STCODE), COALESCE(b.STCODE, p.DEF_STCODE), "
                "COALESCE(st.UT, 'N') FROM %1 e JOIN %2 m ON m.EXPNO = e.EXPTYPE "
                "JOIN %3 cp ON cp.PAR_CODE = e.CLIENTCD JOIN %4 p ON p.EXCHANGE = ? "
                "LEFT JOIN %5 b ON b.CODE = cp.BRANCHIND LEFT JOIN %6 st ON st.STATEID = cp.GSTSTATECODE "
                "WHERE e.DATEFROM <= ? AND e.DATETO >= ? AND e.CHARGES > 0 ORDER BY e.CLIENTCD, e.ROW_ID")
                .arg(s.table(tables::EXPENSES_SCHEDULE), s.table(tables::EXPMST), s.table(tables::CUPARTYMST),
                     s.table(tables::CUPARA), s.table(tables::BRANCHMST), s.table(tables::STATEMST)),
            {exchange, day, day});
        while (q.next())
            lines.append({q.integer(0), q.text(1), q.text(3), q.text(4), q.text(5), q.text(6), q.text(7), q.text(8),
                          q.text(9), q.text(10), q.number(2)});
    }
    const auto rounded = [](double amount, double rate) { return roundDecimal(amount * rate / 100, 2); };
    {
        loader::TableWriter w(c, {{}, kWork}, kWorkColumns);
        for (const Line& l : lines) {
            // The charge is rounded first and the taxes are worked out from the rounded figure,
            // the one the ledger shows.
            const double charge = roundDecimal(l.charge, 2);
            const bool taxed = l.flag == QLatin1String("Y");
            const GstSplit split = gstSplit(l.clientState, l.dealingState, l.ut, rates.gst);
            // Each tax is rounded to paise as the ledger stores it, and the
            // client is debited with the charge and the rounded taxes, so that
            // every line balances; older versions wrote the taxes unrounded.
            const auto tax = [&](double rate) -> std::optional<double> {
                // No tax is kept apart from zero: the column becomes NULL, and journalLines adds a
                // tax line only where it is not NULL.
                if (!taxed || rate == 0)
                    return std::nullopt;
                return rounded(charge, rate);
            };
            const std::optional<double> stax = tax(rates.stax), sbc = tax(rates.sbc), kkc = tax(rates.kkc);
            // The split may name no first or second tax, in which case that half is left out
            // whatever its rate.
            const std::optional<double> first = split.first.isEmpty() ? std::nullopt : tax(split.firstRate);
            const std::optional<double> second = split.second.isEmpty() ? std::nullopt : tax(split.secondRate);
            double total = charge;
            // Writing the cell and adding to the total happen together, so the client's debit
            // cannot miss a tax that is staged. For a charge of 333.33 with two GST taxes of 9%,
            // each comes to 29.9997, is stored as 30.00, and the total is 393.33.
            const auto put = [&](const std::optional<double>& v) {
                if (v) {
                    w.number(*v);
                    total += *v;
                } else {
                    w.null();
                }
            };
            // The schedule row's id makes the entry key unique, so a client with several expenses
            // gets a separate entry for each.
            w.text(QStringLiteral("EXP/%1").arg(l.rowId));
            w.text(l.client);
            w.text(l.branch);
            w.text(l.clientState);
            w.text(l.dealingState);
            w.text(l.narration);
            w.text(expenseBillNo(l.type, day));
            w.text(l.account);
            w.number(charge);
            put(stax);
            put(sbc);
            put(kkc);
            // The account is written only with an amount, so an untaxed row has neither.
            w.text(first ? split.first : QString());
            put(first);
            w.text(second ? split.second : QString());
            put(second);
            // Adding doubles can leave a tiny binary remainder, so the sum is brought back to two
            // decimals.
            w.number(roundDecimal(total, 2));
            w.endRow();
        }
        w.finish();
    }
    // Comes after the writer has finished, as it works on the staged rows, and before
    // journalLines, which selects w.CONTROLNO.
    numberWorkRows(s, kWork, kWorkColumns, lines.size());
    return int(lines.size());
}

// Adds up to seven ledger lines per staged row, one debit and the rest credits. With a charge of
// 333.33 and two taxes of 30.00, the client is debited 393.33, the expense account is credited
// 333.33 and each tax account 30.00.
void journalLines(const Session& s, LedgerJournal& journal, const QString& exchange, const QDate& day,
                  const Rates& rates) {
    const QStringList more = {"ETAX_CLIENT", "BROK", "USERID", "BRCODE", "CLIENT_STATECD", "DEALING_STATECD"};
    // One kind of line over the work table `w` where `condition` holds.
    const auto line = [&](const QString& account, const db::Params& accountParams, const QString& debit,
                          const QString& credit, const QString& counter, const QString& brok,
                          const QString& condition) {
        // The order follows the question marks in the SELECT: value date, account where it is a
        // parameter, exchange, date again, user.
        db::Params params{day};
        params.append(accountParams).add(exchange).add(day).add(s.vars.loginName);
        journal.addSelected(
            QStringLiteral("SELECT w.ENTRYKEY, ?, %1, ?, NULL, w.NARR, w.BILLNO, ?, %2, %3, 'G', w.CONTROLNO, %4, %5, "
                           "?, w.BRCODE, w.CLIENT_STATE, w.DEALING_STATE FROM %6 w WHERE %7")
                .arg(account, debit, credit, counter, brok, kWork, condition),
            params, more);
    };
    // The client's line has no counter account; the credits below all name the client as theirs.
    line("w.CLIENTCODE", {}, "w.TOTAL", "0", "NULL", "NULL", "1 = 1");
    line("w.EXPAC", {}, "0", "w.AMT", "w.CLIENTCODE", "NULL", "1 = 1");
    line("?", {rates.staxAccount}, "0", "w.STAX", "w.CLIENTCODE", "NULL", "w.STAX IS NOT NULL");
    line("?", {rates.sbcAccount}, "0", "w.SBC", "w.CLIENTCODE", "NULL", "w.SBC IS NOT NULL");
    line("?", {rates.kkcAccount}, "0", "w.KKC", "w.CLIENTCODE", "NULL", "w.KKC IS NOT NULL");
    // GST lines also carry the charge the tax was worked out from, in the BROK column.
    line("w.GST1_AC", {}, "0", "w.GST1", "w.CLIENTCODE", "w.AMT", "w.GST1 IS NOT NULL");
    line("w.GST2_AC", {}, "0", "w.GST2", "w.CLIENTCODE", "w.AMT", "w.GST2 IS NOT NULL");
}

// Serves both ways of finding the exchange taken: the named lock being held, and the database
// reporting a busy resource.
RunResult busy(const QString& exchange) {
    return ended(Outcome::Refused, QStringLiteral("Validate"),
                 QStringLiteral("Expense Posting of %1 is in progress on another workstation!").arg(exchange));
}

RunResult post(Session& s, const ExpensePostingRequest& r, const QDate& day) {
    db::Connection& c = s.db();
    const QString ledger = s.table(tables::PARTYTRN);
    db::Transaction transaction(c);
    // Held from the month's test to the commit: two workstations would each
    // find the month unposted and post it twice.
    if (!c.dialect().tryLock(c, QStringLiteral("expenses:") + r.exchange))
        return busy(r.exchange);
    if (!r.deleteOnly) {
        // The test spans the whole calendar month, not just the requested day: in February of a
        // leap year, the 1st to the 29th. A month posted on the 5th therefore blocks a run for the
        // 20th, and that day must first be deleted with deleteOnly.
        const QDate first(day.year(), day.month(), 1);
        // kExpenseLines ends with the bare column VALUE_DATE, so each use adds its own comparison.
        // MIN gives NULL when the month has no expense lines, and otherwise the date shown to the
        // user.
        const QVariant posted =
            c.scalar(QStringLiteral("SELECT MIN(VALUE_DATE) FROM %1 WHERE %2 >= ? AND VALUE_DATE <= ?")
                         .arg(ledger, kExpenseLines),
                     {r.exchange, first, first.addMonths(1).addDays(-1)});
        if (!posted.isNull())
            return ended(Outcome::AlreadyDone, QStringLiteral("Validate"),
                         QStringLiteral("Expense Charge Already Posted in this Month: ") +
                             db::toDate(posted).toString(QStringLiteral("dd-MM-yyyy")));
    }
    LedgerJournal journal(s, transaction);
    // Removes only the requested day's lines. This is the whole work of a deleteOnly run, which
    // skips the month's test and the staging.
    journal.remove({kExpenseLines + QStringLiteral(" = ?"), {r.exchange, day}});
    qint64 posted = 0;
    if (!r.deleteOnly) {
        const Rates rates = ratesOf(s, r.exchange, day);
        posted = stageLines(s, r.exchange, day, rates);
        journalLines(s, journal, r.exchange, day, rates);
    }
    // The journal is closed inside the transaction, after its last line and ahead of the commit,
    // so that its work is committed with the lines.
    journal.close();
    transaction.commit();
    RunResult result = ended(Outcome::Done, QStringLiteral("Message"), QStringLiteral("Successfully Update"));
    // Counts the schedule rows staged, not the ledger lines; a deleteOnly run answers 0.
    result.rows = posted;
    return result;
}

}  // namespace

// Type "EXP-05" gives "EXP-05-" and the day's eight digits. The type has to begin with "EXP",
// because the month's test and the delete find the posted lines by that prefix.
QString expenseBillNo(const QString& expType, const QDate& day) {
    return expType + QLatin1Char('-') + day.toString(QStringLiteral("ddMMyyyy"));
}

RunResult postExpenses(Session& s, const ExpensePostingRequest& r) {
    // An unreadable date is refused before any table is created or any lock taken.
    const QDate day = readDateText(r.dateText.trimmed());
    if (!day.isValid())
        return ended(Outcome::Refused, QStringLiteral("Validate"), QStringLiteral("Invalid Date"));
    prepare(s);
    try {
        return post(s, r, day);
    } catch (const DateLocked& e) {
        // Leaving post by an exception skips the commit, so the removal and the new lines are
        // dropped together.
        return lockedDateRefusal(e);
    } catch (const db::DbError& e) {
        // An embedded database's writer holds every lock: another
        // workstation's posting meets this one's begin as ORA-00054.
        if (!e.is(db::ora::ResourceBusy))
            throw;
        return busy(r.exchange);
    }
}

}  // namespace velto::billing::expenses
