/*
 * Checks, saves and deletes the rows of STATEMST, which are found by CODE. The two refusal methods
 * only read, and answer a message for the user, empty when nothing stands in the way. saveState
 * and deleteState don't repeat those checks, so a caller must ask for the refusal first.
 */
#include "StateMaster.h"

#include "common/Dictionary.h"

namespace velto::masters {

namespace {

// The code of another state whose `column` holds `value`; empty when none does.
QString otherState(const Session& s, const char* column, const QString& value, const QString& code) {
    // The column name goes into the text because SQL cannot bind an identifier, so it must be a
    // name fixed in the code. Leaving out the state's own code lets a state be saved again with
    // its name unchanged.
    auto q = s.db().query(QStringLiteral("SELECT CODE FROM %1 WHERE %2 = ? AND (CODE <> ? OR CODE IS NULL)")
                              .arg(s.table(tables::STATEMST), QLatin1String(column)),
                          {value, code});
    return q.next() ? q.text(0) : QString();
}

}  // namespace

QString stateSaveRefusal(const Session& s, const StateRow& state) {
    if (!state.stateId.isEmpty())
        if (const QString other = otherState(s, "STATEID", state.stateId, state.code); !other.isEmpty())
            return QStringLiteral("State ID %1 is already given to State %2").arg(state.stateId, other);
    if (const QString other = otherState(s, "NAME", state.name, state.code); !other.isEmpty())
        return QStringLiteral("State Name %1 already belongs to State %2").arg(state.name, other);
    return {};
}

bool saveState(const Session& s, const StateRow& state) {
    const QString table = s.table(tables::STATEMST);
    const int updated = s.db().execute(
        QStringLiteral("UPDATE %1 SET NAME = ?, UT = ?, STATEID = ?, STATE_GSTIN = ? WHERE CODE = ?").arg(table),
        {state.name, state.ut, state.stateId, state.gstin, state.code});
    // A matched row means the code exists; only a count of 0 leads to the insert.
    if (updated > 0)
        return false;
    s.db().execute(
        QStringLiteral("INSERT INTO %1 (CODE, NAME, UT, STATEID, STATE_GSTIN) VALUES (?, ?, ?, ?, ?)").arg(table),
        {state.code, state.name, state.ut, state.stateId, state.gstin});
    return true;
}

// Clients are checked first, so a code used by both gives the client message. A company may lack
// TAXMASTER or its CODETYPE column: both tests stand before the query, which would fail without
// them.
QString stateDeleteRefusal(const Session& s, const QString& code) {
    if (s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE STATECODE = ?").arg(s.table(tables::CUPARTYMST)), {code}))
        return QStringLiteral("State Code %1 is given to Clients! It cannot be deleted.").arg(code);
    // The tax master keeps its state-wise rates (stamp duty) under the state code.
    if (TableExists(s, tables::TAXMASTER.text()) &&
        ColumnExists(s, tables::TAXMASTER.text(), QStringLiteral("CODETYPE")) &&
        s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE CODETYPE = 'STATE' AND CLIENTCD = ?")
                          .arg(s.table(tables::TAXMASTER)),
                      {code}))
        return QStringLiteral("State Code %1 has rates in the Tax Master! It cannot be deleted.").arg(code);
    return {};
}

int deleteState(const Session& s, const QString& code) {
    return s.db().execute(QStringLiteral("DELETE FROM %1 WHERE CODE = ?").arg(s.table(tables::STATEMST)), {code});
}

}  // namespace velto::masters
