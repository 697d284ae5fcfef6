#include "DeclaredSteps.h"

#include "ContractSteps.h"
#include "ParameterFields.h"
#include "ReferenceSteps.h"
#include "branches/BranchSteps.h"
#include "common/ParameterColumns.h"
#include "prices/ClosingRateEntry.h"
#include "schema/Tables.h"

namespace velto::masters {

namespace {

// The import folders and the logo's file, as long as the site's paths are.
QList<schema::Step> parameterPathSteps() {
    const QString table = tables::CUPARA.text();
    return {schema::widenPathColumn(table, "FOLDERS"), schema::widenPathColumn(table, "BRANCHDATAFOLDERS"),
            schema::widenPathColumn(table, "COMP_LOGO_URL")};
}

}  // namespace

QList<schema::Step> declaredSteps() {
    return parameterColumnSteps(parameterScreenColumns()) + parameterPathSteps() + referenceMasterSteps() +
           contractSteps() + closingRateEntrySteps() + branchSteps();
}

}  // namespace velto::masters
