/*
 * Finds the SMTP server script in the source tree through sourcePath().
 */
#include "SmtpPeer.h"
#include "TestPaths.h"

namespace velto::test {

QString smtpServerScript() { return sourcePath(QStringLiteral("tests/support/smtp_server.py")); }

}  // namespace velto::test
