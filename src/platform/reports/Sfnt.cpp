#include "Sfnt.h"

#include <algorithm>

namespace velto::report::sfnt {

namespace {

// A table's checksum: its big-endian words summed, the last padded with zeros.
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

}  // namespace

std::vector<Table> tables(const QByteArray& font) {
    if (font.size() < 12)
        return {};
    const qsizetype count = u16(font, 4);
    if (12 + 16 * count > font.size())
        return {};
    std::vector<Table> out;
    for (qsizetype entry = 12; entry < 12 + 16 * count; entry += 16) {
        const qsizetype at = u32(font, entry + 8), length = u32(font, entry + 12);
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

QByteArray assembled(quint32 version, std::vector<Table> tables) {
    const auto head = std::find_if(tables.begin(), tables.end(), [](const Table& t) { return t.tag == "head"; });
    if (head == tables.end() || head->bytes.size() < 12)
        return {};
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
        put32(out, entry + 12, quint32(bytes.size()));
        out += bytes;
        out.append(QByteArray((4 - out.size() % 4) % 4, '\0'));
    }
    put32(out, headAt + 8, 0xB1B0AFBAU - checksum(out));
    return out;
}

}  // namespace velto::report::sfnt
