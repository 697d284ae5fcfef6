#pragma once

#include <QString>

namespace velto::shell {

// Major, minor and revision of the program: "16.2.820".
inline QString programVersion() {
    return QStringLiteral("%1.%2.%3").arg(VELTO_VERSION_MAJOR).arg(VELTO_VERSION_MINOR).arg(VELTO_VERSION_PATCH);
}

}  // namespace velto::shell
