#include "DeclaredSteps.h"

#include "ParameterFields.h"
#include "ReferenceSteps.h"
#include "common/ParameterColumns.h"

namespace velto::masters {

QList<schema::Step> declaredSteps() {
    return parameterColumnSteps(parameterScreenColumns()) + referenceMasterSteps();
}

}  // namespace velto::masters
