#include "PenaltyEdit.h"

#include "PenaltyChecks.h"
#include "PenaltyLines.h"
#include "common/LedgerPosting.h"
#include "common/LockedDateRefusal.h"
#include "platform/loader/BulkLoader.h"

namespace velto::margin::penalty {

namespace {

const QString kEdits = QStringLiteral("VT_PENALTY_EDIT");

// The day's penalty lines of the exchange and file type, of the ledger
// named `t`.
QString dayLines(const QString& t) {
    return QStringLiteral(
               "%1.SCRIPCD = 'PEN' AND %1.TRN_TYPE = 'P' AND %1.VALUE_DATE = ? "
               "AND COALESCE(%1.CBILLNO, '1') = ? AND %1.EXCHANGE = ?")
        .arg(t);
}

// The lines of `t` whose stored code and control number the grid changes.
QString changedLines(const QString& t) {
    return QStringLiteral(
               "%1 AND EXISTS (SELECT 1 FROM %2 w WHERE w.CONTROLNO = %3.CONTROLNO AND w.OLDCODE = "
               "%3.PARTY_CD)")
        .arg(dayLines(t), kEdits, t);
}

db::Params dayParams(const PenaltyDay& day) { return {day.tradeDate, QString::number(day.fileType), day.exchange}; }

RunResult refused(const ui::Message& message) {
    RunResult r;
    r.outcome = Outcome::Refused;
    r.message = message;
    return r;
}

}  // namespace

QList<PenaltyEditRow> showPenaltyLines(const Session& s, const PenaltyDay& day, bool addExPrefix) {
    db::Query q = s.db().query(QStringLiteral("SELECT t.PARTY_CD, t.NARR, t.BILLNO, t.DEBIT, t.CREDIT, t.CONTROLNO "
                                              "FROM %1 t WHERE %2 AND COALESCE(t.GST_TAXABLE_AMT, 0) <> 0 "
                                              "ORDER BY t.CONTROLNO")
                                   .arg(s.table(tables::PARTYTRN), dayLines(QStringLiteral("t"))),
                               dayParams(day));
    QList<PenaltyEditRow> found;
    while (q.next()) {
        const QString stored = q.text(0);
        found.append({addExPrefix ? stored : QStringLiteral("EX") + stored, q.text(1), q.text(2), q.number(3),
                      q.number(4), q.number(5), stored});
    }
    return found;
}

RunResult savePenaltyCodes(Session& s, const PenaltyDay& day, const QList<PenaltyEditRow>& rows) {
    makeWorkTable(s, kEdits, QStringLiteral("(NEWCODE VARCHAR2(20), OLDCODE VARCHAR2(10), CONTROLNO NUMBER(14))"));
    db::Connection& c = s.db();
    db::Transaction work(c);
    {
        loader::TableWriter w(c, {{}, kEdits},
                              {QStringLiteral("NEWCODE"), QStringLiteral("OLDCODE"), QStringLiteral("CONTROLNO")});
        for (const PenaltyEditRow& row : rows) {
            if (row.code.trimmed().isEmpty() || row.controlNo == 0)
                continue;
            w.text(row.code.trimmed());
            w.text(row.storedCode);
            w.number(row.controlNo);
            w.endRow();
        }
        w.finish();
    }
    // Older versions wrote any text typed into the grid as the client of the
    // ledger lines, on any date.
    if (c.exists(QStringLiteral("SELECT 1 FROM %1 w LEFT JOIN %2 m ON m.PAR_CODE = w.NEWCODE WHERE m.PAR_CODE IS NULL")
                     .arg(kEdits, s.table(tables::CUPARTYMST))))
        return refused(validate(QStringLiteral("Invalid Client Code!")));
    const QString ledger = s.table(tables::PARTYTRN);
    // The lines move to their new clients through the door, which holds
    // each one's date to the data lock.
    try {
        LedgerJournal(s, work).change(
            {changedLines(ledger), dayParams(day)},
            {QStringLiteral("PARTY_CD = (SELECT MIN(w.NEWCODE) FROM %2 w WHERE w.CONTROLNO = %1.CONTROLNO AND "
                            "w.OLDCODE = %1.PARTY_CD)")
                 .arg(ledger, kEdits)});
    } catch (const DateLocked& locked) {
        return lockedDateRefusal(locked);
    }
    const QString penalties = s.table(tables::PENALTY_TB);
    c.execute(QStringLiteral("UPDATE %1 SET CODE = (SELECT MIN(w.NEWCODE) FROM %2 w WHERE w.OLDCODE = %1.CODE) "
                             "WHERE TR_DATE = ? AND COALESCE(FILETYPE, 1) = ? AND EXCHANGE = ? "
                             "AND CODE IN (SELECT w.OLDCODE FROM %2 w)")
                  .arg(penalties, kEdits),
              {day.tradeDate, day.fileType, day.exchange});
    work.commit();
    RunResult r;
    r.outcome = Outcome::Done;
    r.message = {QStringLiteral("Message"), QStringLiteral("Updated Successfully"), ui::Icon::Information};
    return r;
}

}  // namespace velto::margin::penalty
