// The report in PDF and on any paged device (the printer and the viewer
// included): the composed pages drawn with Qt's painter, one text line every 1.25 times the font's height.
#include "Composer.h"
#include "platform/files/FileModes.h"
#include "platform/files/SaveFile.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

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

}  // namespace

namespace detail {

int paperLines(const Layout& layout) {
    const int lines = int((layout.page.heightMm - 2 * layout.page.marginMm) / lineHeightMm(layout.page));
    if (lines <= 0)
        throw ReportError(QStringLiteral("the page of report %1 holds no line").arg(layout.name));
    return lines;
}

void drawPage(QPainter& painter, const PageSetup& page, const ComposedPage& lines, double dotsPerMm) {
    const double px = dotsPerMm;
    QFont base(QStringLiteral("DejaVu Sans"));
    base.setPointSizeF(page.fontPoints);
    for (size_t l = 0; l < lines.size(); ++l) {
        const double top = page.marginMm + double(l) * lineHeightMm(page);
        for (const PlacedItem& placed : lines[l]) {
            const Item& item = *placed.item;
            const double width = item.width > 0 ? item.width : page.widthMm - 2 * page.marginMm - item.left;
            const QRectF rect((page.marginMm + item.left) * px, top * px, width * px, lineHeightMm(page) * px);
            if (item.kind == Item::Kind::Rule) {
                painter.drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
                continue;
            }
            QFont font = base;
            font.setBold(item.bold);
            font.setUnderline(item.underline);
            painter.setFont(font);
            const QFontMetricsF metrics(font, painter.device());
            QString text = placed.text;
            if (placed.numeric && metrics.horizontalAdvance(text) > rect.width())
                text = QString(int(rect.width() / metrics.horizontalAdvance(QLatin1Char('#'))), QLatin1Char('#'));
            const Qt::Alignment align = item.align == Align::Right    ? Qt::AlignRight
                                        : item.align == Align::Center ? Qt::AlignHCenter
                                                                      : Qt::AlignLeft;
            painter.save();
            painter.setClipRect(rect);
            painter.drawText(rect, int(align | Qt::AlignVCenter), text);
            painter.restore();
        }
    }
}

}  // namespace detail

void Report::paint(QPagedPaintDevice& device) const {
    const PageSetup& page = layout_.page;
    const int lines = detail::paperLines(layout_);
    device.setPageLayout(pageLayout(page));
    QPainter painter;
    bool first = true;
    const double px = device.logicalDpiX() / kMmPerInch;
    detail::compose(layout_, rows_, lines, [&](detail::ComposedPage&& composed) {
        if (first) {
            // Begun on the first page: a report that cannot be laid out fails before the device is touched.
            if (!painter.begin(&device))
                throw ReportError(QStringLiteral("cannot draw report %1").arg(layout_.name));
        } else {
            device.newPage();
        }
        first = false;
        detail::drawPage(painter, page, composed, px);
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
