/*
 * Turns text into the bytes of a file's encoding, and single-byte text into UTF-8. The single-byte
 * encodings cannot hold every letter: byteFor decides which fit, and both the writer and
 * UnwrittenLetters rely on it. The writer puts '?' for a letter without a byte and reports
 * nothing, so a caller that must not lose letters runs check over its fields first and shows
 * refusal when something was found.
 */
#include "EncodedText.h"

#include "UnwrittenLetters.h"
#include "Windows1252.h"

#include <QStringEncoder>
#include <algorithm>
#include <optional>

namespace velto::files {

namespace {

bool singleByteEncoding(Encoding encoding) { return encoding == Encoding::Windows1252 || encoding == Encoding::Latin1; }

// The byte for `c`, or nothing where the code page has none.
std::optional<char> byteFor(char16_t c, Encoding encoding) {
    // ASCII and 0xA0 to 0xFF have the same code in both encodings. They differ in 0x80 to 0x9F,
    // which Latin1 takes as it stands and Windows-1252 fills with characters from the table.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    if (encoding == Encoding::Latin1)
        return c <= 0xFF ? std::optional<char>(static_cast<char>(c)) : std::nullopt;
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i)
        if (kWindows1252High[i] == c)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

char singleByte(char16_t c, Encoding encoding) { return byteFor(c, encoding).value_or('?'); }

bool plainAscii(QStringView text) {
    const char16_t* in = text.utf16();
    // Any character of 0x80 or more leaves a high bit in the combined value, so one comparison at
    // the end answers for the whole text. An empty text counts as plain.
    char16_t all = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        all |= in[i];
    return all < 0x80;
}

QString codePageName(Encoding encoding) {
    return encoding == Encoding::Latin1 ? QStringLiteral("ISO-8859-1") : QStringLiteral("Windows-1252");
}

}  // namespace

bool UnwrittenLetters::holds(QStringView text) const {
    // The Unicode encodings are not limited to a code page, so nothing is looked up for them.
    if (!singleByteEncoding(encoding_) || plainAscii(text))
        return true;
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return byteFor(c.unicode(), encoding_).has_value(); });
}

void UnwrittenLetters::note(const QString& record, const QString& field, QStringView text) {
    // Each record and field pair is reported once, with the letters of the first text noted for
    // it. Later texts of that pair still fail check but add no letters.
    if (noted_.contains({record, field}))
        return;
    noted_.insert({record, field});
    QString letters;
    for (const QChar c : text)
        if (!byteFor(c.unicode(), encoding_) && !letters.contains(c))
            letters += c;
    found_ << QStringLiteral("%1 %2 \"%3\"").arg(record, field, letters);
}

bool UnwrittenLetters::check(const QString& record, const QString& field, QStringView text) {
    if (holds(text))
        return true;
    note(record, field, text);
    return false;
}

QString UnwrittenLetters::refusal() const {
    constexpr int kNamed = 10;
    QString text = QStringLiteral("Letters the file's code page (%1) has no place for; nothing was written: %2")
                       .arg(codePageName(encoding_), found_.mid(0, kNamed).join(QStringLiteral(", ")));
    // With 13 entries the first ten are named and the text ends "and 3 more."
    if (found_.size() > kNamed)
        text += QStringLiteral(" and %1 more").arg(found_.size() - kNamed);
    return text + QLatin1Char('.');
}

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
        // A new encoder for each call, with default flags, writes no byte order mark.
        bytes += QStringEncoder(QStringEncoder::Utf16LE).encode(text);
        return;
    case Encoding::Utf16BE:
        bytes += QStringEncoder(QStringEncoder::Utf16BE).encode(text);
        return;
    case Encoding::Windows1252:
    case Encoding::Latin1:
        break;
    }
    // One byte is written for each UTF-16 unit, so the size is known beforehand. The pointer is
    // taken after resize, which may move the buffer, and starts behind the bytes already there.
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    const char16_t* in = text.utf16();
    // Codes, names and addresses are nearly always plain ASCII: such a text
    // is told and copied in two plain passes, which the compiler runs many
    // characters at a time, rather than a character at a time through the
    // table.
    if (plainAscii(text)) {
        for (qsizetype i = 0; i < text.size(); ++i)
            out[i] = static_cast<char>(in[i]);
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = singleByte(in[i], encoding);
}

std::size_t singleByteToUtf8(const char* in, std::size_t count, Encoding encoding, char* out) {
    char* const start = out;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char byte = static_cast<unsigned char>(in[i]);
        if (byte < 0x80) {
            *out++ = static_cast<char>(byte);
            continue;
        }
        // Except for Windows-1252's 0x80 to 0x9F, a byte's value is its code point.
        const char16_t c =
            encoding == Encoding::Windows1252 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char16_t(byte);
        // Two bytes hold codes below 0x800: 0xE9 becomes C3 A9. Larger ones take three, and a
        // char16_t never needs more.
        if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | (c >> 6));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *out++ = static_cast<char>(0xE0 | (c >> 12));
            *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return static_cast<std::size_t>(out - start);
}

}  // namespace velto::files
