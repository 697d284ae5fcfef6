// The report in PDF: drawn through cairo, its text shaped by HarfBuzz from
// the held faces without Qt's per-thread font machinery, so that the
// workers of a run share one copy of the font; a report whose text needs
// Qt's layout (a character the faces lack, right-to-left text) is begun
// again by Qt's PDF writer, as every report was drawn.
#include "PageDrawing.h"
#include "pdf/CairoPdf.h"
#include "platform/files/FileModes.h"
#include "platform/files/SaveFile.h"

#include <QBuffer>
#include <QFileDevice>
#include <QPdfWriter>

#include <cmath>
#include <optional>

namespace velto::report {

namespace {

// Qt's PDF device: 300 dots an inch, its fonts sized in whole dots.
constexpr int kDotsPerInch = 300;

// A text cairo's PDF leaves to Qt.
struct NeedsQt {};

class PdfCanvas {
public:
    PdfCanvas(pdf::CairoPdf& document, int pixels)
        : document_(document),
          plain_(*pdf::EmbeddedFace::held(false), pixels),
          bold_(*pdf::EmbeddedFace::held(true), pixels) {}

    double advance(const Item& item, const QString& text) {
        const pdf::EmbeddedFace::Sized& face = of(item);
        if (&face != shapedFace_ || text != shapedText_) {
            if (!face.shape(text, glyphs_))
                throw NeedsQt{};
            shapedFace_ = &face;
            shapedText_ = text;
            shapedAdvance_ = 0;
            for (const pdf::Glyph& g : glyphs_)
                shapedAdvance_ += g.advance;
        }
        return double(shapedAdvance_) / 64;
    }
    double hash(const Item& item) { return advance(item, QStringLiteral("#")); }
    // Qt centres a line's leading, ascent and descent, the baseline below its leading and ascent.
    double baseline(const Item& item, double lineHeight) const {
        const pdf::EmbeddedFace::Sized& face = of(item);
        const double ascent = (face.leading + face.ascent) / 64.0;
        return (lineHeight - (ascent + face.descent / 64.0)) / 2 + ascent;
    }
    void text(const Item& item, QPointF baseline, const QString& text, const QRectF* clip) {
        advance(item, text);
        if (clip)
            document_.clip(*clip);
        document_.text(item.bold, *shapedFace_, baseline, glyphs_, text, item.underline);
        if (clip)
            document_.unclip();
    }
    void rule(const QLineF& line) { document_.line(line); }

private:
    const pdf::EmbeddedFace::Sized& of(const Item& item) const { return item.bold ? bold_ : plain_; }

    pdf::CairoPdf& document_;
    const pdf::EmbeddedFace::Sized plain_, bold_;
    // The text last measured, which is the text drawn next.
    const pdf::EmbeddedFace::Sized* shapedFace_ = nullptr;
    QString shapedText_;
    std::vector<pdf::Glyph> glyphs_;
    qint64 shapedAdvance_ = 0;
};

// A device a PDF was begun on, emptied for Qt's writer to begin again.
void startAgain(QIODevice& device, const QString& report) {
    if (auto* buffer = qobject_cast<QBuffer*>(&device)) {
        buffer->buffer().clear();
        if (buffer->seek(0))
            return;
    } else if (auto* file = qobject_cast<QFileDevice*>(&device); file && file->seek(0) && file->resize(0)) {
        return;
    }
    throw ReportError(QStringLiteral("cannot draw report %1 in PDF: its text needs other fonts").arg(report));
}

}  // namespace

void Report::writeCairoPdf(QIODevice& device) const {
    const PageSetup& page = layout_.page;
    const int lines = detail::paperLines(layout_);
    // Qt's page, its size in whole points, and its font, in whole dots.
    const QSizeF size = detail::pageLayout(page).fullRectPoints().size();
    const int pixels = int(std::lround(page.fontPoints * kDotsPerInch / 72));
    std::optional<pdf::CairoPdf> document;
    std::optional<PdfCanvas> canvas;
    detail::compose(layout_, rows_, lines, [&](detail::ComposedPage&& composed) {
        if (!document) {
            document.emplace(device, layout_.name, size, kDotsPerInch, pixels);
            canvas.emplace(*document, pixels);
        } else {
            document->newPage();
        }
        detail::drawPage(*canvas, page, composed, kDotsPerInch / detail::kMmPerInch);
    });
    if (!document)
        throw NeedsQt{};
    document->finish();
}

void Report::writePdf(QIODevice& device) const {
    if (pdf::EmbeddedFace::held(false)) {
        try {
            writeCairoPdf(device);
            return;
        } catch (const NeedsQt&) {
            startAgain(device, layout_.name);
        }
    }
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Velto"));
    writer.setTitle(layout_.name);
    writer.setResolution(kDotsPerInch);
    paint(writer);
}

void Report::exportPdf(const QString& path) const {
    files::SaveFile file(path);
    if (!files::openPrivate(file))
        throw ReportError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    writePdf(file);
    if (!file.commit())
        throw ReportError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

}  // namespace velto::report
