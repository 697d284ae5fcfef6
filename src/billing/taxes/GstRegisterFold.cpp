/*
 * Forms the GST register's rows in memory from the statement's lines. add() matches each line with
 * the client, exchange and state masters; ledger lines then go straight into their row, bills
 * first into a group of like bills. rows() splits each group's tax over its heads, adds the groups
 * to the rows, rounds, and sorts the rows that have something to show. It is asked once, after the
 * last add(), because it adds the groups into the same sums.
 */
#include "GstRegisterFold.h"

#include "common/Rounding.h"
#include "platform/db/DayNumber.h"

#include <algorithm>
#include <cmath>

namespace velto::billing::taxes::gst {

namespace {

// Less than half a paisa: no tax. The stored taxes have two decimals; a
// sum of them as doubles is 0 give or take the doubles' last digits.
bool noTax(double amount) { return std::fabs(amount) < 0.005; }

}  // namespace

RegisterFold::RegisterFold(const Session& s, const GstRegisterRequest& r)
    : r_(r), headOffice_(texts_.of(QStringLiteral("HO"))) {
    // Masters and lines are coded through the one texts_, so that a branch or state from either
    // side compares as a number.
    masters_.read(s, r.client, texts_);
}

void RegisterFold::add(const db::Query& q) {
    const auto kind = LineKind(q.integer(Kind));
    Line line;
    for (int c = Exchange; c < (kind == BillLine ? Amount0 : Flag1); ++c)
        line.codes[c - Exchange] = codeOf(q, c, line);
    // The branch and states as the line holds them, if it does.
    const int ownBranch = line.codes[Branch - Exchange];
    const int own = line.codes[State - Exchange];
    // A line is filed once for each client the masters give for its code, and not at all when they
    // give none.
    for (const RegisterMasters::Client& client : masters_.clients(line.codes[Client - Exchange])) {
        // A call-and-trade line, or a line without a branch, takes the client's; "HO" stands in
        // when he has none. The filters below test the result, so "HO" finds those lines too.
        const int branch = kind != CallTradeLine && ownBranch >= 0 ? ownBranch
                           : client.branch >= 0                    ? client.branch
                                                                   : headOffice_;
        if ((!r_.branch.isEmpty() && texts_.text(branch) != r_.branch) ||
            (!r_.subBranch.isEmpty() && texts_.text(client.subBranch) != r_.subBranch))
            continue;
        line.codes[Branch - Exchange] = branch;
        line.name = &client.name;
        // A call-and-trade line is the client's in his own state.
        const int ownClient = kind == CallTradeLine ? client.gstState : line.codes[ClientState - Exchange];
        addNamed(q, kind, line, own, ownClient);
    }
}

void RegisterFold::addNamed(const db::Query& q, LineKind kind, Line& line, int own, int ownClient) {
    for (const RegisterMasters::Parameters& exchange : masters_.parameters(line.codes[Exchange - Exchange])) {
        const int clientState = ownClient >= 0 ? ownClient : exchange.defaultState;
        switch (kind) {
        case BillLine:
            // An exchange without an own clearing-member code leaves out nothing.
            if (exchange.ownCode >= 0 && line.codes[Client - Exchange] == exchange.ownCode)
                break;
            // A state is named by the bill's own code, never by the default.
            named(line, own >= 0 ? own : exchange.defaultState, clientState, own, ownClient,
                  [&](const Line& l) { addBill(q, l); });
            break;
        case ExpenseLine:
            named(line, own >= 0 ? own : exchange.defaultState, clientState, -2, -2,
                  [&](const Line& l) { addLedgerLine(q, l, kSoft, postedTaxes(q)); });
            break;
        case CallTradeLine:
            // The dealing state is the client's branch's; a client whose
            // branch the master lacks is left out.
            for (const int branchState : masters_.branchStates(line.codes[Branch - Exchange])) {
                // A client whose state the state master lacks is not in a
                // union territory.
                static const std::vector<bool> none{false};
                // Asked of the client's own state, not of the default that clientState may hold.
                const std::vector<bool>& territories = masters_.unionTerritory(ownClient);
                for (const bool territory : territories.empty() ? none : territories)
                    named(line, branchState >= 0 ? branchState : exchange.defaultState, clientState, -2, -2,
                          [&](const Line& l) { addLedgerLine(q, l, kCall, callTradeTaxes(q, l, territory)); });
            }
            break;
        }
    }
}

// Calls add once for each pair of a dealing and a client state name. The codes are written into
// the line first, because add and rowOf() read them there.
template <typename Add>
void RegisterFold::named(Line& line, int dealing, int client, int dealingNamed, int clientNamed, const Add& add) {
    if (!r_.dealingState.isEmpty() && texts_.text(dealing) != r_.dealingState)
        return;
    // -2: the state's own names, and a line whose state the master lacks is
    // left out; else the names of that code, a line without them kept.
    static const std::vector<int> unnamed{-1};
    auto namesOf = [this](int state, int by) -> const std::vector<int>& {
        if (by == -2)
            return masters_.names(state);
        const std::vector<int>& names = masters_.names(by);
        return names.empty() ? unnamed : names;
    };
    line.codes[State - Exchange] = dealing;
    line.codes[ClientState - Exchange] = client;
    for (const int dealingName : namesOf(dealing, dealingNamed))
        for (const int clientName : namesOf(client, clientNamed)) {
            line.codes[StateName - Exchange] = dealingName;
            line.codes[ClientStateName - Exchange] = clientName;
            add(line);
        }
}

std::vector<const RegisterRow*> RegisterFold::rows() {
    for (const BillGroup& group : std::as_const(bills_))
        addGroup(group);
    std::vector<const RegisterRow*> shown;
    for (RegisterRow& row : rows_)
        if (row.shown) {
            // Rounded only when all groups are in, which clears the last digits the doubles'
            // additions leave.
            for (double& sum : row.sums)
                if (sum != 0)  // most heads of most rows
                    sum = roundDecimal(sum, 2);
            shown.push_back(&row);
        }
    std::stable_sort(shown.begin(), shown.end(),
                     [this](const RegisterRow* a, const RegisterRow* b) { return before(*a, *b); });
    return shown;
}

void RegisterFold::addBill(const db::Query& q, const Line& line) {
    // Finer than a row's key: it holds every code of the line, the flags among them, so that one
    // split fits the whole group. Several groups may feed one row.
    const BillKey key{line.codes};
    auto at = billAt_.constFind(key);
    const bool added = at == billAt_.constEnd();
    if (added) {
        at = billAt_.insert(key, qsizetype(bills_.size()));
        bills_.emplace_back();
    }
    BillGroup& group = bills_[*at];
    if (added) {
        group.row = rowOf(line);
        // Anything but "N" sets the flag, a NULL too, whose text is null.
        for (int f = 0; f < 3; ++f)
            group.flagged[f] = texts_.text(line.codes[Flag1 + f - Exchange]) != QLatin1String("N");
    }
    for (int h = 0; h < kBillHeads; ++h)
        group.heads[h] += q.number(Amount0 + h);
    double gst = 0;
    for (int t = 0; t < 4; ++t) {
        const double tax = q.number(Amount0 + kBillHeads + t);
        group.taxes[t] += tax;
        gst += tax;
    }
    // The net tax decides in addGroup() whether the group counts: like bills with 18.00 and -18.00
    // of tax make 0, and the group adds nothing.
    group.gst += gst;
}

// head is a place in the row's sums: the amount goes there, its four taxes into the next four
// places. The row is shown even when the amounts are 0.
void RegisterFold::addLedgerLine(const db::Query& q, const Line& line, int head, const Taxes& taxes) {
    RegisterRow& row = rows_[rowOf(line)];
    row.sums[head] += q.number(Amount0);
    for (int t = 0; t < 4; ++t) {
        row.sums[head + 1 + t] += taxes[t];
        row.sums[kTotals + t] += taxes[t];
    }
    row.shown = true;
}

RegisterFold::Taxes RegisterFold::postedTaxes(const db::Query& q) {
    Taxes taxes;
    for (int t = 0; t < 4; ++t)
        taxes[t] = q.number(Amount0 + kLineTaxes + t);
    return taxes;
}

RegisterFold::Taxes RegisterFold::callTradeTaxes(const db::Query& q, const Line& line, bool unionTerritory) {
    // These are the states named() filed, defaults included. With 18.00 in the kNine amount, one
    // state gives 18, 18, 0, 0 and a union territory 18, 0, 0, 18.
    if (line.codes[State - Exchange] != line.codes[ClientState - Exchange])
        return {0, 0, q.number(Amount0 + kEighteen), 0};
    const double nine = q.number(Amount0 + kNine);
    if (unionTerritory)
        return {nine, 0, 0, nine};
    return {nine, nine, 0, 0};
}

void RegisterFold::addGroup(const BillGroup& group) {
    if (noTax(group.gst))
        return;
    RegisterRow& row = rows_[group.row];
    // Each head takes five places, the amount and its four parts: head 2 starts at 10 and has its
    // integrated tax at 10 + 1 + 2 = 13.
    for (int h = 0; h < kBillHeads; ++h) {
        const double head = group.heads[h];
        row.sums[size_t(h) * 5] += head;
        // Heads 0 and 1 are split whatever the flags say; a later head needs its own flag. The
        // amount is kept either way.
        if (head == 0 || (h >= 2 && !group.flagged[h - 2]))
            continue;
        for (int t = 0; t < 4; ++t)
            if (!noTax(group.taxes[t]))
                row.sums[h * 5 + 1 + t] += roundDecimal(head * kSplitRates[t], 2);
    }
    // The totals take the stored taxes, not the rounded parts, so the two can differ by paise.
    for (int t = 0; t < 4; ++t)
        row.sums[kTotals + t] += group.taxes[t];
    row.shown = true;
}

int RegisterFold::codeOf(const db::Query& q, int column, Line& line) {
    switch (column) {
    case ClientName:
        // The name reaches the row through line.name; a constant code keeps it from separating
        // keys.
        return 0;
    case StateName:
    case ClientStateName:
        return -1;  // named from the masters
    case Posted:
    case Traded:
        // A ledger line carries only the day the register lists, or none.
        if (q.isNull(column))
            return -1;
        // The number is kept for rowOf() to date the row. Both day columns share dayCodes_, so a
        // day has one code in either.
        line.days[column - Posted] = q.integer(column);
        return dayColumnCodes_[column - Posted].of(line.days[column - Posted], dayCodes_);
    default:
        return texts_.of(q, column);
    }
}

qsizetype RegisterFold::rowOf(const Line& line) {
    auto code = [&](int column) { return line.codes[column - Exchange]; };
    RowKey key;
    // -2 marks what the register does not group on, apart from the -1 of a NULL: without the
    // exchange breakup all exchanges fall into one row.
    key.codes.fill(-2);
    if (r_.exchangeWise)
        key.codes[0] = code(Exchange);
    if (r_.clientWise) {
        key.codes[2] = code(Client);
        for (int c = Branch; c <= ClientStateName; ++c)
            key.codes[3 + c - Branch] = code(c);
    } else {
        key.codes[1] = code(dayColumn());
    }
    const auto it = rowAt_.constFind(key);
    if (it != rowAt_.constEnd())
        return *it;
    // An index stays right while rows_ grows; a bill group holds it until rows().
    const auto at = qsizetype(rows_.size());
    rowAt_.insert(key, at);
    auto t = [&](int column) { return texts_.text(code(column)); };
    // The texts are those of the line that opens the row; later lines only add to its sums.
    rows_.push_back({t(Exchange), db::dayFromNumber(line.days[dayColumn() - Posted]), t(Branch), t(Client), *line.name,
                     t(State), t(StateName), t(ClientState), t(ClientStateName)});
    return at;
}

bool RegisterFold::before(const RegisterRow& a, const RegisterRow& b) const {
    if (!r_.clientWise && a.day != b.day)
        return a.day < b.day;
    for (QString RegisterRow::*field : order_)
        if (const int c = QString::compare(a.*field, b.*field); c != 0)
            return c < 0;
    return false;
}

std::vector<QString RegisterRow::*> RegisterFold::orderOf(const GstRegisterRequest& r) {
    std::vector<QString RegisterRow::*> order;
    if (r.clientWise) {
        // State-wise, the dealing state leads and the client follows; its second mention below
        // then compares equal and changes nothing.
        if (r.stateWise)
            order = {&RegisterRow::state, &RegisterRow::stateName};
        order.insert(order.end(), {&RegisterRow::client, &RegisterRow::branch, &RegisterRow::name, &RegisterRow::state,
                                   &RegisterRow::stateName, &RegisterRow::clientState, &RegisterRow::clientStateName});
    }
    if (r.exchangeWise)
        order.push_back(&RegisterRow::exchange);
    return order;
}

}  // namespace velto::billing::taxes::gst
