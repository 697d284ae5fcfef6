#include "FtpPeer.h"

namespace velto::test {

QString ftpServerScript() { return QStringLiteral(VELTO_TEST_SUPPORT_DIR "/ftp_server.py"); }

}  // namespace velto::test
