#include "ClientDays.h"

#include "InterestWorkTables.h"

namespace velto::accounts::interest {

void copySpansToDays(db::Connection& c, const SpanCopy& copy) {
    c.execute(QStringLiteral("INSERT INTO %1 (BRANCHIND, CODE, BAL, RUNBAL, SECVALUE, CLIENT_STATECD, "
                             "DEALING_STATECD, UT_STATE, DT, %2%3) "
                             "SELECT S.BRANCHIND, S.CODE, CASE WHEN D.DT = S.BDATE THEN S.BAL END, S.RUNBAL, %4, "
                             "S.CLIENT_STATECD, S.DEALING_STATECD, S.UT_STATE, D.DT, %5%6 "
                             "FROM %7 S JOIN %8 D ON D.DT >= S.BDATE AND D.DT < S.UNTIL")
                  .arg(kDetail, copy.charged.join(QStringLiteral(", ")), copy.offsetColumns, copy.secValue,
                       copy.values.join(QStringLiteral(", ")), copy.offsets, kSpans, kDays));
}

QString movementDaySecValue() { return QStringLiteral("CASE WHEN D.DT = S.BDATE THEN S.SECVALUE END"); }

void leaveClientDaysToSpans(const Session& s) {
    emptyWorkTables(s, kDetail);
    markClientDaysLeftToSpans(s.db());
}

void markClientDaysLeftToSpans(db::Connection& c) {
    c.execute(QStringLiteral("INSERT INTO %1 (LEFT_TO_SPANS) SELECT 'Y' WHERE NOT EXISTS (SELECT 1 FROM %1)")
                  .arg(kUnwrittenDays));
}

QString clientDays(const Session& s) {
    db::Connection& c = s.db();
    if (!c.exists(QStringLiteral("SELECT 1 FROM %1").arg(kUnwrittenDays)))
        return kDetail;
    // Each statement whole or not at all: a failure part-way leaves the
    // mark, and the next reader copies them again. Without taxes the spans
    // hold none either, so every charged column is copied as it stands.
    c.execute(QStringLiteral("DELETE FROM %1").arg(kDetail));
    SpanCopy copy{QStringList{QStringLiteral("INTT")} + kTaxColumns, {}, movementDaySecValue(), {}, {}};
    for (const QString& column : copy.charged)
        copy.values << QStringLiteral("S.") + column;
    copySpansToDays(c, copy);
    c.execute(QStringLiteral("DELETE FROM %1").arg(kUnwrittenDays));
    learnWorkTable(s, kDetail);
    return kDetail;
}

}  // namespace velto::accounts::interest
