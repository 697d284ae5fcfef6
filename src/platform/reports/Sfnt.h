#pragma once

#include <QByteArray>
#include <QtEndian>
#include <utility>
#include <vector>

// The tables of a TrueType font file, read and laid out again: the reports
// hold the system's font under a name of their own for Qt to draw.
namespace velto::report::sfnt {

struct Table {
    QByteArray tag;  // four characters
    QByteArray bytes;
};

inline quint16 u16(const QByteArray& b, qsizetype at) { return qFromBigEndian<quint16>(b.constData() + at); }
inline quint32 u32(const QByteArray& b, qsizetype at) { return qFromBigEndian<quint32>(b.constData() + at); }
inline void put16(QByteArray& b, qsizetype at, quint16 v) { qToBigEndian(v, b.data() + at); }
inline void put32(QByteArray& b, qsizetype at, quint32 v) { qToBigEndian(v, b.data() + at); }

// The file's tables in its order, read in place: `font` outlives them.
// Empty when the file is not whole.
std::vector<Table> tables(const QByteArray& font);

// The table `tag` of `tables`; empty when there is none.
QByteArray table(const std::vector<Table>& tables, const char* tag);

// Whether `tag` is one of a font's hinting programs (fpgm, prep, cvt), which
// text drawn unhinted never runs.
bool isHintingProgram(const QByteArray& tag);

// A character map table of one subtable (Windows, Unicode BMP; format 4) of
// `map`, characters and their glyphs in the characters' order, characters
// beyond the BMP left out; empty when the map is too large for the format.
QByteArray characterMap(const std::vector<std::pair<char32_t, quint16>>& map);

// `tables` with their glyphs' own hinting instructions left out: the glyph
// table laid out again without them, its index in long offsets, and the
// head and maxp tables saying so. False, with `tables` as they were, when
// the glyphs are not whole.
bool leaveOutGlyphInstructions(std::vector<Table>& tables);

// A font file of `tables` under the version `version`, in their order, each
// with its checksum and the head table's adjustment for the whole file;
// empty without a head table.
QByteArray assembled(quint32 version, std::vector<Table> tables);

}  // namespace velto::report::sfnt
