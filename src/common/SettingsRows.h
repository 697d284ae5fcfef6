#pragma once

#include "Session.h"
#include "platform/db/ColumnDef.h"

#include <QStringList>

namespace velto {

// Older company databases hold some accounts' settings on an exchange
// (CUPARTYMST_FIXES) twice. Every figure of an account is computed once,
// whatever the count of its rows: a statement that only needs an account to
// have settings asks whether it has any (EXISTS), and one that reads them
// takes them from one row per account and exchange, never from the rows
// themselves. That row folds the twins column by column, each the greatest
// of their values (texts compared by their bytes on every engine): twins
// alike read as the row itself, and a value set on either twin wins over an
// empty one.
//
// Which to use: settingsJoinSql, below, for every read of the settings in a
// FROM or a JOIN; foldedSettingsSql only where the rows are narrowed before
// they are folded (`where`: one account, one exchange), or where the folded
// row itself is wanted whether or not the key holds (a repair's check).
//
// The SQL of the folded rows, for a FROM or a JOIN: PARTY_CD, EXCHANGE and
// the `columns`, under their own names; `where`, over the table's columns
// with the caller's bound values, narrows the rows folded (an exchange).
QString foldedSettingsSql(const Session& s, const QStringList& columns, const QString& where = {});

// The unique key of one settings row per account and exchange, on
// (PARTY_CD, EXCHANGE). "Start Updation" and the start-up make it once no
// account holds twin rows; until then readers fold the twins.
inline constexpr const char* kSettingsKey = "CUPARTYMST_FIXES_KEY";

// Whether the company's settings table holds that key.
bool settingsKeyHolds(const Session& s);

// What a FROM or a JOIN reads for one settings row per account and
// exchange, with PARTY_CD, EXCHANGE and `columns` (every column of the table
// when none are named): the table itself where the key holds (its plain
// join reads each account once), else the folded rows of foldedSettingsSql,
// in parentheses. Every join of the settings goes through it; the layering
// check refuses one of the table itself.
QString settingsJoinSql(const Session& s, const QStringList& columns = {});

// An account with twin settings rows on an exchange: how many rows, and the
// columns in which they differ (an empty value beside a set one counts).
struct TwinSettings {
    QString party, exchange;
    qint64 rows = 0;
    QStringList differing;

    // "C1 on NSE: 2 rows, differing in BROKERAGEMETHOD, OPBAL"
    QString text() const;
};

// The twins of the settings table `table` (OWNER.TABLE) with these
// columns, of `exchange` (every exchange when empty), by account and
// exchange: one grouped statement. For the schema's steps, which have no
// session.
QList<TwinSettings> twinSettings(db::Connection& c, const QString& table, const QList<db::ColumnDef>& columns,
                                 const QString& exchange = {});
// The same of the session's company, its columns as the dictionary has them.
QList<TwinSettings> twinSettings(const Session& s, const QString& exchange = {});

// Folds an account's twin rows of an exchange into the one row his figures
// read (each column as foldedSettingsSql folds it), inside the caller's
// transaction: the rows go and that row comes back in their place. Answers
// how many rows were removed; 0 when he holds one row or none.
int mergeTwinSettings(const Session& s, const QString& party, const QString& exchange);

// A client's brokerage method in SQL, from his settings row of alias `a`,
// by the one reading of brokerageMethodOf ('Charge', 'Pay' or 'Ignore';
// "Charge" when the row leaves it empty or he has none), for the
// brokerage, the bills and the notes alike.
QString brokerageMethodSql(const QString& a);

}  // namespace velto
