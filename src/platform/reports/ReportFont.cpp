#include "ReportFont.h"

#include "Sfnt.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringDecoder>
#include <QStringEncoder>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <vector>

namespace velto::report {

namespace {

const QString kSystemFamily = QStringLiteral("DejaVu Sans");
// A family of its own, so that Qt never takes the system's files for it.
const QString kHeldFamily = QStringLiteral("Velto Report Sans");

using sfnt::put16;
using sfnt::u16;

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

// The font to hold: its name table renamed and its hinting programs left
// out (Qt draws the held faces unhinted, yet FreeType ran them at every
// change of size, in every file's font subset of Qt's PDF writer: a quarter
// of a PDF's time), the tables laid out again in their order; empty when
// the font is not whole.
QByteArray heldFont(const QByteArray& font) {
    std::vector<sfnt::Table> tables;
    for (sfnt::Table& t : sfnt::tables(font)) {
        if (sfnt::isHintingProgram(t.tag))
            continue;
        if (t.tag == "name") {
            t.bytes = renamedNames(t.bytes);
            if (t.bytes.isEmpty())
                return {};
        }
        tables.push_back(std::move(t));
    }
    if (sfnt::table(tables, "name").isEmpty())
        return {};
    return sfnt::assembled(sfnt::u32(font, 0), std::move(tables));
}

// The system's DejaVu Sans, plain or bold, as fontconfig (Qt's own font
// lookup) finds it: read from its file, so that a PDF run, which draws from
// the held copy alone, never loads Qt's font database and engines. Empty
// when the system has no such face of its own (a substitute, a synthetic bold).
QByteArray systemFontFile(bool bold) {
    FcPattern* pattern = FcPatternCreate();
    const QByteArray family = kSystemFamily.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return {};
    FcChar8* found = nullptr;
    FcChar8* path = nullptr;
    int weight = 0, index = -1;
    QString file;
    if (FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
        family == reinterpret_cast<const char*>(found) &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch && (weight >= FC_WEIGHT_BOLD) == bold &&
        FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch && index == 0)
        file = QFile::decodeName(reinterpret_cast<const char*>(path));
    FcPatternDestroy(match);
    QFile font(file);
    // A font file is a few hundred kilobytes: more is no face to hold.
    constexpr qint64 kLargestFont = qint64(32) << 20;
    if (file.isEmpty() || !font.open(QIODevice::ReadOnly) || font.size() > kLargestFont)
        return {};
    return font.readAll();
}

// The system's faces, plain and bold, read once; both empty when either is
// missing.
const std::array<QByteArray, 2>& systemFiles() {
    static const std::array<QByteArray, 2> files = [] {
        std::array<QByteArray, 2> read{systemFontFile(false), systemFontFile(true)};
        return read[0].isEmpty() || read[1].isEmpty() ? std::array<QByteArray, 2>{} : read;
    }();
    return files;
}

// The held faces' files, plain and bold, made once; both empty when either
// is missing or not whole.
const std::array<QByteArray, 2>& heldFiles() {
    static const std::array<QByteArray, 2> files = [] {
        std::array<QByteArray, 2> held{heldFont(systemFiles()[0]), heldFont(systemFiles()[1])};
        return held[0].isEmpty() || held[1].isEmpty() ? std::array<QByteArray, 2>{} : held;
    }();
    return files;
}

// The family Qt draws reports in: the held faces, added to its font
// database once, whichever thread first draws.
QString heldFamily() {
    const std::array<QByteArray, 2>& files = heldFiles();
    if (files[0].isEmpty())
        return kSystemFamily;
    for (const QByteArray& font : files)
        if (!QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(font))
                 .contains(kHeldFamily))
            return kSystemFamily;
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

QByteArray reportFontFile(bool bold) { return systemFiles()[size_t(bold)]; }

}  // namespace velto::report
