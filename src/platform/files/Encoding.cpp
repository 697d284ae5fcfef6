#include "Files.h"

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
    switch (encoding) {
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Utf16LE:
        return QStringEncoder(QStringEncoder::Utf16LE).encode(text);
    case Encoding::Utf16BE:
        return QStringEncoder(QStringEncoder::Utf16BE).encode(text);
    case Encoding::Windows1252:
    case Encoding::Latin1:
        break;
    }
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = singleByte(text[i].unicode(), encoding);
    return bytes;
}

}  // namespace velto::files
