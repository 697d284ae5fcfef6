#pragma once

#include "EmbeddedFace.h"

#include <QHash>
#include <QPointF>
#include <QString>
#include <array>
#include <bitset>
#include <span>
#include <vector>

#include <cairo.h>

namespace velto::report::pdf {

// Where to hand cairo each glyph for a reader to set it where HarfBuzz
// placed it. cairo 1.16 lists each glyph's width in whole thousandths of an
// em, cut down, yet places the next glyph of a string by its exact width,
// so a reader sets each glyph that fraction further short until cairo next
// sets a place outright (Td, Tm): the places handed over are moved on by
// the shortfall since that place. Where cairo sets one is its text
// operators' own decision, which this follows as cairo makes it: at the
// start of a text object, for a glyph off the baseline, and for a glyph
// more than ten ems from where its buffered glyphs end; the buffer written
// out, and its end measured again from what was written, at each change of
// font or of subset (a face's WinAnsi glyphs and its others), around the
// text of a cluster it gives as /ActualText, and every 200 glyphs. Counted
// from the line's first place instead, a full ledger line's amounts ended a
// fifth of a point past their column.
class ReaderPen {
public:
    // `faces` plain and bold, at `pixels` an em.
    ReaderPen(std::array<const EmbeddedFace*, 2> faces, int pixels);

    struct Shaped {
        quint32 glyph;
        QPointF at;
    };
    // The glyphs of one cluster in `font` (0 plain, 1 bold), which stand for
    // `text`: their places for cairo appended to `handed`.
    void set(int font, QStringView text, std::span<const Shaped> glyphs, std::vector<cairo_glyph_t>& handed);
    // cairo ends its text object before it draws anything else.
    void endText() { inText_ = false; }

private:
    // A glyph as cairo's subsets hold it: in the WinAnsi subset or not, and
    // the text a reader copies for it (empty while none).
    struct Mapping {
        bool latin = false;
        QString text;
    };
    struct Buffered {
        double x, advance;  // in ems from the place last set
    };

    Mapping& mapping(int font, quint32 glyph, QStringView text);
    void place(int font, const Shaped& shaped, std::vector<cairo_glyph_t>& handed);
    void writeOut();

    std::array<const EmbeddedFace*, 2> faces_;
    double pixels_;
    std::array<QHash<quint32, Mapping>, 2> mapped_;
    std::array<std::bitset<256>, 2> latinTaken_;  // a WinAnsi code goes to the first glyph that shows it
    bool inText_ = false, latin_ = false;
    int font_ = -1;
    QPointF origin_;  // the place last set, in dots
    // cairo's pen after what it wrote out, where its buffer ends and the
    // reader's shortfall, in ems from the place last set.
    double pen_ = 0, bufferEnd_ = 0, shortfall_ = 0;
    std::vector<Buffered> buffer_;
};

}  // namespace velto::report::pdf
