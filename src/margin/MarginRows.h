#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace velto::margin {

// The margins the edit window works on: CUMARGIN, or the NSE interest-rate
// futures' own table of the same layout.
const schema::Table& marginTable(bool interestFutures);

// Which margins beside the total an exchange's file brings: NSE's extreme
// loss and initial margin (its special margin in SPLMGN1), or MCX-SX's
// regular and special margins.
enum class MarginParts { ExtremeLossAndInitial, RegularAndSpecial };

// The stored columns of the two parts, in the grid's order.
std::pair<QString, QString> marginPartColumns(MarginParts parts);

// A stored margin row as the window holds it: the table it is in and its row
// identity there. Ids repeat between the two tables (each numbers its own
// rows), so an id never stands without its table.
struct MarginRowKey {
    bool interestFutures = false;
    qint64 id = 0;

    QString text() const;
    // Nothing for text that is no key, an empty cell included.
    static std::optional<MarginRowKey> parse(const QString& text);
    bool operator==(const MarginRowKey&) const = default;
};

// One margin row as the window shows it: every stored amount NULL as 0.
struct MarginRow {
    QString actualCode, clientName, clientCode;
    double margin = 0, extremeLoss = 0, initialMargin = 0;
    double storedDeposit = 0;  // as stored, negative kept
    double marginCredit = 0, securityCredit = 0, dematValue = 0, financialBalance = 0;
    MarginRowKey key;
    double specialMargin = 0, regularMargin = 0;
    double commodityBalance = 0, mcxBalance = 0, bseBalance = 0;
    double bankReceipts = 0, dpPoa = 0, fdrValue = 0, mtmT1 = 0;

    // A negative deposit counts nothing.
    double deposit() const { return storedDeposit < 0 ? 0 : storedDeposit; }
    // What the deposit lacks of the margin; 0 when it covers it.
    double shortfall() const;
    // The shortfall left after the client's balances in the other databases and exchanges.
    double shortfallAfterBalances() const;
    bool belowMargin() const { return storedDeposit < margin; }
};

struct MarginRowsRequest {
    QDate marginDate;
    QString exchange;
    QString fileType;
    bool interestFutures = false;
    MarginParts parts = MarginParts::ExtremeLossAndInitial;
};

struct MarginRows {
    QList<MarginRow> rows;
    double extremeLoss = 0, initialMargin = 0, deposit = 0, specialMargin = 0, regularMargin = 0;
};

// The day's rows of one exchange and file type, in the order the margin file
// gave them, with their totals (the deposits as shown, negatives as 0).
MarginRows readMarginRows(const Session& s, const MarginRowsRequest& r);

}  // namespace velto::margin
