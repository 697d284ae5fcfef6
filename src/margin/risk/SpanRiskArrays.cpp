#include "SpanWalk.h"

#include <utility>

namespace velto::margin::spanfile {

// An underlying's risk array also holds its delta.
At Walk::riskArrayChild(std::string_view name) {
    if (name == "a" || (name == "d" && parent() == At::PhysicalRiskArray))
        return At::Value;
    return At::Skipped;
}

void Walk::readRiskArrayValue(std::string_view name, std::string_view text) {
    if (name == "d") {
        if (!contract_.delta)
            contract_.delta = number(name, text, kDelta);
        return;
    }
    if (contract_.hasRiskArray)
        return;
    if (contract_.arrayValues < int(contract_.riskArray.size()))
        contract_.riskArray[contract_.arrayValues] = number(name, text, kValue);
    ++contract_.arrayValues;
}

// A scenario the file leaves out would be stored as no loss, and one past the
// sixteen would be lost without a word; so would a second risk array of
// the same contract, of which one alone is stored.
void Walk::endRiskArray(At) {
    if (contract_.hasRiskArray) {
        if (!std::exchange(contract_.riskArrayRepeated, true))
            refuse(QString(), QStringLiteral("a second risk array (ra) of one contract"));
        return;
    }
    contract_.hasRiskArray = true;
    if (contract_.arrayValues != int(contract_.riskArray.size()))
        refuse(QString(), QStringLiteral("a risk array of %1 values, not %2")
                              .arg(contract_.arrayValues)
                              .arg(contract_.riskArray.size()));
}

// A contract without its risk array is margined on nothing: its holders'
// positions would be refused by every margin run until the file is
// imported again.
bool Walk::refusedWithoutRiskArray(const QString& contract) {
    if (contract_.hasRiskArray)
        return false;
    refuse(QString(), QStringLiteral("%1 without its risk array (ra)").arg(contract));
    return true;
}

}  // namespace velto::margin::spanfile
