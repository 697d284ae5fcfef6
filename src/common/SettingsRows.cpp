/*
 * Builds the SQL that reads one settings row per account and exchange, and finds and merges the
 * rows held more than once. Joins read the plain table while the unique key exists and a GROUP BY
 * over it otherwise. The merge stores what the same MAX folds give, so readers and the merged row
 * agree. Column kinds come from the fixed list kNotText for named columns, and from the database's
 * dictionary where the whole table is read.
 */
#include "SettingsRows.h"

#include "BrokerageMethod.h"
#include "platform/db/Dialect.h"

namespace velto {

namespace {

// The settings columns that hold numbers and dates; every other one is text.
const QStringList kNotText{QStringLiteral("OPBAL"),       QStringLiteral("BROKUPTODECIMAL"),
                           QStringLiteral("INTMIN"),      QStringLiteral("INTROPER"),
                           QStringLiteral("INTAMT"),      QStringLiteral("INTAMTPER"),
                           QStringLiteral("ACSTATUSDATE")};

// One column of the twins folded: the greatest of their values, texts by
// their bytes.
QString folded(const db::Dialect& d, const QString& column, bool text) {
    // MAX skips NULL, so twins holding NULL and 5 fold to 5. By bytes, 'Pay' wins over 'Charge'.
    // The alias keeps the column's own name for the statement around it.
    return QStringLiteral("MAX(%1) AS %2").arg(text ? d.binaryText(column) : column, column);
}

bool isText(const db::ColumnDef& column) {
    using Kind = db::ColumnType::Kind;
    const Kind k = column.type.kind;
    return k == Kind::Varchar || k == Kind::Char || k == Kind::Clob;
}

// The grouping columns: they are selected as they stand and never folded or compared.
bool isKey(const QString& column) { return column == QLatin1String("PARTY_CD") || column == QLatin1String("EXCHANGE"); }

QList<db::ColumnDef> settingsColumns(const Session& s) {
    return s.db().dialect().columnTypes(s.db(), s.owner(tables::CUPARTYMST_FIXES), tables::CUPARTYMST_FIXES.text());
}

// Every column of the table, the twins' values folded, in the table's order.
QStringList everyColumnFolded(const Session& s) {
    // Keys stay in the list unfolded, so its positions match those of settingsColumns;
    // mergeTwinSettings relies on that.
    QStringList folds;
    for (const db::ColumnDef& column : settingsColumns(s))
        folds << (isKey(column.name) ? column.name : folded(s.db().dialect(), column.name, isText(column)));
    return folds;
}

// One row per account and exchange of `folds`, beside PARTY_CD and EXCHANGE.
QString foldedRowsSql(const Session& s, const QStringList& folds, const QString& where = {}) {
    // The condition stands before GROUP BY, so it picks stored rows, not folded ones. Its
    // placeholders are left for the caller to bind.
    return QStringLiteral("SELECT PARTY_CD, EXCHANGE%1 FROM %2%3 GROUP BY PARTY_CD, EXCHANGE")
        .arg(folds.isEmpty() ? QString() : QStringLiteral(", ") + folds.join(QStringLiteral(", ")),
             s.table(tables::CUPARTYMST_FIXES), where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
}

}  // namespace

QString foldedSettingsSql(const Session& s, const QStringList& columns, const QString& where) {
    const db::Dialect& d = s.db().dialect();
    QStringList folds;
    // No dictionary query is made here, so a number or date column passed in must be listed in
    // kNotText, or it is folded as text.
    for (const QString& column : columns)
        folds << folded(d, column, !kNotText.contains(column));
    return foldedRowsSql(s, folds, where);
}

bool settingsKeyHolds(const Session& s) {
    return s.db().dialect().indexExists(s.db(), s.owner(tables::CUPARTYMST_FIXES), QLatin1String(kSettingsKey));
}

QString settingsJoinSql(const Session& s, const QStringList& columns) {
    // With the key in place every group would hold a single row, so the grouping is skipped and
    // `columns` no longer matters.
    if (settingsKeyHolds(s))
        return s.table(tables::CUPARTYMST_FIXES);
    if (!columns.isEmpty())
        return QStringLiteral("(%1)").arg(foldedSettingsSql(s, columns));
    // foldedRowsSql selects both keys itself; left in the folds they would appear twice in the
    // derived table and be ambiguous to a join.
    QStringList folds = everyColumnFolded(s);
    folds.removeAll(QStringLiteral("PARTY_CD"));
    folds.removeAll(QStringLiteral("EXCHANGE"));
    return QStringLiteral("(%1)").arg(foldedRowsSql(s, folds));
}

QString TwinSettings::text() const {
    QString line = QStringLiteral("%1 on %2: %3 rows").arg(party, exchange).arg(rows);
    if (!differing.isEmpty())
        line += QStringLiteral(", differing in ") + differing.join(QStringLiteral(", "));
    return line;
}

QList<TwinSettings> twinSettings(db::Connection& c, const QString& table, const QList<db::ColumnDef>& columns,
                                 const QString& exchange) {
    const db::Dialect& d = c.dialect();
    // A column differs where its twins hold two values, or a value and none.
    QStringList compared, checks;
    for (const db::ColumnDef& column : columns) {
        if (isKey(column.name))
            continue;
        // Texts are compared by their bytes, as the folds compare them, so 'pay' and 'Pay' count
        // as different.
        const QString value = isText(column) ? d.binaryText(column.name) : column.name;
        compared << column.name;
        // COUNT of a column skips NULL while COUNT(*) does not. Twins 'A' and NULL give one
        // distinct value but 1 < 2, so they differ; two NULLs give 0 and 0, so they do not.
        checks << QStringLiteral(
                      "CASE WHEN COUNT(DISTINCT %1) > 1 OR (COUNT(%1) > 0 AND COUNT(%1) < COUNT(*)) "
                      "THEN 1 ELSE 0 END")
                      .arg(value);
    }
    db::Params params;
    QString where;
    if (!exchange.isEmpty()) {
        where = QStringLiteral(" WHERE EXCHANGE = ?");
        params.add(exchange);
    }
    QList<TwinSettings> twins;
    db::Query q =
        c.query(QStringLiteral("SELECT PARTY_CD, EXCHANGE, COUNT(*)%1 FROM %2%3 GROUP BY PARTY_CD, EXCHANGE "
                               "HAVING COUNT(*) > 1 ORDER BY %4, %5")
                    .arg(checks.isEmpty() ? QString() : QStringLiteral(", ") + checks.join(QStringLiteral(", ")), table,
                         where, d.binaryText(QStringLiteral("PARTY_CD")), d.binaryText(QStringLiteral("EXCHANGE"))),
                params);
    while (q.next()) {
        // The first three columns are the account, the exchange and the row count, so the check
        // for compared[i] stands at 3 + i.
        TwinSettings t{q.text(0), q.text(1), q.integer(2), {}};
        for (qsizetype i = 0; i < compared.size(); ++i)
            if (q.integer(3 + int(i)) != 0)
                t.differing << compared[i];
        twins << t;
    }
    return twins;
}

QList<TwinSettings> twinSettings(const Session& s, const QString& exchange) {
    return twinSettings(s.db(), s.table(tables::CUPARTYMST_FIXES), settingsColumns(s), exchange);
}

int mergeTwinSettings(const Session& s, const QString& party, const QString& exchange) {
    db::Connection& c = s.db();
    const QString table = s.table(tables::CUPARTYMST_FIXES);
    const db::Params of{party, exchange};
    const qint64 held =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PARTY_CD = ? AND EXCHANGE = ?").arg(table), of)
            .toLongLong();
    // With no row or one there is nothing to fold, and the table is left untouched.
    if (held < 2)
        return 0;
    QStringList names;
    for (const db::ColumnDef& column : settingsColumns(s))
        names << column.name;
    const QStringList folds = everyColumnFolded(s);
    // The folded row must be read before the delete below removes the rows it is made from.
    const db::Row row = c.singleRow(QStringLiteral("SELECT %1 FROM %2 WHERE PARTY_CD = ? AND EXCHANGE = ? GROUP BY "
                                                   "PARTY_CD, EXCHANGE")
                                        .arg(folds.join(QStringLiteral(", ")), table),
                                    of);
    // Raw values keep numbers and dates from passing through text. Value i belongs to names[i],
    // both lists following the dictionary's order.
    db::Params values;
    for (int i = 0; i < names.size(); ++i)
        values.add(row.rawValue(i));
    // Every row of the account goes first, so the insert leaves exactly one. Only the caller's
    // transaction can bring the old rows back if the insert fails.
    c.execute(QStringLiteral("DELETE FROM %1 WHERE PARTY_CD = ? AND EXCHANGE = ?").arg(table), of);
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, names.join(QStringLiteral(", ")), db::placeholders(names.size())),
              values);
    // Three rows held become one, and the answer is 2.
    return int(held - 1);
}

QString brokerageMethodSql(const QString& a) { return brokerageMethodOfSql(a + QStringLiteral(".BROKERAGEMETHOD")); }

}  // namespace velto
