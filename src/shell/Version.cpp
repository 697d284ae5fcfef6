#include "Version.h"

// Made by the build from the project's version: only this file is compiled
// again when the version changes.
#include "ProgramVersion.h"

namespace velto::shell {

QString programVersion() { return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionPatch); }

}  // namespace velto::shell
