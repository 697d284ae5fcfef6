/*
 * Runs the turnover statement of one kind and turns its rows into display text, then totals chosen
 * columns from that text. Headings, cell formats and total columns are picked by kind in separate
 * places, yet they count positions in the same statement, so a change to a kind's column list has
 * to be made in each of them. The rows must be complete before the totals are taken, because the
 * totals read the finished grid and not the database values.
 */
#include "TurnoverGrid.h"

#include "common/Session.h"
#include "platform/db/Connection.h"
#include "platform/format/Format.h"
#include "platform/numbers/Decimal.h"

namespace velto::reports::turnover {

namespace {

// How a cell shows its value: a date as dd-MM-yyyy, a number plain or to two
// decimals, text as it stands; NULL leaves the cell empty.
enum class Cell { Text, Date, Plain, TwoDecimals };

QString cellText(const QVariant& v, Cell how) {
    if (v.isNull())
        return {};
    switch (how) {
    case Cell::Date:
        return db::toDate(v).toString(QStringLiteral("dd-MM-yyyy"));
    case Cell::Plain:
        return format::plainForm(v.toDouble());
    case Cell::TwoDecimals:
        return format::formatValue(v.toDouble(), QStringLiteral("0.00"), db::FieldKind::Number);
    case Cell::Text:
        break;
    }
    return v.toString();
}

// One format per column of turnoverColumns(kind), in the same order: 2 + 12 + 1 = 15 for the
// client-wise kinds, 3 + 9 = 12 for the client/pro summary and 6 + 5 = 11 for the others.
// turnoverGrid() reads as many columns as there are formats.
std::vector<Cell> cellsOf(TurnoverKind kind) {
    switch (kind) {
    case TurnoverKind::ClientWise:
    case TurnoverKind::CustodialClientWise: {
        std::vector<Cell> cells{Cell::Text, Cell::Text};
        cells.insert(cells.end(), 12, Cell::TwoDecimals);
        cells.push_back(Cell::Plain);
        return cells;
    }
    case TurnoverKind::ClientPro: {
        std::vector<Cell> cells{Cell::Date, Cell::Text, Cell::Text};
        cells.insert(cells.end(), 9, Cell::Plain);
        return cells;
    }
    default: {
        // "Month Wise" shows its month's name where the others show a date.
        std::vector<Cell> cells{Cell::Date, Cell::Text, Cell::Text,
                                Cell::Text, Cell::Text, kind == TurnoverKind::MonthWise ? Cell::Text : Cell::Date};
        cells.insert(cells.end(), 5, Cell::Plain);
        return cells;
    }
    }
}

// The four totals' columns (from 1), none where a box is left alone.
struct TotalColumns {
    int brokerage, turnover, active, passive;
};
TotalColumns totalsOf(TurnoverKind kind) {
    switch (kind) {
    case TurnoverKind::ClientWise:
    case TurnoverKind::CustodialClientWise:
        return {5, 12, 13, 14};
    case TurnoverKind::ClientPro:
        return {6, 9, 0, 0};
    default:
        return {7, 8, 9, 10};
    }
}

// The column counts from 1, so 5 reads row.at(4), and it must lie within the row. With no rows the
// sum stays 0 and is formatted like any other.
QString columnTotal(const std::vector<QStringList>& rows, int column) {
    double sum = 0;
    for (const QStringList& row : rows)
        sum += format::leadingNumber(row.at(column - 1));
    // Amounts to two decimals ("177818.50", never "177818.5").
    return format::formatValue(decimalValue(sum), QStringLiteral("0.00"));
}

}  // namespace

const QStringList& groupedHeadings() {
    static const QStringList headings{"Date",         "Client Code",   "Client Name", "Instrument",
                                      "Symbol",       "Exp. Date",     "Brokerage",   "TurnOver",
                                      "Active Turn.", "Passive Turn.", "LOT"};
    return headings;
}

const QStringList& clientWiseHeadings() {
    static const QStringList headings{"Client Code",  "Client Name",   "Fut Brok",     "Opt Brok",      "TotBrok",
                                      "Fut Buy Turn", "Fut Sell Turn", "Fut Turn",     "Opt Buy Turn",  "Opt Sell Turn",
                                      "Opt Turn",     "TurnOver",      "Active Turn.", "Passive Turn.", "Lot"};
    return headings;
}

const QStringList& clientProHeadings() {
    static const QStringList headings{"Date",     "Client/Pro", "Name",     "Fut Brok",     "Opt Brok",      "TotBrok",
                                      "Fut Turn", "Opt Turn",   "TurnOver", "Active Turn.", "Passive Turn.", "Lot"};
    return headings;
}

TurnoverGrid turnoverGrid(const Session& session, TurnoverKind kind, const TurnoverSelection& selection) {
    TurnoverGrid grid;
    grid.headings = kind == TurnoverKind::ClientPro ? clientProHeadings()
                    : kind == TurnoverKind::ClientWise || kind == TurnoverKind::CustodialClientWise
                        ? clientWiseHeadings()
                        : groupedHeadings();
    const TurnoverStatement st = TurnoverQuery::statement(session, kind, selection);
    const std::vector<Cell> cells = cellsOf(kind);
    auto rows = session.db().query(st.sql, st.params);
    while (rows.next()) {
        QStringList row;
        // The statement was asked for without the report columns, so column 0 of the result is the
        // kind's own first column and one index serves both lists.
        for (int i = 0; i < static_cast<int>(cells.size()); ++i)
            row << cellText(rows.rawValue(i), cells[i]);
        grid.rows.push_back(row);
    }
    const TotalColumns totals = totalsOf(kind);
    grid.brokerage = columnTotal(grid.rows, totals.brokerage);
    grid.turnover = columnTotal(grid.rows, totals.turnover);
    // Zero marks a total this kind does not have; passing it on would make columnTotal() ask for
    // row.at(-1).
    if (totals.active)
        grid.active = columnTotal(grid.rows, totals.active);
    if (totals.passive)
        grid.passive = columnTotal(grid.rows, totals.passive);
    return grid;
}

}  // namespace velto::reports::turnover
