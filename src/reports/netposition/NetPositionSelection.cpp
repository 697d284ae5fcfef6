/*
 * Keeps the linked choices of a selection consistent: a setter stores its own choice and clears
 * those it rules out. The carried boxes depend on the date mode, so the mode has to be set before
 * them.
 */
#include "NetPositionSelection.h"

#include "NetPositionVariants.h"
#include "common/Session.h"

namespace velto::reports::netposition {

schema::Table tradeTable(TradeSource source) {
    switch (source) {
    case TradeSource::SummaryTable:
        return tables::CUTRNMAST_SUMM;
    case TradeSource::CustodialTrades:
        return tables::CUCTRNMAST;
    case TradeSource::TradeBook:
        break;
    }
    return tables::CUTRNMAST;
}

NetPositionSelection NetPositionSelection::openingDefaults(const ProgramVars& vars, const QString& exchange,
                                                           const QDate& today) {
    NetPositionSelection s;
    s.exchange = exchange;
    s.dateFrom = s.closingDate = today;
    if (hasVariant(vars, Variant::NoBrokerageShown))
        s.showBrokerage = false;
    if (hasVariant(vars, Variant::RangeOpening)) {
        s.exchange = QStringLiteral("All");
        // Must come before the two ticks below, which do nothing while the selection is still as
        // on a date.
        s.setDateRange();
        s.setFirstBf(true);
        s.setOptionBf(true);
        s.exportPdf = true;
    }
    return s;
}

// Clears the carried choices directly, since their setters refuse changes once asOn_ is true.
void NetPositionSelection::setAsOnDate() {
    asOn_ = true;
    dateTo = QDate();
    firstBf_ = lastCf_ = false;
    taxes_ = false;
    optionBf_ = false;
}

// Taxes go on with the range, but the carried boxes stay off until ticked.
void NetPositionSelection::setDateRange() {
    asOn_ = false;
    taxes_ = true;
}

// A tick is dropped while either carried box is on; ticking one of those clears this in turn.
void NetPositionSelection::setIncludeBfCf(bool ticked) { bfcf_ = ticked && !firstBf_ && !lastCf_; }

// Unticking also clears Last CF; ticking leaves it as it was.
void NetPositionSelection::setFirstBf(bool ticked) {
    if (!carriedBoxesEnabled())
        return;
    firstBf_ = ticked;
    if (ticked)
        bfcf_ = false;
    else
        lastCf_ = false;
}

void NetPositionSelection::setLastCf(bool ticked) {
    if (!carriedBoxesEnabled())
        return;
    lastCf_ = ticked;
    if (ticked)
        bfcf_ = false;
}

void NetPositionSelection::setOpenOnly(bool ticked) {
    openOnly_ = ticked;
    if (ticked)
        zeroOnly_ = false;
}

void NetPositionSelection::setZeroOnly(bool ticked) {
    zeroOnly_ = ticked;
    if (ticked)
        openOnly_ = false;
}

void NetPositionSelection::setOptionBf(bool ticked) {
    if (carriedBoxesEnabled())
        optionBf_ = ticked;
}

void NetPositionSelection::setSummaryTable(bool ticked) {
    summary_ = ticked;
    source_ = ticked ? TradeSource::SummaryTable : TradeSource::TradeBook;
}

void NetPositionSelection::setCustodialTrades(bool ticked) {
    custodial_ = ticked;
    source_ = ticked ? TradeSource::CustodialTrades : TradeSource::TradeBook;
}

// In a range this overwrites Date To: entering 01-04 after a Date To of 30-04 leaves both at
// 01-04, so Date From goes in first.
void NetPositionSelection::dateFromEntered(const QDate& day) {
    dateFrom = closingDate = day;
    if (!asOn_)
        dateTo = day;
}

void NetPositionSelection::dateToEntered(const QDate& day) { dateTo = closingDate = day; }

}  // namespace velto::reports::netposition
