#include "DeclaredSteps.h"

#include "common/Parameters.h"
#include "shell/SchemaRepairs.h"
#include "utilities/security/SecurityRepairs.h"

namespace velto::app {

QList<schema::Step> declaredSteps() { return parameterSteps() + shell::declaredSteps() + utilities::declaredSteps(); }

}  // namespace velto::app
