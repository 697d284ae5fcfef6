/*
 * Joins the step lists of the program's subsystems into one list, whose order is the order of the
 * terms in the sum.
 */
#include "DeclaredSteps.h"

#include "accounts/AccountsSteps.h"
#include "batch/BatchSteps.h"
#include "billing/BillingSteps.h"
#include "brokerage/BrokerageSteps.h"
#include "clients/ClientSteps.h"
#include "commodity/CommoditySteps.h"
#include "common/FrameRepairs.h"
#include "common/MailRun.h"
#include "common/Parameters.h"
#include "common/ProtectedValues.h"
#include "contracts/ContractSteps.h"
#include "mail/MailSteps.h"
#include "margin/MarginSteps.h"
#include "masters/DeclaredSteps.h"
#include "reports/ReportSteps.h"
#include "schema/BooksViews.h"
#include "trades/TradeSteps.h"
#include "utilities/QueryBuilder.h"
#include "utilities/frontoffice/FrontOfficeFiles.h"
#include "utilities/security/SecurityRepairs.h"

namespace velto::upgrade {

// The steps are written in the step engine's own words.
using namespace schema;

// The other declaredSteps() are called with their namespace because the bare name here would mean
// this function and recurse without end.
QList<schema::Step> declaredSteps() {
    // C++ does not fix the order in which these functions are called, only that of the joined
    // result, so none may count on another having been called. A single Step is wrapped in a QList
    // to be joined.
    return parameterSteps() + mailRunSteps() + masters::declaredSteps() + clients::declaredSteps() +
           trades::declaredSteps() + brokerage::declaredSteps() + billing::declaredSteps() +
           contracts::declaredSteps() + accounts::declaredSteps() + margin::declaredSteps() +
           commodity::declaredSteps() + mail::declaredSteps() + batch::declaredSteps() + reports::declaredSteps() +
           frameSteps() + utilities::declaredSteps() + utilities::queryBuilderSteps() +
           utilities::frontoffice::frontOfficeSteps() + QList<Step>{protectedValuesInTheirPlace()} + booksViewSteps();
}

}  // namespace velto::upgrade
