// The report in PDF and on any paged device (the printer and the viewer
// included): the composed pages drawn with Qt's painter, one text line every 1.25 times the font's height.
#include "Composer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace velto::report {

namespace {
constexpr double kMmPerInch = 25.4;

double lineHeightMm(const PageSetup& page) { return page.fontPoints * 1.25 / 72.0 * kMmPerInch; }

int linesPerPage(const Layout& layout) {
    const int lines = int((layout.page.heightMm - 2 * layout.page.marginMm) / lineHeightMm(layout.page));
    if (lines <= 0)
        throw ReportError(QStringLiteral("the page of report %1 holds no line").arg(layout.name));
    return lines;
}

QPageLayout pageLayout(const PageSetup& page) {
    const bool landscape = page.widthMm > page.heightMm;
    const QSizeF portrait = landscape ? QSizeF(page.heightMm, page.widthMm) : QSizeF(page.widthMm, page.heightMm);
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

}  // namespace

void Report::paint(QPagedPaintDevice& device) const {
    const PageSetup& page = layout_.page;
    const auto pages = detail::compose(layout_, data_, linesPerPage(layout_));
    device.setPageLayout(pageLayout(page));
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(QStringLiteral("cannot draw report %1").arg(layout_.name));
    const double px = device.logicalDpiX() / kMmPerInch;
    QFont base(QStringLiteral("DejaVu Sans"));
    base.setPointSizeF(page.fontPoints);
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            device.newPage();
        for (size_t l = 0; l < pages[p].size(); ++l) {
            const double top = page.marginMm + l * lineHeightMm(page);
            for (const detail::PlacedItem& placed : pages[p][l]) {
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
                const QFontMetricsF metrics(font, &device);
                QString text = placed.text;
                if (placed.numeric && metrics.horizontalAdvance(text) > rect.width())
                    text = QString(int(rect.width() / metrics.horizontalAdvance(QLatin1Char('#'))), QLatin1Char('#'));
                const Qt::Alignment align = item.align == Align::Right    ? Qt::AlignRight
                                            : item.align == Align::Center ? Qt::AlignHCenter
                                                                          : Qt::AlignLeft;
                painter.save();
                painter.setClipRect(rect);
                painter.drawText(rect, align | Qt::AlignVCenter, text);
                painter.restore();
            }
        }
    }
    painter.end();
}

int Report::pageCount() const { return int(detail::compose(layout_, data_, linesPerPage(layout_)).size()); }

void Report::exportPdf(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Velto"));
        writer.setTitle(layout_.name);
        writer.setResolution(300);
        paint(writer);
    }
    if (!file.commit())
        throw ReportError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

}  // namespace velto::report
