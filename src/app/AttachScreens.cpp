#include "AttachScreens.h"

#include "DeclaredSteps.h"
#include "accounts/screens/AttachLedgerScreens.h"
#include "accounts/screens/BooksScreens.h"
#include "accounts/screens/VoucherScreens.h"
#include "batch/screens/AttachScreens.h"
#include "billing/screens/AttachScreens.h"
#include "brokerage/screens/AttachScreens.h"
#include "clients/screens/AttachScreens.h"
#include "commodity/screens/AttachScreens.h"
#include "contracts/screens/AttachScreens.h"
#include "mail/screens/AttachScreens.h"
#include "margin/screens/AttachScreens.h"
#include "masters/screens/AttachScreens.h"
#include "reports/netposition/NetPositionBatchWriter.h"
#include "reports/screens/AttachScreens.h"
#include "schema/upgrade/Routines.h"
#include "trades/screens/AttachScreens.h"
#include "utilities/StartUpdation.h"
#include "utilities/screens/AttachScreens.h"

namespace velto::app {

void attachAll(ScreenRegistry& registry) {
    masters::attachScreens(registry);
    clients::attachScreens(registry);
    brokerage::attachScreens(registry);
    trades::attachScreens(registry);
    billing::attachScreens(registry);
    contracts::attachScreens(registry);
    accounts::attachLedgerScreens(registry);
    accounts::attachVoucherScreens(registry);
    accounts::attachBooksScreens(registry);
    margin::attachScreens(registry);
    commodity::attachScreens(registry);
    mail::attachScreens(registry);
    batch::attachScreens(registry, std::make_shared<reports::netposition::NetPositionBatchWriter>());
    reports::attachScreens(registry);
    utilities::attachScreens(registry, declaredSteps());
    registry.attachAction(QStringLiteral("StartUpdation"),
                          [](Session& s) { utilities::runStartUpdation(s, schema::upgrade::upgradeRoutines()); });
}

ScreenRegistry attachedScreens() {
    ScreenRegistry registry;
    attachAll(registry);
    return registry;
}

}  // namespace velto::app
