#include "SpanWalk.h"

#include <utility>

namespace velto::margin::spanfile {

At Walk::fileChild(std::string_view name) {
    switch (parent()) {
    case At::Root:
        if (name != "pointInTime")
            return At::Skipped;
        dated_ = false;
        pointInTime_ = true;
        return At::PointInTime;
    case At::PointInTime:
        if (name == "date")
            return At::Value;
        return name == "clearingOrg" ? At::ClearingOrg : At::Skipped;
    case At::ClearingOrg:
        if (name == "exchange") {
            ownExchange_.reset();
            return At::Exchange;
        }
        if (name == "ccDef") {
            commodity_ = {};
            return At::CombinedCommodity;
        }
        return At::Skipped;
    case At::Exchange:
        if (name == "exch")
            return At::Value;
        if (name == physicalPortfolio()) {
            physicalSymbol_.reset();
            return At::PhysicalPortfolio;
        }
        if (name == "futPf" || optionsPortfolio(name)) {
            portfolio_ = {};
            return name == "futPf" ? At::FuturesPortfolio : At::OptionsPortfolio;
        }
        return At::Skipped;
    default:
        return At::Skipped;
    }
}

void Walk::readFileValue(std::string_view name, std::string_view text) {
    if (parent() == At::PointInTime) {
        if (!dated_) {
            dated_ = true;
            dayOfFile(name, text);
        }
    } else if (parent() == At::Exchange) {
        if (auto exch = code(name, text, kExchangeWidth)) {
            exchangeCode_ = *exch;
            ownExchange_ = *exch;
        }
    }
}

void Walk::endOfFileElement(At at) {
    // Without one the import would empty the exchange's rows and call it done.
    if (at == At::Root && !pointInTime_)
        refuse(QString(), QStringLiteral("a file without pointInTime, so it holds no risk parameters"));
    if (at == At::Exchange) {
        for (RiskParameterRow& row : std::exchange(exchangeHeld_, {})) {
            row.exchange = ownExchange_.value_or(exchangeCode_);
            write(row);
        }
    } else if (at == At::PointInTime) {
        if (fileDay_.isValid() && !dated_)
            refuse(QString(), QStringLiteral("a pointInTime without its date, so the file's day is not known"));
    }
}

// A file of another day would be stored as the day typed, and the margin
// run's warning of a stale file would never show.
void Walk::dayOfFile(std::string_view name, std::string_view raw) {
    bool refused = false;
    const QDate day = expiry(name, raw, refused);
    if (refused || !fileDay_.isValid() || day == fileDay_)
        return;
    const QString form = QStringLiteral("dd-MM-yyyy");
    refuse(
        name,
        QStringLiteral("the file is of %1, not of the File Date %2").arg(day.toString(form), fileDay_.toString(form)),
        unicode(raw));
}

}  // namespace velto::margin::spanfile
