#pragma once

#include "platform/reports/Report.h"

#include <QString>

namespace velto::contracts {

// Starts the site's batch file `name` ("printcont.bat", "print.bat") from the
// folder of its print command, in the print folder where the page file lies,
// without a shell and without waiting. Throws process::ProcessError naming
// the file when it is missing or cannot start; the page file stays.
void startSiteBatch(const QString& name);

}  // namespace velto::contracts
