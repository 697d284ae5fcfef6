/*
 * Gathers the windows and actions of all the subsystems into one registry, and supplies the
 * objects and functions that some of them need from others. The wiring sits here so that a
 * subsystem can be handed a collaborator instead of reaching for it. attachAll fills a registry
 * that the caller owns, and attachedScreens wraps it for callers that want a new one.
 */
#include "AttachScreens.h"
#include "NewCompany.h"

#include "accounts/screens/AttachLedgerScreens.h"
#include "accounts/screens/BooksScreens.h"
#include "accounts/screens/VoucherScreens.h"
#include "batch/screens/AttachScreens.h"
#include "billing/screens/AttachScreens.h"
#include "brokerage/ImportBrokerage.h"
#include "brokerage/screens/AttachScreens.h"
#include "clients/screens/AttachScreens.h"
#include "commodity/screens/AttachScreens.h"
#include "contracts/screens/AttachScreens.h"
#include "mail/screens/AttachScreens.h"
#include "margin/screens/AttachScreens.h"
#include "masters/screens/AttachScreens.h"
#include "platform/db/DbError.h"
#include "reports/netposition/NetPositionBatchWriter.h"
#include "reports/screens/AttachScreens.h"
#include "shell/Credentials.h"
#include "trades/screens/AttachScreens.h"
#include "upgrade/DeclaredSteps.h"
#include "upgrade/Routines.h"
#include "utilities/StartUpdation.h"
#include "utilities/screens/AttachScreens.h"

namespace velto::app {

namespace {

// Another company database, as "Party Master Export" names it: its text read
// as a data source (which takes no account or password), logged on with the
// installation's credential sets for that server in turn.
std::unique_ptr<db::Connection> openSecondDatabase(const Session& s, const QString& text) {
    return shell::logOnInTurn(db::DataSource::parse(text, s.applicationFolder), shell::Credentials::load());
}

}  // namespace

void attachAll(ScreenRegistry& registry) {
    masters::attachScreens(registry);
    clients::attachScreens(registry);
    brokerage::attachScreens(registry);
    // Fetched once and given to both trades and commodity, so the two work with the same import
    // pricing.
    const trades::ImportPricing pricing = brokerage::importPricing();
    trades::attachScreens(registry, pricing);
    billing::attachScreens(registry);
    contracts::attachScreens(registry);
    accounts::attachLedgerScreens(registry);
    accounts::attachVoucherScreens(registry);
    accounts::attachBooksScreens(registry);
    margin::attachScreens(registry);
    commodity::attachScreens(registry, pricing);
    mail::attachScreens(registry);
    // The batch screens receive the net position writer, which belongs to reports, as a shared
    // pointer and so keep it alive themselves.
    batch::attachScreens(registry, std::make_shared<reports::netposition::NetPositionBatchWriter>());
    reports::attachScreens(registry);
    // openSecondDatabase is passed as a function, not called: a second connection is opened only
    // when a screen asks for one.
    utilities::attachScreens(registry, upgrade::declaredSteps(), openSecondDatabase);
    // The lambda captures nothing and reads comdb and the application folder from the session it
    // is given, so the administrative log-on takes place when the action runs, not while the
    // registry is being filled.
    registry.attachAction(QStringLiteral("StartUpdation"), [](Session& s) {
        utilities::runStartUpdation(s, upgrade::upgradeRoutines(),
                                    administrativeLogOn(db::DataSource::parse(s.comdb, s.applicationFolder)));
    });
}

ScreenRegistry attachedScreens() {
    ScreenRegistry registry;
    attachAll(registry);
    return registry;
}

}  // namespace velto::app
