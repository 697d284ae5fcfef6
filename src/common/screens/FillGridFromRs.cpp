#include "FillGridFromRs.h"

namespace velto {

bool FillGridFromRs(db::Query& rs, grid::Grid& grid, int maxRows) {
    grid.setRows(1);
    grid.setCols(1);
    // Fields of expressions show their kind only in a record.
    bool more = rs.next();
    const int fields = rs.columnCount();
    grid.setCols(fields + 1);
    for (int i = 0; i < fields; ++i) {
        const int col = i + 1;
        grid.setText(0, col, rs.columnName(i));
        switch (rs.fieldKind(i)) {
        case db::FieldKind::Date:
            grid.setColFormat(col, QStringLiteral("dd-MM-yyyy"));
            break;
        case db::FieldKind::Number:
            grid.setColKind(col, grid::CellKind::Number);
            grid.setColFormat(col, QStringLiteral("0.00"));
            grid.setColAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
            break;
        case db::FieldKind::Text:
            grid.setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
            break;
        }
    }
    grid.autoFit();
    // Each value goes into its own cell: a tab inside a value cannot push the
    // values after it into the wrong columns.
    grid.setRedraw(false);
    while (more && (maxRows < 0 || grid.rows() <= maxRows)) {
        const int row = grid.rows();
        grid.setRows(row + 1);
        for (int i = 0; i < fields; ++i)
            grid.setText(row, i + 1, rs.text(i));
        more = rs.next();
    }
    grid.setRedraw(true);
    grid.autoFit();
    return more;
}

}  // namespace velto
