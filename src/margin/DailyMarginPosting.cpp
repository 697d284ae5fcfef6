/*
 * Posts one day's client margins to the ledger through a LedgerJournal, and takes back those of
 * the previous margin date. DailyMarginPosting::run hands four callbacks to runMarginPosting; the
 * check step settles the contra mode, which the post step then reads. Posting first gathers one
 * row per client with amount and control number in the session's work table, then derives the
 * ledger lines from it with INSERT-style selects. Reversals are read from the ledger itself, and
 * the peak margin fills the work table a second time under another KIND. The placeholders are
 * positional, so the order of bound values must follow the SQL text throughout.
 */
#include "DailyMarginPosting.h"

#include "MarginAmountRule.h"
#include "MarginPostingChecks.h"
#include "common/Counters.h"
#include "common/LedgerPosting.h"
#include "common/ParameterRow.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"

namespace velto::margin {

namespace {

// Holds two sets of rows in one run, told apart by KIND: 'C' for the day's margins and 'P' for the
// peak margin. Each select on it therefore has to name its KIND.
const QString kWork = QStringLiteral("VT_MARGIN_POST");
// The ledger columns a margin line fills beyond the door's own.
const QStringList kMarginColumns{QStringLiteral("TR_DATE"), QStringLiteral("ETAX_CLIENT"), QStringLiteral("TRN_FLAG"),
                                 QStringLiteral("CHQNO"),   QStringLiteral("MARGINFLAG"),  QStringLiteral("SCRIPCD")};

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

// The first list is taken by value, so a caller's list stays as it was and can be bound again. The
// order counts: the values of `first` belong to the placeholders that come earlier in the text.
db::Params joined(db::Params first, const db::Params& more) {
    first.append(more);
    return first;
}

// The run's own lines and those of its kind: interest futures apart from
// the rest, and never a line of the customer posting (which carries MTYPE).
QString kindOf(const MarginPostingRequest& r) {
    // The text starts with the bare column name because reverse() writes "L." directly in front of
    // it; a bracket or a second condition here would break that statement.
    return r.interestFutures ? QStringLiteral("TRN_FLAG = 'I'") : QStringLiteral("TRN_FLAG IS NULL");
}

// Leaves two placeholders, exchange and then file type, after whatever the caller puts before
// them. A ledger line without MARGINFLAG counts as MG13. Reversal and peak lines carry the same
// BILLNO, TRN_TYPE and file type as the client lines, so they match as well.
QString runLines(const MarginPostingRequest& r) {
    return QStringLiteral(
               "BILLNO = 'CDSMarg' AND TRN_TYPE = 'M' AND %1 AND EXCHANGE = ? AND "
               "COALESCE(MARGINFLAG, 'MG13') = ? AND MTYPE IS NULL")
        .arg(kindOf(r));
}

// One request's work against one session. It keeps references to the session, the request and the
// result, so all three must outlive it. run() makes two of them: one for the checks, reporting
// into the result it is given, and one for the posting, whose client count is fetched afterwards.
class Run {
public:
    // The initialisers run in the order the members are declared, not in the order written here,
    // so a member may only use those declared above it. The segment is the exchange with a suffix:
    // "NSE" gives "NSE-SX".
    Run(const Session& s, const MarginPostingRequest& r, MarginPostingResult& result)
        : s_(s),
          c_(s.db()),
          r_(r),
          result_(result),
          ledger_(s.table(tables::PARTYTRN)),
          source_(s.table(r.interestFutures ? tables::CUMARGIN_INTFUT : tables::CUMARGIN)),
          flag_(r.interestFutures ? QVariant(QStringLiteral("I")) : QVariant(QMetaType(QMetaType::QString))),
          segment_(r.exchange + QStringLiteral("-SX")) {}

    // The entries and switches; the contra mode ("Y" or "N") into `contra`.
    bool checked(QString& contra);
    bool ofItsKind();
    // Whether the question of an unposted previous margin date is due.
    bool previousDateMissing();
    BookRows earlierPosting() const;
    void post(LedgerJournal& journal, const QString& contra);

private:
    // The clients of the day into the work table under `kind`, each with its
    // amount and its control number(s), in one statement.
    qint64 fillClients(const QString& kind, const QString& source, const QString& amount, const QString& nonZero,
                       int numbers);
    void reverse(LedgerJournal& journal, const QString& contra);
    void peak(LedgerJournal& journal);

    const Session& s_;
    db::Connection& c_;
    const MarginPostingRequest& r_;
    MarginPostingResult& result_;
    const QString ledger_, source_;
    // Bound as TRN_FLAG: "I" for interest futures, else a null that still has the string type. The
    // null matters, as kindOf() finds the other lines by TRN_FLAG IS NULL and an empty text need
    // not match that.
    const QVariant flag_;
    const QString segment_;
};

// The general permission comes first, then the contra mode, then the kinds of margin the day
// holds. The first failure ends the checks with its own message in the result.
bool Run::checked(QString& contra) {
    if (!marginPostingAllowed(s_, r_, r_.interestFutures ? tables::CUMARGIN_INTFUT : tables::CUMARGIN, result_))
        return false;
    // Older versions read the mode from any exchange's row and wrote client
    // lines without contra lines for a value other than Y or N.
    const std::optional<ParameterRow> row = ParameterRow::of(s_, r_.exchange, {QStringLiteral("REVMARGSINGLE")});
    // Without a parameter row the mode is an empty text, which the next test refuses just like a
    // wrong letter, so post() gets "Y" or "N" and nothing else.
    contra = row ? row->text(QStringLiteral("REVMARGSINGLE")) : QString();
    if (contra != QLatin1String("Y") && contra != QLatin1String("N")) {
        refusePosting(result_, "Validate", QStringLiteral("REVMARGSINGLE of %1 must be Y or N!").arg(r_.exchange));
        return false;
    }
    // The kind check concerns a run that posts the day's margins, so a run that deletes or
    // reverses only goes past it.
    return r_.deleteOnly || r_.onlyReverse || ofItsKind();
}

// A day whose margins are all of another kind would post no client and
// still take back the previous day's margins: every balance gone to 0.
bool Run::ofItsKind() {
    // Rows without a file type count as MG13, the same reading as in the ledger condition and in
    // fillClients(). Example: a request for MG13 on a day holding MG16 and MG17 is refused with
    // both named; one untyped row on that day would let it through.
    db::Query kinds = c_.query(
        QStringLiteral("SELECT DISTINCT COALESCE(FILETYPE, 'MG13') FROM %1 WHERE WDATE = ? AND EXCHANGE = ? ORDER BY 1")
            .arg(source_),
        db::Params{r_.marginDate, r_.exchange});
    QStringList others;
    while (kinds.next()) {
        const QString kind = kinds.text(0);
        if (kind == r_.fileType)
            return true;
        others << kind;
    }
    // A day without any margin rows is not refused here: the message is about margins of another
    // kind, and there are none to name.
    if (others.isEmpty())
        return true;
    refusePosting(result_, "Validate",
                  QStringLiteral("No %1 margins of %2 for %3 to post: the day holds %4 margins only!")
                      .arg(r_.fileType, r_.exchange, dmy(r_.marginDate), others.join(QStringLiteral(", "))));
    return false;
}

// Asked before anything is written, on the ledger as it will be once the
// margin date's own lines are replaced.
bool Run::previousDateMissing() {
    // The question is due when three things hold together: the previous date has no lines of this
    // kind, it does have margins in the source table, and the ledger has such lines on some other
    // day. Example: posting the 5th with the 4th as previous date asks if the 4th has margins but
    // no lines and the 3rd was posted.
    if (r_.withoutReversal)
        return false;
    const db::Params run{r_.exchange, r_.fileType};
    const QString lines = runLines(r_);
    if (c_.exists(QStringLiteral("SELECT 1 FROM %1 WHERE VALUE_DATE = ? AND %2").arg(ledger_, lines),
                  joined({r_.revMarginDate}, run)))
        return false;
    if (!c_.exists(QStringLiteral("SELECT 1 FROM %1 WHERE WDATE = ? AND EXCHANGE = ?").arg(source_),
                   db::Params{r_.revMarginDate, r_.exchange}))
        return false;
    // The margin date's own lines are left out because this run replaces them. If they are the
    // only ones, this is a repeat of the very first posting and there is nothing to ask about.
    return c_.exists(QStringLiteral("SELECT 1 FROM %1 WHERE VALUE_DATE <> ? AND %2").arg(ledger_, lines),
                     joined({r_.marginDate}, run));
}

// One condition covers the client, control, reversal and peak lines of an earlier run, because all
// of them are written with the margin date as value date. Lines of the previous margin date have
// another value date and stay.
BookRows Run::earlierPosting() const {
    return {QStringLiteral("VALUE_DATE = ? AND %1").arg(runLines(r_)), {r_.marginDate, r_.exchange, r_.fileType}};
}

// Returns the number of clients written, 0 when there are none. `amount` is an SQL expression
// summed per client, while `nonZero` decides who is included, so the two may differ: a client with
// a margin stays in even if the rule brings his amount to 0.
qint64 Run::fillClients(const QString& kind, const QString& source, const QString& amount, const QString& nonZero,
                        int numbers) {
    // A client's margin posts once however many settings rows older data holds for him.
    const QString fixes = settingsJoinSql(
                      s_, {QStringLiteral("DAILYMARGINACCOUNTCODE"), QStringLiteral("MTMPOSTINGAPPLIED_MG13")}),
                  parties = s_.table(tables::CUPARTYMST);
    // The sum is rounded, not each row: 10.004 and 10.004 give 20.01, not 20.00. A client without
    // a settings row drops out through the inner join, an empty posting switch counts as Y, and
    // without a margin account of his own the client code itself is debited.
    const QString clients =
        QStringLiteral(
            "SELECT M.CLIENTCD CLIENT, COALESCE(F.DAILYMARGINACCOUNTCODE, M.CLIENTCD) PARTY, "
            "MAX(P.PAR_NAME) CLNAME, %1 AMOUNT FROM %2 M "
            "JOIN %3 F ON F.PARTY_CD = M.CLIENTCD AND F.EXCHANGE = M.EXCHANGE "
            "LEFT JOIN %4 P ON P.PAR_CODE = M.CLIENTCD "
            "WHERE M.WDATE = ? AND M.EXCHANGE = ? AND COALESCE(M.FILETYPE, 'MG13') = ? "
            "AND M.CLIENTCD IS NOT NULL AND COALESCE(F.MTMPOSTINGAPPLIED_MG13, 'Y') = 'Y' "
            "GROUP BY M.CLIENTCD, COALESCE(F.DAILYMARGINACCOUNTCODE, M.CLIENTCD) "
            "HAVING SUM(CASE WHEN %5 <> 0 THEN 1 ELSE 0 END) > 0")
            .arg(c_.dialect().roundSql(QStringLiteral("SUM(%1)").arg(amount), 2), source, fixes, parties, nonZero);
    const db::Params params{r_.marginDate, r_.exchange, r_.fileType};
    // Counted with the same select that feeds the insert, since the control numbers are asked for
    // exactly this many rows. A change to one that does not reach the other would leave numbers
    // and rows out of step.
    const qint64 count = c_.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) X").arg(clients), params).toLongLong();
    if (count == 0)
        return 0;
    const QString first = c_.dialect().nextValuesSql(c_, s_.user, QStringLiteral("SYSDBSEQUENCE"), count);
    const QString second = numbers > 1 ? c_.dialect().nextValuesSql(c_, s_.user, QStringLiteral("SYSDBSEQUENCE"), count)
                                       : QStringLiteral("NULL");
    // The kind goes first because its placeholder stands in the outer select list, ahead of those
    // inside the client select.
    const db::Params all = joined({kind}, params);
    c_.execute(QStringLiteral("INSERT INTO %1 (KIND, CLIENT, PARTY, CLNAME, PTNAME, AMOUNT, CONTROLNO, CONTROLNO2) "
                              "SELECT ?, X.CLIENT, X.PARTY, X.CLNAME, Q.PAR_NAME, X.AMOUNT, %2, %3 FROM (%4) X "
                              "LEFT JOIN %5 Q ON Q.PAR_CODE = X.PARTY ORDER BY X.CLIENT")
                   .arg(kWork, first, second, clients, s_.table(tables::CUPARTYMST)),
               all);
    return count;
}

// Writes debits to the clients and credits to the control account. With clients of 100 and 250,
// mode Y gives the two debits and a single credit of 350 under one key; mode N gives two separate
// pairs, 100 against 100 and 250 against 250.
void Run::post(LedgerJournal& journal, const QString& contra) {
    const MarginAmountRule rule =
        MarginAmountRule::of(r_.excludeSpecialMargin, r_.excludeNetBuyPremium, r_.includeMtmLoss,
                             r_.companyName.startsWith(QLatin1String("QUTAV")));
    // Rows left from an earlier run in the same session would otherwise be posted again with this
    // one.
    c_.execute(QStringLiteral("DELETE FROM %1").arg(kWork));
    const qint64 clients =
        fillClients(QStringLiteral("C"), source_, rule.sql(QStringLiteral("M")), QStringLiteral("M.MARGIN"), 1);
    // Counts clients with a daily margin, not ledger lines; peak and reversal lines do not add to
    // it.
    result_.rows = clients;
    const bool single = contra == QLatin1String("Y");
    const QString narration =
        QStringLiteral("CDS Daily Margin(%1) (%2)-%3").arg(dmy(r_.marginDate), r_.exchange, r_.fileType);
    const QString key = single ? QStringLiteral("'DAY'") : QStringLiteral("'C' || W.CLIENT");
    // Client lines, then their control lines under the same numbers.
    journal.addSelected(
        QStringLiteral("SELECT %1, ?, W.PARTY, ?, ?, ?, 'CDSMarg', ?, W.AMOUNT, 0, 'M', W.CONTROLNO, "
                       "?, NULL, ?, NULL, ?, 'CDSMAR' FROM %2 W WHERE W.KIND = 'C'")
            .arg(key, kWork),
        db::Params{r_.postingDate, r_.exchange, segment_, narration, r_.marginDate, r_.marginDate, flag_, r_.fileType},
        kMarginColumns);
    // Each control line takes the client's number and names him in the narration, as in
    // "CLNT:name-MG13". The debited account goes into ETAX_CLIENT, which the client line leaves
    // empty.
    if (!single) {
        journal.addSelected(
            QStringLiteral(
                "SELECT %1, ?, ?, ?, ?, 'CLNT:' || COALESCE(W.CLNAME, W.CLIENT) || ?, 'CDSMarg', ?, 0, W.AMOUNT, "
                "'M', W.CONTROLNO, ?, W.PARTY, ?, NULL, ?, 'CDSMAR' FROM %2 W WHERE W.KIND = 'C'")
                .arg(key, kWork),
            db::Params{r_.postingDate, r_.controlAccount, r_.exchange, segment_, QStringLiteral("-") + r_.fileType,
                       r_.marginDate, r_.marginDate, flag_, r_.fileType},
            kMarginColumns);
    } else if (clients > 0) {
        // The guard on the client count is needed because a SUM over no rows still returns one
        // row, with a null amount, and would add a control line with nothing against it.
        journal.addSelected(
            QStringLiteral("SELECT 'DAY', ?, ?, ?, ?, ?, 'CDSMarg', ?, 0, SUM(W.AMOUNT), 'M', ?, ?, NULL, ?, NULL, ?, "
                           "'CDSMAR' FROM %1 W WHERE W.KIND = 'C'")
                .arg(kWork),
            db::Params{r_.postingDate, r_.controlAccount, r_.exchange, segment_,
                       QStringLiteral("CDS Exposure Margin-(%1)-%2").arg(dmy(r_.marginDate), r_.fileType),
                       r_.marginDate, NextSysDbSeq(s_), r_.marginDate, flag_, r_.fileType},
            kMarginColumns);
    }
    // Does not depend on whether the day had clients: the previous date is taken back even when
    // nothing was posted above.
    if (!r_.withoutReversal)
        reverse(journal, contra);
    if (r_.peakMargin)
        peak(journal);
}

// The client lines of the Rev.Margin Date, each taken back by a credit on
// its account under a number of its own, with its control line.
void Run::reverse(LedgerJournal& journal, const QString& contra) {
    // Picks the original client debits alone. The narration test drops earlier reversals, the
    // account test drops control lines, and the empty CHQNO drops peak lines, which carry PEAKN or
    // PEAKO there and were already taken back on their own day.
    const QString condition = QStringLiteral(
                                  "L.VALUE_DATE = ? AND L.NARR NOT LIKE 'CDS Rev%' "
                                  "AND L.PARTY_CD <> ? AND L.CHQNO IS NULL AND L.SCRIPCD = 'CDSMAR' "
                                  "AND L.EXCHANGE = ? AND L.TRN_TYPE = 'M' AND L.%1 "
                                  "AND COALESCE(L.MARGINFLAG, 'MG13') = ? AND L.MTYPE IS NULL")
                                  .arg(kindOf(r_));
    const QString selected = QStringLiteral("FROM %1 L WHERE %2").arg(ledger_, condition);
    const db::Params selection{r_.revMarginDate, r_.controlAccount, r_.exchange, r_.fileType};
    const qint64 count = c_.scalar(QStringLiteral("SELECT COUNT(*) ") + selected, selection).toLongLong();
    if (count == 0)
        return;
    const bool single = contra == QLatin1String("Y");
    const QString number = c_.dialect().nextValuesSql(c_, s_.user, QStringLiteral("SYSDBSEQUENCE"), count);
    // Must keep beginning with "CDS Rev", as must the control narration below: the condition above
    // knows reversals by that start, and the next day's run would otherwise reverse them in turn.
    const QString narration =
        QStringLiteral("CDS RevDlyMarg of %1 (%2)-%3").arg(dmy(r_.revMarginDate), r_.exchange, r_.fileType);
    // In mode N each reversed line comes twice, its control line beside it
    // under the same number.
    journal.addSelected(
        QStringLiteral(
            "WITH R AS (SELECT L.PARTY_CD, L.DEBIT, L.TRN_FLAG, P.PAR_NAME, %1 CN FROM %2 L "
            "LEFT JOIN %3 P ON P.PAR_CODE = L.PARTY_CD WHERE %4) "
            "SELECT %5, ?, CASE WHEN S.SIDE = 1 THEN R.PARTY_CD ELSE ? END, ?, ?, "
            "CASE WHEN S.SIDE = 1 THEN ? ELSE 'CLNT:' || COALESCE(R.PAR_NAME, '') || ' (' || ? || ')' END, "
            "'CDSMarg', ?, CASE WHEN S.SIDE = 1 THEN 0 ELSE R.DEBIT END, "
            "CASE WHEN S.SIDE = 1 THEN R.DEBIT ELSE 0 END, 'M', R.CN, ?, NULL, R.TRN_FLAG, NULL, ?, 'CDSMAR' "
            "FROM R, (SELECT 1 SIDE %6) S")
            .arg(number, ledger_, s_.table(tables::CUPARTYMST), condition,
                 single ? QStringLiteral("'REV'") : QStringLiteral("'R' || R.PARTY_CD"),
                 single ? QString() : QStringLiteral("UNION ALL SELECT 2")),
        joined(selection, {r_.postingDate, r_.controlAccount, r_.exchange, segment_, narration, r_.exchange,
                           r_.marginDate, r_.revMarginDate, r_.fileType}),
        kMarginColumns);
    // The counterpart in mode Y: credits of 100 and 250 get one control debit of 350. The
    // selection is bound last here, as its WHERE ends the statement; in the statement before it
    // was bound first, as the WITH part opens it.
    if (single)
        journal.addSelected(
            QStringLiteral("SELECT 'REV', ?, ?, ?, ?, ?, 'CDSMarg', ?, SUM(L.DEBIT), 0, 'M', ?, ?, NULL, ?, NULL, ?, "
                           "'CDSMAR' ") +
                selected,
            db::Params{r_.postingDate, r_.controlAccount, r_.exchange, segment_,
                       QStringLiteral("CDS Reverse Expo. Margin -(%1)").arg(dmy(r_.revMarginDate)), r_.marginDate,
                       NextSysDbSeq(s_), r_.revMarginDate, flag_, r_.fileType}
                .append(selection),
            kMarginColumns);
}

// The peak margin, posted on the margin date and taken back the same day.
void Run::peak(LedgerJournal& journal) {
    // Reads the general margin table even for an interest futures run, unlike the daily margin.
    // Two numbers are drawn per client, one for the posting and one for taking it back.
    if (fillClients(QStringLiteral("P"), s_.table(tables::CUMARGIN), QStringLiteral("COALESCE(M.PEAKMGN, 0)"),
                    QStringLiteral("M.PEAKMGN"), 2) == 0)
        return;
    const QString narration =
        QStringLiteral("CDS Daily Margin(%1) (%2)-%3").arg(dmy(r_.marginDate), r_.exchange, r_.fileType);
    const QString reversal =
        QStringLiteral("CDS RevDlyMarg of %1 (%2)-%3").arg(dmy(r_.marginDate), r_.exchange, r_.fileType);
    // SQL fragments for one kind of line. A party of "?" stands for the control account, which is
    // then bound; anything else is a column of the work table.
    struct Line {
        const char* key;
        const char* party;
        QString narration;
        const char* debit;
        const char* credit;
        const char* number;
        const char* taxClient;
        const char* code;
    };
    const QString name = QStringLiteral("'CLNT:' || COALESCE(W.CLNAME, W.CLIENT) || ?");
    const QString partyName = QStringLiteral("'CLNT:' || COALESCE(W.PTNAME, '') || ' (' || ? || ')'");
    // For a peak of 500 the 'P' pair debits the client and credits the control account, and the
    // 'Q' pair does the opposite under the second number, so both accounts end the day unchanged
    // by it.
    const Line lines[] = {
        {"'P' || W.CLIENT", "W.PARTY", QStringLiteral("?"), "W.AMOUNT", "0", "W.CONTROLNO", "NULL", "PEAKN"},
        {"'P' || W.CLIENT", "?", name, "0", "W.AMOUNT", "W.CONTROLNO", "W.PARTY", "PEAKN"},
        {"'Q' || W.CLIENT", "W.PARTY", QStringLiteral("?"), "0", "W.AMOUNT", "W.CONTROLNO2", "NULL", "PEAKO"},
        {"'Q' || W.CLIENT", "?", partyName, "W.AMOUNT", "0", "W.CONTROLNO2", "NULL", "PEAKO"},
    };
    // Goes by position with the lines above, one text for the single placeholder in each
    // narration. A line added there needs its text here and a higher loop bound.
    const QVariant texts[] = {narration, QStringLiteral("-") + r_.fileType, reversal, r_.exchange};
    for (int i = 0; i < 4; ++i) {
        const Line& l = lines[i];
        db::Params params{r_.marginDate};
        // The control account is bound just where the text has a placeholder for it; one value too
        // many would shift all the later ones.
        if (QLatin1String(l.party) == QLatin1String("?"))
            params.add(r_.controlAccount);
        params.append({r_.exchange, segment_, texts[i], r_.marginDate, r_.marginDate, flag_,
                       QString::fromLatin1(l.code), r_.fileType});
        // A client whose peak rows cancel out, such as 5 and -5, is in the work table with 0 and
        // gets no lines here.
        journal.addSelected(
            QStringLiteral("SELECT %1, ?, %2, ?, ?, %3, 'CDSMarg', ?, %4, %5, 'M', %6, ?, %7, ?, ?, ?, "
                           "'CDSMAR' FROM %8 W WHERE W.KIND = 'P' AND W.AMOUNT <> 0")
                .arg(QLatin1String(l.key), QLatin1String(l.party), l.narration, QLatin1String(l.debit),
                     QLatin1String(l.credit), QLatin1String(l.number), QLatin1String(l.taxClient), kWork),
            params, kMarginColumns);
    }
}

}  // namespace

// Tests the same ledger condition as the run itself, for value dates strictly before `day`. The
// kind of line follows the interestFutures default of a fresh request, as it is not set here.
bool DailyMarginPosting::postedBefore(const Session& s, const QString& exchange, const QString& fileType,
                                      const QDate& day) {
    MarginPostingRequest r;
    r.exchange = exchange;
    r.fileType = fileType;
    return s.db().exists(
        QStringLiteral("SELECT 1 FROM %1 WHERE VALUE_DATE < ? AND %2").arg(s.table(tables::PARTYTRN), runLines(r)),
        db::Params{day, exchange, fileType});
}

// Prepares the journal's tables along with the work table. AMOUNT holds two decimals, in line with
// the rounding in fillClients().
void DailyMarginPosting::prepare(const Session& s) {
    db::Connection& c = s.db();
    LedgerJournal::prepare(s);
    c.dialect().replaceTempTable(
        c, kWork,
        db::parseColumnList(QStringLiteral("(KIND VARCHAR2(1), CLIENT VARCHAR2(10), PARTY VARCHAR2(10), "
                                           "CLNAME VARCHAR2(200), PTNAME VARCHAR2(200), AMOUNT NUMBER(14,2), "
                                           "CONTROLNO NUMBER(14), CONTROLNO2 NUMBER(14))")));
}

// The callbacks capture these locals by reference, which holds because runMarginPosting() uses
// them before this method returns.
MarginPostingResult DailyMarginPosting::run(const MarginPostingRequest& request, MarginPostingPrompts& prompts,
                                            const std::function<void(const QString&)>& status) {
    MarginPostingResult checked;
    Run run(s_, request, checked);
    QString contra;
    MarginPostingSteps steps;
    steps.before = [&](MarginPostingResult& result) {
        Run checks(s_, request, result);
        if (!checks.checked(contra))
            return false;
        // The order of the tests keeps the user from needless questions: a deletion asks nothing,
        // and the prompt appears only if the previous date is missing. declined() is reached only
        // after a no.
        return request.deleteOnly || !checks.previousDateMissing() || prompts.proceedWithoutPreviousDate() ||
               declined(result);
    };
    steps.prepare = [&] { prepare(s_); };
    steps.earlierPosting = [&] {
        // The status callback is optional, and calling an empty std::function throws.
        if (status)
            status(QStringLiteral("Deleting the posting of %1").arg(dmy(request.marginDate)));
        return run.earlierPosting();
    };
    steps.post = [&](LedgerJournal& journal) {
        if (status)
            status(QStringLiteral("Posting"));
        run.post(journal, contra);
    };
    MarginPostingResult result = runMarginPosting(s_, request, prompts, steps);
    // post() counted its clients into `checked`, not into the result that runMarginPosting()
    // returns, so the number is carried over here.
    result.rows = checked.rows;
    return result;
}

}  // namespace velto::margin
