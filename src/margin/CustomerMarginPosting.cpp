#include "CustomerMarginPosting.h"

#include "MarginPostingChecks.h"
#include "common/LedgerPosting.h"
#include "platform/db/Dialect.h"

namespace velto::margin {

namespace {

const QString kClients = QStringLiteral("VT_MARGIN_CLIENTS");
const QStringList kColumns{QStringLiteral("TR_DATE"),  QStringLiteral("ETAX_CLIENT"), QStringLiteral("CHQNO"),
                           QStringLiteral("SCRIPCD"),  QStringLiteral("MTYPE"),       QStringLiteral("USERID"),
                           QStringLiteral("CHNGDATE"), QStringLiteral("CHNGTIME"),    QStringLiteral("MACHINEIP")};
// The file kinds of this posting; lines without one are the daily posting's.
const QString kKinds = QStringLiteral("('MG13', 'MG18', 'MG01', 'MG17', 'MG16')");

// One margin component: its codes on the lines, the file kinds it takes
// (and the kind a row without one counts as), its amount per exchange
// group, and the words of its narrations.
struct Component {
    const char* posted;
    const char* reversed;
    const char* kinds;
    const char* missingKind;
    const char* nse;  // NSE, USE and any other exchange
    const char* bse;
    const char* mcx;
    const char* clientText;   // after "CDS Daily Margin(date) (exchange)"
    const char* controlText;  // after "CLNT:" and the client's name
    const char* name;         // in the reversals' narrations
};

const Component kComponents[] = {
    {"SPANN", "SPANO", "('MG13', 'MG18', 'MG01')", "MG13", "COALESCE(M.INITMARGIN, 0) + COALESCE(M.SPLMGN1, 0)",
     "COALESCE(M.INITMARGIN, 0) + COALESCE(M.NET_BUY_PREMIUM, 0)",
     "COALESCE(M.REGMGN, 0) + COALESCE(M.NET_BUY_PREMIUM, 0)", " S P A N ", " (S P A N)", " S P A N"},
    {"ELMN", "ELMO", "('MG13', 'MG18', 'MG01')", "MG13", "COALESCE(M.MTMVALUE, 0)",
     "COALESCE(M.MTMVALUE, 0) + COALESCE(M.SPLMGN1, 0)", "COALESCE(M.SPLMGN, 0)", " E L M", " (E L M)", " E L M"},
    {"CRYLN", "CRYLO", "('MG13', 'MG18', 'MG01')", "MG13", "COALESCE(M.MTMLOSS, 0)", "COALESCE(M.MTMLOSS, 0)",
     "COALESCE(M.MTMLOSS, 0)", " Margin on Consolidated Crystallized Obligation",
     " (Margin on Consolidated Crystallized Obligation)", " Margin on Consolidated Crystallized Obligation"},
    {"ICMTMN", "ICMTMO", "('MG17', 'MG16')", "MG17", "COALESCE(M.MARGIN, 0)", "COALESCE(M.MARGIN, 0)",
     "COALESCE(M.MARGIN, 0)", " I C M  T M ", " (I C M T M)", " I C M T M"},
    {"PEAKN", "PEAKO", "('MG13', 'MG18', 'MG01')", "MG13", "COALESCE(M.PEAKMGN, 0)", "COALESCE(M.PEAKMGN, 0)",
     "COALESCE(M.PEAKMGN, 0)", " Peak Margin", " (Peak Margin)", " Peak Margin"},
};

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

db::Params joined(db::Params first, const db::Params& more) {
    first.append(more);
    return first;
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
          shown_(r.exchange == QLatin1String("MCX") ? QStringLiteral("MSEI") : r.exchange),
          segment_(r.exchange + QStringLiteral("-SX")) {
        const QDateTime now = c_.serverNow();
        audit_ = {r.userId.toUpper(), now.date(), now.time().toString(QStringLiteral("HH:mm:ss")), r.machineIp};
    }

    // Another margin date's lines on the posting date, refused: its
    // reversal would take the same balance twice.
    QDate otherMarginDate() {
        const QVariant other = c_.scalar(
            QStringLiteral("SELECT MIN(VALUE_DATE) FROM %1 WHERE %2 AND EXCHANGE = ? AND WDATE = ? AND VALUE_DATE <> ?")
                .arg(ledger_, customerLines(QString())),
            db::Params{r_.exchange, r_.postingDate, r_.marginDate});
        return other.isNull() ? QDate() : other.toDate();
    }

    bool previousDateMissing() {
        const QString lines =
            QStringLiteral("SELECT 1 FROM %1 WHERE %2 AND EXCHANGE = ? AND ").arg(ledger_, customerLines(QString()));
        return !c_.exists(lines + QStringLiteral("VALUE_DATE = ?"), db::Params{r_.exchange, r_.revMarginDate}) &&
               c_.exists(QStringLiteral("SELECT 1 FROM %1 WHERE WDATE = ? AND EXCHANGE = ? AND FILETYPE IN %2")
                             .arg(margins_, kKinds),
                         db::Params{r_.revMarginDate, r_.exchange}) &&
               c_.exists(lines + QStringLiteral("VALUE_DATE <> ?"), db::Params{r_.exchange, r_.marginDate});
    }

    void deletePosting() {
        c_.execute(QStringLiteral("DELETE FROM %1 WHERE %2 AND EXCHANGE = ? AND VALUE_DATE = ?")
                       .arg(ledger_, customerLines(QString())),
                   db::Params{r_.exchange, r_.marginDate});
    }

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
        const QString clients =
            QStringLiteral(
                "SELECT M.CLIENTCD CLIENT FROM %1 M JOIN %2 F ON F.PARTY_CD = M.CLIENTCD AND F.EXCHANGE = M.EXCHANGE "
                "WHERE M.WDATE = ? AND M.EXCHANGE = ? AND M.CLIENTCD IS NOT NULL "
                "AND COALESCE(M.FILETYPE, 'MG13') IN %3 AND COALESCE(F.MTMPOSTINGAPPLIED_MG13, 'Y') = 'Y' "
                "GROUP BY M.CLIENTCD HAVING SUM(CASE WHEN M.MARGIN + COALESCE(M.PEAKMGN, 0) <> 0 THEN 1 ELSE 0 END) > "
                "0")
                .arg(margins_, s_.table(tables::CUPARTYMST_FIXES), kKinds);
        const db::Params day{r_.marginDate, r_.exchange};
        c_.execute(QStringLiteral("DELETE FROM %1").arg(kClients));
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
        const QString kind = QStringLiteral("COALESCE(M.FILETYPE, '%1')").arg(QLatin1String(k.missingKind));
        const QString amount = c_.dialect().roundSql(QStringLiteral("SUM(%1)").arg(amountOf(k)), 2);
        const QString party = QStringLiteral("COALESCE(F.DAILYMARGINACCOUNTCODE, M.CLIENTCD)");
        const QString from =
            QStringLiteral(
                "FROM %1 M JOIN %2 W ON W.CLIENT = M.CLIENTCD JOIN %3 F ON F.PARTY_CD = M.CLIENTCD "
                "AND F.EXCHANGE = M.EXCHANGE LEFT JOIN %4 P ON P.PAR_CODE = M.CLIENTCD "
                "WHERE M.WDATE = ? AND M.EXCHANGE = ? AND %5 IN %6 GROUP BY W.CLIENT, W.CONTROLNO, %7, %5 "
                "HAVING %8 <> 0")
                .arg(margins_, kClients, s_.table(tables::CUPARTYMST_FIXES), s_.table(tables::CUPARTYMST), kind,
                     QLatin1String(k.kinds), party, amount);
        const db::Params rows{r_.marginDate, r_.exchange};
        const QString head = QStringLiteral("'C' || W.CLIENT, ?, ");
        const QString tail =
            QStringLiteral("'CDSMarg', ?, %1, 'M', W.CONTROLNO, ?, %2, '%3', 'CDSMAR', %4, ?, ?, ?, ? ");
        const QString posted = QLatin1String(k.posted);
        // A client the master lacks still gets its control line, under its code.
        journal.addSelected(QStringLiteral("SELECT ") + head + party + QStringLiteral(", ?, ?, ?, ") +
                                tail.arg(amount + QStringLiteral(", 0"), QStringLiteral("NULL"), posted, kind) + from,
                            joined({r_.postingDate, r_.exchange, segment_,
                                    QStringLiteral("CDS Daily Margin(%1) (%2)%3")
                                        .arg(dmy(r_.marginDate), shown_, QLatin1String(k.clientText)),
                                    r_.marginDate, r_.marginDate},
                                   joined(audit_, rows)),
                            kColumns);
        journal.addSelected(QStringLiteral("SELECT ") + head +
                                QStringLiteral("?, ?, ?, 'CLNT:' || COALESCE(MAX(P.PAR_NAME), W.CLIENT) || ?, ") +
                                tail.arg(QStringLiteral("0, ") + amount, party, posted, kind) + from,
                            joined({r_.postingDate, r_.controlAccount, r_.exchange, segment_,
                                    QLatin1String(k.controlText), r_.marginDate, r_.marginDate},
                                   joined(audit_, rows)),
                            kColumns);
    }

    // Both sides of a reversal, each line under a number of its own: the
    // account side takes the group's net back, the control side the other way.
    void reverse(LedgerJournal& journal, const QString& groups, const db::Params& groupParams, const QString& narration,
                 const QDate& trDate) {
        const qint64 count =
            c_.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) X").arg(groups), groupParams).toLongLong();
        if (count == 0)
            return;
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
        QString code = QStringLiteral("CASE"), name = QStringLiteral("CASE");
        QStringList codes;
        for (const Component& k : kComponents) {
            if (QLatin1String(k.posted) == QLatin1String("PEAKN"))
                continue;
            const QString pair = QStringLiteral("('%1', '%2')").arg(QLatin1String(k.posted), QLatin1String(k.reversed));
            code += QStringLiteral(" WHEN L.CHQNO IN %1 THEN '%2'").arg(pair, QLatin1String(k.reversed));
            name += QStringLiteral(" WHEN L.CHQNO IN %1 THEN '%2'").arg(pair, QLatin1String(k.name));
            codes << QStringLiteral("'%1', '%2'").arg(QLatin1String(k.posted), QLatin1String(k.reversed));
        }
        const QString net = QStringLiteral("SUM(COALESCE(L.CREDIT, 0) - COALESCE(L.DEBIT, 0))");
        const QString groups =
            QStringLiteral(
                "SELECT L.PARTY_CD PARTY, %1 END CODE, %2 END NAME, L.MTYPE MTYPE, %3 NET, "
                "COALESCE(MAX(P.PAR_NAME), L.PARTY_CD) PNAME FROM %4 L LEFT JOIN %5 P ON P.PAR_CODE = L.PARTY_CD "
                "WHERE %6 AND L.SCRIPCD = 'CDSMAR' AND L.EXCHANGE = ? AND L.CHQNO IN (%7) AND L.PARTY_CD <> ? "
                "AND L.WDATE < ? GROUP BY L.PARTY_CD, %1 END, %2 END, L.MTYPE HAVING %3 <> 0")
                .arg(code, name, net, ledger_, s_.table(tables::CUPARTYMST), customerLines(QStringLiteral("L.")),
                     codes.join(QStringLiteral(", ")));
        reverse(journal, groups, {r_.exchange, r_.controlAccount, r_.postingDate},
                QStringLiteral("CDS RevDlyMarg of %1 (%2) ").arg(dmy(r_.marginDate), shown_), r_.revMarginDate);
    }

    // The peak margin just posted, taken back on the posting date. Its lines
    // are still with the door, so the groups are read from the margins again.
    void reversePeak(LedgerJournal& journal) {
        const Component& peak = kComponents[4];
        const QString groups =
            QStringLiteral(
                "SELECT COALESCE(F.DAILYMARGINACCOUNTCODE, M.CLIENTCD) PARTY, 'PEAKO' CODE, ' Peak Margin' NAME, "
                "COALESCE(M.FILETYPE, 'MG13') MTYPE, -%1 NET, "
                "COALESCE(MAX(Q.PAR_NAME), COALESCE(F.DAILYMARGINACCOUNTCODE, M.CLIENTCD)) PNAME "
                "FROM %2 M JOIN %3 W ON W.CLIENT = M.CLIENTCD JOIN %4 F ON F.PARTY_CD = M.CLIENTCD "
                "AND F.EXCHANGE = M.EXCHANGE LEFT JOIN %5 Q ON Q.PAR_CODE = COALESCE(F.DAILYMARGINACCOUNTCODE, "
                "M.CLIENTCD) "
                "WHERE M.WDATE = ? AND M.EXCHANGE = ? AND COALESCE(M.FILETYPE, 'MG13') IN %6 "
                "GROUP BY COALESCE(F.DAILYMARGINACCOUNTCODE, M.CLIENTCD), COALESCE(M.FILETYPE, 'MG13') "
                "HAVING %1 <> 0")
                .arg(c_.dialect().roundSql(QStringLiteral("SUM(%1)").arg(amountOf(peak)), 2), margins_, kClients,
                     s_.table(tables::CUPARTYMST_FIXES), s_.table(tables::CUPARTYMST), QLatin1String(peak.kinds));
        reverse(journal, groups, {r_.marginDate, r_.exchange},
                QStringLiteral("CDS RevDlyMarg of %1 (%2) ").arg(dmy(r_.postingDate), shown_), r_.postingDate);
    }

    const Session& s_;
    db::Connection& c_;
    const MarginPostingRequest& r_;
    const QString ledger_, margins_, shown_, segment_;
    db::Params audit_;
};

}  // namespace

void CustomerMarginPosting::prepare(const Session& s) {
    db::Connection& c = s.db();
    LedgerJournal::prepare(s);
    c.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(kClients));
    c.dialect().createTempTable(c, kClients,
                                db::parseColumnList(QStringLiteral("(CLIENT VARCHAR2(10), CONTROLNO NUMBER(14))")));
}

MarginPostingResult CustomerMarginPosting::run(const MarginPostingRequest& request, MarginPostingPrompts& prompts) {
    std::optional<Run> run;
    MarginPostingSteps steps;
    steps.before = [&](MarginPostingResult& result) {
        if (!marginPostingAllowed(s_, request, tables::CUMARGIN, result))
            return false;
        run.emplace(s_, request);
        if (request.deleteOnly)
            return true;
        if (const QDate other = run->otherMarginDate(); other.isValid()) {
            refusePosting(result, "Validate",
                          QStringLiteral("Posting Date already holds the Margin Posting of %1!").arg(dmy(other)),
                          QStringLiteral("Text3"));
            return false;
        }
        return !run->previousDateMissing() || prompts.proceedWithoutPreviousDate() || declined(result);
    };
    steps.prepare = [&] { prepare(s_); };
    steps.deletePosting = [&] { run->deletePosting(); };
    steps.post = [&](LedgerJournal& journal) { run->post(journal); };
    return runMarginPosting(s_, request, prompts, steps);
}

}  // namespace velto::margin
