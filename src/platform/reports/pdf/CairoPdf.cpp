#include "CairoPdf.h"

#include "ReaderPen.h"

#include "platform/reports/Report.h"

#include <QDateTime>
#include <QIODevice>

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cmath>
#include <mutex>
#include <span>

namespace velto::report::pdf {

namespace {

using Faces = std::array<cairo_font_face_t*, 2>;  // plain, bold

// cairo's faces of the held ones, each a FreeType face over the bytes every
// thread shares. cairo holds a face's lock, and its scaled font's, while it
// lays a page's glyphs out: each document draws with faces of its own, taken
// from the idle ones and given back as it ends, so that a run's workers
// never wait for each other and the next run draws with the same faces.
// They live as long as the program: cairo keeps a face's scaled fonts after
// their last use.
class FacePool {
public:
    static FacePool& instance() {
        static auto* pool = new FacePool;
        return *pool;
    }

    Faces take() {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            const Faces faces = idle_.back();
            idle_.pop_back();
            return faces;
        }
        Faces faces{};
        for (const bool bold : {false, true}) {
            const QByteArray& file = EmbeddedFace::held(bold)->embedded();
            FT_Face face = nullptr;
            if (!library_ || FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(file.constData()),
                                                FT_Long(file.size()), 0, &face) != 0)
                throw ReportError(QStringLiteral("cannot read the reports' font for a PDF"));
            // Unhinted, as Qt sets the held faces' text.
            faces[size_t(bold)] = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
        }
        return faces;
    }

    void giveBack(const Faces& faces) {
        std::lock_guard lock(mutex_);
        idle_.push_back(faces);
    }

private:
    FacePool() {
        if (FT_Init_FreeType(&library_) != 0)
            library_ = nullptr;
    }

    std::mutex mutex_;  // FreeType makes its faces one at a time
    FT_Library library_ = nullptr;
    std::vector<Faces> idle_;
};

// The bytes of UTF-8 that `text` takes.
int utf8Length(QStringView text) {
    int bytes = 0;
    for (const QChar c : text)
        bytes += c.unicode() < 0x80    ? 1
                 : c.unicode() < 0x800 ? 2
                 : c.isLowSurrogate()  ? 0
                 : c.isHighSurrogate() ? 4
                                       : 3;
    return bytes;
}

}  // namespace

struct CairoPdf::State {
    QIODevice& out;
    bool writing = true;  // false once the document is abandoned: cairo's closing writes are dropped
    bool writeFailed = false;
    Faces faces = FacePool::instance().take();
    cairo_surface_t* surface = nullptr;
    cairo_t* cairo = nullptr;
    std::array<cairo_scaled_font_t*, 2> fonts{};
    // The font the page's state holds, and the one it held before a clip.
    int font = -1, fontBeforeClip = -1;
    bool clipped = false;
    // The text drawn in the page's font since it was chosen, handed to
    // cairo in one call (flushed) before anything else is drawn: cairo
    // records, analyses and replays each call, and its per-call work, done
    // some 400 times a page, was most of a PDF run's time.
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    QByteArray utf8;
    ReaderPen pen;
    // An item's glyphs where HarfBuzz placed them, and its clusters: the
    // characters of its text each stands for and its glyphs.
    std::vector<ReaderPen::Shaped> shaped;
    struct Span {
        qsizetype from, to;
        size_t first, count;
    };
    std::vector<Span> spans;

    State(QIODevice& device, int pixels)
        : out(device), pen({EmbeddedFace::held(false), EmbeddedFace::held(true)}, pixels) {}
    ~State() {
        writing = false;
        for (cairo_scaled_font_t* f : fonts)
            cairo_scaled_font_destroy(f);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        FacePool::instance().giveBack(faces);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    static cairo_status_t write(void* closure, const unsigned char* data, unsigned int length) {
        auto& state = *static_cast<State*>(closure);
        if (!state.writing)
            return CAIRO_STATUS_SUCCESS;
        if (state.out.write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length)) {
            state.writeFailed = true;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        return CAIRO_STATUS_SUCCESS;
    }

    void check() const {
        if (writeFailed)
            throw ReportError(QStringLiteral("cannot write the PDF: %1").arg(out.errorString()));
        for (const cairo_status_t status :
             {cairo_surface_status(surface), cairo ? cairo_status(cairo) : CAIRO_STATUS_SUCCESS})
            if (status != CAIRO_STATUS_SUCCESS)
                throw ReportError(
                    QStringLiteral("cannot draw the PDF: %1").arg(QLatin1String(cairo_status_to_string(status))));
    }

    void flush() {
        if (glyphs.empty())
            return;
        cairo_show_text_glyphs(cairo, utf8.constData(), int(utf8.size()), glyphs.data(), int(glyphs.size()),
                               clusters.data(), int(clusters.size()), cairo_text_cluster_flags_t(0));
        glyphs.clear();
        clusters.clear();
        utf8.clear();
    }

    void useFont(int bold) {
        if (font != bold) {
            flush();
            cairo_set_scaled_font(cairo, fonts[size_t(bold)]);
        }
        font = bold;
    }

    void stroke(const QLineF& line, double width, cairo_line_cap_t cap) {
        flush();
        pen.endText();
        cairo_set_line_width(cairo, width);
        cairo_set_line_cap(cairo, cap);
        cairo_move_to(cairo, line.x1(), line.y1());
        cairo_line_to(cairo, line.x2(), line.y2());
        cairo_stroke(cairo);
    }
};

CairoPdf::CairoPdf(QIODevice& out, const QString& title, QSizeF points, int dotsPerInch, int pixels)
    : state_(std::make_unique<State>(out, pixels)) {
    State& s = *state_;
    s.surface = cairo_pdf_surface_create_for_stream(&State::write, &s, points.width(), points.height());
    cairo_pdf_surface_set_metadata(s.surface, CAIRO_PDF_METADATA_TITLE, title.toUtf8().constData());
    cairo_pdf_surface_set_metadata(s.surface, CAIRO_PDF_METADATA_CREATOR, "Velto");
    cairo_pdf_surface_set_metadata(s.surface, CAIRO_PDF_METADATA_CREATE_DATE,
                                   QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1().constData());
    s.cairo = cairo_create(s.surface);
    // Dots from the top left, as Qt's device draws.
    cairo_scale(s.cairo, 72.0 / dotsPerInch, 72.0 / dotsPerInch);
    cairo_matrix_t size, userToDevice;
    cairo_matrix_init_scale(&size, pixels, pixels);
    cairo_get_matrix(s.cairo, &userToDevice);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    for (const int bold : {0, 1})
        s.fonts[size_t(bold)] = cairo_scaled_font_create(s.faces[size_t(bold)], &size, &userToDevice, options);
    cairo_font_options_destroy(options);
    for (cairo_scaled_font_t* f : s.fonts)
        if (cairo_scaled_font_status(f) != CAIRO_STATUS_SUCCESS)
            throw ReportError(QStringLiteral("cannot read the reports' font for a PDF"));
    s.check();
}

CairoPdf::~CairoPdf() = default;

void CairoPdf::newPage() {
    state_->flush();
    state_->pen.endText();
    cairo_show_page(state_->cairo);
    state_->check();
}

void CairoPdf::text(bool bold, const EmbeddedFace::Sized& sized, QPointF baseline, const std::vector<Glyph>& glyphs,
                    QStringView text, bool underline) {
    if (glyphs.empty())
        return;
    State& s = *state_;
    const int font = bold ? 1 : 0;
    s.useFont(font);
    s.shaped.clear();
    double x = baseline.x();
    for (const Glyph& g : glyphs) {
        s.shaped.push_back({g.id, QPointF(x + g.xOffset / 64.0, baseline.y() - g.yOffset / 64.0)});
        x += g.advance / 64.0;
    }
    // Each cluster's characters with its glyphs, which cairo maps the
    // glyphs to or, where they are not one for one, writes beside them for
    // a reader to copy; the whole text beside all its glyphs where the
    // clusters are out of order, or where a clip may hide some of them.
    std::vector<State::Span>& spans = s.spans;
    spans.clear();
    bool inOrder = !s.clipped;
    for (size_t i = 0; i < glyphs.size() && inOrder;) {
        size_t next = i + 1;
        while (next < glyphs.size() && glyphs[next].cluster == glyphs[i].cluster)
            ++next;
        const qsizetype from = i == 0 ? 0 : qsizetype(glyphs[i].cluster);
        const qsizetype to = next < glyphs.size() ? qsizetype(glyphs[next].cluster) : text.size();
        inOrder = from <= to && to <= text.size();
        spans.push_back({from, to, i, next - i});
        i = next;
    }
    if (!inOrder)
        spans = {{0, text.size(), 0, glyphs.size()}};
    for (const State::Span& span : spans) {
        const QStringView characters = text.mid(span.from, span.to - span.from);
        s.pen.set(font, characters, std::span(s.shaped).subspan(span.first, span.count), s.glyphs);
        s.clusters.push_back({utf8Length(characters), int(span.count)});
    }
    s.utf8 += text.toUtf8();
    if (underline) {
        // Where Qt's painter underlines: from whole dots, half a dot below
        // the font's own place where the descent leaves room.
        double offset = sized.underlineOffset / 64.0;
        if (std::ceil(offset) + 0.5 <= sized.descent / 64.0)
            offset = std::ceil(offset) + 0.5;
        const double y = baseline.y() + offset;
        s.stroke(QLineF(std::floor(baseline.x()), y, std::floor(x), y), sized.underlineThickness / 64.0,
                 CAIRO_LINE_CAP_BUTT);
    }
}

void CairoPdf::line(const QLineF& line) { state_->stroke(line, 1, CAIRO_LINE_CAP_SQUARE); }

void CairoPdf::clip(const QRectF& rect) {
    State& s = *state_;
    s.flush();
    s.pen.endText();
    cairo_save(s.cairo);
    cairo_rectangle(s.cairo, rect.x(), rect.y(), rect.width(), rect.height());
    cairo_clip(s.cairo);
    s.fontBeforeClip = s.font;
    s.clipped = true;
}

void CairoPdf::unclip() {
    State& s = *state_;
    s.flush();
    s.pen.endText();
    cairo_restore(s.cairo);
    s.font = s.fontBeforeClip;
    s.clipped = false;
}

void CairoPdf::finish() {
    State& s = *state_;
    s.flush();
    s.check();
    cairo_destroy(s.cairo);
    s.cairo = nullptr;
    cairo_surface_finish(s.surface);
    s.check();
}

}  // namespace velto::report::pdf
