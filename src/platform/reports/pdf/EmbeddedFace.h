#pragma once

#include <QByteArray>
#include <QStringView>
#include <array>
#include <vector>

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;
struct hb_buffer_t;

namespace velto::report::pdf {

// A glyph as set in a line of text, in 64ths of a pixel: its advance with the
// font's kerning, its offset from its place, and the first character of the
// text it shows (its cluster).
struct Glyph {
    quint32 id = 0;
    qint32 advance = 0, xOffset = 0, yOffset = 0;
    quint32 cluster = 0;
};

// One face of the reports' font as its own PDF writer shapes and embeds it:
// HarfBuzz sets the text as Qt's layout does (kerning, ligatures), and cuts
// each file's subset from the one face every thread shares. Neither holds
// per-thread state: the workers of a PDF run each shape at their own size.
class EmbeddedFace {
public:
    // The held face, plain or bold, read once; null when the system's font
    // could not be held and reports are drawn by Qt alone.
    static const EmbeddedFace* held(bool bold);

    explicit EmbeddedFace(const QByteArray& file);
    ~EmbeddedFace();
    EmbeddedFace(const EmbeddedFace&) = delete;
    EmbeddedFace& operator=(const EmbeddedFace&) = delete;

    // The face at a whole number of pixels an em, as Qt sizes its fonts, for
    // one drawing on one thread.
    class Sized {
    public:
        Sized(const EmbeddedFace& face, int pixels);
        ~Sized();
        Sized(const Sized&) = delete;
        Sized& operator=(const Sized&) = delete;

        // `text` set left to right into `glyphs`; false when it needs what
        // only Qt's layout gives: a character the face lacks (Qt falls back
        // to another font), or right-to-left text.
        bool shape(QStringView text, std::vector<Glyph>& glyphs) const;
        const EmbeddedFace& face() const { return face_; }
        int pixels() const { return pixels_; }
        // In 64ths of a pixel, as Qt rounds them.
        qint32 ascent, descent, leading, underlineOffset, underlineThickness;

    private:
        const EmbeddedFace& face_;
        int pixels_;
        hb_font_t* font_;
        hb_buffer_t* buffer_;
    };

    // The glyph's own width, in thousandths of an em, as a PDF lists it.
    double width(quint32 glyph) const;
    // The TrueType file of `glyphs` alone, under their own numbers; empty
    // when the font's outlines are not whole.
    QByteArray subset(const std::vector<quint32>& glyphs) const;
    const QByteArray& postScriptName() const { return postScriptName_; }
    // Whether the face's glyph tables and name are whole, to be embedded.
    bool whole() const { return !loca_.empty() && !postScriptName_.isEmpty(); }
    // The font descriptor's figures, in thousandths of an em.
    double ascender, descender, capHeight, stemV;
    std::array<double, 4> box;  // left, bottom, right, top

private:
    void readGlyphTables();
    QByteArrayView outline(quint32 glyph) const;

    QByteArray file_;  // the face's bytes, which HarfBuzz and the tables below read in place
    hb_blob_t* blob_;
    hb_face_t* face_;
    hb_font_t* font_;  // at the em's own units, for the glyphs' widths
    double unitsPerEm_;
    QByteArray postScriptName_;
    QByteArray head_, hhea_, maxp_, hmtx_, locaTable_, glyf_, os2_, post_;
    std::vector<quint32> loca_;  // where each glyph's outline begins in glyf, and where the last ends
    quint16 metrics_ = 0;        // the glyphs hmtx lists with their own width
};

}  // namespace velto::report::pdf
