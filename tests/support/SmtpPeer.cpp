#include "SmtpPeer.h"

namespace velto::test {

QString smtpServerScript() { return QStringLiteral(VELTO_TEST_SUPPORT_DIR "/smtp_server.py"); }

}  // namespace velto::test
