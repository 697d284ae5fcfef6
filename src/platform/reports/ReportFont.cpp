#include "ReportFont.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace velto::report {

namespace {

const QString kSystemFamily = QStringLiteral("DejaVu Sans");
// A family of its own, so that Qt never takes the system's files for it.
const QString kHeldFamily = QStringLiteral("Velto Report Sans");

quint16 u16(const QByteArray& b, qsizetype at) { return qFromBigEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray& b, qsizetype at) { return qFromBigEndian<quint32>(b.constData() + at); }
void put16(QByteArray& b, qsizetype at, quint16 v) { qToBigEndian(v, b.data() + at); }
void put32(QByteArray& b, qsizetype at, quint32 v) { qToBigEndian(v, b.data() + at); }

// A font's table checksum: its big-endian words summed, the last padded with zeros.
quint32 checksum(const QByteArray& b) {
    quint32 sum = 0;
    for (qsizetype at = 0; at < b.size(); at += 4) {
        quint32 word = 0;
        for (qsizetype i = 0; i < 4; ++i)
            word = word << 8 | (at + i < b.size() ? quint8(b[at + i]) : 0U);
        sum += word;
    }
    return sum;
}

// Names in the Unicode and Windows platforms are UTF-16 big-endian, in the
// Macintosh one's Roman encoding single bytes; others are left as they are.
enum class NameCoding { Wide, Narrow, Other };

NameCoding codingOf(quint16 platform, quint16 encoding) {
    if (platform == 0 || platform == 3)
        return NameCoding::Wide;
    return platform == 1 && encoding == 0 ? NameCoding::Narrow : NameCoding::Other;
}

QString decoded(const QByteArray& bytes, NameCoding coding) {
    return coding == NameCoding::Narrow ? QString::fromLatin1(bytes) : QStringDecoder(QStringDecoder::Utf16BE)(bytes);
}

QByteArray encoded(const QString& text, NameCoding coding) {
    return coding == NameCoding::Narrow ? text.toLatin1() : QStringEncoder(QStringEncoder::Utf16BE)(text);
}

// A name record's text under the held family: the family names (IDs 1, 16
// and 21) become it, a full name (4) begins with it. The PostScript name
// (6), which a PDF carries, stays.
QByteArray renamedText(const QByteArray& bytes, quint16 nameId, NameCoding coding) {
    if (coding == NameCoding::Other)
        return bytes;
    if (nameId == 1 || nameId == 16 || nameId == 21)
        return encoded(kHeldFamily, coding);
    if (nameId != 4)
        return bytes;
    const QString full = decoded(bytes, coding);
    return full.startsWith(kSystemFamily) ? encoded(kHeldFamily + full.mid(kSystemFamily.size()), coding) : bytes;
}

// The name table (format 0 or 1) with its records renamed and its strings
// laid out again; empty when it is not whole.
QByteArray renamedNames(const QByteArray& table) {
    if (table.size() < 6)
        return {};
    const quint16 format = u16(table, 0), count = u16(table, 2);
    const qsizetype storage = u16(table, 4), records = 6 + 12 * qsizetype(count);
    if (records + (format == 1 ? 2 : 0) > table.size())
        return {};
    const quint16 languageTags = format == 1 ? u16(table, records) : 0;
    const qsizetype head = records + (format == 1 ? 2 + 4 * qsizetype(languageTags) : 0);
    if (head > table.size())
        return {};
    QByteArray out = table.left(head);
    QByteArray strings;
    // Each string is written anew beside its record's length and offset.
    const auto place = [&](qsizetype record, const QByteArray& text) {
        put16(out, record, quint16(text.size()));
        put16(out, record + 2, quint16(strings.size()));
        strings += text;
    };
    const auto original = [&](qsizetype record) {
        const qsizetype at = storage + u16(table, record + 2), length = u16(table, record);
        return at + length <= table.size() ? table.mid(at, length) : QByteArray();
    };
    for (qsizetype r = 6; r < records; r += 12)
        place(r + 8, renamedText(original(r + 8), u16(table, r + 6), codingOf(u16(table, r), u16(table, r + 2))));
    for (qsizetype t = records + 2; t < head; t += 4)
        place(t, original(t));
    if (strings.size() > 0xFFFF)
        return {};
    put16(out, 4, quint16(head));
    return out + strings;
}

// The tables a held font leaves out: its hinting programs. A report's PDF
// embeds its glyphs' outlines without them, at the widths of the unhinted
// glyphs, yet FreeType ran them at every change of size, in every file's
// font subset: a quarter of a PDF's time.
bool isHintingProgram(const QByteArray& tag) { return tag == "fpgm" || tag == "prep" || tag == "cvt "; }

// The font to hold: its name table renamed and its hinting programs left
// out, the tables laid out again in their order; empty when the font is not
// whole.
QByteArray heldFont(const QByteArray& font) {
    if (font.size() < 12)
        return {};
    const qsizetype count = u16(font, 4);
    if (12 + 16 * count > font.size())
        return {};
    std::vector<std::pair<QByteArray, QByteArray>> tables;  // tag, bytes
    for (qsizetype entry = 12; entry < 12 + 16 * count; entry += 16) {
        const QByteArray tag = font.mid(entry, 4);
        const qsizetype at = u32(font, entry + 8), length = u32(font, entry + 12);
        if (at + length > font.size())
            return {};
        if (!isHintingProgram(tag))
            tables.emplace_back(tag, tag == "name" ? renamedNames(font.mid(at, length)) : font.mid(at, length));
    }
    const auto named = [&](const char* tag) {
        return std::find_if(tables.begin(), tables.end(), [&](const auto& t) { return t.first == tag; });
    };
    const auto head = named("head");
    if (named("name") == tables.end() || named("name")->second.isEmpty() || head == tables.end() ||
        head->second.size() < 12)
        return {};
    put32(head->second, 8, 0);  // the whole font's checksum, made last

    const auto n = quint16(tables.size());
    quint16 power = 1, log = 0;
    while (power * 2 <= n) {
        power *= 2;
        ++log;
    }
    QByteArray out = font.left(4) + QByteArray(8 + 16 * n, '\0');
    put16(out, 4, n);
    put16(out, 6, quint16(16 * power));
    put16(out, 8, log);
    put16(out, 10, quint16(16 * (n - power)));
    qsizetype headAt = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto& [tag, bytes] = tables[size_t(i)];
        const qsizetype entry = 12 + 16 * i;
        if (tag == "head")
            headAt = out.size();
        out.replace(entry, 4, tag);
        put32(out, entry + 4, checksum(bytes));
        put32(out, entry + 8, quint32(out.size()));
        put32(out, entry + 12, quint32(bytes.size()));
        out += bytes;
        out.append(QByteArray((4 - out.size() % 4) % 4, '\0'));
    }
    put32(out, headAt + 8, 0xB1B0AFBAU - checksum(out));
    return out;
}

QString heldFamily() {
    for (const bool bold : {false, true}) {
        QFont system(kSystemFamily);
        system.setBold(bold);
        const QRawFont raw = QRawFont::fromFont(system);
        if (raw.familyName() != kSystemFamily)
            return kSystemFamily;
        // FreeType hands the table of tag 0 over as the whole font file.
        static constexpr char kWholeFont[4] = {};
        const QByteArray font = heldFont(raw.fontTable(kWholeFont));
        if (font.isEmpty())
            return kSystemFamily;
        if (!QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(font))
                 .contains(kHeldFamily))
            return kSystemFamily;
    }
    return kHeldFamily;
}

}  // namespace

QFont reportFont() {
    static const QString family = heldFamily();
    QFont font(family);
    // A held face has no hinting programs for its glyphs' own to call.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace velto::report
