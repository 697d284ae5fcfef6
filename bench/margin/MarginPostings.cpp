/*
 * Runs NSE's daily and customer margin postings without an operator, and lays down the customer
 * posting's earlier days. Both postings share one request builder and one check that ends the
 * program unless the posting is done. The history is cheap to build because only its first day
 * goes through the real posting; the later days are made by INSERT…SELECT from that day's lines.
 */
#include "MarginPostings.h"

#include "MarginCompany.h"
#include "PlainPass.h"
#include "margin/CustomerMarginPosting.h"
#include "margin/DailyMarginPosting.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

namespace velto::bench {

namespace {

// Answers yes to both prompts, so that a run never waits for an operator or breaks off at a
// question.
struct Unasked : margin::MarginPostingPrompts {
    bool proceedWithoutPreviousDate() override { return true; }
    bool confirm() override { return true; }
};

// The day whose margins are read and the day they are posted on are separate: the history posts
// the margins of one day on an earlier date, while the measured postings pass the same day for
// both.
margin::MarginPostingRequest requestFor(const QDate& day, const QDate& posting, const QDate& previous) {
    margin::MarginPostingRequest r;
    r.exchange = QStringLiteral("NSE");
    r.marginDate = day;
    r.postingDate = posting;
    r.revMarginDate = previous;
    r.controlAccount = kMarginControl;
    r.peakMargin = true;
    r.batchMode = true;
    r.userId = QStringLiteral("ADMIN");
    r.machineIp = QStringLiteral("127.0.0.1");
    return r;
}

void committed(const margin::MarginPostingResult& result) {
    if (result.outcome != Outcome::Done)
        qFatal("the margin posting did not commit: %s", qPrintable(result.message.text));
}

void customerPosting(Session& s, const QDate& day, const QDate& posting, const QDate& previous) {
    Unasked answers;
    committed(margin::CustomerMarginPosting(s).run(requestFor(day, posting, previous), answers));
}

}  // namespace

void postDailyMargin(Session& s, const QDate& day, const QDate& previous, const QString& contra) {
    // The contra mode is a stored parameter, not part of the request, so it must be written before
    // the posting runs. It stays in force for NSE until the next call.
    s.db().execute(QStringLiteral("UPDATE %1 SET REVMARGSINGLE = ? WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)),
                   db::Params{contra, QStringLiteral("NSE")});
    Unasked answers;
    committed(margin::DailyMarginPosting(s).run(requestFor(day, day, previous), answers));
}

void postCustomerMargin(Session& s, const QDate& day, const QDate& previous) { customerPosting(s, day, day, previous); }

void seedCustomerHistory(Session& s, const QDate& marginDate, const QDate& before, int days) {
    // With `before` at 27 March and 20 days, the first day is 7 March and the loop fills 8 to 26
    // March, 19 days of copies.
    const QDate first = before.addDays(-days);
    customerPosting(s, marginDate, first, first.addDays(-1));
    db::Connection& c = s.db();
    const QString ledger = plainLedger(s);
    // Columns copied unchanged; the dates, narration, amounts and CHQNO are named apart because
    // the reversal below changes them.
    const QString kept = QStringLiteral(
        "PARTY_CD, EXCHANGE, SEGMENT, BILLNO, TRN_TYPE, CONTROLNO, ETAX_CLIENT, TRN_FLAG, SCRIPCD, MTYPE, USERID, "
        "CHNGDATE, CHNGTIME, MACHINEIP");
    // MTYPE is filled on the customer posting's lines and null on the daily posting's, the same
    // test rawInsert uses to tell them apart.
    const QString firstDays = QStringLiteral("FROM %1 WHERE WDATE = ? AND MTYPE IS NOT NULL").arg(ledger);
    db::Transaction work(c);
    // Each day copies the first day's lines, not those of the day before: the reversals keep their
    // MTYPE, so chained copies would take them along and grow daily. A reversal swaps debit and
    // credit, dates TR_DATE one day back and turns the CHQNO into its counterpart, SPANN into
    // SPANO for example; ICMTMN falls to the ELSE and becomes ICMTMO.
    for (QDate day = first.addDays(1); day < before; day = day.addDays(1)) {
        c.execute(QStringLiteral("INSERT INTO %1 (WDATE, VALUE_DATE, TR_DATE, NARR, DEBIT, CREDIT, CHQNO, %2) "
                                 "SELECT ?, ?, ?, NARR, DEBIT, CREDIT, CHQNO, %2 %3")
                      .arg(ledger, kept, firstDays),
                  db::Params{day, day, day, first});
        // The day before's components taken back, peak apart.
        c.execute(QStringLiteral("INSERT INTO %1 (WDATE, VALUE_DATE, TR_DATE, NARR, DEBIT, CREDIT, CHQNO, %2) "
                                 "SELECT ?, ?, ?, ?, CREDIT, DEBIT, CASE CHQNO WHEN ? THEN ? WHEN ? THEN ? "
                                 "WHEN ? THEN ? ELSE ? END, %2 %3 AND CHQNO IN (?, ?, ?, ?)")
                      .arg(ledger, kept, firstDays),
                  db::Params{day, day, day.addDays(-1), QStringLiteral("CDS RevDlyMarg of the day before"),
                             QStringLiteral("SPANN"), QStringLiteral("SPANO"), QStringLiteral("ELMN"),
                             QStringLiteral("ELMO"), QStringLiteral("CRYLN"), QStringLiteral("CRYLO"),
                             QStringLiteral("ICMTMO"), first, QStringLiteral("SPANN"), QStringLiteral("ELMN"),
                             QStringLiteral("CRYLN"), QStringLiteral("ICMTMN")});
    }
    work.commit();
    // Taken after the commit, so that the planner knows the ledger at its full size before the
    // timed postings.
    c.dialect().refreshStatistics(c, kMarginOwner, schema::BooksUpkeep::table(tables::PARTYTRN).text());
}

}  // namespace velto::bench
