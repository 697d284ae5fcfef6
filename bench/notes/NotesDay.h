#pragma once

// The notes benchmark's day, which the HTML and the firms' text notes both
// measure on: a generated NSE day of 10,000 clients.

#include "common/Session.h"
#include "contracts/ContractNumbering.h"

#include <QDate>
#include <QString>

namespace velto::bench {

inline const QString kNotesOwner = QStringLiteral("BENCH");
inline const QString kNotesExchange = QStringLiteral("NSE");
inline const QDate kNotesDay{2024, 1, 29};

// The client code of the i-th trade or client.
QString notesClient(qint64 i);

// The clients with their particulars and NSE settings, the day's trades,
// each client's bill of the day, and the company's contract-note parameters.
void writeNotesDay(Session& s, qint64 trades);

// The day's contract register numbered; ends the run unless every client
// has his number.
contracts::NumberingResult numberNotesDay(Session& s);

}  // namespace velto::bench
