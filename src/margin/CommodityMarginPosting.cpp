/*
 * Posts one day's commodity margin of an exchange to the ledger and takes back the reversal date's
 * lines, or deletes the day's lines. postCommodityMargin hands Run's methods as steps to
 * runMarginPosting, and a Profile chosen by the kind supplies the source table, bill number,
 * amount and narrations those steps share. The day's client and control lines are both read from
 * one work table, which prepare has to create before postDay fills it.
 */
#include "CommodityMarginPosting.h"

#include "MarginPostingChecks.h"
#include "common/DataLock.h"
#include "common/LedgerPosting.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"

namespace velto::margin {

namespace {

const QString kWork = QStringLiteral("VT_COMARGIN_POST");
// The extra ledger columns, in the order of the last three expressions of the SELECTs in postDay
// and reverse. Changing one side without the other puts values in the wrong columns.
const QStringList kMarginColumns{QStringLiteral("TR_DATE"), QStringLiteral("ETAX_CLIENT"), QStringLiteral("SCRIPCD")};

// The commodity postings ask nothing: they commit once the books balance.
class NoQuestions : public MarginPostingPrompts {
public:
    bool proceedWithoutPreviousDate() override { return true; }
    bool confirm() override { return true; }
};

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

// What tells the two kinds apart.
struct Profile {
    schema::Table source;
    QString bill;
    QString amount;            // over the margin row M, a null part as 0
    QString clientNarration;   // of the client line
    QString controlNarration;  // SQL over the work row W
    QString reversalNarration;
    QStringList neverReversed;  // LIKE patterns of the narrations a reversal leaves
    QDate dayLinesDate;         // TR_DATE and VALUE_DATE of the day's lines
    bool marksTheDay = false;   // DAYTASK.MARGPOST
};

// The patterns match the narration the same kind writes for a reversal: "MCX Rev Margin For:" and
// its date fall under "%Rev Margin%". Without them a day's reversal lines, which carry the same
// bill as its postings, would themselves be reversed the next time.
Profile profileOf(const CommodityMarginRequest& r) {
    const QString rev = dmy(r.reversalDate);
    if (r.kind == CommodityMarginKind::Additional)
        return {tables::ADDMARGIN,
                QStringLiteral("F&OADMG"),
                QStringLiteral("COALESCE(M.MARGIN, 0)"),
                QStringLiteral("Daily Additional Margin-") + r.exchange,
                QStringLiteral("'CLNT:' || W.CLIENT"),
                r.exchange + QStringLiteral(" Rev ADD.Margin For:") + rev,
                {QStringLiteral("%Rev ADD.Margin%"), QStringLiteral("%RevAdln_%")},
                r.reversalDate,
                false};
    // With MARGIN 100, MTMVALUE 20, SPLMGN 5, SPREADBEN 10 and the rest null, MCX posts 100 + 20 +
    // 5 + 0 + 0 - 10 = 115; NCDEX takes INITMARGIN and MTMVALUE alone. COALESCE stands on each
    // part because one null would make the whole sum null.
    return {tables::FOMARGIN,
            QStringLiteral("F&OMarg"),
            r.exchange == QLatin1String("NCDEX")
                ? QStringLiteral("COALESCE(M.INITMARGIN, 0) + COALESCE(M.MTMVALUE, 0)")
                : QStringLiteral("COALESCE(M.MARGIN, 0) + COALESCE(M.MTMVALUE, 0) + COALESCE(M.SPLMGN, 0) + "
                                 "COALESCE(M.TENDERMGN, 0) + COALESCE(M.DELVMGN, 0) - COALESCE(M.SPREADBEN, 0)"),
            r.exchange + QStringLiteral(" Daily Margin(MG13)"),
            QStringLiteral("'Margin For:' || COALESCE(W.CLNAME, '')"),
            r.exchange + QStringLiteral(" Rev Margin For:") + rev,
            {QStringLiteral("%Rev Margin%"), QStringLiteral("CLNT:DM%"), QStringLiteral("%RevDlyMarg%")},
            r.marginDate,
            true};
}

class Run {
public:
    Run(const Session& s, const CommodityMarginRequest& r)
        : s_(s), c_(s.db()), r_(r), p_(profileOf(r)), ledger_(s.table(tables::PARTYTRN)), source_(s.table(p_.source)) {}

    bool allowed(MarginPostingResult& result) const;
    bool notYetPosted(MarginPostingResult& result) const;
    // Reversal lines are booked on the margin date under the same bill, so this condition finds
    // them along with the postings. A deletion therefore removes both, and a day that holds
    // reversals alone counts as posted.
    BookRows dayLines() const {
        return {QStringLiteral("WDATE = ? AND BILLNO = ? AND EXCHANGE = ?"), {r_.marginDate, p_.bill, r_.exchange}};
    }
    void prepare() const;
    void postDay(LedgerJournal& journal) const;
    void reverse(LedgerJournal& journal) const;
    void markDay(const QVariant& mark) const;

private:
    void refuseCodes(MarginPostingResult& result, const QString& text, const QStringList& codes) const {
        refusePosting(result, "Validate", text + codes.join(QStringLiteral(", ")));
    }

    const Session& s_;
    db::Connection& c_;
    const CommodityMarginRequest& r_;
    // Declared ahead of source_, whose initialiser reads p_.source; members are initialised in
    // declaration order.
    const Profile p_;
    const QString ledger_, source_;
};

bool Run::allowed(MarginPostingResult& result) const {
    MarginPostingRequest boxes;
    boxes.marginDate = r_.marginDate;
    boxes.revMarginDate = r_.reversalDate;
    boxes.controlAccount = r_.controlAccount;
    if (r_.deleteOnly) {
        if (r_.marginDate.isValid())
            return true;
        refusePosting(result, "Message", QStringLiteral("Margin Date is Missing!"), QStringLiteral("Text1"));
        return false;
    }
    if (!marginPostingBoxesFilled(s_, boxes, false, result))
        return false;
    // profileOf gives any exchange but NCDEX the MCX formula, so a daily posting of a third
    // exchange has to be stopped here. Additional margin uses the same amount whatever the
    // exchange.
    if (r_.kind == CommodityMarginKind::Daily && r_.exchange != QLatin1String("MCX") &&
        r_.exchange != QLatin1String("NCDEX")) {
        refusePosting(result, "Validate", QStringLiteral("Margin Posting(MG13) is for MCX and NCDEX only!"));
        return false;
    }
    if (IsDateLocked(s_, r_.marginDate, s_.vars.loginUserId, r_.exchange)) {
        refusePosting(result, "Validate", QString::fromLatin1(kDataLockedMessage));
        return false;
    }
    if (!notYetPosted(result))
        return false;
    const db::Params day{r_.marginDate, r_.exchange};
    // Asked before the client master check, where a null code would match no client and show up as
    // an empty item in the list.
    if (c_.exists(QStringLiteral("SELECT 1 FROM %1 WHERE WDATE = ? AND EXCHANGE = ? AND CLIENTCD IS NULL").arg(source_),
                  day)) {
        refusePosting(result, "Validate", QStringLiteral("Blank Client Codes Exists!"));
        return false;
    }
    if (!r_.includeMtm)
        return true;
    // Older versions left such rows out and still said the posting was
    // complete: margin the client owed never reached his account.
    QStringList unknown;
    // postDay uses an inner join to the client master, which would drop these rows silently.
    // DISTINCT names a code once however many margin rows carry it.
    auto q = c_.query(QStringLiteral("SELECT DISTINCT M.CLIENTCD FROM %1 M WHERE M.WDATE = ? AND M.EXCHANGE = ? AND "
                                     "NOT EXISTS (SELECT 1 FROM %2 P WHERE P.PAR_CODE = M.CLIENTCD) ORDER BY 1")
                          .arg(source_, s_.table(tables::CUPARTYMST)),
                      day);
    while (q.next())
        unknown << q.text(0);
    if (unknown.isEmpty())
        return true;
    refuseCodes(result, QStringLiteral("Client Codes not in Client Master: "), unknown);
    return false;
}

// Called twice, from allowed and again as the locked step, since another workstation may post the
// day between the two.
bool Run::notYetPosted(MarginPostingResult& result) const {
    const BookRows lines = dayLines();
    if (!c_.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(ledger_, lines.ledger), lines.ledgerParams))
        return true;
    refusePosting(result, "Validate", QStringLiteral("Margin Already Posted for this Date!"));
    return false;
}

void Run::prepare() const {
    LedgerJournal::prepare(s_);
    c_.dialect().replaceTempTable(
        c_, kWork,
        db::parseColumnList(QStringLiteral("(CLIENT VARCHAR2(10), PARTY VARCHAR2(10), CLNAME VARCHAR2(200), "
                                           "AMOUNT NUMBER(14,2), CONTROLNO NUMBER(14), CONTROLNO2 NUMBER(14))")));
}

// One entry per margin row, a client's rows not summed, each line under a
// number of its own.
void Run::postDay(LedgerJournal& journal) const {
    if (!r_.includeMtm)
        return;
    // The count and the insert share this text so that the numbers drawn match the rows written.
    // The settings join is a left one: a client without a settings row still posts, under his own
    // code.
    const QString rows = QStringLiteral(
                             "FROM %1 M JOIN %2 P ON P.PAR_CODE = M.CLIENTCD LEFT JOIN %3 F ON "
                             "F.PARTY_CD = M.CLIENTCD AND F.EXCHANGE = M.EXCHANGE "
                             "WHERE M.WDATE = ? AND M.EXCHANGE = ?")
                             .arg(source_, s_.table(tables::CUPARTYMST),
                                  settingsJoinSql(s_, {QStringLiteral("DAILYMARGINACCOUNTCODE")}));
    const db::Params day{r_.marginDate, r_.exchange};
    const qint64 count = c_.scalar(QStringLiteral("SELECT COUNT(*) ") + rows, day).toLongLong();
    if (count == 0)
        return;
    // Each call asks the sequence for one value per row, so three margin rows take six numbers:
    // three for the client lines, three for the control lines.
    const auto numbers = [&] {
        return c_.dialect().nextValuesSql(c_, s_.user, QStringLiteral("SYSDBSEQUENCE"), count);
    };
    const QString first = numbers(), second = numbers();
    c_.execute(QStringLiteral("DELETE FROM %1").arg(kWork));
    c_.execute(QStringLiteral("INSERT INTO %1 (CLIENT, PARTY, CLNAME, AMOUNT, CONTROLNO, CONTROLNO2) "
                              "SELECT M.CLIENTCD, COALESCE(F.DAILYMARGINACCOUNTCODE, M.CLIENTCD), P.PAR_NAME, %2, "
                              "%3, %4 %5 ORDER BY M.CLIENTCD")
                   .arg(kWork, p_.amount, first, second, rows),
               day);
    // Both lines of a margin row get the key built from CONTROLNO, although the control line is
    // numbered by CONTROLNO2. With 41 and 44 both carry M41, which ties the debit and the credit
    // into one entry.
    const QString key = QStringLiteral("'M' || CAST(W.CONTROLNO AS VARCHAR(20))");
    journal.addSelected(QStringLiteral("SELECT %1, ?, W.PARTY, ?, NULL, ?, ?, ?, W.AMOUNT, 0, 'M', W.CONTROLNO, ?, "
                                       "NULL, 'F&OMAR' FROM %2 W")
                            .arg(key, kWork),
                        {r_.marginDate, r_.exchange, p_.clientNarration, p_.bill, p_.dayLinesDate, p_.dayLinesDate},
                        kMarginColumns);
    // The credit side, equal to the client line because it reads the same AMOUNT. Its narration is
    // SQL over the work row and so is placed in the text, not bound.
    journal.addSelected(QStringLiteral("SELECT %1, ?, ?, ?, NULL, %2, ?, ?, 0, W.AMOUNT, 'M', W.CONTROLNO2, ?, "
                                       "W.CLIENT, 'F&OMAR' FROM %3 W")
                            .arg(key, p_.controlNarration, kWork),
                        {r_.marginDate, r_.controlAccount, r_.exchange, p_.bill, p_.dayLinesDate, p_.dayLinesDate},
                        kMarginColumns);
}

// The reversal date's lines of the kind, each under a number of its own and
// debit and credit swapped: one entry, the other accounts' lines first, so
// that the control account's draw the higher numbers.
void Run::reverse(LedgerJournal& journal) const {
    QString condition = QStringLiteral("L.WDATE = ? AND L.EXCHANGE = ? AND L.BILLNO = ?");
    db::Params params{r_.reversalDate, r_.exchange, p_.bill};
    for (const QString& pattern : p_.neverReversed) {
        condition += QStringLiteral(" AND L.NARR NOT LIKE ?");
        params.add(pattern);
    }
    for (const char* side : {"<>", "="}) {
        const QString lines =
            QStringLiteral("FROM %1 L WHERE %2 AND L.PARTY_CD %3 ?").arg(ledger_, condition, QLatin1String(side));
        db::Params selection = params;
        selection.add(r_.controlAccount);
        const qint64 count = c_.scalar(QStringLiteral("SELECT COUNT(*) ") + lines, selection).toLongLong();
        if (count == 0)
            continue;
        // The SELECT list's values come first and those of the WHERE clause after them, as in the
        // statement.
        db::Params all{r_.marginDate, p_.reversalNarration, p_.bill, r_.reversalDate};
        all.append(selection);
        // Reading CREDIT into the debit place and DEBIT into the credit place turns a 500 debit
        // into a 500 credit. The key REV is the same in both passes, which makes them one entry.
        journal.addSelected(
            QStringLiteral("SELECT 'REV', ?, L.PARTY_CD, L.EXCHANGE, L.SEGMENT, ?, ?, ?, L.CREDIT, "
                           "L.DEBIT, 'M', %1, NULL, NULL, 'F&OMAR' ")
                    .arg(c_.dialect().nextValuesSql(c_, s_.user, QStringLiteral("SYSDBSEQUENCE"), count)) +
                lines,
            all, kMarginColumns);
    }
}

// A null mark clears MARGPOST on a deletion and "OK" sets it after a posting. Additional margin
// leaves the task alone.
void Run::markDay(const QVariant& mark) const {
    if (!p_.marksTheDay)
        return;
    const QString table = s_.table(tables::DAYTASK);
    const db::Params day{r_.exchange, r_.marginDate};
    const int updated =
        c_.execute(QStringLiteral("UPDATE %1 SET MARGPOST = ? WHERE EXCHANGE = ? AND DDATE = ?").arg(table),
                   db::Params{mark}.append(day));
    // An update that hits nothing means the day has no task row yet. One is created to hold a
    // mark, but not to hold a cleared one.
    if (updated == 0 && !mark.isNull())
        c_.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, DDATE, MARGPOST) VALUES (?, ?, ?)").arg(table),
                   db::Params(day).append({mark}));
}

}  // namespace

// The steps capture locals by reference, so runMarginPosting has to finish with them before this
// function returns. The dates and the control account reach the steps through run, not through
// posting.
MarginPostingResult postCommodityMargin(const Session& s, const CommodityMarginRequest& r) {
    const Run run(s, r);
    MarginPostingRequest posting;
    posting.exchange = r.exchange;
    posting.deleteOnly = r.deleteOnly;
    posting.batchMode = r.batchMode;
    MarginPostingSteps steps;
    steps.before = [&](MarginPostingResult& result) { return run.allowed(result); };
    steps.prepare = [&] { run.prepare(); };
    steps.locked = [&](MarginPostingResult& result) { return r.deleteOnly || run.notYetPosted(result); };
    // An ordinary posting names no rows to replace, since a day already posted is refused; a
    // deletion names the day's lines.
    steps.earlierPosting = [&] { return r.deleteOnly ? run.dayLines() : BookRows{}; };
    steps.deleted = [&] { run.markDay(QVariant(QMetaType(QMetaType::QString))); };
    steps.post = [&](LedgerJournal& journal) { run.postDay(journal); };
    steps.thenPost = [&](LedgerJournal& journal) {
        run.reverse(journal);
        run.markDay(QStringLiteral("OK"));
    };
    steps.deletedText = QStringLiteral("Margin Posting Cancelled!");
    steps.confirm = false;
    NoQuestions prompts;
    MarginPostingResult result = runMarginPosting(s, posting, prompts, steps);
    if (result.end == MarginPostingResult::End::Committed)
        result.message = {QString(), QStringLiteral("Posting successfully completed"), ui::Icon::Information,
                          ui::Buttons::Ok};
    return result;
}

}  // namespace velto::margin
