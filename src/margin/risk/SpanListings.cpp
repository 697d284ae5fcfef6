#include "SpanWalk.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <utility>

namespace velto::margin::spanfile {

// A portfolio of an exchange: those the variant reads, and the others,
// whose contracts the walk passes over but whose `pfId` tells that a record
// naming one of them names something the file holds.
At Walk::portfolioOf(std::string_view name) {
    const bool futures = name == "futPf";
    const bool options = optionsPortfolio(name);
    const bool physical = name == physicalPortfolio();
    if (!futures && !options && !physical && !(name.size() > 2 && name.ends_with("Pf")))
        return At::Skipped;
    listing_ = {};
    if (physical) {
        physicalSymbol_.reset();
        return At::PhysicalPortfolio;
    }
    if (!futures && !options)
        return At::ListedPortfolio;
    portfolio_ = {};
    return futures ? At::FuturesPortfolio : At::OptionsPortfolio;
}

QString Walk::contractKey(const QString& portfolio, const QString& contract) {
    return portfolio + QChar(0x1F) + contract;
}

// A future or an underlying that records may name, at the end of its element.
void Walk::listContract() {
    if (!contract_.hasId)
        return;
    if (size_t(listed_.size()) + listing_.contracts.size() >= kHeldLimit) {
        if (!std::exchange(listingFull_, true))
            refuse(QString(), QStringLiteral("more than %1 futures and underlyings").arg(kHeldLimit));
        return;
    }
    listing_.contracts.push_back(contract_.id);
}

// A portfolio's contracts are known by its `pfId`, wherever it stands in it.
void Walk::endListing(At at) {
    if (at == At::ListedPortfolio) {
        if (listing_.hasId && portfoliosPassed_.size() < qsizetype(kHeldLimit))
            portfoliosPassed_.insert(listing_.id);
    } else {
        for (const QString& contract : listing_.contracts)
            listed_.insert(contractKey(listing_.id, contract));
    }
    listing_ = {};
}

At Walk::underlyingContract() {
    reference_ = {};
    return At::UnderlyingContract;
}

At Walk::listingChild(std::string_view name) {
    if (parent() == At::ListedPortfolio)
        return name == "pfId" ? At::Value : At::Skipped;
    return name == "exch" || name == "pfId" || name == "cId" ? At::Value : At::Skipped;
}

void Walk::readListingValue(std::string_view name, std::string_view text) {
    QString* value = nullptr;
    bool* given = nullptr;
    if (parent() == At::ListedPortfolio) {
        value = &listing_.id;
        given = &listing_.hasId;
    } else if (name == "exch") {
        return checkExchange(name, text);
    } else if (name == "pfId") {
        value = &reference_.portfolio;
        given = &reference_.hasPortfolio;
    } else {
        value = &reference_.contract;
        given = &reference_.hasContract;
    }
    if (!*given) {
        *given = true;
        *value = unicode(text).trimmed();
    }
}

// An underlying contract named before the file lists it waits for the end
// of the file.
void Walk::endListingElement(At at) {
    if (at == At::ListedPortfolio)
        return endListing(at);
    if (!reference_.hasPortfolio || !reference_.hasContract)
        return refuse(QString(), QStringLiteral("an underlying contract (undC) without its pfId or cId"));
    if (listed_.contains(contractKey(reference_.portfolio, reference_.contract)))
        return;
    if (unresolved_.size() >= kHeldLimit)
        return refuse(
            QString(),
            QStringLiteral("more than %1 underlying contracts named before the file lists them").arg(kHeldLimit));
    reference_.line = xml_.lineNumber();
    reference_.path = path();
    unresolved_.push_back(reference_);
}

// An option whose future the file leaves out would be stored, and the
// client's future margined on no risk array at all.
void Walk::listedByTheFile() {
    for (const Reference& r : std::exchange(unresolved_, {})) {
        if (listed_.contains(contractKey(r.portfolio, r.contract)) || portfoliosPassed_.contains(r.portfolio))
            continue;
        bad_.add({name_, r.line, QStringLiteral("%1 = \"%2/%3\"").arg(r.path, r.portfolio, r.contract),
                  QStringLiteral("the underlying contract %1 of the portfolio %2 is not in the file")
                      .arg(r.contract, r.portfolio)});
    }
}

bool Walk::misplaced(std::string_view name) const {
    static constexpr std::array<std::string_view, 14> kRecords{
        "pointInTime", "clearingOrg", "exchange", "ccDef", "somTiers", "dSpread", "undPf",
        "undC",        "fut",         "series",   "opt",   "phy",      "equity",  "ra"};
    if (parent() == At::ListedPortfolio)
        return false;
    return std::find(kRecords.begin(), kRecords.end(), name) != kRecords.end() ||
           (name.size() > 2 && name.ends_with("Pf"));
}

}  // namespace velto::margin::spanfile
