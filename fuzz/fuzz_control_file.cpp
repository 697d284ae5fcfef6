// The bulk loader's control-file parser on any text: it gives a control
// file or a reason, never a crash or a hang.
#include "platform/loader/BulkLoader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)velto::loader::parseControlFile(text);
    return 0;
}
