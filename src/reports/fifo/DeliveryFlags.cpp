#include "DeliveryFlags.h"

#include "common/Rounding.h"

#include <algorithm>
#include <cmath>

namespace velto::reports::fifo {

namespace {

// Quantities and their totals are carried with two decimals.
double q2(double value) { return roundDecimal(value, 2, RoundingRule::HalfAwayFromZero); }

// The lines of one position (of one trade date, when given): a client and a
// contract, and the option type and strike as the lines hold them, empty for
// a future as the exchanges write it.
struct Position {
    QString code, scrip, optionType;
    std::optional<double> strike;
    std::optional<QDate> date;

    bool holds(const RirLine& l) const {
        return !code.isEmpty() && !scrip.isEmpty() && l.clientCode == code && l.securityName == scrip &&
               l.optionType == optionType && l.strikePrice == strike &&
               (!date || (date->isValid() && l.tradeDate == *date));
    }
};

bool unclassified(const RirLine& l) { return l.jdFlag1.isEmpty(); }

void removeEmptyLines(RirClientJdp& work) {
    std::erase_if(work, [](const RirLine& l) { return l.trnQty == 0; });
}

// The position's unclassified lines on one side, first in first out: by trade
// date, then trade time, lines without a time after those with one.
std::vector<size_t> walk(const RirClientJdp& work, const Position& p, bool buys) {
    std::vector<size_t> lines;
    for (size_t i = 0; i < work.size(); ++i)
        if (p.holds(work[i]) && unclassified(work[i]) && (buys ? work[i].trnQty > 0 : work[i].trnQty < 0))
            lines.push_back(i);
    std::stable_sort(lines.begin(), lines.end(), [&](size_t a, size_t b) {
        const RirLine &x = work[a], &y = work[b];
        if (x.tradeDate != y.tradeDate)
            return x.tradeDate.isValid() && (!y.tradeDate.isValid() || x.tradeDate < y.tradeDate);
        if (x.tradeTime.isEmpty() != y.tradeTime.isEmpty())
            return y.tradeTime.isEmpty();
        return x.tradeTime < y.tradeTime;
    });
    return lines;
}

double total(const RirClientJdp& work, const std::vector<size_t>& lines) {
    double sum = 0;
    for (size_t i : lines)
        sum += std::abs(work[i].trnQty);
    return q2(sum);
}

// Every unclassified line of the position (on one side, when asked) takes `flag`.
void classifyRest(RirClientJdp& work, const Position& p, const QString& flag, int side = 0) {
    for (RirLine& l : work)
        if (p.holds(l) && unclassified(l) && (side == 0 || (side > 0 ? l.trnQty > 0 : l.trnQty < 0)))
            l.jdFlag1 = flag;
}

// Walks one side until the other side's total is matched: the lines before
// are jobbing, the crossing line is split into its matched part (jobbing) and
// the rest (delivery), and the side's remaining lines are delivery.
void matchSide(RirClientJdp& work, const Position& p, const std::vector<size_t>& side, double opposite, int sign,
               bool copyRefPrice, const NextSerial& nextSerial) {
    double matched = 0;
    for (size_t i : side) {
        const double quantity = work[i].trnQty;
        matched = q2(matched + std::abs(quantity));
        work[i].jdFlag1 = kJobbing;
        if (matched > opposite) {
            const double rest = q2(matched - opposite);
            work[i].trnQty = q2(sign * (std::abs(quantity) - rest));
            RirLine split = work[i];
            split.trnSlno = nextSerial();
            split.trnQty = sign * rest;
            split.jdFlag1 = kDelivery;
            split.netPrice = split.tradePrice;
            split.userId.clear();
            if (!copyRefPrice)
                split.refPrice.reset();
            work.push_back(split);
        }
        if (matched >= opposite) {
            classifyRest(work, p, kDelivery, sign);
            return;
        }
    }
}

void flagPosition(RirClientJdp& work, const Position& p, bool reclassifyDelivery, const NextSerial& nextSerial) {
    if (reclassifyDelivery)
        for (RirLine& l : work)
            if (p.holds(l) && l.jdFlag1 == kDelivery)
                l.jdFlag1.clear();
    const std::vector<size_t> buys = walk(work, p, true), sells = walk(work, p, false);
    const double bought = total(work, buys), sold = total(work, sells);
    if (buys.empty() != sells.empty())
        classifyRest(work, p, kDelivery);
    else if (bought == sold)
        classifyRest(work, p, kJobbing);
    else if (bought > sold) {
        classifyRest(work, p, kJobbing, -1);
        matchSide(work, p, buys, sold, 1, reclassifyDelivery, nextSerial);
    } else {
        classifyRest(work, p, kJobbing, 1);
        matchSide(work, p, sells, bought, -1, reclassifyDelivery, nextSerial);
    }
    removeEmptyLines(work);
}

}  // namespace

void SETBF_FLAG_FIRST_RIR(RirClientJdp& work, const QString& scrip, const QString& optionType,
                          std::optional<double> strikePrice, const QString& code) {
    const Position p{code, scrip, optionType, strikePrice, std::nullopt};
    for (RirLine& l : work)
        if (p.holds(l))
            l.jdFlag1 = kJobbing;
}

void SETBF_FLAG_RIR(RirClientJdp& work, const QString& code, const QString& scrip, const QString& optionType,
                    std::optional<double> strikePrice, const NextSerial& nextSerial) {
    flagPosition(work, Position{code, scrip, optionType, strikePrice, std::nullopt}, true, nextSerial);
}

void SETBF_FLAG_RIR2(RirClientJdp& work, const QString& code, const QString& scrip, const QString& optionType,
                     std::optional<double> strikePrice, const QDate& tradeDate, const NextSerial& nextSerial) {
    flagPosition(work, Position{code, scrip, optionType, strikePrice, tradeDate}, false, nextSerial);
}

}  // namespace velto::reports::fifo
