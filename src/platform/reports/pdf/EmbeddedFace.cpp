#include "EmbeddedFace.h"

#include "platform/reports/ReportFont.h"
#include "platform/reports/Sfnt.h"

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <memory>

namespace velto::report::pdf {

namespace {

// Text Qt reorders before it sets it, which the PDF writer leaves to Qt.
bool rightToLeft(QChar c) {
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
    case QChar::DirFSI:
        return true;
    default:
        return false;
    }
}

hb_position_t metric(hb_font_t* font, hb_ot_metrics_tag_t tag) {
    hb_position_t value = 0;
    hb_ot_metrics_get_position(font, tag, &value);
    return value;
}

using sfnt::put16;
using sfnt::put32;
using sfnt::u16;
using sfnt::u32;

// A composite glyph's flags: the size of its arguments and of its scale,
// and whether another component follows.
constexpr quint16 kWordArguments = 0x0001, kScale = 0x0008, kMoreComponents = 0x0020, kXYScale = 0x0040,
                  kTwoByTwo = 0x0080;

}  // namespace

const EmbeddedFace* EmbeddedFace::held(bool bold) {
    static const std::array<std::unique_ptr<EmbeddedFace>, 2> faces = [] {
        std::array<std::unique_ptr<EmbeddedFace>, 2> made;
        for (const bool b : {false, true})
            if (const QByteArray file = reportFontFile(b); !file.isEmpty())
                made[size_t(b)] = std::make_unique<EmbeddedFace>(file);
        // Both or neither: a report is drawn in one writer's fonts.
        if (!made[0] || !made[1] || !made[0]->whole() || !made[1]->whole())
            return std::array<std::unique_ptr<EmbeddedFace>, 2>{};
        return made;
    }();
    return faces[size_t(bold)].get();
}

EmbeddedFace::EmbeddedFace(const QByteArray& file)
    : file_(file),
      blob_(hb_blob_create(file_.constData(), unsigned(file_.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr)),
      face_(hb_face_create(blob_, 0)),
      font_(hb_font_create(face_)),
      unitsPerEm_(hb_face_get_upem(face_)) {
    hb_face_make_immutable(face_);
    hb_font_make_immutable(font_);
    const double perMille = 1000 / unitsPerEm_;
    ascender = metric(font_, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER) * perMille;
    descender = metric(font_, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER) * perMille;
    // Qt writes the ascender for the capitals' height, as older readers expect.
    capHeight = ascender;
    stemV = metric(font_, HB_OT_METRICS_TAG_UNDERLINE_SIZE) * perMille;
    readGlyphTables();
    // The box round every glyph, which HarfBuzz has no call for: the head table's.
    box = {0, descender, 1000, ascender};
    if (!loca_.empty())
        for (size_t i = 0; i < box.size(); ++i)
            box[i] = qint16(u16(head_, 36 + 2 * qsizetype(i))) * perMille;
    char name[128] = {};
    unsigned size = sizeof name - 1;
    if (hb_ot_name_get_utf8(face_, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name) > 0)
        postScriptName_ = QByteArray(name, qsizetype(size));
    // A PDF name holds no delimiters: a face named with them is not embedded.
    if (std::any_of(postScriptName_.begin(), postScriptName_.end(),
                    [](char c) { return c <= ' ' || c > '~' || QByteArrayView("()<>[]{}/%#").contains(c); }))
        postScriptName_.clear();
}

EmbeddedFace::~EmbeddedFace() {
    hb_font_destroy(font_);
    hb_face_destroy(face_);
    hb_blob_destroy(blob_);
}

double EmbeddedFace::width(quint32 glyph) const {
    return hb_font_get_glyph_h_advance(font_, glyph) * 1000 / unitsPerEm_;
}

void EmbeddedFace::readGlyphTables() {
    for (const sfnt::Table& t : sfnt::tables(file_))
        for (auto& [tag, bytes] : {std::pair{"head", &head_}, std::pair{"hhea", &hhea_}, std::pair{"maxp", &maxp_},
                                   std::pair{"hmtx", &hmtx_}, std::pair{"loca", &locaTable_}, std::pair{"glyf", &glyf_},
                                   std::pair{"OS/2", &os2_}, std::pair{"post", &post_}})
            if (t.tag == tag)
                *bytes = t.bytes;
    if (head_.size() < 54 || hhea_.size() < 36 || maxp_.size() < 6 || post_.size() < 32)
        return;
    const qsizetype glyphs = u16(maxp_, 4), metrics = u16(hhea_, 34);
    const bool longOffsets = u16(head_, 50) == 1;
    if (glyphs == 0 || metrics == 0 || metrics > glyphs || hmtx_.size() < 4 * metrics + 2 * (glyphs - metrics) ||
        locaTable_.size() < (glyphs + 1) * (longOffsets ? 4 : 2))
        return;
    loca_.reserve(size_t(glyphs) + 1);
    for (qsizetype g = 0; g <= glyphs; ++g) {
        const quint32 at = longOffsets ? u32(locaTable_, 4 * g) : quint32(u16(locaTable_, 2 * g)) * 2;
        if (at > quint32(glyf_.size()) || (!loca_.empty() && at < loca_.back())) {
            loca_.clear();
            return;
        }
        loca_.push_back(at);
    }
    metrics_ = quint16(metrics);
}

QByteArrayView EmbeddedFace::outline(quint32 glyph) const {
    return QByteArrayView(glyf_).sliced(loca_[glyph], loca_[glyph + 1] - loca_[glyph]);
}

// The TrueType file a PDF embeds: the glyphs it shows, with the parts of
// the composite ones (an accented letter is its letter and its accent), at
// their own numbers; the others left empty. The tables are only those a
// reader draws from, with no names and no character map: the PDF maps its
// text itself.
QByteArray EmbeddedFace::subset(const std::vector<quint32>& shown) const {
    const auto glyphs = quint32(loca_.size() - 1);
    std::vector<bool> kept(glyphs);
    std::vector<quint32> pending{0};  // the .notdef, which every font program begins with
    for (const quint32 g : shown)
        if (g < glyphs)
            pending.push_back(g);
    quint32 last = 0;
    while (!pending.empty()) {
        const quint32 g = pending.back();
        pending.pop_back();
        if (kept[g])
            continue;
        kept[g] = true;
        last = std::max(last, g);
        const QByteArrayView o = outline(g);
        if (o.size() < 10 || qint16(qFromBigEndian<quint16>(o.data())) >= 0)
            continue;
        for (qsizetype at = 10; at + 4 <= o.size();) {
            const quint16 flags = qFromBigEndian<quint16>(o.data() + at);
            const quint16 part = qFromBigEndian<quint16>(o.data() + at + 2);
            if (part >= glyphs)
                return {};
            pending.push_back(part);
            if (!(flags & kMoreComponents))
                break;
            at += 4 + ((flags & kWordArguments) ? 4 : 2) +
                  ((flags & kScale)      ? 2
                   : (flags & kXYScale)  ? 4
                   : (flags & kTwoByTwo) ? 8
                                         : 0);
        }
    }
    const qsizetype count = qsizetype(last) + 1;
    QByteArray glyf, loca(4 * (count + 1), '\0'), hmtx(4 * count, '\0');
    for (qsizetype g = 0; g < count; ++g) {
        put32(loca, 4 * g, quint32(glyf.size()));
        if (!kept[size_t(g)])
            continue;
        glyf += outline(quint32(g));
        glyf.append(QByteArray((4 - glyf.size() % 4) % 4, '\0'));
        // Every glyph at its own width and side bearing, where the font lists both or shares its last width.
        put16(hmtx, 4 * g, u16(hmtx_, 4 * std::min<qsizetype>(g, metrics_ - 1)));
        put16(hmtx, 4 * g + 2,
              g < metrics_ ? u16(hmtx_, 4 * g + 2) : u16(hmtx_, 4 * qsizetype(metrics_) + 2 * (g - metrics_)));
    }
    put32(loca, 4 * count, quint32(glyf.size()));
    QByteArray head = head_, hhea = hhea_, maxp = maxp_, post = post_.first(32);
    put16(head, 50, 1);  // long offsets
    put16(hhea, 34, quint16(count));
    put16(maxp, 4, quint16(count));
    put32(post, 0, 0x00030000);  // no glyph names
    std::vector<sfnt::Table> tables{{"OS/2", os2_}, {"glyf", glyf}, {"head", head}, {"hhea", hhea},
                                    {"hmtx", hmtx}, {"loca", loca}, {"maxp", maxp}, {"post", post}};
    if (os2_.isEmpty())
        tables.erase(tables.begin());
    return sfnt::assembled(0x00010000, std::move(tables));
}

EmbeddedFace::Sized::Sized(const EmbeddedFace& face, int pixels)
    : face_(face), pixels_(pixels), font_(hb_font_create(face.face_)), buffer_(hb_buffer_create()) {
    // 64ths of a pixel, the units Qt sets its text in.
    hb_font_set_scale(font_, pixels * 64, pixels * 64);
    ascent = metric(font_, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER);
    descent = -metric(font_, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER);
    leading = metric(font_, HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP);
    underlineOffset = -metric(font_, HB_OT_METRICS_TAG_UNDERLINE_OFFSET);
    underlineThickness = metric(font_, HB_OT_METRICS_TAG_UNDERLINE_SIZE);
}

EmbeddedFace::Sized::~Sized() {
    hb_buffer_destroy(buffer_);
    hb_font_destroy(font_);
}

bool EmbeddedFace::Sized::shape(QStringView text, std::vector<Glyph>& glyphs) const {
    glyphs.clear();
    for (const QChar c : text)
        if (rightToLeft(c))
            return false;
    hb_buffer_clear_contents(buffer_);
    hb_buffer_add_utf16(buffer_, reinterpret_cast<const uint16_t*>(text.utf16()), int(text.size()), 0,
                        int(text.size()));
    hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(font_, buffer_, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer_, &count);
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        if (info[i].codepoint == 0)
            return false;
        glyphs.push_back(
            {info[i].codepoint, position[i].x_advance, position[i].x_offset, position[i].y_offset, info[i].cluster});
    }
    return true;
}

}  // namespace velto::report::pdf
