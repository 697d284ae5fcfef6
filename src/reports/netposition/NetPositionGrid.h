#pragma once

#include "NetPositionSelection.h"
#include "platform/reports/RowSource.h"

#include <QString>
#include <vector>

namespace velto {
struct ProgramVars;
struct Session;
}  // namespace velto

namespace velto::reports::netposition {

// The net position as the dealers' grid shows it: five title rows (company,
// two address lines, the period, the exchange), then per block a heading
// row, a column heading row, a row per contract and a subtotal, and after
// the last block the grand total. Rows and columns count from 0 as the
// dealers count them: rows 0 to 4 are the titles, column 0 the narrow
// leading column, never written.
enum class GridLayout {
    Standard,       // a block per client, with bought, sold, net and MTM
    ByGroupClient,  // a block per run of one group client, with buy and sell averages
    NetLotsOnly,    // a block per client, net lots and closing rate only
};

struct GridCell {
    QString text;
    bool bold = false;
    bool blue = false;  // the block headings
};

// Cells of one row from `col1` to `col2` shown as one, centred.
struct GridMerge {
    int row, col1, col2;
};

struct NetPositionGrid {
    static constexpr int kTitleRows = 5;
    static constexpr int kDefaultWidth = -1;

    GridLayout layout = GridLayout::Standard;
    std::vector<std::vector<GridCell>> cells;  // by row, each row every column
    std::vector<GridMerge> merges;
    std::vector<int> widths;       // by column: kDefaultWidth, 0 hidden, else pixels
    std::vector<QString> formats;  // by column: a number format ("0.00") or none
    int rightAlignedFrom = 0;      // this column and those after it are right-aligned
    bool fitToContent = false;     // every column but the leading one sized to its content

    int rows() const { return int(cells.size()); }
    int cols() const { return int(widths.size()); }
    const QString& text(int row, int col) const { return cells.at(row).at(col).text; }
};

// The title rows' texts.
struct GridTitle {
    QString company, address1, address2;
    QString period;    // "Net Position As on Date :15-01-2024", or the range
    QString exchange;  // "Exchange :-NSE"
};
GridTitle gridTitle(const ProgramVars& vars, const NetPositionSelection& selection);

// The company's layout: its fill, under its title heading.
GridLayout gridLayout(const ProgramVars& vars);

// The grid of `rows`, one per client and contract (with GRP, the client's
// group client) in the order of client, contract and group client.
NetPositionGrid layOutNetPositionGrid(const ProgramVars& vars, const GridTitle& title, const report::RowSource& rows);

// The selection's net position for every client with an account, with his
// group client ("*" for none), in the company's layout.
NetPositionGrid netPositionGrid(const Session& session, const NetPositionSelection& selection);

}  // namespace velto::reports::netposition
