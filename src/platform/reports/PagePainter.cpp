// The report in PDF and on any paged device (the printer and the viewer
// included): the composed pages drawn with Qt's painter, one text line every 1.25 times the font's height.
#include "Composer.h"
#include "ReportFont.h"
#include "platform/files/FileModes.h"
#include "platform/files/SaveFile.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <array>
#include <iterator>

namespace velto::report {

namespace {
constexpr double kMmPerInch = 25.4;

double lineHeightMm(const PageSetup& page) { return page.fontPoints * 1.25 / 72.0 * kMmPerInch; }

QPageLayout pageLayout(const PageSetup& page) {
    const bool landscape = page.widthMm > page.heightMm;
    const QSizeF portrait = landscape ? QSizeF(page.heightMm, page.widthMm) : QSizeF(page.widthMm, page.heightMm);
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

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

// Draws one page at `dotsPerMm` on the painter's device.
void drawPage(QPainter& painter, const PageFaces& faces, const PageSetup& page, const detail::ComposedPage& lines,
              double dotsPerMm) {
    const double lineHeight = lineHeightMm(page) * dotsPerMm;
    const PageFaces::Face* current = nullptr;
    for (size_t l = 0; l < lines.size(); ++l) {
        const double top = (page.marginMm + double(l) * lineHeightMm(page)) * dotsPerMm;
        for (const detail::PlacedItem& placed : lines[l]) {
            const Item& item = *placed.item;
            const double width = item.width > 0 ? item.width : page.widthMm - 2 * page.marginMm - item.left;
            const QRectF rect((page.marginMm + item.left) * dotsPerMm, top, width * dotsPerMm, lineHeight);
            if (item.kind == Item::Kind::Rule) {
                painter.drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
                continue;
            }
            if (placed.text.isEmpty())
                continue;
            const PageFaces::Face& face = faces.of(item);
            if (&face != current) {
                painter.setFont(face.font);
                current = &face;
            }
            QString text = placed.text;
            double advance = face.advance(text);
            if (placed.numeric && advance > rect.width()) {
                text = QString(int(rect.width() / face.hash), QLatin1Char('#'));
                advance = face.advance(text);
            }
            const double x = item.align == Align::Right    ? rect.right() - advance
                             : item.align == Align::Center ? rect.left() + (rect.width() - advance) / 2
                                                           : rect.left();
            const QPointF baseline(x, rect.top() + face.baseline(rect.height()));
            // Only text wider than its column is cut at its edge: a clip
            // around every item cost as much as the text, in time and bytes.
            if (advance <= rect.width()) {
                painter.drawText(baseline, text);
                continue;
            }
            painter.save();
            painter.setClipRect(rect);
            painter.drawText(baseline, text);
            painter.restore();
        }
    }
}

}  // namespace

namespace detail {

int paperLines(const Layout& layout) {
    const int lines = int((layout.page.heightMm - 2 * layout.page.marginMm) / lineHeightMm(layout.page));
    if (lines <= 0)
        throw ReportError(QStringLiteral("the page of report %1 holds no line").arg(layout.name));
    return lines;
}

}  // namespace detail

void Report::paint(QPagedPaintDevice& device) const {
    const PageSetup& page = layout_.page;
    const int lines = detail::paperLines(layout_);
    device.setPageLayout(pageLayout(page));
    QPainter painter;
    bool first = true;
    const double px = device.logicalDpiX() / kMmPerInch;
    const PageFaces faces(page, &device);
    detail::compose(layout_, rows_, lines, [&](detail::ComposedPage&& composed) {
        if (first) {
            // Begun on the first page: a report that cannot be laid out fails before the device is touched.
            if (!painter.begin(&device))
                throw ReportError(QStringLiteral("cannot draw report %1").arg(layout_.name));
        } else {
            device.newPage();
        }
        first = false;
        drawPage(painter, faces, page, composed, px);
    });
    painter.end();
}

int Report::pageCount() const {
    return detail::compose(layout_, rows_, detail::paperLines(layout_), [](detail::ComposedPage&&) {});
}

void Report::writePdf(QIODevice& device) const {
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Velto"));
    writer.setTitle(layout_.name);
    writer.setResolution(300);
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
