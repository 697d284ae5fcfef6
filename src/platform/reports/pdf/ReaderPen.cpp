#include "ReaderPen.h"

#include <cmath>
#include <cstdlib>

namespace velto::report::pdf {

namespace {

// cairo's glyph buffer, and its tolerance of a glyph's place.
constexpr size_t kBufferedGlyphs = 200;
constexpr double kTolerance = 0.001;

// The WinAnsi code of `c`, as cairo gives it; 0 or less for none.
int winAnsi(char32_t c) {
    if ((c >= 0x20 && c <= 0x7e) || (c >= 0xa1 && c <= 0xff && c != 0xad))
        return int(c);
    static constexpr char32_t k80to9F[] = {0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
                                           0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017d, 0,
                                           0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
                                           0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178};
    for (int i = 0; i < 32; ++i)
        if (c != 0 && k80to9F[i] == c)
            return 0x80 + i;
    return -1;
}

}  // namespace

ReaderPen::ReaderPen(std::array<const EmbeddedFace*, 2> faces, int pixels) : faces_(faces), pixels_(pixels) {}

ReaderPen::Mapping& ReaderPen::mapping(int font, quint32 glyph, QStringView text) {
    QHash<quint32, Mapping>& known = mapped_[size_t(font)];
    if (const auto found = known.find(glyph); found != known.end())
        return *found;
    // A glyph's character is its cluster's, where that is one character,
    // else the font's map's.
    char32_t c = faces_[size_t(font)]->character(glyph);
    Mapping m;
    if (const QList<uint> own = text.toUcs4(); own.size() == 1) {
        c = own[0];
        m.text = text.toString();
    } else if (c != 0) {
        m.text = QString::fromUcs4(&c, 1);
    }
    const int code = winAnsi(c);
    m.latin = code > 0 && !latinTaken_[size_t(font)][size_t(code)];
    if (m.latin)
        latinTaken_[size_t(font)][size_t(code)] = true;
    return *known.insert(glyph, m);
}

void ReaderPen::set(int font, QStringView text, std::span<const Shaped> glyphs, std::vector<cairo_glyph_t>& handed) {
    if (glyphs.size() == 1 && !text.isEmpty()) {
        Mapping& m = mapping(font, glyphs[0].glyph, text);
        if (m.text.isEmpty())
            m.text = text.toString();
        if (m.text == text)
            return place(font, glyphs[0], handed);
    }
    // The cluster's text goes beside its glyphs, between buffers.
    writeOut();
    for (const Shaped& g : glyphs) {
        mapping(font, g.glyph, {});
        place(font, g, handed);
    }
    writeOut();
}

void ReaderPen::place(int font, const Shaped& shaped, std::vector<cairo_glyph_t>& handed) {
    const Mapping& m = mapped_[size_t(font)][shaped.glyph];
    if (!inText_) {
        inText_ = true;
        buffer_.clear();
        font_ = -1;
        origin_ = shaped.at;
        pen_ = bufferEnd_ = shortfall_ = 0;
    }
    if (font != font_ || m.latin != latin_) {
        writeOut();
        font_ = font;
        latin_ = m.latin;
    }
    double x = (shaped.at.x() - origin_.x()) / pixels_ + shortfall_;
    if (std::abs(x - bufferEnd_) > 10 || std::abs(shaped.at.y() - origin_.y()) / pixels_ > kTolerance) {
        writeOut();
        origin_ = shaped.at;
        x = pen_ = bufferEnd_ = shortfall_ = 0;
    }
    const double width = faces_[size_t(font)]->width(shaped.glyph);
    buffer_.push_back({x, width / 1000});
    bufferEnd_ += width / 1000;
    shortfall_ += (width - std::floor(width)) / 1000;
    handed.push_back({shaped.glyph, origin_.x() + x * pixels_, shaped.at.y()});
    if (buffer_.size() == kBufferedGlyphs)
        writeOut();
}

// As cairo writes its buffer: at the glyphs' own widths where each is
// within the tolerance of its place, else each moved there by whole
// thousandths of an em, a move of less than three left out.
void ReaderPen::writeOut() {
    if (buffer_.empty())
        return;
    bool natural = true;
    double at = pen_;
    for (const Buffered& b : buffer_) {
        natural = natural && std::abs(b.x - at) <= kTolerance;
        at += b.advance;
    }
    for (const Buffered& b : buffer_) {
        if (!natural && b.x != pen_) {
            long move = std::lround(-1000 * (b.x - pen_));
            if (std::abs(move) < 3)
                move = 0;
            pen_ -= double(move) / 1000;
        }
        pen_ += b.advance;
    }
    bufferEnd_ = pen_;
    buffer_.clear();
}

}  // namespace velto::report::pdf
