#pragma once

#include <QString>

namespace velto::files {

// A name no other file of the folder has, beside `path` (so that its rename
// stays within one file system): hidden, and carrying this workstation and
// process, by which a later run removes what a run killed before it could
// remove its own left behind (StagedFiles).
QString temporaryBeside(const QString& path);

// This workstation as a temporary's name carries it: no dot, no dash.
const QString& workstation();

}  // namespace velto::files
