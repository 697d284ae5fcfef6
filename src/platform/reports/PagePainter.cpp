// The report on any paged device (the printer, the viewer, and Qt's PDF
// writer where the reports' own cannot set a text): the composed pages
// drawn with Qt's painter.
#include "PageDrawing.h"
#include "ReportFont.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <array>
#include <iterator>

namespace velto::report {

namespace detail {

QPageLayout pageLayout(const PageSetup& page) {
    const bool landscape = page.widthMm > page.heightMm;
    const QSizeF portrait = landscape ? QSizeF(page.heightMm, page.widthMm) : QSizeF(page.widthMm, page.heightMm);
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

}  // namespace detail

namespace {

// The characters of figures, dates and page numbers, which the report's
// font sets at their own widths, never closer or wider beside each other.
constexpr char16_t kFigures[] = u" #,-./0123456789:";

// The four faces a report draws in (plain or bold, underlined or not),
// made once for a drawing: a font made anew for every item took Qt's font
// database lock, which the workers of a PDF run queued for.
class PageFaces {
public:
    class Face {
    public:
        Face(const QFont& f, QPaintDevice* device) : font(f), metrics(f, device) {
            hash = metrics.horizontalAdvance(QLatin1Char('#'));
            // Qt centres a line's leading, ascent and descent, the baseline below its leading and ascent.
            ascent = metrics.leading() + metrics.ascent();
            height = ascent + metrics.descent();
            QString all;
            double sum = 0;
            for (const char16_t* c = kFigures; *c; ++c) {
                figures_[*c - kFigures[0]] = metrics.horizontalAdvance(QChar(*c));
                sum += figures_[*c - kFigures[0]];
                all += QChar(*c);
            }
            // A font that kerns them after all has every text measured whole.
            figuresApart_ = qFuzzyCompare(2 * sum, metrics.horizontalAdvance(all + all));
        }
        double baseline(double lineHeight) const { return (lineHeight - height) / 2 + ascent; }
        // The text's width as Qt lays it out: a number or a date summed
        // from its characters' widths, other text measured whole, which
        // costs as much as drawing it.
        double advance(const QString& text) const {
            double sum = 0;
            for (const QChar c : text) {
                const char16_t u = c.unicode();
                const size_t at = size_t(u - kFigures[0]);
                if (!figuresApart_ || u < kFigures[0] || at >= std::size(figures_) || figures_[at] == 0)
                    return metrics.horizontalAdvance(text);
                sum += figures_[at];
            }
            return sum;
        }

        QFont font;
        QFontMetricsF metrics;
        double hash;  // the width of "#"
        double ascent, height;

    private:
        std::array<double, '9' + 1 - kFigures[0]> figures_{};  // 0: not a figure's character
        bool figuresApart_ = false;
    };

    PageFaces(const PageSetup& page, QPaintDevice* device) {
        faces_.reserve(4);
        for (int underline = 0; underline < 2; ++underline)
            for (int bold = 0; bold < 2; ++bold) {
                QFont font = reportFont();
                font.setPointSizeF(page.fontPoints);
                font.setBold(bold);
                font.setUnderline(underline);
                faces_.emplace_back(font, device);
            }
    }
    const Face& of(const Item& item) const { return faces_[size_t(item.bold) + 2 * size_t(item.underline)]; }

private:
    std::vector<Face> faces_;
};

// Qt's painter in the report's faces.
class QtCanvas {
public:
    QtCanvas(QPainter& painter, const PageFaces& faces) : painter_(painter), faces_(faces) {}
    double advance(const Item& item, const QString& text) const { return faces_.of(item).advance(text); }
    double hash(const Item& item) const { return faces_.of(item).hash; }
    double baseline(const Item& item, double lineHeight) const { return faces_.of(item).baseline(lineHeight); }
    void text(const Item& item, QPointF baseline, const QString& text, const QRectF* clip) {
        const PageFaces::Face& face = faces_.of(item);
        if (&face != current_) {
            painter_.setFont(face.font);
            current_ = &face;
        }
        if (!clip) {
            painter_.drawText(baseline, text);
            return;
        }
        painter_.save();
        painter_.setClipRect(*clip);
        painter_.drawText(baseline, text);
        painter_.restore();
    }
    void rule(const QLineF& line) { painter_.drawLine(line); }

private:
    QPainter& painter_;
    const PageFaces& faces_;
    const PageFaces::Face* current_ = nullptr;
};

}  // namespace

namespace detail {

int paperLines(const Layout& layout) {
    const int lines = int((layout.page.heightMm - 2 * layout.page.marginMm) / detail::lineHeightMm(layout.page));
    if (lines <= 0)
        throw ReportError(QStringLiteral("the page of report %1 holds no line").arg(layout.name));
    return lines;
}

}  // namespace detail

void Report::paint(QPagedPaintDevice& device) const {
    const PageSetup& page = layout_.page;
    const int lines = detail::paperLines(layout_);
    device.setPageLayout(detail::pageLayout(page));
    QPainter painter;
    bool first = true;
    const double px = device.logicalDpiX() / detail::kMmPerInch;
    const PageFaces faces(page, &device);
    QtCanvas canvas(painter, faces);
    detail::compose(layout_, rows_, lines, [&](detail::ComposedPage&& composed) {
        if (first) {
            // Begun on the first page: a report that cannot be laid out fails before the device is touched.
            if (!painter.begin(&device))
                throw ReportError(QStringLiteral("cannot draw report %1").arg(layout_.name));
        } else {
            device.newPage();
        }
        first = false;
        detail::drawPage(canvas, page, composed, px);
    });
    painter.end();
}

int Report::pageCount() const {
    return detail::compose(layout_, rows_, detail::paperLines(layout_), [](detail::ComposedPage&&) {});
}

}  // namespace velto::report
