/*
 * Turns the records of a penalty file into PENALTY_TB rows and staged ledger lines by way of two
 * session work tables. The records go into VT_PENALTY_FILE, one query maps them to clients, and
 * each match becomes a row of VT_PENALTY_POST with its narrations, taxes and serial. PENALTY_TB
 * and the ledger lines are both filled from that second table, so the steps must keep the order
 * postPenalties gives them. The work tables are made before the caller's transaction opens, and
 * the caller closes the journal and commits.
 */
#include "PenaltyLines.h"

#include "billing/GstSplit.h"
#include "billing/WorkRowNumbers.h"
#include "common/Counters.h"
#include "common/Rounding.h"
#include "common/SettingsRows.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QHash>
#include <QLocale>
#include <QMap>
#include <QSet>

namespace velto::margin::penalty {

namespace {

const QString kFileWork = QStringLiteral("VT_PENALTY_FILE");
const QStringList kFileColumns{"LINENO", "CODE", "TMKEY", "CPCODE"};
const QString kPostWork = QStringLiteral("VT_PENALTY_POST");
// The writer takes its values by position, so writePostings must hand them over in exactly this
// order: seven that every posting has, then ten that are null without GST. CONTROLNO is a column
// of the table but not of this list, as it is given once the rows are loaded.
const QStringList kPostColumns{"ENTRYKEY", "CLIENTCODE",   "SHORTFALL",     "PENALTY",   "NARR",     "CTRL_NARR",
                               "BILLNO",   "CLIENT_STATE", "DEALING_STATE", "GSTREG_NO", "CGST",     "SGST",
                               "IGST",     "UTT",          "GSTTOTAL",      "GSTNO",     "GSTBILLNO"};

// A client a record charges, as the one mapping statement finds him.
struct Match {
    // The fields stand in the order of the columns mapClients selects, since it fills them by
    // position.
    qint64 line = 0;
    QString client, name, clientState, dealingState, ut, gstRegistration;
};

// The trading-member id of a type 2 or 3 file on the exchanges other than
// MCX: a number takes at least five digits, as the members' master keeps them.
QString memberKey(const PenaltyLayout& l, const QString& code) {
    if (l.mcx() || code.isEmpty())
        return code;
    // One character that is no digit leaves the whole code as it stands: 123 becomes 00123, but
    // 12X stays 12X.
    for (const QChar ch : code)
        if (!ch.isDigit())
            return code;
    return code.rightJustified(5, QLatin1Char('0'));
}

void writeRecords(const Session& s, const PenaltyLayout& l, const QList<PenaltyRecord>& records) {
    // Rows left by an earlier posting of the session would otherwise be mapped and charged along
    // with this file's.
    s.db().execute(QStringLiteral("DELETE FROM %1").arg(kFileWork));
    loader::TableWriter w(s.db(), {{}, kFileWork}, kFileColumns);
    for (const PenaltyRecord& r : records) {
        w.integer(r.line);
        w.text(r.code);
        w.text(memberKey(l, r.code));
        w.text(r.cpCode);
        w.endRow();
    }
    w.finish();
}

}  // namespace

// The left joins keep a client who lacks a branch or a state, so the defaults can apply instead of
// the client dropping out. The text takes the aliases p, b and st for itself, and a caller may
// read p, the exchange's parameter row, as mapClients does for NSETRDID.
PenaltyStatesSql penaltyStatesSql(const Session& s, const QString& c) {
    return {QStringLiteral("COALESCE(%1.GSTSTATECODE, p.DEF_STCODE), COALESCE(b.STCODE, p.DEF_STCODE), "
                           "CASE WHEN st.UT = 'Y' THEN 'Y' ELSE 'N' END")
                .arg(c),
            QStringLiteral("LEFT JOIN %1 p ON p.EXCHANGE = ? LEFT JOIN %2 b ON b.CODE = COALESCE(%4.BRANCHIND, 'HO') "
                           "LEFT JOIN %3 st ON st.STATEID = %4.GSTSTATECODE")
                .arg(s.table(tables::CUPARA), s.table(tables::BRANCHMST), s.table(tables::STATEMST), c)};
}

namespace {

QList<Match> mapClients(const Session& s, const PenaltyRun& run) {
    const PenaltyPostingRequest& r = run.request;
    // Only a type 2 or 3 file posted with GST names trading members; otherwise the record's code
    // is looked up as a client's own.
    const bool members = run.rates && r.fileType != 1;
    QString client = QStringLiteral("f.CODE");
    db::Params params;
    if (members) {
        // The members' master keeps its ids as typed; the older program
        // padded them to five as the database's LPAD does (cutting longer ones).
        const QString tm = run.layout.mcx() ? QStringLiteral("t.TMID")
                                            : QStringLiteral(
                                                  "CASE WHEN LENGTH(t.TMID) >= 5 THEN SUBSTR(t.TMID, 1, 5) "
                                                  "ELSE SUBSTR('00000' || t.TMID, LENGTH(t.TMID) + 1) END");
        QString cp;
        if (s.vars.companyName.startsWith(QLatin1String("QUT"))) {
            cp = QStringLiteral("(SELECT MIN(u.CLIENTID) FROM %1 u WHERE u.EXCHANGE = ? AND u.CPCODE = f.CPCODE), ")
                     .arg(s.table(tables::TM_CUST));
        }
        // The first lookup that finds a client wins: the member's id, then the CPCODE where that
        // lookup is included, then the code itself. MIN makes each subquery answer one value when
        // several rows share an id, so the choice is also the same on every run.
        client = QStringLiteral(
                     "COALESCE((SELECT MIN(t.CLIENTID) FROM %1 t WHERE t.EXCHANGE = ? AND t.TMID IS NOT NULL "
                     "AND %2 = f.TMKEY), %3f.CODE)")
                     .arg(s.table(tables::TMMASTER), tm, cp);
        // Parameters bind by position: these belong to the subqueries in the select list and must
        // come before the two of the joins. A lookup added above needs its own exchange here.
        params.add(r.exchange);
        if (!cp.isEmpty())
            params.add(r.exchange);
    }
    // On the short basis one SHORTCODE may belong to several clients, and then each of them is
    // charged the record's whole penalty.
    const QString key = !members && r.shortBasis ? QStringLiteral("x.SHORTCODE") : QStringLiteral("c.PAR_CODE");
    // With GST the member's own trading account is never charged.
    const QString own =
        run.rates ? QStringLiteral("AND (p.NSETRDID IS NULL OR %1 <> p.NSETRDID) ").arg(key) : QString();
    // The first is for the settings join, the second for the parameter row inside
    // penaltyStatesSql.
    params.add(r.exchange).add(r.exchange);
    const PenaltyStatesSql states = penaltyStatesSql(s, QStringLiteral("c"));
    // The order by line and client fixes the order in which writePostings hands out serials. A
    // record without a client yields no row here, which is how postPenalties finds the skipped
    // ones.
    db::Query q = s.db().query(
        QStringLiteral("SELECT m.LINENO, c.PAR_CODE, c.PAR_NAME, %1, c.GSTREGNO "
                       "FROM (SELECT f.LINENO, %2 AS CODE FROM %3 f) m "
                       "JOIN %4 x ON x.EXCHANGE = ? JOIN %5 c ON c.PAR_CODE = x.PARTY_CD AND %6 = m.CODE %7 "
                       "WHERE 1 = 1 %8ORDER BY m.LINENO, c.PAR_CODE")
            .arg(states.columns, client, kFileWork, settingsJoinSql(s, {QStringLiteral("SHORTCODE")}),
                 s.table(tables::CUPARTYMST), key, states.joins, own),
        params);
    QList<Match> found;
    while (q.next())
        found.append({q.integer(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5), q.text(6)});
    return found;
}

void writePostings(Session& s, const PenaltyRun& run, const QList<PenaltyRecord>& records, const QList<Match>& found) {
    const PenaltyPostingRequest& r = run.request;
    // Holds pointers into `records`, which must stay unchanged while the map is used. Each match's
    // line came from these same records, so the lookup below finds it.
    QHash<qint64, const PenaltyRecord*> byLine;
    for (const PenaltyRecord& rec : records)
        byLine.insert(rec.line, &rec);
    const QString trade = r.tradeDate.toString(QStringLiteral("dd-MM-yyyy"));
    const QString place = QStringLiteral("(%1)").arg(r.exchange);
    const QString narration = run.rates ? QStringLiteral("PENALTY FOR SHORTFALL(%1)%2").arg(trade, place)
                                        : QStringLiteral("PENALTY FOR F&O SHORTFALL(%1)%2").arg(trade, place);
    // The C locale keeps the month in English whatever the workstation's language: April 2024
    // gives APR24.
    const QString month = QLocale::c().toString(r.postingDate, QStringLiteral("MMMyy")).toUpper();
    // One draw per dealing state: the serial is reserved until the commit,
    // and the records are numbered on from it in file order.
    QMap<QString, double> nextSerial;
    // Without GST no serial is drawn, so none is used up.
    if (run.rates)
        for (const Match& m : found)
            if (!nextSerial.contains(m.dealingState))
                nextSerial[m.dealingState] = NextGstBillNo(s, QStringLiteral("PND"), m.dealingState,
                                                           r.postingDate.toString(QStringLiteral("dd-MM-yyyy")));
    s.db().execute(QStringLiteral("DELETE FROM %1").arg(kPostWork));
    {
        // The writer's scope ends before numberWorkRows turns to the same table, with the rows
        // finished by then.
        loader::TableWriter w(s.db(), {{}, kPostWork}, kPostColumns);
        for (const Match& m : found) {
            const PenaltyRecord& rec = *byLine.value(m.line);
            const double p = rec.penalty;
            // The line number keeps apart two records of one client, and the client keeps apart
            // two matches of one record. All ledger lines of the posting carry this key.
            w.text(QStringLiteral("PEN-%1-%2").arg(m.line).arg(m.client));
            w.text(m.client);
            // Stored to the paisa as the columns keep them; the taxes are
            // worked on the amount as read.
            w.value(rec.shortfall ? QVariant(roundDecimal(*rec.shortfall, 2)) : QVariant());
            w.number(roundDecimal(p, 2));
            w.text(narration);
            // The three values go in by a single arg call, so a percent sign in a client's name is
            // not taken for a place marker, as it could be with chained calls.
            w.text(QStringLiteral("CLNT: %1-%2-%3").arg(m.client, m.name, place));
            w.text(QStringLiteral("PEN/%1-%2").arg(m.client, rec.date.toString(QStringLiteral("ddMM"))));
            if (!run.rates) {
                // One null for each column from CLIENT_STATE to GSTBILLNO; the count must change
                // with kPostColumns.
                for (int i = 0; i < 10; ++i)
                    w.null();
                w.endRow();
                continue;
            }
            const billing::GstSplit split = billing::gstSplit(m.clientState, m.dealingState, m.ut, *run.rates);
            const double first = billing::taxOn(p, split.firstRate);
            // An empty second name means that a single tax applies, so the other amount is zero.
            const double second = split.second.isEmpty() ? 0 : billing::taxOn(p, split.secondRate);
            const billing::GstSplit::Columns taxes = split.columns(first, second);
            // Takes the number and then moves on: with 101 drawn for a state, its matches get 101,
            // 102 and 103.
            const double serial = nextSerial[m.dealingState]++;
            w.text(m.clientState);
            w.text(m.dealingState);
            w.text(m.gstRegistration);
            for (const double v : {taxes.cgst, taxes.sgst, taxes.igst, taxes.utt})
                w.number(v);
            w.number(taxes.total());
            w.number(serial);
            // State 27 with serial 15 in April 2024 gives PND27APR24/15; the format 'f' with no
            // decimals keeps a large serial out of exponent form.
            w.text(QStringLiteral("PND%1%2/%3").arg(m.dealingState, month).arg(serial, 0, 'f', 0));
            w.endRow();
        }
        w.finish();
    }
    // One control number per record and client, drawn in one statement.
    billing::numberWorkRows(s, kPostWork, kPostColumns, found.size());
}

// Reads the rows writePostings left, so it must follow it. The file type is stored so that
// removeEarlierPosting can replace one type and leave the others of the day.
void keepPenaltyRows(const Session& s, const PenaltyPostingRequest& r) {
    s.db().execute(
        QStringLiteral("INSERT INTO %1 (EXCHANGE, WDATE, TR_DATE, CODE, SHORTFAL_AMT, PENALTY_AMT, FILETYPE) "
                       "SELECT ?, ?, ?, w.CLIENTCODE, w.SHORTFALL, w.PENALTY, ? FROM %2 w")
            .arg(s.table(tables::PENALTY_TB), kPostWork),
        {r.exchange, r.postingDate, r.tradeDate, r.fileType});
}

void stageLines(const Session& s, LedgerJournal& journal, const PenaltyRun& run) {
    const PenaltyPostingRequest& r = run.request;
    const bool gst = run.rates.has_value();
    // The database server's clock, read once, gives every line of the posting the same date and
    // time whatever the workstation's clock says.
    const QDateTime now = s.db().dialect().serverNow(s.db());
    // These names pair by position with the last columns selected in `line`, and the GST names
    // with gstColumns; a name added here needs its value there.
    QStringList more{QStringLiteral("SCRIPCD"), QStringLiteral("SETTNO"), QStringLiteral("CBILLNO"),
                     QStringLiteral("ETAX_CLIENT"), QStringLiteral("USERID")};
    if (gst)
        more << QStringList{"CHNGDATE", "CHNGTIME",  "MACHINEIP",       "DEALING_STATECD", "CLIENT_STATECD",
                            "GSTNO",    "GSTBILLNO", "GST_TAXABLE_AMT", "P_CGST",          "P_SGST",
                            "P_IGST",   "P_UTT",     "GSTREG_NO"};
    // One kind of line over the work table where `condition` holds.
    const auto line = [&](const QString& account, const db::Params& accountParams, const QString& narration,
                          const QString& debit, const QString& credit, const QString& counter, bool invoice,
                          const QString& condition) {
        // The order of the parameters follows the question marks of the statement below: posting
        // date, account, exchange, segment, trade date, file type, user, and then the three of the
        // GST columns.
        db::Params params{r.postingDate};
        params.append(accountParams).add(r.exchange).add(gst ? r.exchange + QStringLiteral("-SX") : QString());
        params.add(r.tradeDate).add(QString::number(r.fileType)).add(s.vars.loginUserId.toUpper());
        QString gstColumns;
        if (gst) {
            params.add(now.date()).add(now.time().toString(QStringLiteral("HH:mm:ss"))).add(s.vars.machineIp);
            // Only the client's penalty line carries the taxable amount and the tax split. The
            // other lines leave them null, so adding up the lines of a bill counts its taxes once.
            gstColumns = QStringLiteral(", ?, ?, ?, w.DEALING_STATE, w.CLIENT_STATE, w.GSTNO, w.GSTBILLNO, %1")
                             .arg(invoice ? QStringLiteral("w.PENALTY, w.CGST, w.SGST, w.IGST, w.UTT, w.GSTREG_NO")
                                          : QStringLiteral("NULL, NULL, NULL, NULL, NULL, NULL"));
        }
        journal.addSelected(QStringLiteral("SELECT w.ENTRYKEY, ?, %1, ?, ?, %2, w.BILLNO, ?, %3, %4, 'P', w.CONTROLNO, "
                                           "'PEN', 'F', ?, %5, ?%6 FROM %7 w WHERE %8")
                                .arg(account, narration, debit, credit, counter, gstColumns, kPostWork, condition),
                            params, more);
    };
    const QString all = QStringLiteral("1 = 1");
    // For a penalty of 1000.00 with 90.00 CGST, 90.00 SGST and a GSTTOTAL of 180.00, the client is
    // debited 1000.00 and 180.00, the control account is credited 1000.00 and the two tax accounts
    // 90.00 each.
    line(QStringLiteral("w.CLIENTCODE"), {}, QStringLiteral("w.NARR"), QStringLiteral("w.PENALTY"), QStringLiteral("0"),
         QStringLiteral("NULL"), true, all);
    if (gst)
        line(QStringLiteral("w.CLIENTCODE"), {}, QStringLiteral("w.NARR || '-GST'"), QStringLiteral("w.GSTTOTAL"),
             QStringLiteral("0"), QStringLiteral("NULL"), false, all);
    line(QStringLiteral("?"), {run.controlAccount}, QStringLiteral("w.CTRL_NARR"), QStringLiteral("0"),
         QStringLiteral("w.PENALTY"), QStringLiteral("w.CLIENTCODE"), false, all);
    if (!gst)
        return;
    for (const char* tax : {"CGST", "SGST", "IGST", "UTT"}) {
        const QString column = QStringLiteral("w.") + QLatin1String(tax);
        // The account is the tax and the dealing state, as CGST-27. The cast gives the bound
        // prefix a type for the concatenation, and taxes of zero stage no line.
        line(QStringLiteral("CAST(? AS VARCHAR(10)) || w.DEALING_STATE"), {QLatin1String(tax) + QLatin1Char('-')},
             QStringLiteral("'CLNT: ' || w.CLIENTCODE"), QStringLiteral("0"), column, QStringLiteral("w.CLIENTCODE"),
             false, column + QStringLiteral(" <> 0"));
    }
}

}  // namespace

void makeWorkTable(const Session& s, const QString& name, const QString& columns) {
    db::Connection& c = s.db();
    // Creating tables commits on some databases, Oracle among them, so doing this inside the
    // posting's transaction could commit half of it.
    LedgerJournal::prepare(s);
    c.dialect().replaceTempTable(c, name, db::parseColumnList(columns));
}

void preparePenaltyWork(const Session& s) {
    makeWorkTable(s, kFileWork,
                  QStringLiteral("(LINENO NUMBER(10), CODE VARCHAR2(100), TMKEY VARCHAR2(100), CPCODE VARCHAR2(100))"));
    makeWorkTable(s, kPostWork,
                  QStringLiteral(
                      "(ENTRYKEY VARCHAR2(100), CLIENTCODE VARCHAR2(10), SHORTFALL NUMBER(14,2), PENALTY NUMBER(14,2), "
                      "NARR VARCHAR2(200), CTRL_NARR VARCHAR2(200), BILLNO VARCHAR2(30), CLIENT_STATE VARCHAR2(10), "
                      "DEALING_STATE VARCHAR2(10), GSTREG_NO VARCHAR2(25), CGST NUMBER(14,2), SGST NUMBER(14,2), "
                      "IGST NUMBER(14,2), UTT NUMBER(14,2), GSTTOTAL NUMBER(14,2), GSTNO NUMBER(9), "
                      "GSTBILLNO VARCHAR2(50), CONTROLNO NUMBER(14))"));
}

void removeEarlierPosting(const Session& s, LedgerJournal& journal, const PenaltyPostingRequest& r) {
    // Found by trade date, not posting date, so posting the day again under another posting date
    // still replaces the earlier one. Rows without a file type count as type 1.
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE TR_DATE = ? AND EXCHANGE = ? AND COALESCE(FILETYPE, 1) = ?")
                       .arg(s.table(tables::PENALTY_TB)),
                   {r.tradeDate, r.exchange, r.fileType});
    // CBILLNO holds the file type that stageLines wrote, and a line without one counts as type 1,
    // as in PENALTY_TB.
    journal.remove({QStringLiteral("SCRIPCD = 'PEN' AND TRN_TYPE = 'P' AND VALUE_DATE = ? AND EXCHANGE = ? "
                                   "AND COALESCE(CBILLNO, '1') = ?"),
                    {r.tradeDate, r.exchange, QString::number(r.fileType)}});
}

QList<SkippedPenalty> postPenalties(Session& s, LedgerJournal& journal, const PenaltyRun& run,
                                    const QList<PenaltyRecord>& records) {
    writeRecords(s, run.layout, records);
    const QList<Match> found = mapClients(s, run);
    writePostings(s, run, records, found);
    // Every posting keeps its rows, MCX's without GST too: the letters are
    // written from them alone, and a client charged in the ledger gets his.
    keepPenaltyRows(s, run.request);
    stageLines(s, journal, run);
    // A set, since one line may have several matches. A record whose only client was the member's
    // own trading account has no match either, and is reported as skipped.
    QSet<qint64> matched;
    for (const Match& m : found)
        matched.insert(m.line);
    QList<SkippedPenalty> skipped;
    for (const PenaltyRecord& rec : records)
        if (!matched.contains(rec.line))
            skipped.append({rec.line, rec.code, rec.penalty});
    return skipped;
}

}  // namespace velto::margin::penalty
