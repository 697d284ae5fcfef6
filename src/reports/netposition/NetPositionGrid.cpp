/*
 * Lays the net position out as a grid of text cells: title rows, then blocks of records under a
 * heading, with a subtotal per block and totals at the end. netPositionGrid adds the group client
 * and a sort to the report's query, and layOutNetPositionGrid picks a layout from the firm's
 * variants. The layout's Design says which columns and sums go where, and Fill walks the records
 * against it. Records are written one behind the reading, since a block's end shows only in the
 * next record's key.
 */
#include "NetPositionGrid.h"

#include "NetPositionQuery.h"
#include "NetPositionReport.h"
#include "NetPositionVariants.h"
#include "common/Session.h"
#include "platform/db/Dialect.h"
#include "platform/format/Format.h"
#include "schema/Tables.h"

#include <QHash>

#include <functional>
#include <optional>

namespace velto::reports::netposition {

namespace {

const QString kBlockTotal = QStringLiteral("** G Client Totals");
const QString kGrandTotal = QStringLiteral("* Totals");
const QString kTwo = QStringLiteral("0.00");
const QString kFour = QStringLiteral("0.0000");
const QString kLots = QStringLiteral("0");

QString dayText(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

// A record's fields by name, in whatever case the engine gives them; a
// null field reads as the dealers' grid always read it.
class Record {
public:
    // Names are stored in upper case and looked up the same way, so "symbol" and "SYMBOL" are one
    // field.
    Record(const QStringList& fields, const std::vector<db::FieldKind>& kinds) : kinds_(kinds) {
        for (int i = 0; i < fields.size(); ++i)
            index_.insert(fields[i].toUpper(), i);
    }
    // Keeps a pointer, not a copy: the row has to stay alive and unchanged while the record is
    // read.
    void point(const QVariantList& row) { row_ = &row; }

    // The plain text, empty for null.
    QString text(const char* name) const {
        // A name the result does not have reads like a null field.
        const int i = indexOf(name);
        const QVariant v = i < 0 ? QVariant() : row_->at(i);
        if (v.isNull())
            return {};
        const db::FieldKind kind = i < int(kinds_.size()) ? kinds_[i] : db::FieldKind::Text;
        return format::formatValue(v, QString(), kind);
    }
    // The plain text, "0" for null.
    QString amountText(const char* name) const {
        const QString t = text(name);
        return t.isEmpty() ? QStringLiteral("0") : t;
    }
    // Null and missing both count as 0, so sums and averages need no check of their own.
    double number(const char* name) const {
        const int i = indexOf(name);
        return i < 0 ? 0.0 : row_->at(i).toDouble();
    }
    bool isNull(const char* name) const {
        const int i = indexOf(name);
        return i < 0 || row_->at(i).isNull();
    }
    // Unlike amountText, a null is formatted as the number 0, which kTwo shows as 0.00.
    QString fixed(const char* name, const QString& form) const { return format::formatValue(number(name), form); }

private:
    int indexOf(const char* name) const { return index_.value(QString::fromLatin1(name).toUpper(), -1); }

    QHash<QString, int> index_;
    const std::vector<db::FieldKind>& kinds_;
    const QVariantList* row_ = nullptr;
};

enum class Sum { NetQty, NetValue, Mtm };

// One grid column: `cell` makes the text a record shows; `format` is passed on in the grid's
// formats and does not change that text.
struct Column {
    QString heading;
    std::function<QString(const Record&)> cell;
    QString format;
};

// What one layout writes; the rows' mechanics are the same for all three.
struct Design {
    int cols = 0;      // the leading column included
    int firstCol = 1;  // where the report's columns begin
    std::vector<Column> columns;
    bool byGroupClient = false;
    int labelCol = 3;
    int mtmCol = -1;  // the column whose shown values the MTM sums add
    std::vector<std::pair<int, Sum>> blockCells, grandCells;
    int rightAlignedFrom = 0;
    bool fitToContent = false;
};

// The closure keeps the pointer, so the name has to be a string literal or live as long as the
// design.
std::function<QString(const Record&)> plain(const char* name) {
    return [name](const Record& r) { return r.text(name); };
}
std::function<QString(const Record&)> amount(const char* name) {
    return [name](const Record& r) { return r.amountText(name); };
}
std::function<QString(const Record&)> fixed(const char* name, const QString& form) {
    return [name, form](const Record& r) { return r.fixed(name, form); };
}
// A value of 1500 over a quantity of 60 shows 25.00; a quantity of 0 shows 0.00 and avoids the
// division.
std::function<QString(const Record&)> average(const char* value, const char* qty) {
    return [value, qty](const Record& r) {
        return r.number(qty) == 0 ? kTwo : format::formatValue(r.number(value) / r.number(qty), kTwo);
    };
}

// Net lots are lots: an option's rupee value at the closing rate takes the
// market lot too, read as the import reads a missing one.
double optionValue(const Record& r) {
    // 2 net lots closing at 12.5 with multiplier 1 give 1250 for a market lot of 50, and 25000
    // when the lot is null or 0 and counts as 1000.
    const double lot = r.isNull("MKTLOT") || r.number("MKTLOT") == 0 ? 1000.0 : r.number("MKTLOT");
    return r.number("NET_QTY") * r.number("CLOSE_RATE") * r.number("MULTIPLIER") * lot;
}

// The contract's five columns, which every layout shows first.
std::vector<Column> contractColumns(const char* firstHeading) {
    return {{firstHeading, plain("INSTRUMENT_TYPE"), {}},
            {"Symbol", plain("SYMBOL"), {}},
            {"Expiry Date", plain("EXPIRYDATE"), {}},
            {"StrikePrice", amount("STRIKEPRICE"), {}},
            {"Opt Type", plain("OPTIONTYPE"), {}}};
}

Design standardDesign(bool positionMtm) {
    Design d;
    d.cols = 18;
    d.firstCol = 2;
    // An option's MTM is worked out from lots, price and market lot unless the firm's variant
    // wants the statement's figure; other instruments take the MTM field as it is.
    const auto mtm = [positionMtm](const Record& r) {
        const bool option = r.text("INSTRUMENT_TYPE").startsWith(QStringLiteral("OPT"));
        return format::formatValue(option && !positionMtm ? optionValue(r) : r.number("MTM"), kTwo);
    };
    d.columns = contractColumns("Contract");
    // Group goes in front, so the contract columns start at grid column 3 here: sixteen columns
    // from firstCol 2 fill 2 to 17, which makes cols 18.
    d.columns.insert(d.columns.begin(), {"Group", plain("GRP"), {}});
    d.columns.insert(d.columns.end(), {{"Buy Qty", amount("PURQTY"), kLots},
                                       {"Buy Value", fixed("PUR_VALUE", kTwo), kTwo},
                                       {"Sale Qty", amount("SALEQTY"), kLots},
                                       {"Sale Value", fixed("SALE_VALUE", kTwo), kTwo},
                                       {"Net Qty", fixed("NET_QTY", QString()), kLots},
                                       {"Net Value", fixed("NET_VALUE", kTwo), kTwo},
                                       {"Avg Rate", fixed("AVGRATE", kFour), {}},
                                       {"Clos Rate", fixed("CLOSE_RATE", kFour), {}},
                                       {"MTM", mtm, kTwo},
                                       {"Exchange", plain("EX1"), {}}});
    // Counted from firstCol: Net Qty is 12, Net Value 13 and MTM 16. A column inserted before them
    // shifts these numbers, the sum cells and rightAlignedFrom.
    d.mtmCol = 16;
    d.blockCells = {{12, Sum::NetQty}, {13, Sum::NetValue}, {16, Sum::Mtm}};
    d.grandCells = {{13, Sum::NetValue}, {16, Sum::Mtm}};
    d.rightAlignedFrom = 8;
    return d;
}

Design groupClientDesign() {
    Design d;
    d.cols = 17;
    d.byGroupClient = true;
    d.columns = contractColumns("Contract");
    d.columns.insert(d.columns.end(), {{"Buy Qty", amount("PURQTY"), kLots},
                                       {"Buy Value", fixed("PUR_VALUE", kTwo), kTwo},
                                       {"Buy AvgRate", average("PUR_VALUE", "PURQTY"), kTwo},
                                       {"Sale Qty", amount("SALEQTY"), kLots},
                                       {"Sale Value", fixed("SALE_VALUE", kTwo), kTwo},
                                       {"Sale AvgRate", average("SALE_VALUE", "SALEQTY"), kTwo},
                                       {"Net Qty", fixed("NET_QTY", QString()), kLots},
                                       {"Net Value", fixed("NET_VALUE", kTwo), kTwo},
                                       {"Avg Rate", fixed("AVGRATE", kFour), kFour},
                                       {"Clos Rate", fixed("CLOSE_RATE", kFour), kFour},
                                       {"MTM", fixed("MTM", kTwo), kTwo}});
    // With firstCol 1 and no Group column, the two added average columns bring Net Qty, Net Value
    // and MTM to the same positions as in the standard layout.
    d.mtmCol = 16;
    d.blockCells = {{12, Sum::NetQty}, {13, Sum::NetValue}, {16, Sum::Mtm}};
    d.grandCells = {{13, Sum::NetValue}, {16, Sum::Mtm}};
    d.rightAlignedFrom = 6;
    d.fitToContent = true;
    return d;
}

Design netLotsDesign() {
    Design d;
    d.cols = 9;
    d.columns = contractColumns("Contract Type");
    d.columns.insert(d.columns.end(), {{"Net Qty (Lot)", fixed("NET_QTY", QString()), kLots},
                                       {"Clos Rate", fixed("CLOSE_RATE", kFour), {}},
                                       {"Exchange", plain("EX1"), {}}});
    // The label moves to the first column, and mtmCol stays -1, so no MTM is summed in this
    // layout.
    d.labelCol = 1;
    d.blockCells = {{6, Sum::NetQty}};
    d.grandCells = {{6, Sum::NetQty}};
    d.rightAlignedFrom = 6;
    d.fitToContent = true;
    return d;
}

// The title heading set when the window opens: the block-of-group-clients
// layout has its own, the other two share the standard one.
NetPositionGrid titleHeading(GridLayout layout, const GridTitle& title) {
    NetPositionGrid g;
    g.layout = layout;
    if (layout == GridLayout::ByGroupClient)
        g.widths = {20, 75, 75, 110, 80, 80, 50, 50, 90, 90, 90, 90};
    else
        g.widths = {10, 0, 75, 110, 80, 80, 50, 50, 90, 90, 90, 90};
    // Twelve widths are given; the columns after them get the default. Fill later cuts or extends
    // the list to the design's own count, 9 for the net-lots layout.
    g.widths.resize(layout == GridLayout::ByGroupClient ? 17 : 18, NetPositionGrid::kDefaultWidth);
    if (layout != GridLayout::ByGroupClient)
        g.widths[17] = 90;
    // One row more than the title, where the first block's heading goes.
    g.cells.assign(NetPositionGrid::kTitleRows + 1, std::vector<GridCell>(g.widths.size()));
    const QString texts[] = {title.company, title.address1, title.address2, title.period, title.exchange};
    for (int r = 0; r < NetPositionGrid::kTitleRows; ++r) {
        g.cells[r][1].text = texts[r];
        for (int c = 1; c < g.cols(); ++c)
            g.cells[r][c].bold = true;
    }
    return g;
}

// One fill over the records, as the three layouts share it: a block opens
// when its key changes, its subtotal follows its last row with two rows of
// space, and the grand total follows the last block.
class Fill {
public:
    // Brings the title rows, which were made for the window's opening width, to the design's
    // width, and merges each title row from column 1 to the last.
    Fill(NetPositionGrid& grid, const Design& design) : g_(grid), d_(design) {
        for (auto& row : g_.cells)
            row.resize(d_.cols);
        g_.widths.resize(d_.cols, NetPositionGrid::kDefaultWidth);
        g_.cells.resize(NetPositionGrid::kTitleRows + 1, std::vector<GridCell>(d_.cols));
        for (int r = 0; r < NetPositionGrid::kTitleRows; ++r)
            g_.merges.push_back({r, 1, d_.cols - 1});
    }

    // Writes one record and closes its block if nextKey differs; no nextKey means that this was
    // the last record. If T is the first row below the title, the first block has its heading at
    // T, column names at T + 1 and its first record at T + 2.
    void record(const Record& r, const std::optional<QString>& nextKey) {
        const QString key = keyOf(r);
        if (!previousKey_ || key != *previousKey_) {
            g_.merges.push_back({current_, 1, d_.cols - 1});
            GridCell& heading = cell(current_, 1);
            heading = {QStringLiteral("Client:  ") + r.text("CODE") + QStringLiteral("   ") + r.text("NAME"), true,
                       true};
            moveTo(current_ + 1, current_);
            bold(current_, current_);
            for (int i = 0; i < int(d_.columns.size()); ++i)
                cell(current_, d_.firstCol + i).text = d_.columns[i].heading;
            moveTo(current_ + 1, next_);
        }
        for (int i = 0; i < int(d_.columns.size()); ++i)
            cell(next_, d_.firstCol + i).text = d_.columns[i].cell(r);
        // An empty key is remembered as "*", so a following empty key differs from it and opens a
        // block of its own.
        const QString shownKey = key.isEmpty() ? QStringLiteral("*") : key;
        previousKey_ = shownKey;
        // Quantity and value add the raw fields, while the MTM below adds shown text: two rows of
        // 10.004 add up to 20.00, where the raw sum would show 20.01.
        block_[Sum::NetQty] += r.number("NET_QTY");
        block_[Sum::NetValue] += r.number("NET_VALUE");
        // The sums add what the rows show, rounded to the paisa.
        if (d_.mtmCol > 0)
            block_[Sum::Mtm] += format::leadingNumber(cell(next_, d_.mtmCol).text);
        moveTo(next_ + 1, next_);
        current_ = next_;
        if (!nextKey)
            lastTotals();
        else if (*nextKey != shownKey)
            blockTotal();
    }

    void finish() {
        g_.formats.assign(d_.cols, QString());
        for (int i = 0; i < int(d_.columns.size()); ++i)
            g_.formats[d_.firstCol + i] = d_.columns[i].format;
        g_.rightAlignedFrom = d_.rightAlignedFrom;
        g_.fitToContent = d_.fitToContent;
    }

    QString keyOf(const Record& r) const { return r.text(d_.byGroupClient ? "GRP" : "CODE"); }

private:
    GridCell& cell(int row, int col) { return g_.cells.at(row).at(col); }
    // The grid grows a row whenever the row moved to is its first missing one.
    void moveTo(int row, int& which) {
        // The row is made before it is used, since cell() throws on a row that does not exist.
        which = row;
        while (g_.rows() <= row)
            g_.cells.emplace_back(d_.cols);
    }
    void bold(int first, int last) {
        for (int r = first; r <= last; ++r)
            for (int c = 1; c < d_.cols; ++c)
                cell(r, c).bold = true;
    }
    void writeSums(int row, const QString& label, const std::vector<std::pair<int, Sum>>& cells,
                   const std::map<Sum, double>& sums) {
        cell(row, d_.labelCol).text = label;
        // Two decimals for every sum, so net lots of 3 show as 3.00 here though the rows have
        // their own form.
        for (const auto& [col, sum] : cells)
            cell(row, col).text = format::formatValue(sums.at(sum), kTwo);
    }
    void addToGrand() {
        // Zeroing the block's sums here starts the next block afresh, so the subtotal has to be
        // written before this is called.
        for (auto& [sum, value] : block_) {
            grand_[sum] += value;
            value = 0;
        }
    }
    void blockTotal() {
        // A subtotal at row 10 leaves rows 11 and 12 empty and puts the next block's heading at
        // 13.
        const int at = next_;
        writeSums(at, kBlockTotal, d_.blockCells, block_);
        moveTo(at + 1, next_);
        bold(at, at + 1);
        addToGrand();
        moveTo(next_ + 1, next_);
        moveTo(next_ + 1, next_);
        current_ = next_;
    }
    void lastTotals() {
        const int at = next_;
        writeSums(at, kBlockTotal, d_.blockCells, block_);
        // The last block must be in the grand sums before they are written two rows below its
        // subtotal; the two moves first create that row.
        addToGrand();
        moveTo(next_ + 1, next_);
        moveTo(next_ + 1, next_);
        writeSums(at + 2, kGrandTotal, d_.grandCells, grand_);
        bold(at, at + 2);
        moveTo(next_ + 1, next_);
        moveTo(next_ + 1, next_);
        current_ = next_;
    }

    NetPositionGrid& g_;
    const Design& d_;
    int current_ = NetPositionGrid::kTitleRows;
    int next_ = NetPositionGrid::kTitleRows;
    // The standard layouts start from the empty key, which no client has;
    // the group-client blocks from none.
    std::optional<QString> previousKey_ = d_.byGroupClient ? std::nullopt : std::optional<QString>(QString());
    std::map<Sum, double> block_{{Sum::NetQty, 0}, {Sum::NetValue, 0}, {Sum::Mtm, 0}};
    // Copies the three zero entries of block_, which has to be declared before it; writeSums reads
    // with at() and throws on a missing sum.
    std::map<Sum, double> grand_ = block_;
};

Design designOf(const ProgramVars& vars, GridLayout layout) {
    switch (layout) {
    case GridLayout::ByGroupClient:
        return groupClientDesign();
    case GridLayout::NetLotsOnly:
        return netLotsDesign();
    case GridLayout::Standard:
        break;
    }
    return standardDesign(hasVariant(vars, Variant::GridPositionMtm));
}

}  // namespace

GridTitle gridTitle(const ProgramVars& vars, const NetPositionSelection& selection) {
    GridTitle t;
    t.company = vars.companyName;
    t.address1 = vars.compAdd1 + QLatin1Char(' ') + vars.compAdd2;
    t.address2 = vars.compAdd3 + QLatin1Char(' ') + vars.compAdd4;
    t.period = selection.asOnDate() ? QStringLiteral("Net Position As on Date :") + dayText(selection.dateFrom)
                                    : QStringLiteral("Net Position Date Range From :") + dayText(selection.dateFrom) +
                                          QStringLiteral(" TO ") + dayText(selection.dateTo);
    t.exchange = QStringLiteral("Exchange :-") + selection.exchange;
    return t;
}

GridLayout gridLayout(const ProgramVars& vars) {
    // The group-client variant is tested first and wins when a firm has both.
    if (hasVariant(vars, Variant::GridByGroupClient))
        return GridLayout::ByGroupClient;
    return hasVariant(vars, Variant::GridNetLotsOnly) ? GridLayout::NetLotsOnly : GridLayout::Standard;
}

NetPositionGrid layOutNetPositionGrid(const ProgramVars& vars, const GridTitle& title, const report::RowSource& rows) {
    const GridLayout layout = gridLayout(vars);
    NetPositionGrid grid = titleHeading(layout, title);
    const Design design = designOf(vars, layout);
    Fill fill(grid, design);
    // A record's subtotal waits for the next record's key, so each is
    // written one record late.
    std::optional<QVariantList> held;
    Record current(rows.fields(), rows.kinds()), next(rows.fields(), rows.kinds());
    rows.open([&](const QVariantList& row) {
        if (held) {
            current.point(*held);
            next.point(row);
            fill.record(current, fill.keyOf(next));
        }
        // Copies the row, because the next call needs it after this one has returned.
        held = row;
    });
    // The last record has no successor. With no rows the grid keeps its title and gets no totals.
    if (held) {
        current.point(*held);
        fill.record(current, std::nullopt);
    }
    fill.finish();
    return grid;
}

NetPositionGrid netPositionGrid(const Session& session, const NetPositionSelection& selection) {
    NetPositionQuery q = NetPositionQuery::build(session, selection);
    const db::Dialect& d = session.db().dialect();
    // Only clients with an account, each with his group client.
    const QString group = QStringLiteral("COALESCE(G.GROUPCLIENT, '*')");
    // Sorting by client code first keeps a client's records next to one another, which the blocks
    // by client rely on. The inner join drops positions of a code without an account.
    q.sql = QStringLiteral(
                "SELECT N.*, %1 AS GRP FROM (%2) N JOIN %3 G ON G.PAR_CODE = N.CODE ORDER BY %4, %5, %6, "
                "N.EXPIRYDATE, %7, N.STRIKEPRICE, %8")
                .arg(group, q.sql, session.table(tables::CUPARTYMST), d.binaryText(QStringLiteral("N.CODE")),
                     d.binaryText(QStringLiteral("N.INSTRUMENT_TYPE")), d.binaryText(QStringLiteral("N.symbol")),
                     d.binaryText(QStringLiteral("N.optiontype")), d.binaryText(group));
    // GRP comes last in the select list, so it goes last here too.
    q.columns << QStringLiteral("GRP");
    return layOutNetPositionGrid(session.vars, gridTitle(session.vars, selection), netPositionRows(session, q));
}

}  // namespace velto::reports::netposition
