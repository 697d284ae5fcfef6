/*
 * Reads single values from the master tables and tests whether a code exists, with one query per
 * call and nothing cached. The look-ups differ in how they treat gaps: textOrEmpty forgives a
 * missing row but not a NULL, while partyColumn forgives a NULL but not a missing row. Codes are
 * bound as values; table and column names are put into the SQL text.
 */
#include "Lookups.h"

#include "RequiredValue.h"

namespace velto {

namespace {

// Empty text when the query returns no row; fails on a NULL value.
QString textOrEmpty(const Session& s, const QString& sql, const QString& code) {
    const auto row = s.db().queryRow(sql, {code});
    return row ? requireText(*row, 0) : QString();
}

// A column of the client that must exist; NULL reads as empty text.
QString partyColumn(const Session& s, const char* column, const QString& partyCode) {
    // The column name becomes part of the statement, so it has to be a fixed name from the code,
    // as the callers below pass.
    return requireRow(s.db(),
                      QStringLiteral("SELECT %1 FROM %2 WHERE PAR_CODE = ?")
                          .arg(QLatin1String(column), s.table(tables::CUPARTYMST)),
                      {partyCode})
        .text(0);
}

// `condition` is SQL text whose question marks take `params` in order.
bool exists(const Session& s, const schema::Table& table, const QString& condition, const db::Params& params) {
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(s.table(table), condition), params);
}

}  // namespace

QString GetPartyName(const Session& s, const QString& partyCode) {
    return textOrEmpty(s, QStringLiteral("SELECT PAR_NAME FROM %1 WHERE PAR_CODE = ?").arg(s.table(tables::CUPARTYMST)),
                       partyCode);
}

QString GetPartyBranch(const Session& s, const QString& partyCode) { return partyColumn(s, "BRANCHIND", partyCode); }

QString GetPartyRm(const Session& s, const QString& partyCode) { return partyColumn(s, "RMCODE", partyCode); }

QString GetPartyGroup(const Session& s, const QString& partyCode) { return partyColumn(s, "GROUPCODE", partyCode); }

QString GetPartyGstState(const Session& s, const QString& partyCode) {
    // The join has no linking condition: it pairs the client with the NSE row, so a lack of either
    // gives no row and thus empty text. STATECODE only admits the client; the answer is
    // GSTSTATECODE, or DEF_STCODE where that is NULL.
    return textOrEmpty(s,
                       QStringLiteral("SELECT COALESCE(m.GSTSTATECODE, p.DEF_STCODE) FROM %1 m, %2 p "
                                      "WHERE m.PAR_CODE = ? AND m.STATECODE IS NOT NULL AND p.EXCHANGE = 'NSE'")
                           .arg(s.table(tables::CUPARTYMST), s.table(tables::CUPARA)),
                       partyCode);
}

QString GetBranchGstState(const Session& s, const QString& branchCode) {
    // A branch needs no state code to be found, unlike a client above: with STCODE NULL it simply
    // takes the default.
    return textOrEmpty(s,
                       QStringLiteral("SELECT COALESCE(b.STCODE, p.DEF_STCODE) FROM %1 b, %2 p "
                                      "WHERE b.CODE = ? AND p.EXCHANGE = 'NSE'")
                           .arg(s.table(tables::BRANCHMST), s.table(tables::CUPARA)),
                       branchCode);
}

bool PartyExists(const Session& s, const QString& partyCode) {
    return exists(s, tables::CUPARTYMST, QStringLiteral("PAR_CODE = ?"), {partyCode});
}

bool PartyFixesExists(const Session& s, const QString& exchange, const QString& partyCode) {
    // The values are bound in the condition's order, client before exchange, which is the reverse
    // of the parameters.
    return exists(s, tables::CUPARTYMST_FIXES, QStringLiteral("PARTY_CD = ? AND EXCHANGE = ?"), {partyCode, exchange});
}

bool BranchExists(const Session& s, const QString& branchCode) {
    return exists(s, tables::BRANCHMST, QStringLiteral("CODE = ?"), {branchCode});
}

bool StateExists(const Session& s, const QString& stateCode) {
    return exists(s, tables::STATEMST, QStringLiteral("CODE = ?"), {stateCode});
}

}  // namespace velto
