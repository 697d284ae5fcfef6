#pragma once

// How a composed page is set on a surface: by Qt's painter (the printer,
// the viewer) or by the reports' own PDF writer. Both place each item alike.
#include "Composer.h"

#include <QLineF>
#include <QPageLayout>
#include <QRectF>

namespace velto::report::detail {

inline constexpr double kMmPerInch = 25.4;

// One text line every 1.25 times the font's height.
inline double lineHeightMm(const PageSetup& page) { return page.fontPoints * 1.25 / 72.0 * kMmPerInch; }

QPageLayout pageLayout(const PageSetup& page);

// Draws one page at `dotsPerMm` on `canvas`, which measures and draws each
// item's text in its face:
//     double advance(const Item&, const QString&);  the width it is set at
//     double hash(const Item&);                     the width of "#"
//     double baseline(const Item&, double lineHeight);
//     void text(const Item&, QPointF baseline, const QString&, const QRectF* clip);
//     void rule(const QLineF&);
// The text drawn is always the text last measured.
template <class Canvas>
void drawPage(Canvas& canvas, const PageSetup& page, const ComposedPage& lines, double dotsPerMm) {
    const double lineHeight = lineHeightMm(page) * dotsPerMm;
    for (size_t l = 0; l < lines.size(); ++l) {
        const double top = (page.marginMm + double(l) * lineHeightMm(page)) * dotsPerMm;
        for (const PlacedItem& placed : lines[l]) {
            const Item& item = *placed.item;
            const double width = item.width > 0 ? item.width : page.widthMm - 2 * page.marginMm - item.left;
            const QRectF rect((page.marginMm + item.left) * dotsPerMm, top, width * dotsPerMm, lineHeight);
            if (item.kind == Item::Kind::Rule) {
                canvas.rule(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
                continue;
            }
            if (placed.text.isEmpty())
                continue;
            QString text = placed.text;
            double advance = canvas.advance(item, text);
            if (placed.numeric && advance > rect.width()) {
                text = QString(int(rect.width() / canvas.hash(item)), QLatin1Char('#'));
                advance = canvas.advance(item, text);
            }
            const double x = item.align == Align::Right    ? rect.right() - advance
                             : item.align == Align::Center ? rect.left() + (rect.width() - advance) / 2
                                                           : rect.left();
            // Only text wider than its column is cut at its edge: a clip
            // around every item cost as much as the text, in time and bytes.
            canvas.text(item, QPointF(x, rect.top() + canvas.baseline(item, rect.height())), text,
                        advance <= rect.width() ? nullptr : &rect);
        }
    }
}

}  // namespace velto::report::detail
