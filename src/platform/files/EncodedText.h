#pragma once

#include "Files.h"

namespace velto::files {

// encodeText appended to `bytes`, which keeps its room from line to line.
void appendEncodedText(QStringView text, Encoding encoding, QByteArray& bytes);

}  // namespace velto::files
