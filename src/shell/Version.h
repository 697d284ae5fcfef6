#pragma once

#include <QString>

namespace velto::shell {

// Major, minor and revision of the program, as the top-level CMakeLists.txt
// gives them ("major.minor.revision").
QString programVersion();

}  // namespace velto::shell
