#include "EncodedText.h"

#include "Windows1252.h"

#include <QStringEncoder>

namespace velto::files {

namespace {

char singleByte(char16_t c, Encoding encoding) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    if (encoding == Encoding::Latin1)
        return c <= 0xFF ? static_cast<char>(c) : '?';
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i)
        if (kWindows1252High[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QByteArray encodeText(QStringView text, Encoding encoding) {
    QByteArray bytes;
    appendEncodedText(text, encoding, bytes);
    return bytes;
}

void appendEncodedText(QStringView text, Encoding encoding, QByteArray& bytes) {
    switch (encoding) {
    case Encoding::Utf8:
        bytes += text.toUtf8();
        return;
    case Encoding::Utf16LE:
        bytes += QStringEncoder(QStringEncoder::Utf16LE).encode(text);
        return;
    case Encoding::Utf16BE:
        bytes += QStringEncoder(QStringEncoder::Utf16BE).encode(text);
        return;
    case Encoding::Windows1252:
    case Encoding::Latin1:
        break;
    }
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = singleByte(text[i].unicode(), encoding);
}

}  // namespace velto::files
