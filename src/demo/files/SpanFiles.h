#pragma once

#include <QString>

namespace velto::demo {

// Writes an exchange's SPAN risk-parameter file in the published layout with
// `optionRows` options (a row each when imported): portfolios of five series
// of a hundred strikes, calls and puts, each portfolio with its underlying,
// a future per series and a combined commodity; the definitions, scan rates
// and identifiers the import passes over stand where the exchange puts them.
// Streamed: memory does not grow with the file.
void writeSpanFile(const QString& path, qint64 optionRows, const QString& exchange = QStringLiteral("NSE"));

}  // namespace velto::demo
