/*
 * Finds the FTP server script in the source tree through sourcePath().
 */
#include "FtpPeer.h"
#include "TestPaths.h"

namespace velto::test {

QString ftpServerScript() { return sourcePath(QStringLiteral("tests/support/ftp_server.py")); }

}  // namespace velto::test
