#include "FileModes.h"

#include <sys/stat.h>

namespace velto::files {

PrivateFileModes::PrivateFileModes() : previous_(::umask(077)) {}

PrivateFileModes::~PrivateFileModes() { ::umask(previous_); }

}  // namespace velto::files
