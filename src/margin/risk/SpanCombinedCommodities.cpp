/*
 * Handles the combined-commodity part of the walk through a SPAN file. The parent element decides
 * what a child's name means, the first value found in each place is kept, and closing elements
 * turn the values into rows. The rows are held until the commodity itself closes, when they
 * receive its symbol and are written.
 */
#include "SpanWalk.h"

#include <utility>

namespace velto::margin::spanfile {

At Walk::combinedCommodityChild(std::string_view name) {
    switch (parent()) {
    case At::CombinedCommodity:
        if (name == "cc")
            return At::Value;
        if (name == "somTiers") {
            // Cleared on entry, so that a rate from earlier tiers is not carried into this block.
            commodity_.somValue = 0;
            commodity_.hasSomValue = false;
            return At::SomTiers;
        }
        if (name == "dSpread") {
            commodity_.spreadValue.reset();
            return At::Spread;
        }
        return At::Skipped;
    case At::SomTiers:
        return name == "tier" ? At::SomTier : At::Skipped;
    case At::SomTier:
        return name == "rate" ? At::SomRate : At::Skipped;
    case At::Spread:
        return name == "rate" ? At::SpreadRate : At::Skipped;
    default:  // a rate
        return name == "val" ? At::Value : At::Skipped;
    }
}

void Walk::readCombinedCommodityValue(std::string_view name, std::string_view text) {
    switch (parent()) {
    case At::CombinedCommodity:
        // The flag is set even when the code cannot be read, so a later cc does not replace the
        // first.
        if (!commodity_.hasSymbol) {
            commodity_.hasSymbol = true;
            commodity_.symbol = code(name, text, kSymbolWidth).value_or(QString());
        }
        break;
    case At::SomRate:
        // With tiers of 5 and then 7, the 5 is kept.
        if (!commodity_.hasSomValue) {
            commodity_.hasSomValue = true;
            commodity_.somValue = number(name, text, kValue);
        }
        break;
    case At::SpreadRate:
        if (!commodity_.spreadValue)
            commodity_.spreadValue = number(name, text, kValue);
        break;
    default:
        break;
    }
}

void Walk::endCombinedCommodity(At at) {
    switch (at) {
    // A block without any rate still gives a row, with a spread of 0.
    case At::SomTiers: {
        RiskParameterRow row = rowOf(QStringLiteral("S"), QStringLiteral("OPT"), QString());
        row.spread = commodity_.somValue;
        row.callPut = QStringLiteral("P");
        hold(commodity_.rows, std::move(row));
        break;
    }
    case At::Spread:
        // Once a spread row has been made, further dSpread blocks give no row and are only
        // counted, and that only while no record is faulty.
        if (commodity_.spreadWritten) {
            if (sinks_.counted && bad_.isEmpty())
                sinks_.counted();
        } else if (commodity_.spreadValue) {
            commodity_.spreadWritten = true;
            RiskParameterRow row = rowOf(QString(), QStringLiteral("OPT"), QString());
            row.spread = *commodity_.spreadValue;
            row.delta = 0;
            row.strike = 0;
            row.callPut = QStringLiteral("P");
            hold(commodity_.rows, std::move(row));
        }
        break;
    case At::CombinedCommodity:
        // The exchange empties the list, so the rows cannot be written a second time.
        for (RiskParameterRow& row : std::exchange(commodity_.rows, {}))
            write(withSymbol(std::move(row), commodity_.symbol));
        break;
    default:
        break;
    }
}

}  // namespace velto::margin::spanfile
