#include "DeclaredSteps.h"

#include "common/Parameters.h"
#include "masters/DeclaredSteps.h"
#include "shell/SchemaRepairs.h"
#include "utilities/security/SecurityRepairs.h"

namespace velto::app {

QList<schema::Step> declaredSteps() {
    return parameterSteps() + masters::declaredSteps() + shell::declaredSteps() + utilities::declaredSteps();
}

}  // namespace velto::app
