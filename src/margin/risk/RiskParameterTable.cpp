/*
 * Asks the installation look-ups for the table's name and its owner, both with the same table
 * constant.
 */
#include "RiskParameterTable.h"

#include "common/InstallationTables.h"

namespace velto::margin {

QString riskParameterTable(const Session& s) { return installationTable(s, tables::CUREPCAT_PARAM_FILE); }

QString riskParameterOwner(const Session& s) { return installationOwner(s, tables::CUREPCAT_PARAM_FILE); }

}  // namespace velto::margin
