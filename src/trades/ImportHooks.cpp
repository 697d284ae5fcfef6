#include "ImportHooks.h"

namespace velto::trades {

namespace {
BrokerageRecalculation& recalculation() {
    static BrokerageRecalculation hook;
    return hook;
}
ImportBrokerage& pricing() {
    static ImportBrokerage hook;
    return hook;
}
}  // namespace

void setBrokerageRecalculation(BrokerageRecalculation hook) { recalculation() = std::move(hook); }
void setImportBrokerage(ImportBrokerage hook) { pricing() = std::move(hook); }
const BrokerageRecalculation& brokerageRecalculation() { return recalculation(); }
const ImportBrokerage& importBrokerage() { return pricing(); }

}  // namespace velto::trades
