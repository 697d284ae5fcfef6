#pragma once

#include "common/Session.h"

#include <QStringList>
#include <optional>

namespace velto::masters {

// The regular lot and MTM percentage the symbol master keeps per instrument
// type and symbol, in the symbol rows of CUINSTRUMENTS (those without an
// exchange).

// The futures instrument types of INSTRUMENTS.
QStringList futureIndexes(const Session& s);

struct SymbolValues {
    QString lot;  // as stored, empty when NULL
    QString mtmPercent;
};

std::optional<SymbolValues> SymbolData(const Session& s, const QString& instrumentType, const QString& symbol);

// Adds the symbol row, or changes every row of that type and symbol. An empty
// lot is stored as NULL; an empty MTM percentage as NULL on a new row and as 0
// on an existing one. Both texts must be empty or numbers (the caller checks);
// a number the column cannot hold throws a database error.
void saveSymbol(const Session& s, const QString& instrumentType, const QString& symbol, const QString& lot,
                const QString& mtmPercent);

}  // namespace velto::masters
