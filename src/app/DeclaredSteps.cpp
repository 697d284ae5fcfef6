/*
 * Joins the schema steps that five modules declare into one list, with the parameter steps first
 * and the utilities' last.
 */
#include "DeclaredSteps.h"

#include "common/Parameters.h"
#include "masters/DeclaredSteps.h"
#include "shell/SchemaRepairs.h"
#include "trades/TradeSteps.h"
#include "utilities/security/SecurityRepairs.h"

namespace velto::app {

QList<schema::Step> declaredSteps() {
    return parameterSteps() + masters::declaredSteps() + trades::declaredSteps() + shell::declaredSteps() +
           utilities::declaredSteps();
}

}  // namespace velto::app
