#pragma once

#include <QStringList>

namespace velto::app {

// velto --set-frontoffice-password [--app-dir <folder>]
// Sets the initial password of new front-office log-ins that the FT client
// list carries, read from standard input (not echoed on a terminal) and kept
// protected with the site's key in velto.ini. Returns the process exit code.
int runSetFrontOfficePassword(const QStringList& arguments, const QString& applicationFolder);

}  // namespace velto::app
