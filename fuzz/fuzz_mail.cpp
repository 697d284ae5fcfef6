// The bounce check's mail parser on any message: headers, text and delivery
// status or empty fields, never a crash, a hang or a fault.
#include "platform/mail/Pop3.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)velto::mail::parseMail(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
