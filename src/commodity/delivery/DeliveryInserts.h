#pragma once

#include "common/Session.h"

#include <QStringList>

namespace velto::commodity {

// Empty text goes in as NULL, as Oracle-era company databases kept it.
inline QVariant textOrNull(const QString& value) { return value.isEmpty() ? QVariant() : QVariant(value); }

// The columns a delivery's closing trade (COTRNMAST) is written with, in
// order; each writer adds its own after them.
const QStringList& deliveryTradeColumns();
// The columns of a delivery transaction (CONSDLTRX), in order.
const QStringList& deliveryTransactionColumns();

// The rows of one delivery's table, each `columns` values long, in one statement.
void insertRows(const Session& s, const schema::Table& table, const QStringList& columns,
                const QList<db::Params>& rows);

}  // namespace velto::commodity
