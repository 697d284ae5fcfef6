#pragma once

#include "Files.h"

#include <cstddef>

namespace velto::files {

// encodeText appended to `bytes`, which keeps its room from line to line.
void appendEncodedText(QStringView text, Encoding encoding, QByteArray& bytes);

// The UTF-8 of `count` bytes of a single-byte `encoding` (Windows1252 or
// Latin1) written to `out`, which has room for three bytes each; returns the
// bytes written. A reader that works in UTF-8 reads the files the exchanges
// declare in their code page through it.
std::size_t singleByteToUtf8(const char* in, std::size_t count, Encoding encoding, char* out);

}  // namespace velto::files
