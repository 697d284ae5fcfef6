#include "DeclaredSteps.h"

#include "ReferenceSteps.h"

namespace velto::masters {

QList<schema::Step> declaredSteps() { return referenceMasterSteps(); }

}  // namespace velto::masters
