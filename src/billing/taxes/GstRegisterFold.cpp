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

void RegisterFold::add(const db::Query& q) {
    const qint64 kind = q.integer(Kind);
    const bool bill = kind == BillLine;
    Line line;
    for (int c = Exchange; c < (bill ? Amount0 : Flag1); ++c)
        line.codes[c - Exchange] = codeOf(q, c, line);
    if (bill)
        addBill(q, line);
    else if (kind == CallTradeLine)
        addLedgerLine(q, line, kCall, callTradeTaxes(q, line));
    else
        addLedgerLine(q, line, kSoft, postedTaxes(q));
}

std::vector<const RegisterRow*> RegisterFold::rows() {
    for (const BillGroup& group : std::as_const(bills_))
        addGroup(group);
    std::vector<const RegisterRow*> shown;
    for (RegisterRow& row : rows_)
        if (row.shown) {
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
    const BillKey key{line.codes};
    auto at = billAt_.constFind(key);
    const bool added = at == billAt_.constEnd();
    if (added) {
        at = billAt_.insert(key, qsizetype(bills_.size()));
        bills_.emplace_back();
    }
    BillGroup& group = bills_[*at];
    if (added) {
        group.row = rowOf(q, line);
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
    group.gst += gst;
}

void RegisterFold::addLedgerLine(const db::Query& q, const Line& line, int head, const Taxes& taxes) {
    RegisterRow& row = rows_[rowOf(q, line)];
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

RegisterFold::Taxes RegisterFold::callTradeTaxes(const db::Query& q, const Line& line) {
    if (line.codes[State - Exchange] != line.codes[ClientState - Exchange])
        return {0, 0, q.number(Amount0 + kEighteen), 0};
    const double nine = q.number(Amount0 + kNine);
    if (q.integer(Amount0 + kUnionTerritory) != 0)
        return {nine, 0, 0, nine};
    return {nine, nine, 0, 0};
}

void RegisterFold::addGroup(const BillGroup& group) {
    if (noTax(group.gst))
        return;
    RegisterRow& row = rows_[group.row];
    for (int h = 0; h < kBillHeads; ++h) {
        const double head = group.heads[h];
        row.sums[size_t(h) * 5] += head;
        if (head == 0 || (h >= 2 && !group.flagged[h - 2]))
            continue;
        for (int t = 0; t < 4; ++t)
            if (!noTax(group.taxes[t]))
                row.sums[h * 5 + 1 + t] += roundDecimal(head * kSplitRates[t], 2);
    }
    for (int t = 0; t < 4; ++t)
        row.sums[kTotals + t] += group.taxes[t];
    row.shown = true;
}

int RegisterFold::codeOf(const db::Query& q, int column, Line& line) {
    switch (column) {
    case ClientName:
        return 0;
    case StateName:
    case ClientStateName:
        // Whether the master names the state keys the line; the name
        // itself is read for a new register row only.
        return q.isNull(column) ? 0 : 1;
    case Posted:
    case Traded:
        // A ledger line carries only the day the register lists, or none.
        if (q.isNull(column))
            return -1;
        line.days[column - Posted] = q.integer(column);
        return dayColumnCodes_[column - Posted].of(line.days[column - Posted], dayCodes_);
    default:
        return texts_.of(q, column);
    }
}

qsizetype RegisterFold::rowOf(const db::Query& q, const Line& line) {
    auto code = [&](int column) { return line.codes[column - Exchange]; };
    RowKey key;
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
    const auto at = qsizetype(rows_.size());
    rowAt_.insert(key, at);
    auto t = [&](int column) { return texts_.text(code(column)); };
    rows_.push_back({t(Exchange), db::dayFromNumber(line.days[dayColumn() - Posted]), t(Branch), t(Client),
                     q.text(ClientName), t(State), q.text(StateName), t(ClientState), q.text(ClientStateName)});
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
