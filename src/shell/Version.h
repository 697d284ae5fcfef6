#pragma once

#include <QString>

namespace velto::shell {

// Major, minor and revision of the program: "16.2.820".
QString programVersion();

}  // namespace velto::shell
