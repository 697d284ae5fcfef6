/*
 * Builds one client's lines in `work` and then has them classed, in steps that depend on their
 * order. Trades are filtered and summed into groups, the positions brought in are added behind
 * them, and only then are whole positions tested for a zero sum. What is still unclassified goes
 * on to the SETBF_FLAG routines. The two entry points share these steps and differ in two ways:
 * whether the reference price splits a group or is averaged over it, and whether matching first
 * goes day by day. `work` is the state that every step reads and extends, and jdFlag1 tells the
 * later steps what is left to do.
 */
#include "FifoReport.h"

#include <QHash>
#include <QStringList>

namespace velto::reports::fifo {

namespace {

// Grouping treats two empty values as equal, as the database's GROUP BY does.
QString part(const QString& v) { return v.isNull() ? QStringLiteral("\x01") : v; }
QString part(const QDate& v) { return v.isValid() ? v.toString(Qt::ISODate) : QStringLiteral("\x01"); }
// Seventeen significant digits tell any two different doubles apart, so prices that differ only in
// the last bit stay in separate groups.
QString part(const std::optional<double>& v) { return v ? QString::number(*v, 'g', 17) : QStringLiteral("\x01"); }
QString part(const std::optional<qint64>& v) { return v ? QString::number(*v) : QStringLiteral("\x01"); }
// The separator keeps neighbouring parts from running together: "AB" with "C" and "A" with "BC"
// would otherwise give the same key.
QString keyOf(const QStringList& parts) { return parts.join(QLatin1Char('\x1f')); }

// Lines summed by a key, in the order their groups first appear.
class Groups {
public:
    // The first line with a key lends its columns to the group. Its quantity is zeroed on
    // insertion because the addition below counts it like every later one. The hash holds
    // positions in `groups_` and not pointers, as the vector moves its elements when it grows.
    void add(const QString& key, const RirLine& line, const std::optional<double>& refPrice) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            it = index_.insert(key, groups_.size());
            groups_.push_back({line, 0, 0});
            groups_.back().line.trnQty = 0;
        }
        Group& g = groups_[*it];
        g.line.trnQty += line.trnQty;
        // A member without a reference price adds its quantity but does not weigh on the average:
        // 80, none and 84 average to 82.
        if (refPrice) {
            g.refSum += *refPrice;
            ++g.refCount;
        }
    }
    // Each group's line, its reference price the average of its members' when asked.
    template <typename Keep>
    void appendTo(RirClientJdp& work, bool averageRefPrice, Keep keep) const {
        for (const Group& g : groups_) {
            // `keep` sees the summed quantity, not that of a single member, so it can drop a group
            // that nets to zero.
            if (!keep(g.line))
                continue;
            RirLine line = g.line;
            // Without averaging, the line keeps the reference price of the group's first member.
            // That holds for the whole group only because the callers then make the price part of
            // the key.
            if (averageRefPrice)
                line.refPrice = g.refCount ? std::optional<double>(g.refSum / g.refCount) : std::nullopt;
            work.push_back(line);
        }
    }

private:
    struct Group {
        RirLine line;
        double refSum;
        int refCount;
    };
    QHash<QString, size_t> index_;
    std::vector<Group> groups_;
};

// An empty request code selects nothing, since a trade must have a client code and that code must
// equal the request's. The instrument type and expiry date narrow the choice only when given.
bool chosen(const Trade& t, const QSet<QString>& clients, const FifoRequest& r) {
    // A trade without a status is left out as well: the database compares it with nothing.
    if (t.line.clientCode.isEmpty() || !clients.contains(t.line.clientCode) || t.line.clientCode != r.code)
        return false;
    if (t.tradeStatus.isEmpty() || t.tradeStatus == QLatin1String("BF") || t.tradeStatus == QLatin1String("CF"))
        return false;
    if (!r.instrumentType.isEmpty() && !t.line.instrumentType.startsWith(r.instrumentType))
        return false;
    return !r.expiryDate.isValid() || t.line.expiryDate == r.expiryDate;
}

// Both ends are needed: with only one of them valid, the callers apply no date limit.
bool periodGiven(const FifoRequest& r) { return r.dateFrom.isValid() && r.dateTo.isValid(); }

// The client's trades of the period, one line each.
void addTrades(RirClientJdp& work, const std::vector<Trade>& tradeBook, const QSet<QString>& clients,
               const FifoRequest& r, bool refPriceGroups) {
    Groups groups;
    for (const Trade& t : tradeBook) {
        const RirLine& x = t.line;
        if (!chosen(t, clients, r))
            continue;
        // Both end dates belong to the period. A trade without a valid date fails here, but passes
        // when no period is given.
        if (periodGiven(r) && !(x.tradeDate.isValid() && x.tradeDate >= r.dateFrom && x.tradeDate <= r.dateTo))
            continue;
        RirLine l = x;
        l.netPrice = l.tradePrice;
        // Later steps take an empty class as "not yet classified", so nothing may be carried over
        // from the trade book.
        l.jdFlag1.clear();
        QStringList key = {part(x.instrumentType), part(x.symbol),
                           part(x.expiryDate),     part(x.securityName),
                           part(x.optionType),     part(x.strikePrice),
                           part(x.tradeDate),      part(x.clientCode),
                           part(x.trnSlno),        part(std::optional<double>(x.tradePrice)),
                           part(x.userId),         part(x.orderNo),
                           part(x.tradeNo),        part(x.tradeTime),
                           part(x.orgClientId),    part(x.exchange),
                           part(x.multiplier)};
        // Here two trades alike in all but the reference price stay two lines. Without this they
        // become one line with the averaged price.
        if (refPriceGroups)
            key << part(x.refPrice);
        groups.add(keyOf(key), l, x.refPrice);
    }
    groups.appendTo(work, !refPriceGroups, [](const RirLine&) { return true; });
}

// The closing price of a trade's contract on the closing day; the trade
// counts once for each price row that matches it, and once at 0 without one.
std::vector<double> pricesOf(const RirLine& t, const std::vector<ClosingPrice>& prices, const QDate& day) {
    // A missing strike compares as 0 and an empty option type as "FX", on both sides, so a future
    // matches however its blanks were stored. An empty contract name or exchange matches no price
    // row, nor does an invalid closing day, and the result is then the single price 0.
    std::vector<double> found;
    for (const ClosingPrice& p : prices)
        if (day.isValid() && p.day == day && !t.securityName.isEmpty() && p.contract == t.securityName &&
            p.strikePrice.value_or(0) == t.strikePrice.value_or(0) &&
            (p.optionType.isEmpty() ? QStringLiteral("FX") : p.optionType) ==
                (t.optionType.isEmpty() ? QStringLiteral("FX") : t.optionType) &&
            !t.exchange.isEmpty() && p.exchange == t.exchange)
            found.push_back(p.price.value_or(0));
    if (found.empty())
        found.push_back(0);
    return found;
}

// One line per contract the client still held when the period began.
void addPositionsBroughtIn(RirClientJdp& work, const std::vector<Trade>& tradeBook, const QSet<QString>& clients,
                           const std::vector<ClosingPrice>& prices, const FifoRequest& r, bool refPriceGroups) {
    Groups groups;
    for (const Trade& t : tradeBook) {
        const RirLine& x = t.line;
        if (!chosen(t, clients, r))
            continue;
        // The contract must still be alive on the first day: one expiring on dateFrom itself is
        // brought in, one that expired the day before is not.
        if (periodGiven(r) && !(x.tradeDate.isValid() && x.tradeDate < r.dateFrom && x.expiryDate.isValid() &&
                                x.expiryDate >= r.dateFrom))
            continue;
        // Two price rows of 80 and 81 for a trade of 10 units give 10 units in each of two groups.
        // Two rows of the same price put 20 units into one group, because the price is part of the
        // key.
        for (double price : pricesOf(x, prices, r.closingDay)) {
            RirLine l;
            l.instrumentType = x.instrumentType;
            l.symbol = x.symbol;
            l.expiryDate = x.expiryDate;
            l.securityName = x.securityName;
            l.optionType = x.optionType;
            l.strikePrice = x.strikePrice;
            // Everything brought in is dated to the first day of the period, and the original
            // trade date is left out of the key. A buy of 10 and a later sale of 4 thus become one
            // line of 6.
            l.tradeDate = r.dateFrom;
            l.clientCode = x.clientCode;
            l.trnQty = x.trnQty;
            l.tradePrice = l.netPrice = price;
            l.exchange = x.exchange;
            l.multiplier = x.multiplier;
            l.refPrice = x.refPrice;
            QStringList key = {
                part(x.instrumentType), part(x.symbol),      part(x.expiryDate), part(x.securityName),
                part(x.optionType),     part(x.strikePrice), part(x.clientCode), part(std::optional<double>(price)),
                part(x.exchange),       part(x.multiplier)};
            if (refPriceGroups)
                key << part(x.refPrice);
            groups.add(keyOf(key), l, x.refPrice);
        }
    }
    // A position closed before the period leaves no line. With the reference price in the key, +5
    // at 80 and -5 at 81 are separate groups, and both stay.
    groups.appendTo(work, !refPriceGroups, [](const RirLine& l) { return l.trnQty != 0; });
}

// The four fields are the ones the SETBF_FLAG calls take, so one key stands for one such call.
QString positionKey(const RirLine& l) {
    return keyOf({part(l.clientCode), part(l.securityName), part(l.optionType), part(l.strikePrice)});
}

// Positions whose lines add up to nothing are jobbing throughout.
void flagSquaredOffPositions(RirClientJdp& work) {
    QHash<QString, double> sums;
    // The pointers stay good only while `work` is unchanged, which holds through both loops that
    // use them. The lines are copied before the flagging calls get `work`.
    std::vector<const RirLine*> firsts;
    for (const RirLine& l : work) {
        const QString key = positionKey(l);
        if (!sums.contains(key))
            firsts.push_back(&l);
        // Signed quantities cancel here: 10 brought in, then sales of 6 and 4, sum to 0, and the
        // position counts as squared off.
        sums[key] += l.trnQty;
    }
    std::vector<RirLine> squaredOff;
    for (const RirLine* l : firsts)
        if (qFuzzyIsNull(sums.value(positionKey(*l))))
            squaredOff.push_back(*l);
    for (const RirLine& l : squaredOff)
        SETBF_FLAG_FIRST_RIR(work, l.securityName, l.optionType, l.strikePrice, l.clientCode);
}

// The lines of `work` that pass `which`, one per distinct key.
template <typename Which, typename Key>
std::vector<RirLine> distinct(const RirClientJdp& work, Which which, Key key) {
    // Returns copies, so a caller can loop over the result while `work` itself is being changed.
    // The first line with a key stands for all the others.
    QSet<QString> seen;
    std::vector<RirLine> lines;
    for (const RirLine& l : work)
        if (which(l) && !seen.contains(key(l))) {
            seen.insert(key(l));
            lines.push_back(l);
        }
    return lines;
}

}  // namespace

void FIFO_REPORT_RIR(RirClientJdp& work, const std::vector<Trade>& tradeBook, const QSet<QString>& clients,
                     const std::vector<ClosingPrice>& prices, const FifoRequest& request,
                     const NextSerial& nextSerial) {
    // Both sources must be in `work` before the zero test: 10 units brought in and sold within the
    // period sum to zero only together.
    addTrades(work, tradeBook, clients, request, false);
    addPositionsBroughtIn(work, tradeBook, clients, prices, request, false);
    flagSquaredOffPositions(work);
    // Once for every unclassified line, as the lines stood after the first pass.
    std::vector<RirLine> open;
    for (const RirLine& l : work)
        if (l.jdFlag1.isEmpty())
            open.push_back(l);
    // The list was fixed before the first call, so whatever the calls do to `work` does not change
    // which calls follow.
    for (const RirLine& l : open)
        SETBF_FLAG_RIR(work, l.clientCode, l.securityName, l.optionType, l.strikePrice, nextSerial);
}

void FIFO_REPORT_RIR2(RirClientJdp& work, const std::vector<Trade>& tradeBook, const QSet<QString>& clients,
                      const std::vector<ClosingPrice>& prices, const FifoRequest& request,
                      const NextSerial& nextSerial) {
    addTrades(work, tradeBook, clients, request, true);
    addPositionsBroughtIn(work, tradeBook, clients, prices, request, true);
    flagSquaredOffPositions(work);
    // Adding the trade date to the key gives one call per position and day, in the order these
    // first appear in `work`.
    const auto days = distinct(
        work, [](const RirLine& l) { return l.jdFlag1.isEmpty(); },
        [](const RirLine& l) { return positionKey(l) + part(l.tradeDate); });
    for (const RirLine& l : days)
        SETBF_FLAG_RIR2(work, l.clientCode, l.securityName, l.optionType, l.strikePrice, l.tradeDate, nextSerial);
    // Read only after the last day is matched, since the delivery lines are what the days left
    // open. A position without such a line is not passed on again.
    const auto remainders = distinct(
        work, [](const RirLine& l) { return l.jdFlag1 == kDelivery; }, positionKey);
    for (const RirLine& l : remainders)
        SETBF_FLAG_RIR(work, l.clientCode, l.securityName, l.optionType, l.strikePrice, nextSerial);
}

}  // namespace velto::reports::fifo
