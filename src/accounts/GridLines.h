#pragma once

#include "common/LedgerAmounts.h"
#include "platform/format/Format.h"

#include <QMap>
#include <QStringList>
#include <utility>

namespace velto::accounts {

// One row of a report grid as its window writes it, header rows included:
// the texts by column (from column 0, the narrow margin), the formulas its
// exported workbook computes in place of a value, and the row's looks.
struct GridLine {
    QStringList cells;
    QMap<int, QString> formulas;  // by column
    bool bold = false;            // over the data columns
    bool merged = false;          // one cell over the data columns
    bool centred = false;

    QString cell(int col) const { return cells.value(col); }
    static GridLine of(QStringList cells, bool bold = false) {
        GridLine line;
        line.cells = std::move(cells);
        line.bold = bold;
        return line;
    }
    // A bold text over the data columns.
    static GridLine title(const QString& text, bool centred = false) {
        GridLine line = of({QString(), text}, true);
        line.merged = true;
        line.centred = centred;
        return line;
    }
    friend bool operator==(const GridLine&, const GridLine&) = default;
};

// An amount as the grids write totals into their cells: plain (1234.5), the
// column's format showing it with its decimals.
inline QString plainAmount(Paise p) { return format::plainForm(p.amount()); }

}  // namespace velto::accounts
