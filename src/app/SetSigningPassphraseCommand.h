#pragma once

#include <QStringList>

namespace velto::app {

// velto --set-signing-passphrase --file <name>.p12 [--app-dir <folder>]
// Stores the pass phrase of a signing identity of the site's certificates
// folder, read from standard input (not echoed on a terminal), protected
// with the site's key beside the file, once it has opened the file. Returns
// the process exit code.
int runSetSigningPassphrase(const QStringList& arguments, const QString& applicationFolder);

}  // namespace velto::app
