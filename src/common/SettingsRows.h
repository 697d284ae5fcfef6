#pragma once

#include "Session.h"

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
// The SQL of those rows, for a FROM or a JOIN: PARTY_CD, EXCHANGE and the
// `columns`, under their own names; `where`, over the table's columns with
// the caller's bound values, narrows the rows folded (an exchange).
QString settingsRowsSql(const Session& s, const QStringList& columns, const QString& where = {});

// The accounts with twin settings rows on the exchange bound to it, with the
// count of their rows (PARTY_CD, ROWS_HELD): the duplicate check lists them
// so that the extra rows can be removed.
QString twinSettingsSql(const Session& s);

// A client's brokerage method in SQL, from his settings row of alias `a`,
// by the one reading of brokerageMethodOf ('Charge', 'Pay' or 'Ignore';
// "Charge" when the row leaves it empty or he has none), for the
// brokerage, the bills and the notes alike.
QString brokerageMethodSql(const QString& a);

}  // namespace velto
