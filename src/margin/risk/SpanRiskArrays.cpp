#include "SpanWalk.h"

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
    if (!contract_.hasRiskArray && contract_.arrayValues < 16)
        contract_.riskArray[contract_.arrayValues++] = number(name, text, kValue);
}

void Walk::endRiskArray(At) { contract_.hasRiskArray = true; }

}  // namespace velto::margin::spanfile
