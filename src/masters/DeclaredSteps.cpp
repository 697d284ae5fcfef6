#include "DeclaredSteps.h"

#include "ContractSteps.h"
#include "ParameterFields.h"
#include "ReferenceSteps.h"
#include "branches/BranchSteps.h"
#include "common/ParameterColumns.h"
#include "prices/ClosingRateEntry.h"

namespace velto::masters {

QList<schema::Step> declaredSteps() {
    return parameterColumnSteps(parameterScreenColumns()) + referenceMasterSteps() + contractSteps() +
           closingRateEntrySteps() + branchSteps();
}

}  // namespace velto::masters
