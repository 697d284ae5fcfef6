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

}  // namespace

QString settingsRowsSql(const Session& s, const QStringList& columns, const QString& where) {
    const db::Dialect& d = s.db().dialect();
    QStringList folded;
    for (const QString& column : columns)
        folded
            << QStringLiteral("MAX(%1) AS %2").arg(kNotText.contains(column) ? column : d.binaryText(column), column);
    return QStringLiteral("SELECT PARTY_CD, EXCHANGE%1 FROM %2%3 GROUP BY PARTY_CD, EXCHANGE")
        .arg(folded.isEmpty() ? QString() : QStringLiteral(", ") + folded.join(QStringLiteral(", ")),
             s.table(tables::CUPARTYMST_FIXES), where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
}

QString twinSettingsSql(const Session& s) {
    return QStringLiteral(
               "SELECT PARTY_CD, COUNT(*) AS ROWS_HELD FROM %1 WHERE EXCHANGE = ? GROUP BY PARTY_CD "
               "HAVING COUNT(*) > 1 ORDER BY %2")
        .arg(s.table(tables::CUPARTYMST_FIXES), s.db().dialect().binaryText(QStringLiteral("PARTY_CD")));
}

QString brokerageMethodSql(const QString& a) { return brokerageMethodOfSql(a + QStringLiteral(".BROKERAGEMETHOD")); }

}  // namespace velto
