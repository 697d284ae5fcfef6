/*
 * Maps trading member and CP codes to clients in TMMASTER and TM_CUST, and pairs of codes to
 * clients in CP_TMMST. Conditions on codes and exchanges are built by matches and where, which
 * turn an empty value into IS NULL and collect the bound values as they go. TM and CP mappings are
 * added only when no identical row exists, while a pair is updated in place. For pairs, the mode
 * picks the two code columns and the RECORDFLAG value.
 */
#include "TradingMemberCodes.h"

namespace velto::masters {

namespace {

// "COLUMN = ?" with the value bound, or "COLUMN IS NULL" for an empty value,
// which the database holds as NULL.
QString matches(const QString& column, const QString& value, db::Params& params) {
    // In SQL a comparison with NULL is not true even for a NULL column, so an equals sign would
    // miss these rows. Nothing is added to params here because the text has no placeholder.
    if (value.isEmpty())
        return column + QStringLiteral(" IS NULL");
    params.add(value);
    return column + QStringLiteral(" = ?");
}

// TMID T1 with an empty EXCHANGE gives "TMID = ? AND EXCHANGE IS NULL" and one bound value. Values
// are appended to params in the order of the conditions, after whatever params already holds.
QString where(const QList<std::pair<QString, QString>>& columns, db::Params& params) {
    QStringList conditions;
    for (const auto& [column, value] : columns)
        conditions << matches(column, value, params);
    return conditions.join(QStringLiteral(" AND "));
}

QList<CodeRow> codeRows(const Session& s, const QString& codeColumn, const schema::Table& table) {
    QList<CodeRow> rows;
    auto q = s.db().query(QStringLiteral("SELECT %1, CLIENTID, EXCHANGE FROM %2").arg(codeColumn, s.table(table)));
    while (q.next()) {
        // Rows without an exchange carry the shown text instead of an empty one. The deletions
        // look for NULL only when given an empty exchange, so a caller must turn the shown text
        // back first.
        const QString exchange = q.text(2);
        rows.append({q.text(0), q.text(1), exchange.isEmpty() ? QString::fromLatin1(kNoExchangeShown) : exchange});
    }
    return rows;
}

// An empty answer means either that no row matches or that the row found has no client. Without an
// ORDER BY, no particular row is promised when several match.
QString firstClient(const Session& s, const schema::Table& table, const QString& codeColumn, const QString& code,
                    const QString& exchange) {
    db::Params params;
    const QString condition = where({{codeColumn, code}, {QStringLiteral("EXCHANGE"), exchange}}, params);
    auto q = s.db().query(QStringLiteral("SELECT CLIENTID FROM %1 WHERE %2").arg(s.table(table), condition), params);
    return q.next() ? q.text(0) : QString();
}

// The two code columns of a mode, in the order of its fields.
std::pair<QString, QString> pairColumns(PairMode mode) {
    // Each mode is listed and there is no default; CpUcc leaves the switch for the return below,
    // so every path returns a pair.
    switch (mode) {
    case PairMode::TmUcc:
        return {QStringLiteral("TMID"), QStringLiteral("UCC")};
    case PairMode::CpTm:
        return {QStringLiteral("CP_CODE"), QStringLiteral("TMID")};
    case PairMode::CpUcc:
        break;
    }
    return {QStringLiteral("CP_CODE"), QStringLiteral("UCC")};
}

}  // namespace

// The value of RECORDFLAG for a mode: savePair writes it and deletePair searches by it, so
// changing a text here would leave stored rows that deletePair no longer finds.
QString pairFlag(PairMode mode) {
    switch (mode) {
    case PairMode::TmUcc:
        return QStringLiteral("TMUCC");
    case PairMode::CpTm:
        return QStringLiteral("CPTM");
    case PairMode::CpUcc:
        break;
    }
    return QStringLiteral("CPUCC");
}

QList<CodeRow> tmRows(const Session& s) { return codeRows(s, QStringLiteral("TMID"), tables::TMMASTER); }

QList<CodeRow> cpRows(const Session& s) { return codeRows(s, QStringLiteral("CPCODE"), tables::TM_CUST); }

// An empty exchange lists the pairs stored without one, not the pairs of all exchanges.
QList<PairRow> pairRows(const Session& s, const QString& exchange) {
    QList<PairRow> rows;
    db::Params params;
    const QString condition = matches(QStringLiteral("EXCHANGE"), exchange, params);
    auto q = s.db().query(QStringLiteral("SELECT EXCHANGE, CP_CODE, TMID, UCC, CLIENTCD FROM %1 WHERE %2")
                              .arg(s.table(tables::CP_TMMST), condition),
                          params);
    while (q.next())
        rows.append({q.text(0), q.text(1), q.text(2), q.text(3), q.text(4)});
    return rows;
}

QString clientOfTm(const Session& s, const QString& tmId, const QString& exchange) {
    return firstClient(s, tables::TMMASTER, QStringLiteral("TMID"), tmId, exchange);
}

QString clientOfCp(const Session& s, const QString& cpCode, const QString& exchange) {
    return firstClient(s, tables::TM_CUST, QStringLiteral("CPCODE"), cpCode, exchange);
}

// All four values form the identity, so the same TMID with another client or UCC becomes a further
// row and replaces nothing.
void saveTm(const Session& s, const TmMapping& m) {
    const QString table = s.table(tables::TMMASTER);
    db::Params params;
    const QString identity = where({{QStringLiteral("TMID"), m.tmId},
                                    {QStringLiteral("CLIENTID"), m.clientId},
                                    {QStringLiteral("EXCHANGE"), m.exchange},
                                    {QStringLiteral("UCC"), m.ucc}},
                                   params);
    if (s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(table, identity), params))
        return;
    s.db().execute(QStringLiteral("INSERT INTO %1 (TMID, CLIENTID, EXCHANGE, UCC) VALUES (?, ?, ?, ?)").arg(table),
                   {m.tmId, m.clientId, m.exchange, m.ucc});
}

// UCC is not part of the condition: rows of T1, C1 and one exchange with the UCCs U1 and U2 both
// go, and the answer is 2.
int deleteTm(const Session& s, const QString& tmId, const QString& clientId, const QString& exchange) {
    db::Params params;
    const QString identity = where({{QStringLiteral("TMID"), tmId},
                                    {QStringLiteral("CLIENTID"), clientId},
                                    {QStringLiteral("EXCHANGE"), exchange}},
                                   params);
    return s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(s.table(tables::TMMASTER), identity), params);
}

// Saving the same mapping twice leaves one row, also with an empty exchange, since the check then
// looks for NULL.
void saveCp(const Session& s, const CpMapping& m) {
    const QString table = s.table(tables::TM_CUST);
    db::Params params;
    const QString identity = where({{QStringLiteral("CPCODE"), m.cpCode},
                                    {QStringLiteral("CLIENTID"), m.clientId},
                                    {QStringLiteral("EXCHANGE"), m.exchange}},
                                   params);
    if (s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(table, identity), params))
        return;
    s.db().execute(QStringLiteral("INSERT INTO %1 (CPCODE, CLIENTID, EXCHANGE) VALUES (?, ?, ?)").arg(table),
                   {m.cpCode, m.clientId, m.exchange});
}

int deleteCp(const Session& s, const QString& cpCode, const QString& clientId, const QString& exchange) {
    db::Params params;
    const QString identity = where({{QStringLiteral("CPCODE"), cpCode},
                                    {QStringLiteral("CLIENTID"), clientId},
                                    {QStringLiteral("EXCHANGE"), exchange}},
                                   params);
    return s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(s.table(tables::TM_CUST), identity), params);
}

// The two codes and the exchange identify a pair, not its client: saving the pair again with
// another client changes CLIENTCD in the existing row.
void savePair(const Session& s, const PairMapping& pair) {
    const QString table = s.table(tables::CP_TMMST);
    const auto [firstColumn, secondColumn] = pairColumns(pair.mode);
    // These five values fill the SET list and must come before those that where appends. CP1 and
    // T1 without an exchange bind seven values: these five, then the two codes, as EXCHANGE IS
    // NULL takes none.
    db::Params params{pair.first, pair.second, pair.exchange, pair.clientCode, pairFlag(pair.mode)};
    const QString identity = where(
        {{firstColumn, pair.first}, {secondColumn, pair.second}, {QStringLiteral("EXCHANGE"), pair.exchange}}, params);
    const int moved = s.db().execute(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, EXCHANGE = ?, CLIENTCD = ?, "
                                                    "RECORDFLAG = ? WHERE %4")
                                         .arg(table, firstColumn, secondColumn, identity),
                                     params);
    // The code column that the mode does not use is left out and so stays NULL in the new row.
    if (moved == 0)
        s.db().execute(QStringLiteral("INSERT INTO %1 (%2, %3, EXCHANGE, CLIENTCD, RECORDFLAG) VALUES (?, ?, ?, ?, ?)")
                           .arg(table, firstColumn, secondColumn),
                       {pair.first, pair.second, pair.exchange, pair.clientCode, pairFlag(pair.mode)});
}

// RECORDFLAG limits the deletion to pairs saved in the same mode.
int deletePair(const Session& s, const PairMapping& pair) {
    const auto [firstColumn, secondColumn] = pairColumns(pair.mode);
    QList<std::pair<QString, QString>> columns{{firstColumn, pair.first},
                                               {secondColumn, pair.second},
                                               {QStringLiteral("EXCHANGE"), pair.exchange},
                                               {QStringLiteral("RECORDFLAG"), pairFlag(pair.mode)}};
    // Here an empty client means any client, unlike the other columns, where an empty value looks
    // for NULL. With a client given, only that client's row of the pair goes.
    if (!pair.clientCode.isEmpty())
        columns.append({QStringLiteral("CLIENTCD"), pair.clientCode});
    db::Params params;
    const QString identity = where(columns, params);
    return s.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(s.table(tables::CP_TMMST), identity), params);
}

}  // namespace velto::masters
