#pragma once

#include <QByteArray>
#include <QStringView>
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

// One face of the reports' font as their PDFs embed it: HarfBuzz sets the
// text as Qt's layout does (kerning, ligatures), and cairo draws the glyphs
// from the same bytes, which every thread shares. Neither holds per-thread
// state: the workers of a PDF run each shape at their own size.
class EmbeddedFace {
public:
    // The held face, plain or bold, read once; null when the system's font
    // could not be held and reports are drawn by Qt alone.
    static const EmbeddedFace* held(bool bold);

    explicit EmbeddedFace(const QByteArray& file);
    ~EmbeddedFace();
    EmbeddedFace(const EmbeddedFace&) = delete;
    EmbeddedFace& operator=(const EmbeddedFace&) = delete;

    // The font file cairo draws from and a PDF embeds the subsets of: the
    // face's glyphs without what a PDF's reader does not use (see
    // EmbeddedFace.cpp).
    const QByteArray& embedded() const { return embedded_; }
    // Whether the file holds glyphs to set.
    bool whole() const;
    // The glyph's own width, in thousandths of an em, as a PDF lists it.
    double width(quint32 glyph) const;
    // The first character of the Basic Multilingual Plane the embedded
    // file's map gives the glyph; 0 for none.
    char32_t character(quint32 glyph) const { return glyph < characters_.size() ? characters_[glyph] : 0; }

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

private:
    QByteArray file_;                   // the face's bytes, which HarfBuzz reads in place
    QByteArray embedded_;               // cairo's, read in place too
    std::vector<char32_t> characters_;  // by glyph
    hb_blob_t* blob_;
    hb_face_t* face_;
    hb_font_t* font_;  // at the em's own units, for the glyphs' widths
    double unitsPerEm_;
};

}  // namespace velto::report::pdf
