/*
 * Turns the rows of the confirmation query into the lines of a grid, in one of two layouts: date
 * groups with subtotals and a grand total, or client runs with a net line each.
 * confirmationGridQuery wraps the confirmation's SQL and sets the row order, and
 * fillConfirmationGrid reads the result into Trade records and passes them to DateGroups or
 * fillClientRuns. Both compare neighbouring trades to find where a group starts and ends, so the
 * order of the rows decides the groups. The same clientRuns value should go to the query and to
 * the fill.
 */
#include "ConfirmationGridFill.h"

#include "NoteNumbers.h"
#include "platform/db/Dialect.h"
#include "platform/numbers/Decimal.h"

namespace velto::contracts {

namespace {

// One row of the confirmation, as the grid reads it.
struct Trade {
    QString client, name, tradeTime, symbol, optionType, status, contract, userId, tradeNo, orderNo, exchange;
    QDate tradeDate, expiry;
    // Kept as QVariant so that a null can still be told from a zero when the cell text is made.
    QVariant strike, quantity, price, netPrice, brokerage, debit, credit;
};

// A number in a "0.00"-style pattern: `places` decimals, halves away from zero.
QString fixed(const QVariant& value, int places) {
    // A null counts as 0 and gives "0.00" at two places. A negative zero is replaced by 0.0, so
    // -0.004 shows as "0.00" and not as "-0.00".
    const double v = roundDecimal(value.toDouble(), places);
    return QString::number(v == 0 ? 0.0 : v, 'f', places);
}

// Only a null takes the substitute; a real zero goes through plainForm like other numbers.
QString plain(const QVariant& value, const QString& ifNull) {
    return value.isNull() ? ifNull : plainForm(value.toDouble());
}

QString dateText(const QDate& day, const QString& pattern, const QString& ifNull) {
    return day.isValid() ? day.toString(pattern) : ifNull;
}

QStringList emptyCells() { return QStringList(ConfirmationGrid::kColumns, QString()); }

QString clientLineText(const Trade& t) { return QStringLiteral("Client:  %1   %2").arg(t.client, t.name); }

// The date groups, written cell by cell: the grid keeps one row beyond the
// highest row reached.
class DateGroups {
public:
    // Starts with one blank row, which is all the grid holds when there are no trades. The
    // counters are never reset as a whole, so one object serves one fill.
    explicit DateGroups(ConfirmationGrid& grid) : grid_(grid) { grid_.rows.resize(1); }

    void fill(const std::vector<Trade>& trades) {
        static const QStringList headings = dateGroupHeadings();
        for (size_t i = 0; i < trades.size(); ++i) {
            const Trade& t = trades[i];
            // Serves only for comparing days. "*" stands for a missing date, so undated trades
            // next to each other form a group of their own.
            const QString day = dateText(t.tradeDate, QStringLiteral("yyyy-MM-dd"), QStringLiteral("*"));
            // previousDate_ is the day of the trade just before, so a day that comes back after
            // another one opens a new group with its own headings.
            if (i == 0 || day != previousDate_) {
                ConfirmationGridRow& line = at(h_);
                line.clientLine = line.blue = true;
                line.cells[1] = clientLineText(t);
                // `line` refers into grid_.rows and may dangle once a row is added, so it is
                // filled completely before this call.
                grow(++h_);
                at(h_).bold = true;
                // Column 0 stays blank, hence the shift by one: cell 1 takes headings[0]. The 16
                // headings fit a grid of 17 columns.
                for (int c = 1; c < ConfirmationGrid::kColumns; ++c)
                    at(h_).cells[c] = headings[c - 1];
                r_ = h_ + 1;
                grow(r_);
            }
            QStringList& cells = at(r_).cells;
            cells[1] = dateText(t.tradeDate, QStringLiteral("dd-MM-yyyy"), {});
            cells[2] = t.tradeTime;
            cells[3] = t.symbol;
            cells[4] = fixed(t.strike, 4);
            cells[5] = t.optionType;
            cells[6] = dateText(t.expiry, QStringLiteral("dd-MM-yyyy"), QStringLiteral("0"));
            cells[7] = t.status;
            cells[8] = plain(t.quantity, QStringLiteral("0"));
            cells[9] = fixed(t.price, 4);
            cells[10] = fixed(t.brokerage, 2);
            cells[11] = fixed(t.debit, 2);
            cells[12] = fixed(t.credit, 2);
            cells[13] = t.userId;
            cells[14] = t.tradeNo;
            cells[15] = t.orderNo;
            cells[16] = t.exchange;
            previousDate_ = day;
            // The credit adds what the cell shows, the debit and the
            // quantity their values, as the office's sheets always did.
            quantity_ += t.quantity.toDouble();
            debit_ += t.debit.toDouble();
            // Two trades of 10.004 add up to 20.00 as credits, because each shows 10.00, but to
            // 20.01 as debits, where 20.008 is rounded only in the subtotal.
            credit_ += cells[12].toDouble();
            // `cells` must not be used from here on, as adding a row can move the others in
            // memory.
            grow(++r_);
            h_ = r_;
            const bool last = i + 1 == trades.size();
            if (!last &&
                dateText(trades[i + 1].tradeDate, QStringLiteral("yyyy-MM-dd"), QStringLiteral("*")) == previousDate_)
                continue;
            // r_ already stands on the row below the group's last trade, and the subtotal goes
            // there.
            subtotal(QStringLiteral("** G Client Totals"), quantity_, debit_, credit_);
            // The grand totals add the group sums as they are, not the rounded texts of the
            // subtotal cells.
            grandQuantity_ += quantity_;
            grandDebit_ += debit_;
            grandCredit_ += credit_;
            quantity_ = debit_ = credit_ = 0;
            grow(++r_);
            if (last) {
                // Leaves one blank row between the last subtotal and the grand total; the loop
                // below makes all three rows bold.
                grow(++r_);
                subtotal(QStringLiteral("* Totals"), grandQuantity_, grandDebit_, grandCredit_);
                for (int row = r_ - 2; row <= r_; ++row)
                    at(row).bold = true;
            } else {
                at(r_ - 1).bold = at(r_).bold = true;
            }
            // After a group that is not the last, with its subtotal on row 10, row 11 is blank but
            // bold, row 12 is blank and h_ becomes 13, where the next client line goes. After the
            // last group these two calls leave two blank rows at the end.
            grow(++r_);
            grow(++r_);
            h_ = r_;
        }
    }

    static QStringList dateGroupHeadings() {
        return {QStringLiteral("Trade Date"),  QStringLiteral("Trade Time"), QStringLiteral("Symbol"),
                QStringLiteral("StrikePrice"), QStringLiteral("Opt Type"),   QStringLiteral("Expiry Date"),
                QStringLiteral("Type"),        QStringLiteral("Qty."),       QStringLiteral("Trade Price"),
                QStringLiteral("Brok."),       QStringLiteral("Debit"),      QStringLiteral("Credit"),
                QStringLiteral("User Id"),     QStringLiteral("Trade No."),  QStringLiteral("Order No."),
                QStringLiteral("Exchange")};
    }

private:
    // Takes a grid row number, which includes the fixed rows, and makes the row and its cells on
    // first use. The row must not be below kFixedRows. The reference holds only until another row
    // is added.
    ConfirmationGridRow& at(int row) {
        const size_t index = size_t(row - ConfirmationGrid::kFixedRows);
        if (grid_.rows.size() <= index)
            grid_.rows.resize(index + 1);
        if (grid_.rows[index].cells.isEmpty())
            grid_.rows[index].cells = emptyCells();
        return grid_.rows[index];
    }
    // Adds a row only when `row` is the very next one; an existing row is left alone, and a number
    // further on adds nothing. The new row has no cells until at() or the end of
    // fillConfirmationGrid supplies them.
    void grow(int row) {
        if (row == grid_.rowCount())
            grid_.rows.emplace_back();
    }
    void subtotal(const QString& caption, double quantity, double debit, double credit) {
        // Writes to the current r_, in the columns where fill puts the symbol, quantity, debit and
        // credit of a trade.
        QStringList& cells = at(r_).cells;
        cells[3] = caption;
        cells[8] = fixed(quantity, 0);
        cells[11] = fixed(debit, 2);
        cells[12] = fixed(credit, 2);
    }

    ConfirmationGrid& grid_;
    int h_ = ConfirmationGrid::kFixedRows;
    int r_ = ConfirmationGrid::kFixedRows;
    QString previousDate_;
    double quantity_ = 0, debit_ = 0, credit_ = 0;
    double grandQuantity_ = 0, grandDebit_ = 0, grandCredit_ = 0;
};

// The client runs, appended row by row.
void fillClientRuns(ConfirmationGrid& grid, const std::vector<Trade>& trades) {
    // The loop relies on a blank row being last whenever a run begins: the first run removes this
    // one, later runs the one left by the run before.
    grid.rows.resize(1);
    double debit = 0, credit = 0;
    for (size_t i = 0; i < trades.size(); ++i) {
        const Trade& t = trades[i];
        if (i == 0 || t.client != trades[i - 1].client) {
            // Trades of clients A, A, B give A's line, two trades, "Client Net", B's line, one
            // trade, "Client Net" and one blank row, eight in all, with no gap between the runs.
            grid.rows.pop_back();
            ConfirmationGridRow line;
            line.cells = emptyCells();
            line.cells[1] = clientLineText(t);
            line.clientLine = line.bold = true;
            grid.rows.push_back(line);
        }
        ConfirmationGridRow row;
        // The position in this list is the column, so it has to match the headings in
        // fillConfirmationGrid, and the 12 and 13 used for the net line. The blank at 11 belongs
        // to "Brok Flag".
        row.cells = QStringList{QString(),
                                dateText(t.tradeDate, QStringLiteral("dd/MM/yyyy"), {}),
                                t.contract.left(12),
                                dateText(t.expiry, QStringLiteral("dd/MM/yyyy"), {}),
                                t.status,
                                plain(t.quantity, QStringLiteral("0")),
                                plain(t.strike, QStringLiteral("0.00")),
                                t.optionType,
                                fixed(t.price, 4),
                                fixed(t.netPrice, 4),
                                fixed(t.brokerage, 2),
                                QString(),
                                fixed(t.debit, 2),
                                fixed(t.credit, 2),
                                t.tradeTime,
                                t.tradeNo,
                                t.orderNo};
        grid.rows.push_back(row);
        debit += t.debit.toDouble();
        credit += t.credit.toDouble();
        // The size test comes first, so trades[i + 1] is never read past the end. Sums are kept
        // unrounded and rounded once for the net line.
        if (i + 1 == trades.size() || trades[i + 1].client != t.client) {
            ConfirmationGridRow net;
            net.cells = emptyCells();
            net.cells[1] = QStringLiteral("Client Net");
            net.cells[12] = fixed(debit, 2);
            net.cells[13] = fixed(credit, 2);
            grid.rows.push_back(net);
            grid.rows.emplace_back();
            debit = credit = 0;
        }
    }
}

}  // namespace

// Letter case counts, and only the beginning of the name is compared.
bool clientRunLayout(const QString& companyName) { return companyName.startsWith(QLatin1String("VUDRA")); }

BoundQuery confirmationGridQuery(const Session& s, const BoundQuery& confirmation, bool clientRuns) {
    const auto& dialect = s.db().dialect();
    const auto text = [&](const char* column) { return dialect.binaryText(QLatin1String(column)); };
    QString order = QStringLiteral("%1, a.RW").arg(text("a.TRADE_TIME"));
    // These columns matter only between rows with the same trade time and RW.
    if (!clientRuns)
        order += QStringLiteral(", a.TRADE_DATE, %1, %2, %3, %4, a.EXPIRYDATE, %5, a.STK")
                     .arg(text("a.INS_TYP"), text("b.GRP"), text("a.CLNT"), text("a.SYMBOL"), text("a.OPTIONTYPE"));
    // The join drops trades whose client has no row in the party table, and a client without a
    // group gets '*'. The three texts are put in by one arg call, so a "%1" inside the
    // confirmation's own SQL is not replaced. The wrapper adds no "?", so the confirmation's
    // parameters still match by position.
    return {QStringLiteral("SELECT a.*, b.GRP FROM (%1) a JOIN (SELECT PAR_CODE, COALESCE(GROUPCLIENT, '*') AS GRP "
                           "FROM %2) b ON a.CLNT = b.PAR_CODE ORDER BY %3")
                .arg(confirmation.sql, s.table(tables::CUPARTYMST), order),
            confirmation.params};
}

ConfirmationGrid fillConfirmationGrid(db::Query& rows, bool clientRuns) {
    // All rows are read first because both layouts look ahead to the next trade to see whether a
    // group ends.
    std::vector<Trade> trades;
    while (rows.next()) {
        Trade t;
        t.client = rows.text("CLNT");
        t.name = rows.text("PAR_NAME");
        t.tradeTime = rows.text("TRADE_TIME");
        t.symbol = rows.text("SYMBOL");
        t.optionType = rows.text("OPTIONTYPE");
        t.status = rows.text("TR_ST");
        t.contract = rows.text("CONTRACT");
        t.userId = rows.text("USERID");
        t.tradeNo = plain(rows.value("TRADENO"), {});
        t.orderNo = plain(rows.value("ORDERNO"), {});
        t.exchange = rows.text("EXCHANGE");
        t.tradeDate = rows.date("TRADE_DATE");
        t.expiry = rows.date("EXPIRYDATE");
        t.strike = rows.value("STK");
        t.quantity = rows.value("TRN_QTY");
        t.price = rows.value("TRADEPRICE");
        t.netPrice = rows.value("NETPRICE");
        t.brokerage = rows.value("BROK");
        // PVALUE becomes the debit and SVALUE the credit in both layouts.
        t.debit = rows.value("PVALUE");
        t.credit = rows.value("SVALUE");
        trades.push_back(std::move(t));
    }
    ConfirmationGrid grid;
    if (clientRuns) {
        grid.headings = {QStringLiteral("Trade Date"),  QStringLiteral("Contract"),   QStringLiteral("Expiry Date"),
                         QStringLiteral("Trade Type"),  QStringLiteral("Traded Qty"), QStringLiteral("Strike Price"),
                         QStringLiteral("Option Type"), QStringLiteral("Mkt. Rate"),  QStringLiteral("Net. Rate"),
                         QStringLiteral("Tot.Brok."),   QStringLiteral("Brok Flag"),  QStringLiteral("Debit"),
                         QStringLiteral("Credit"),      QStringLiteral("Trade Time"), QStringLiteral("Trade No."),
                         QStringLiteral("Order No.")};
        fillClientRuns(grid, trades);
    } else {
        grid.headings = DateGroups::dateGroupHeadings();
        DateGroups(grid).fill(trades);
    }
    // Rows added only as spacing have no cells yet; after this pass every row can be read by
    // column.
    for (ConfirmationGridRow& row : grid.rows)
        if (row.cells.isEmpty())
            row.cells = emptyCells();
    return grid;
}

}  // namespace velto::contracts
