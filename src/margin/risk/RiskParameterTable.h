#pragma once

#include "common/Session.h"

namespace velto::margin {

// OWNER.TABLE of the risk parameters every SPAN reader and the import use:
// the installation's SYSTEM.CUREPCAT$_PARAM_FILE where it has one (one set
// for every company, so an import replaces it for all of them), otherwise the
// company's own CUREPCAT$_PARAM_FILE. No statement names the table otherwise.
QString riskParameterTable(const Session& s);
// The owner of that table, for the bulk writer.
QString riskParameterOwner(const Session& s);

}  // namespace velto::margin
