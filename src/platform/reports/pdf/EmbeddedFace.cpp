#include "EmbeddedFace.h"

#include "platform/reports/ReportFont.h"
#include "platform/reports/Sfnt.h"

#include <hb-ot.h>
#include <hb.h>

#include <array>
#include <memory>

namespace velto::report::pdf {

namespace {

// Text Qt reorders before it sets it, which the PDFs leave to Qt.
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

// The Latin ligatures' presentation forms (U+FB00-FB06: "ﬀ", "ﬁ", "ﬂ",
// "ﬃ", "ﬄ", "ﬅ", "ﬆ"), the characters a font's map gives the glyphs
// HarfBuzz joins "ff", "fi"... into.
bool isLatinLigature(hb_codepoint_t c) { return c >= 0xFB00 && c <= 0xFB06; }

// The file cairo draws from: `file`'s tables without the hinting programs
// and the glyphs' own instructions, which text drawn unhinted never runs
// yet every font subset of a PDF carried (two thirds of a one-page file's
// fonts), and with `cmap` for its
// character map, which gives no character to a ligature's glyph. cairo
// maps each glyph of a subset to the character the font's map gives it,
// and so mapped a joined "fi" to "ﬁ", which a reader that ignores
// /ActualText (pypdf, pdfminer, search tools built on them) copied; a glyph
// the map does not name is mapped to the text it was set from. The face's
// own file, whole, stays HarfBuzz's, which sets a typed "ﬁ" from it.
// `file` itself when the map could not be made.
QByteArray embeddedFile(const QByteArray& file, const QByteArray& cmap) {
    if (cmap.isEmpty())
        return file;
    std::vector<sfnt::Table> tables;
    for (sfnt::Table& t : sfnt::tables(file)) {
        if (sfnt::isHintingProgram(t.tag))
            continue;
        if (t.tag == "cmap")
            t.bytes = cmap;
        tables.push_back(std::move(t));
    }
    sfnt::leaveOutGlyphInstructions(tables);
    const QByteArray made = sfnt::assembled(sfnt::u32(file, 0), std::move(tables));
    return made.isEmpty() ? file : made;
}

// The characters of the Basic Multilingual Plane `face` maps, but the
// ligatures' forms, and their glyphs.
std::vector<std::pair<char32_t, quint16>> embeddedMap(hb_face_t* face) {
    hb_set_t* characters = hb_set_create();
    hb_face_collect_unicodes(face, characters);
    hb_font_t* font = hb_font_create(face);
    std::vector<std::pair<char32_t, quint16>> map;
    for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(characters, &c) && c < 0xFFFF;)
        if (hb_codepoint_t glyph = 0; c != 0 && !isLatinLigature(c) && hb_font_get_nominal_glyph(font, c, &glyph))
            map.emplace_back(c, quint16(glyph));
    hb_font_destroy(font);
    hb_set_destroy(characters);
    return map;
}

hb_position_t metric(hb_font_t* font, hb_ot_metrics_tag_t tag) {
    hb_position_t value = 0;
    hb_ot_metrics_get_position(font, tag, &value);
    return value;
}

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
    const std::vector<std::pair<char32_t, quint16>> map = embeddedMap(face_);
    embedded_ = embeddedFile(file_, sfnt::characterMap(map));
    characters_.assign(hb_face_get_glyph_count(face_), 0);
    for (auto c = map.rbegin(); c != map.rend(); ++c)
        if (c->second < characters_.size())
            characters_[c->second] = c->first;
    hb_face_make_immutable(face_);
    hb_font_make_immutable(font_);
}

EmbeddedFace::~EmbeddedFace() {
    hb_font_destroy(font_);
    hb_face_destroy(face_);
    hb_blob_destroy(blob_);
}

bool EmbeddedFace::whole() const { return hb_face_get_glyph_count(face_) > 0; }

double EmbeddedFace::width(quint32 glyph) const {
    return hb_font_get_glyph_h_advance(font_, glyph) * 1000 / unitsPerEm_;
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
    // A character that shows nothing (a variation selector, a soft hyphen,
    // a zero-width space) gets no glyph of its own but stays in its
    // neighbour's text: set as an empty space, it stood between the glyphs
    // around it, and poppler took it for the space after them.
    hb_buffer_set_flags(buffer_, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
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
