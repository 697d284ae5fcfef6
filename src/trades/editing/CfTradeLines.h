#pragma once

#include "platform/db/Values.h"
#include "platform/files/Files.h"

#include <QDate>
#include <QStringList>
#include <functional>

namespace velto::trades {

// The carried-forward trades file's lines as the trade book's work table
// takes them, without a database: the import hands in how its table's
// columns refuse a value, a fuzz target that none does.

// The work table's columns, as the trade book names them, in the order of
// a line's values.
const QStringList& cfTradeColumns();

// Why `value` cannot be stored in `column`; empty when it fits.
using ColumnMisfit = std::function<QString(const QString& column, const QVariant& value)>;

// Every line of `lines` checked: the good ones into `rows`, each bad one
// into `bad` naming its field, counted from 1, as `fileName`. When the
// file's first good line is of another day than `day`, reading stops and
// that day is given back.
std::optional<QDate> readCfTradeLines(files::LineReader& lines, const QString& fileName, const QDate& day,
                                      const ColumnMisfit& misfit, QList<db::Params>& rows, files::BadLines& bad);

}  // namespace velto::trades
