/*
 * Writes each composed page to a temporary file as it is laid out, then reads single pages back
 * and draws them as images. Items are stored as numbers into items_, whose pointers lead into the
 * spool's own layout_, so that layout must stay unchanged and in place as long as the spool lives.
 */
#include "PageSpool.h"

#include "Composer.h"

#include <QDataStream>
#include <QPainter>
#include <unordered_map>

namespace velto::report {

PageSpool::PageSpool(const Report& report, const std::function<void()>& firstPage) : layout_(report.layout_) {
    std::unordered_map<const Item*, qint32> numbers;
    detail::forEachBand(layout_, [&](const Band& band) {
        for (const Line& line : band.lines)
            for (const Item& item : line) {
                // The number is the item's index in items_, so it must be taken before the push.
                numbers.emplace(&item, qint32(items_.size()));
                items_.push_back(&item);
            }
    });
    if (!file_.open())
        throw ReportError(QStringLiteral("cannot lay out report %1: %2").arg(layout_.name, file_.errorString()));
    QDataStream out(&file_);
    // Composed from layout_, not the report's own layout: the placed items must point at the very
    // items numbered above, or numbers.at() throws.
    detail::compose(layout_, report.rows_, detail::paperLines(layout_), [&](detail::ComposedPage&& page) {
        offsets_.push_back(file_.pos());
        out << qint32(page.size());
        for (const detail::PlacedLine& line : page) {
            out << qint32(line.size());
            for (const detail::PlacedItem& placed : line)
                out << numbers.at(placed.item) << placed.text << placed.numeric;
        }
        if (out.status() != QDataStream::Ok)
            throw ReportError(QStringLiteral("cannot lay out report %1: %2").arg(layout_.name, file_.errorString()));
        if (offsets_.size() == 1 && firstPage)
            firstPage();
    });
    file_.flush();
}

QImage PageSpool::page(int index, double dotsPerMm) const {
    if (index < 0 || index >= pageCount())
        throw ReportError(QStringLiteral("report %1 has no page %2").arg(layout_.name).arg(index + 1));
    // Reading moves the position of the one shared file, hence its being mutable in a const
    // method.
    file_.seek(offsets_[size_t(index)]);
    QDataStream in(&file_);
    detail::ComposedPage lines;
    qint32 lineCount = 0;
    in >> lineCount;
    // Reads must mirror the constructor's writes in order and type, since the stream carries no
    // markers.
    for (qint32 l = 0; l < lineCount; ++l) {
        qint32 itemCount = 0;
        in >> itemCount;
        detail::PlacedLine line;
        for (qint32 i = 0; i < itemCount; ++i) {
            qint32 number = 0;
            QString text;
            bool numeric = false;
            in >> number >> text >> numeric;
            line.push_back({items_.at(size_t(number)), text, numeric});
        }
        lines.push_back(std::move(line));
    }
    QImage image(QSize(qRound(layout_.page.widthMm * dotsPerMm), qRound(layout_.page.heightMm * dotsPerMm)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    // At 4 dots per millimetre this gives 4000 per metre; set before the painter begins, so that
    // point sizes scale with the page.
    image.setDotsPerMeterX(qRound(dotsPerMm * 1000));
    image.setDotsPerMeterY(qRound(dotsPerMm * 1000));
    QPainter painter(&image);
    detail::drawPage(painter, layout_.page, lines, dotsPerMm);
    return image;
}

}  // namespace velto::report
