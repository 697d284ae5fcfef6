/*
 * Splits a font file into its tables, rebuilds some of them and writes a file again, with
 * big-endian numbers throughout. tables() reads the directory at the front, characterMap() builds
 * a replacement character map, leaveOutGlyphInstructions() rewrites the outlines together with the
 * tables that describe them, and assembled() lays out a new directory, the padded tables and the
 * checksums. Tables read from a font are views of its bytes, so the font must stay alive until
 * assembled() has copied them. Malformed input shows as an empty result or false.
 */
#include "Sfnt.h"

#include <algorithm>

namespace velto::report::sfnt {

namespace {

// A table's checksum: its big-endian words summed, the last padded with zeros.
quint32 checksum(const QByteArray& b) {
    quint32 sum = 0;
    // The five bytes 00 00 00 01 02 make the words 0x00000001 and 0x02000000, which sum to
    // 0x02000001. Larger sums wrap at 32 bits, as the format expects.
    for (qsizetype at = 0; at < b.size(); at += 4) {
        quint32 word = 0;
        for (qsizetype i = 0; i < 4; ++i)
            word = word << 8 | (at + i < b.size() ? quint8(b[at + i]) : 0U);
        sum += word;
    }
    return sum;
}

}  // namespace

std::vector<Table> tables(const QByteArray& font) {
    if (font.size() < 12)
        return {};
    const qsizetype count = u16(font, 4);
    // The directory is a 12-byte header and 16 bytes a table, so ten tables need 172 bytes before
    // any entry may be read.
    if (12 + 16 * count > font.size())
        return {};
    std::vector<Table> out;
    for (qsizetype entry = 12; entry < 12 + 16 * count; entry += 16) {
        const qsizetype at = u32(font, entry + 8), length = u32(font, entry + 12);
        // One table reaching past the end rejects the whole font, so callers never get a partial
        // list.
        if (at + length > font.size())
            return {};
        out.push_back({QByteArray::fromRawData(font.constData() + entry, 4),
                       QByteArray::fromRawData(font.constData() + at, length)});
    }
    return out;
}

QByteArray table(const std::vector<Table>& tables, const char* tag) {
    const auto found = std::find_if(tables.begin(), tables.end(), [&](const Table& t) { return t.tag == tag; });
    return found == tables.end() ? QByteArray() : found->bytes;
}

bool isHintingProgram(const QByteArray& tag) { return tag == "fpgm" || tag == "prep" || tag == "cvt "; }

QByteArray characterMap(const std::vector<std::pair<char32_t, quint16>>& map) {
    // Runs of consecutive characters, each a segment whose glyphs are listed,
    // and the closing segment of 0xFFFF the format requires.
    struct Segment {
        quint16 start, end;
        qsizetype firstGlyph;  // in the glyph list
    };
    std::vector<Segment> segments;
    std::vector<quint16> glyphs;
    for (const auto& [c, glyph] : map) {
        // The map is in ascending order, so nothing after this character can fit either; 0xFFFF
        // itself is kept for the closing segment.
        if (c >= 0xFFFF)
            break;
        // Characters 0x41, 0x42 and 0x44 open two segments, 0x41-0x42 with firstGlyph 0 and 0x44
        // with firstGlyph 2.
        if (segments.empty() || c != segments.back().end + 1U)
            segments.push_back({quint16(c), quint16(c), qsizetype(glyphs.size())});
        segments.back().end = quint16(c);
        glyphs.push_back(glyph);
    }
    segments.push_back({0xFFFF, 0xFFFF, -1});
    const auto n = qsizetype(segments.size());
    const qsizetype length = 16 + 8 * n + 2 * qsizetype(glyphs.size());
    // The subtable stores its own length in 16 bits. The limit also keeps the list offsets
    // computed below within 16 bits.
    if (length > 0xFFFF)
        return {};
    QByteArray sub(length, '\0');
    qsizetype power = 1;
    quint16 log = 0;
    // The header describes a binary search over the segments by the largest power of two not above
    // n: three segments give power 2 and log 1.
    while (power * 2 <= n) {
        power *= 2;
        ++log;
    }
    put16(sub, 0, 4);
    put16(sub, 2, quint16(length));
    put16(sub, 6, quint16(2 * n));
    put16(sub, 8, quint16(2 * power));
    put16(sub, 10, log);
    put16(sub, 12, quint16(2 * (n - power)));
    // Four parallel arrays of n entries, then the glyph list; the extra 2 after the end codes is a
    // padding word left zero.
    const qsizetype ends = 14, starts = ends + 2 * n + 2, deltas = starts + 2 * n, offsets = deltas + 2 * n,
                    list = offsets + 2 * n;
    for (qsizetype i = 0; i < n; ++i) {
        const Segment& s = segments[size_t(i)];
        put16(sub, ends + 2 * i, s.end);
        put16(sub, starts + 2 * i, s.start);
        // The closing segment maps to glyph 0 by its delta; the others
        // through the list, at an offset counted from their own entry.
        put16(sub, deltas + 2 * i, s.firstGlyph < 0 ? 1 : 0);
        // With three segments the offsets start at 34 and the list at 40. The second segment,
        // whose firstGlyph is 2, stores 40 + 4 - 36 = 8, which leads from its entry at 36 to the
        // third glyph at 44.
        put16(sub, offsets + 2 * i, s.firstGlyph < 0 ? 0 : quint16(list + 2 * s.firstGlyph - (offsets + 2 * i)));
    }
    for (size_t g = 0; g < glyphs.size(); ++g)
        put16(sub, list + 2 * qsizetype(g), glyphs[g]);
    QByteArray table(12, '\0');
    put16(table, 2, 1);   // one encoding record
    put16(table, 4, 3);   // Windows
    put16(table, 6, 1);   // Unicode BMP
    put32(table, 8, 12);  // the subtable's place
    return table + sub;
}

namespace {

// A glyph's outline without its instructions; empty when it is not whole.
QByteArray withoutInstructions(const QByteArray& glyph) {
    if (glyph.size() < 10)
        return glyph.isEmpty() ? glyph : QByteArray();
    const auto contours = qint16(u16(glyph, 0));
    if (contours >= 0) {
        // Each contour has a 2-byte end point after the 10-byte header, then comes the instruction
        // length. With two contours it stands at 14; a length of 30 means bytes 16 to 45 are
        // dropped.
        const qsizetype lengthAt = 10 + 2 * qsizetype(contours);
        if (lengthAt + 2 > glyph.size() || lengthAt + 2 + u16(glyph, lengthAt) > glyph.size())
            return {};
        QByteArray out = glyph.left(lengthAt + 2);
        put16(out, lengthAt, 0);
        return out + glyph.mid(lengthAt + 2 + u16(glyph, lengthAt));
    }
    // A composite's parts, each saying that instructions follow the last.
    constexpr quint16 kArgsAreWords = 0x1, kScale = 0x8, kMoreComponents = 0x20, kXYScale = 0x40, kTwoByTwo = 0x80,
                      kInstructions = 0x100;
    QByteArray out = glyph;
    qsizetype at = 10;
    quint16 flags = kMoreComponents;
    while (flags & kMoreComponents) {
        if (at + 4 > out.size())
            return {};
        flags = u16(out, at);
        put16(out, at, flags & ~kInstructions);
        // A part takes 4 bytes for flags and glyph number, then its arguments and any scale: word
        // arguments with a single scale make 4 + 4 + 2 = 10.
        at += 4 + ((flags & kArgsAreWords) ? 4 : 2) +
              ((flags & kScale)      ? 2
               : (flags & kXYScale)  ? 4
               : (flags & kTwoByTwo) ? 8
                                     : 0);
    }
    // The last part's arguments are bounds-checked only here. Cutting at its end drops the
    // instruction length and program behind it.
    return at <= out.size() ? out.left(at) : QByteArray();
}

}  // namespace

bool leaveOutGlyphInstructions(std::vector<Table>& tables) {
    const auto find = [&](const char* tag) {
        return std::find_if(tables.begin(), tables.end(), [&](const Table& t) { return t.tag == tag; });
    };
    const auto head = find("head"), maxp = find("maxp"), loca = find("loca"), glyf = find("glyf");
    if (head == tables.end() || maxp == tables.end() || loca == tables.end() || glyf == tables.end() ||
        head->bytes.size() < 54 || maxp->bytes.size() < 6)
        return false;
    const bool longOffsets = u16(head->bytes, 50) == 1;
    const qsizetype glyphs = u16(maxp->bytes, 4);
    // The index has one entry more than there are glyphs, since a glyph ends where the next
    // begins.
    if (loca->bytes.size() < (glyphs + 1) * (longOffsets ? 4 : 2))
        return false;
    const auto offset = [&](qsizetype i) {
        // Short offsets are stored halved, so an entry of 50 means byte 100.
        return longOffsets ? qsizetype(u32(loca->bytes, 4 * i)) : 2 * qsizetype(u16(loca->bytes, 2 * i));
    };
    QByteArray outlines, index(4 * (glyphs + 1), '\0');
    for (qsizetype i = 0; i < glyphs; ++i) {
        const qsizetype from = offset(i), to = offset(i + 1);
        if (from > to || to > glyf->bytes.size())
            return false;
        const QByteArray glyph = withoutInstructions(glyf->bytes.mid(from, to - from));
        // A glyph of no bytes, such as a space, is valid; an empty result from one that had bytes
        // means it was cut short.
        if (glyph.isEmpty() && to > from)
            return false;
        put32(index, 4 * i, quint32(outlines.size()));
        outlines += glyph;
        outlines.append(QByteArray(outlines.size() % 2, '\0'));
    }
    put32(index, 4 * glyphs, quint32(outlines.size()));
    // The tables change only from here on, after every glyph has passed, which is what leaves them
    // untouched on failure.
    glyf->bytes = outlines;
    loca->bytes = index;
    // A deep copy, so that the write below cannot reach the font's bytes this table may be a view
    // of.
    head->bytes = QByteArray(head->bytes.constData(), head->bytes.size());
    put16(head->bytes, 50, 1);
    // Shorter maxp tables do not have this field.
    if (maxp->bytes.size() >= 28) {
        maxp->bytes = QByteArray(maxp->bytes.constData(), maxp->bytes.size());
        put16(maxp->bytes, 26, 0);  // the longest glyph program
    }
    return true;
}

QByteArray assembled(quint32 version, std::vector<Table> tables) {
    const auto head = std::find_if(tables.begin(), tables.end(), [](const Table& t) { return t.tag == "head"; });
    if (head == tables.end() || head->bytes.size() < 12)
        return {};
    // The field must be zero while both the head table's own checksum and the file's are summed.
    put32(head->bytes, 8, 0);  // the whole file's checksum, made last

    const auto n = quint16(tables.size());
    quint16 power = 1, log = 0;
    while (power * 2 <= n) {
        power *= 2;
        ++log;
    }
    QByteArray out(12 + 16 * n, '\0');
    put32(out, 0, version);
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
        // The directory records the length without padding; the zeros appended after the bytes
        // keep the next table on a 4-byte boundary.
        put32(out, entry + 12, quint32(bytes.size()));
        out += bytes;
        out.append(QByteArray((4 - out.size() % 4) % 4, '\0'));
    }
    // Unsigned subtraction wraps, so the finished file's words sum to 0xB1B0AFBA once this value
    // is in place.
    put32(out, headAt + 8, 0xB1B0AFBAU - checksum(out));
    return out;
}

}  // namespace velto::report::sfnt
