/*
 * Posts a day's margin from CUMARGIN to the ledger, one component after another, then takes
 * earlier margin back. The run method builds a Run object in the before step, and later steps of
 * runMarginPosting work through it. Its post method first fills a work table with the day's
 * clients and their control numbers; the component postings and the peak reversal join that table,
 * so neither may come before it. Earlier balances are reversed from the ledger, the peak margin
 * just posted from the margin rows.
 */
#include "CustomerMarginPosting.h"

#include "MarginPostingChecks.h"
#include "common/LedgerPosting.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"

namespace velto::margin {

namespace {

const QString kClients = QStringLiteral("VT_MARGIN_CLIENTS");
// The extra ledger columns, matching the last nine expressions of the three line SELECTs in Run.
// CHQNO holds the component's code, MTYPE the file kind, and the last four take audit_ in its
// order.
const QStringList kColumns{QStringLiteral("TR_DATE"),  QStringLiteral("ETAX_CLIENT"), QStringLiteral("CHQNO"),
                           QStringLiteral("SCRIPCD"),  QStringLiteral("MTYPE"),       QStringLiteral("USERID"),
                           QStringLiteral("CHNGDATE"), QStringLiteral("CHNGTIME"),    QStringLiteral("MACHINEIP")};
// The file kinds of this posting; lines without one are the daily posting's.
const QString kKinds = QStringLiteral("('MG13', 'MG18', 'MG01', 'MG17', 'MG16')");

// One margin component: its codes on the lines, the file kinds it takes
// (and the kind a row without one counts as), its amount per exchange
// group, and the words of its narrations.
struct Component {
    // postComponent writes this code to CHQNO and the reversals write the next one, which lets
    // reverseBalances net the two against each other.
    const char* posted;
    const char* reversed;
    QStringList kinds;
    // A row with a null FILETYPE counts as MG13 for four components and as MG17 for ICMTMN, so it
    // can contribute to both groups.
    const char* missingKind;
    const char* nse;  // NSE, USE and any other exchange
    const char* bse;
    const char* mcx;
    const char* clientText;   // after "CDS Daily Margin(date) (exchange)"
    const char* controlText;  // after "CLNT:" and the client's name
    const char* name;         // in the reversals' narrations
};

// The order matters: reversePeak takes the peak entry by its index 4. SPLMGN1 moves between
// components by exchange: with INITMARGIN 1000, SPLMGN1 50, MTMVALUE 200 and no premium, NSE posts
// 1050 under SPANN and 200 under ELMN, BSE 1000 and 250.
const Component kComponents[] = {
    {"SPANN",
     "SPANO",
     {"MG13", "MG18", "MG01"},
     "MG13",
     "COALESCE(M.INITMARGIN, 0) + COALESCE(M.SPLMGN1, 0)",
     "COALESCE(M.INITMARGIN, 0) + COALESCE(M.NET_BUY_PREMIUM, 0)",
     "COALESCE(M.REGMGN, 0) + COALESCE(M.NET_BUY_PREMIUM, 0)",
     " S P A N ",
     " (S P A N)",
     " S P A N"},
    {"ELMN",
     "ELMO",
     {"MG13", "MG18", "MG01"},
     "MG13",
     "COALESCE(M.MTMVALUE, 0)",
     "COALESCE(M.MTMVALUE, 0) + COALESCE(M.SPLMGN1, 0)",
     "COALESCE(M.SPLMGN, 0)",
     " E L M",
     " (E L M)",
     " E L M"},
    {"CRYLN",
     "CRYLO",
     {"MG13", "MG18", "MG01"},
     "MG13",
     "COALESCE(M.MTMLOSS, 0)",
     "COALESCE(M.MTMLOSS, 0)",
     "COALESCE(M.MTMLOSS, 0)",
     " Margin on Consolidated Crystallized Obligation",
     " (Margin on Consolidated Crystallized Obligation)",
     " Margin on Consolidated Crystallized Obligation"},
    {"ICMTMN",
     "ICMTMO",
     {"MG17", "MG16"},
     "MG17",
     "COALESCE(M.MARGIN, 0)",
     "COALESCE(M.MARGIN, 0)",
     "COALESCE(M.MARGIN, 0)",
     " I C M  T M ",
     " (I C M T M)",
     " I C M T M"},
    {"PEAKN",
     "PEAKO",
     {"MG13", "MG18", "MG01"},
     "MG13",
     "COALESCE(M.PEAKMGN, 0)",
     "COALESCE(M.PEAKMGN, 0)",
     "COALESCE(M.PEAKMGN, 0)",
     " Peak Margin",
     " (Peak Margin)",
     " Peak Margin"},
};

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

db::Params joined(db::Params first, const db::Params& more) {
    first.append(more);
    return first;
}

// The values of a list bound value by value.
db::Params valuesOf(const QStringList& list) {
    db::Params p;
    for (const QString& v : list)
        p.add(v);
    return p;
}

// The lines of this posting in the ledger: margin lines with a file kind.
QString customerLines(const QString& alias) {
    return QStringLiteral("%1BILLNO = 'CDSMarg' AND %1TRN_TYPE = 'M' AND %1TRN_FLAG IS NULL AND %1MTYPE IN %2")
        .arg(alias, kKinds);
}

class Run {
public:
    Run(const Session& s, const MarginPostingRequest& r)
        : s_(s),
          c_(s.db()),
          r_(r),
          ledger_(s.table(tables::PARTYTRN)),
          margins_(s.table(tables::CUMARGIN)),
          // A client's margin posts once however many settings rows older data holds for him.
          settings_(
              settingsJoinSql(s, {QStringLiteral("MTMPOSTINGAPPLIED_MG13"), QStringLiteral("DAILYMARGINACCOUNTCODE")})),
          shown_(r.exchange == QLatin1String("MCX") ? QStringLiteral("MSEI") : r.exchange),
          segment_(r.exchange + QStringLiteral("-SX")) {
        // Read once from the database server, so the lines of one run carry the same change time
        // whatever the workstation's clock says.
        const QDateTime now = c_.serverNow();
        audit_ = {r.userId.toUpper(), now.date(), now.time().toString(QStringLiteral("HH:mm:ss")), r.machineIp};
    }

    // Another margin date's lines on the posting date, refused: its
    // reversal would take the same balance twice.
    QDate otherMarginDate() {
        // MIN yields one row even when nothing matches, then with a null, which becomes an invalid
        // date and means no conflict. Lines of the same margin date are let through because
        // earlierPosting replaces them.
        const QVariant other = c_.scalar(
            QStringLiteral("SELECT MIN(VALUE_DATE) FROM %1 WHERE %2 AND EXCHANGE = ? AND WDATE = ? AND VALUE_DATE <> ?")
                .arg(ledger_, customerLines(QString())),
            db::Params{r_.exchange, r_.postingDate, r_.marginDate});
        return other.isNull() ? QDate() : other.toDate();
    }

    bool previousDateMissing() {
        const QString lines =
            QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND EXCHANGE = ? AND ").arg(ledger_, customerLines(QString()));
        // True when the previous margin date has no posted lines, margin rows exist for it, and
        // the exchange has lines of a margin date other than the one now posted. The last test
        // spares an exchange's very first posting the question.
        return !c_.exists(lines + QStringLiteral("VALUE_DATE = ?"), db::Params{r_.exchange, r_.revMarginDate}) &&
               c_.exists(QStringLiteral("SELECT 1 FROM %1 WHERE WDATE = ? AND EXCHANGE = ? AND FILETYPE IN %2")
                             .arg(margins_, kKinds),
                         db::Params{r_.revMarginDate, r_.exchange}) &&
               c_.exists(lines + QStringLiteral("VALUE_DATE <> ?"), db::Params{r_.exchange, r_.marginDate});
    }

    // Matched by margin date and not by posting date, so a repeat finds the earlier lines even if
    // they were booked on another day. Reversal lines carry the same VALUE_DATE and go with them.
    BookRows earlierPosting() const {
        return {QStringLiteral("%1 AND EXCHANGE = ? AND VALUE_DATE = ?").arg(customerLines(QString())),
                {r_.exchange, r_.marginDate}};
    }

    // fillClients comes first because it empties and refills the table the others join. With no
    // client to post, reverseBalances still runs and releases earlier margin, while reversePeak
    // finds no client and adds nothing.
    void post(LedgerJournal& journal) {
        if (fillClients() > 0)
            for (const Component& component : kComponents)
                postComponent(journal, component);
        reverseBalances(journal);
        reversePeak(journal);
    }

private:
    QString amountOf(const Component& k) const {
        return QLatin1String(r_.exchange == QLatin1String("BSE")   ? k.bse
                             : r_.exchange == QLatin1String("MCX") ? k.mcx
                                                                   : k.nse);
    }

    // The clients of the day in code order, each with its control number.
    qint64 fillClients() {
        // HAVING looks at single rows, not at their total: rows of 500 and -500 still admit the
        // client, while rows that are all zero leave him out. Grouping gives a client one control
        // number however many margin rows he has.
        const QString clients =
            QStringLiteral(
                "SELECT M.CLIENTCD CLIENT FROM %1 M JOIN %2 F ON F.PARTY_CD = M.CLIENTCD AND F.EXCHANGE = M.EXCHANGE "
                "WHERE M.WDATE = ? AND M.EXCHANGE = ? AND M.CLIENTCD IS NOT NULL "
                "AND COALESCE(M.FILETYPE, 'MG13') IN %3 AND COALESCE(F.MTMPOSTINGAPPLIED_MG13, 'Y') = 'Y' "
                "GROUP BY M.CLIENTCD HAVING SUM(CASE WHEN M.MARGIN + COALESCE(M.PEAKMGN, 0) <> 0 THEN 1 ELSE 0 END) > "
                "0")
                .arg(margins_, settings_, kKinds);
        const db::Params day{r_.marginDate, r_.exchange};
        c_.execute(QStringLiteral("DELETE FROM %1").arg(kClients));
        // Counted from the same SELECT that the insert uses, so the sequence values and the
        // clients match in number.
        const qint64 count = c_.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) X").arg(clients), day).toLongLong();
        if (count > 0)
            c_.execute(
                QStringLiteral("INSERT INTO %1 (CLIENT, CONTROLNO) SELECT X.CLIENT, %2 FROM (%3) X ORDER BY X.CLIENT")
                    .arg(kClients, c_.dialect().nextValuesSql(c_, s_.user, QStringLiteral("SYSDBSEQUENCE"), count),
                         clients),
                day);
        return count;
    }

    // One component's client lines, then its control lines, per posting
    // account and file kind, under each client's number.
    void postComponent(LedgerJournal& journal, const Component& k) {
        // The sum is rounded, not its parts: 10.004 and 10.004 give 20.01, where rounding first
        // would give 20.00. The same expression stands in HAVING, so a total that rounds to zero
        // writes no line.
        const QString amount = c_.dialect().roundSql(QStringLiteral("SUM(%1)").arg(amountOf(k)), 2);
        const QString party = QStringLiteral("COALESCE(F.DAILYMARGINACCOUNTCODE, M.CLIENTCD)");
        // The day's margins with the file kind each counts as, worked out
        // once so that the grouping and the lines name the same column.
        const QString from =
            QStringLiteral(
                "FROM (SELECT X.*, COALESCE(X.FILETYPE, ?) KIND FROM %1 X WHERE X.WDATE = ? AND X.EXCHANGE = ?) M "
                "JOIN %2 W ON W.CLIENT = M.CLIENTCD JOIN %3 F ON F.PARTY_CD = M.CLIENTCD "
                "AND F.EXCHANGE = M.EXCHANGE LEFT JOIN %4 P ON P.PAR_CODE = M.CLIENTCD "
                "WHERE M.KIND IN (%5) GROUP BY W.CLIENT, W.CONTROLNO, %6, M.KIND HAVING %7 <> 0")
                .arg(margins_, kClients, settings_, s_.table(tables::CUPARTYMST), db::placeholders(k.kinds.size()),
                     party, amount);
        // These values belong to the FROM text and follow its order. They are joined after the
        // SELECT list's values and audit_, because the statement puts them last.
        const db::Params rows = joined({QLatin1String(k.missingKind), r_.marginDate, r_.exchange}, valuesOf(k.kinds));
        // The key holds the client alone, so his lines of the five components fall into one entry,
        // and they share his CONTROLNO too.
        const QString head = QStringLiteral("'C' || W.CLIENT, ?, ");
        const QString tail =
            QStringLiteral("'CDSMarg', ?, %1, 'M', W.CONTROLNO, ?, %2, ?, 'CDSMAR', M.KIND, ?, ?, ?, ? ");
        const QString posted = QLatin1String(k.posted);
        // A client the master lacks still gets its control line, under its code.
        journal.addSelected(QStringLiteral("SELECT ") + head + party + QStringLiteral(", ?, ?, ?, ") +
                                tail.arg(amount + QStringLiteral(", 0"), QStringLiteral("NULL")) + from,
                            joined({r_.postingDate, r_.exchange, segment_,
                                    QStringLiteral("CDS Daily Margin(%1) (%2)%3")
                                        .arg(dmy(r_.marginDate), shown_, QLatin1String(k.clientText)),
                                    r_.marginDate, r_.marginDate, posted},
                                   joined(audit_, rows)),
                            kColumns);
        // The credit side of the same groups. The name is wrapped in MAX because the grouping does
        // not include it, and ETAX_CLIENT receives the posting account that the other line
        // debited.
        journal.addSelected(QStringLiteral("SELECT ") + head +
                                QStringLiteral("?, ?, ?, 'CLNT:' || COALESCE(MAX(P.PAR_NAME), W.CLIENT) || ?, ") +
                                tail.arg(QStringLiteral("0, ") + amount, party) + from,
                            joined({r_.postingDate, r_.controlAccount, r_.exchange, segment_,
                                    QLatin1String(k.controlText), r_.marginDate, r_.marginDate, posted},
                                   joined(audit_, rows)),
                            kColumns);
    }

    // Both sides of a reversal, each line under a number of its own: the
    // account side takes the group's net back, the control side the other way.
    void reverse(LedgerJournal& journal, const QString& groups, const db::Params& groupParams, const QString& narration,
                 const QDate& trDate) {
        // A group gives two lines and so needs two numbers: three groups take six. With no groups
        // it ends before the sequence is asked for anything.
        const qint64 count =
            c_.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) X").arg(groups), groupParams).toLongLong();
        if (count == 0)
            return;
        // NET is credit minus debit. An account debited 500 has NET -500: for SIDE 1 the test is
        // true = false, so it gets 0 debit and 500 credit; for SIDE 2 it is false = false, which
        // holds, so the control account gets 500 debit. A positive NET swaps the two. The key
        // names account, code and kind, so a group balances by itself.
        journal.addSelected(
            QStringLiteral(
                "WITH G AS (%1) SELECT 'R' || G.PARTY || G.CODE || G.MTYPE, ?, "
                "CASE WHEN S.SIDE = 1 THEN G.PARTY ELSE ? END, ?, ?, "
                "CASE WHEN S.SIDE = 1 THEN ? || G.NAME ELSE 'CLNT:' || G.PARTY || '-' || G.PNAME || G.NAME END, "
                "'CDSMarg', ?, "
                "CASE WHEN (S.SIDE = 1) = (G.NET > 0) THEN ABS(G.NET) ELSE 0 END, "
                "CASE WHEN (S.SIDE = 1) = (G.NET > 0) THEN 0 ELSE ABS(G.NET) END, 'M', %2, ?, NULL, G.CODE, "
                "'CDSMAR', G.MTYPE, ?, ?, ?, ? FROM G, (SELECT 1 SIDE UNION ALL SELECT 2) S")
                .arg(groups, c_.dialect().nextValuesSql(c_, s_.user, QStringLiteral("SYSDBSEQUENCE"), 2 * count)),
            joined(groupParams,
                   joined({r_.postingDate, r_.controlAccount, r_.exchange, segment_, narration, r_.marginDate, trDate},
                          audit_)),
            kColumns);
    }

    // The open balance of every earlier component, per account, component,
    // file kind and exchange, a posted code and its reversal counting as one.
    void reverseBalances(LedgerJournal& journal) {
        // Both codes of a component map to the reversed one. A SPANN debit of 1000 and a SPANO
        // credit of 1000 thus meet in one group with NET 0, which HAVING drops, and only the part
        // still open is reversed.
        QString code = QStringLiteral("CASE"), name = QStringLiteral("CASE");
        db::Params codeParams, nameParams;
        QStringList codes;
        for (const Component& k : kComponents) {
            // reversePeak takes this component back on the day it is posted, so it is not carried
            // as an open balance.
            if (QLatin1String(k.posted) == QLatin1String("PEAKN"))
                continue;
            code += QStringLiteral(" WHEN L.CHQNO IN (?, ?) THEN ?");
            codeParams.append({QLatin1String(k.posted), QLatin1String(k.reversed), QLatin1String(k.reversed)});
            name += QStringLiteral(" WHEN L.CHQNO IN (?, ?) THEN ?");
            nameParams.append({QLatin1String(k.posted), QLatin1String(k.reversed), QLatin1String(k.name)});
            codes << QLatin1String(k.posted) << QLatin1String(k.reversed);
        }
        // Each line's component is worked out once, below the grouping, so
        // that the grouping and the groups' columns name the same column.
        const QString groups =
            QStringLiteral(
                "SELECT X.PARTY PARTY, X.CODE CODE, X.NAME NAME, X.MTYPE MTYPE, SUM(X.AMOUNT) NET, "
                "COALESCE(MAX(P.PAR_NAME), X.PARTY) PNAME FROM (SELECT L.PARTY_CD PARTY, %1 END CODE, %2 END NAME, "
                "L.MTYPE MTYPE, COALESCE(L.CREDIT, 0) - COALESCE(L.DEBIT, 0) AMOUNT FROM %3 L "
                "WHERE %4 AND L.SCRIPCD = 'CDSMAR' AND L.EXCHANGE = ? AND L.CHQNO IN (%5) AND L.PARTY_CD <> ? "
                "AND L.WDATE < ?) X LEFT JOIN %6 P ON P.PAR_CODE = X.PARTY "
                "GROUP BY X.PARTY, X.CODE, X.NAME, X.MTYPE HAVING SUM(X.AMOUNT) <> 0")
                .arg(code, name, ledger_, customerLines(QStringLiteral("L.")), db::placeholders(codes.size()),
                     s_.table(tables::CUPARTYMST));
        // The two CASEs stand in the SELECT list, so their values go ahead of those of the WHERE
        // clause. The control account is excluded there because reverse produces its side itself.
        db::Params params = joined(codeParams, nameParams);
        params.add(r_.exchange).append(valuesOf(codes)).add(r_.controlAccount).add(r_.postingDate);
        reverse(journal, groups, params, QStringLiteral("CDS RevDlyMarg of %1 (%2) ").arg(dmy(r_.marginDate), shown_),
                r_.revMarginDate);
    }

    // The peak margin just posted, taken back on the posting date. Its lines
    // are still with the door, so the groups are read from the margins again.
    void reversePeak(LedgerJournal& journal) {
        const Component& peak = kComponents[4];
        // NET is the negated amount, since the account was debited: a peak of 200 gives -200,
        // which reverse turns into a 200 credit. The code and name repeat literals of the peak
        // component and have to stay equal to them. Clients sharing a posting account merge into
        // one group per kind.
        const QString groups =
            QStringLiteral(
                "SELECT COALESCE(F.DAILYMARGINACCOUNTCODE, M.CLIENTCD) PARTY, 'PEAKO' CODE, ' Peak Margin' NAME, "
                "COALESCE(M.FILETYPE, 'MG13') MTYPE, -%1 NET, "
                "COALESCE(MAX(Q.PAR_NAME), COALESCE(F.DAILYMARGINACCOUNTCODE, M.CLIENTCD)) PNAME "
                "FROM %2 M JOIN %3 W ON W.CLIENT = M.CLIENTCD JOIN %4 F ON F.PARTY_CD = M.CLIENTCD "
                "AND F.EXCHANGE = M.EXCHANGE LEFT JOIN %5 Q ON Q.PAR_CODE = COALESCE(F.DAILYMARGINACCOUNTCODE, "
                "M.CLIENTCD) "
                "WHERE M.WDATE = ? AND M.EXCHANGE = ? AND COALESCE(M.FILETYPE, 'MG13') IN (%6) "
                "GROUP BY COALESCE(F.DAILYMARGINACCOUNTCODE, M.CLIENTCD), COALESCE(M.FILETYPE, 'MG13') "
                "HAVING %1 <> 0")
                .arg(c_.dialect().roundSql(QStringLiteral("SUM(%1)").arg(amountOf(peak)), 2), margins_, kClients,
                     settings_, s_.table(tables::CUPARTYMST), db::placeholders(peak.kinds.size()));
        reverse(journal, groups, joined({r_.marginDate, r_.exchange}, valuesOf(peak.kinds)),
                QStringLiteral("CDS RevDlyMarg of %1 (%2) ").arg(dmy(r_.postingDate), shown_), r_.postingDate);
    }

    const Session& s_;
    db::Connection& c_;
    const MarginPostingRequest& r_;
    // shown_ goes into narrations only; lines are stored and searched under r_.exchange. An MCX
    // posting reads (MSEI) in its text but keeps MCX in EXCHANGE and MCX-SX as its segment.
    const QString ledger_, margins_, settings_, shown_, segment_;
    db::Params audit_;
};

}  // namespace

void CustomerMarginPosting::prepare(const Session& s) {
    db::Connection& c = s.db();
    LedgerJournal::prepare(s);
    c.dialect().replaceTempTable(c, kClients,
                                 db::parseColumnList(QStringLiteral("(CLIENT VARCHAR2(10), CONTROLNO NUMBER(14))")));
}

MarginPostingResult CustomerMarginPosting::run(const MarginPostingRequest& request, MarginPostingPrompts& prompts) {
    // Empty until the basic checks pass. The later steps dereference it without a test, so they
    // depend on the before step having got that far.
    std::optional<Run> run;
    MarginPostingSteps steps;
    steps.before = [&](MarginPostingResult& result) {
        if (!marginPostingAllowed(s_, request, tables::CUMARGIN, result))
            return false;
        run.emplace(s_, request);
        // A deletion skips the date questions but still needs run, which names the lines to
        // delete.
        if (request.deleteOnly)
            return true;
        if (const QDate other = run->otherMarginDate(); other.isValid()) {
            refusePosting(result, "Validate",
                          QStringLiteral("Posting Date already holds the Margin Posting of %1!").arg(dmy(other)),
                          QStringLiteral("Text3"));
            return false;
        }
        // Evaluated left to right: nobody is asked unless the previous date is missing, and
        // declined is reached only after a no.
        return !run->previousDateMissing() || prompts.proceedWithoutPreviousDate() || declined(result);
    };
    steps.prepare = [&] { prepare(s_); };
    // Given for a posting as well as for a deletion: a margin date posted before is replaced, not
    // refused.
    steps.earlierPosting = [&] { return run->earlierPosting(); };
    steps.post = [&](LedgerJournal& journal) { run->post(journal); };
    return runMarginPosting(s_, request, prompts, steps);
}

}  // namespace velto::margin
