#pragma once

#include "GstRegister.h"
#include "GstRegisterCodes.h"
#include "GstRegisterMasters.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <array>
#include <deque>
#include <vector>

// The GST register's rows from its statement's lines: a day's bills grouped
// and split once, the ledger lines added, every sum taken to the paisa.
namespace velto::billing::taxes::gst {

// A register row: what it shows of the party and the period, and its sums.
struct RegisterRow {
    QString exchange;
    QDate day;
    QString branch, client, name, state, stateName, clientState, clientStateName;
    std::array<double, kAmounts> sums{};
    bool shown = false;  // a line or a group of bills went into it
};

// A day's bills of one client, exchange, branch, pair of states and GST
// flags: its heads are split once.
struct BillGroup {
    qsizetype row;
    std::array<bool, 3> flagged;  // TAX1 to TAX3 bear GST
    std::array<double, kBillHeads> heads{};
    std::array<double, 4> taxes{};
    double gst = 0;  // the four taxes together
};

// The register's rows from the statement's lines, in any order.
class RegisterFold {
public:
    // Reads the masters the lines are named from.
    RegisterFold(const Session& s, const GstRegisterRequest& r);

    // The names follow from the codes (a state's from whether the master
    // names it): they are read for a new register row only.
    void add(const db::Query& q);

    // The rows in the register's order, every sum taken to the paisa.
    std::vector<const RegisterRow*> rows();

private:
    // A line's keys as read, and each as its number.
    struct Line {
        std::array<qint64, 2> days{};  // posted, traded: days from 01-01-1970
        std::array<int, Amount0 - Exchange> codes{};
        const QString* name = nullptr;  // the client's
    };
    // A bill's group: every key the day's bills are grouped on.
    using BillKey = CodeKey<Amount0 - Exchange>;
    // A register row's: the segment, the day (date-wise) or the client,
    // branch and both states with their names (client-wise); -2 where the
    // report type does not group on it.
    using RowKey = CodeKey<8>;
    using Taxes = std::array<double, 4>;

    // The line of a client in the client master, for each parameter row of
    // its exchange; `own` and `ownClient` are the states the line holds, if
    // it does.
    void addNamed(const db::Query& q, LineKind kind, Line& line, int own, int ownClient);
    // The line with its two states, each with every name the GST state
    // master gives it, unless the dealing state is not the one asked for.
    // `dealingNamed` and `clientNamed`: the code a state is named by, -1
    // for none (a bill's own code, which may be empty, and the bill is kept
    // unnamed), -2 for the state itself, without whose name the line is
    // left out.
    template <typename Add>
    void named(Line& line, int dealing, int client, int dealingNamed, int clientNamed, const Add& add);
    void addBill(const db::Query& q, const Line& line);
    // Call-and-trade or expense lines: their charge and its four taxes.
    void addLedgerLine(const db::Query& q, const Line& line, int head, const Taxes& taxes);
    // The expense schedule posted its taxes beside the charge.
    static Taxes postedTaxes(const db::Query& q);
    // Within the dealing branch's state, half as CGST and half as SGST, or
    // as UTT in a union territory; across states all as IGST. Only lines
    // whose two states the master names come here: neither is null.
    static Taxes callTradeTaxes(const db::Query& q, const Line& line, bool unionTerritory);
    // A group of bills whose stored GST is not 0: its heads, each split at
    // the fixed rate into the taxes the bills bear, and its stored taxes.
    void addGroup(const BillGroup& group);
    // NULL apart from the empty text. A day travels as its number: a date
    // read as such is converted through the system's zone, which costs a
    // file read on each value.
    int codeOf(const db::Query& q, int column, Line& line);
    qsizetype rowOf(const Line& line);
    int dayColumn() const { return r_.tradeDate ? Traded : Posted; }
    // Date-wise by day; client-wise by the dealing state where the states
    // are shown, then client, branch, name and both states; by segment last.
    // An empty text sorts as the empty text.
    bool before(const RegisterRow& a, const RegisterRow& b) const;
    static std::vector<QString RegisterRow::*> orderOf(const GstRegisterRequest& r);

    const GstRegisterRequest& r_;
    const std::vector<QString RegisterRow::*> order_ = orderOf(r_);
    TextCodes texts_;
    const int headOffice_;  // "HO", the branch of a client without one
    RegisterMasters masters_;
    Codes<qint64> dayCodes_;
    std::array<ColumnCodes<qint64>, 2> dayColumnCodes_;
    std::deque<RegisterRow> rows_;
    QHash<RowKey, qsizetype> rowAt_;
    // The groups apart from their keys: most bills open a group of their
    // own, and the look-up stays small while the groups are added to.
    QHash<BillKey, qsizetype> billAt_;
    std::vector<BillGroup> bills_;
};

}  // namespace velto::billing::taxes::gst
