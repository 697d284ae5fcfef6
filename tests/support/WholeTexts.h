#pragma once

#include "platform/grids/Grid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>

namespace velto::test {

// Whether `window`, as it stands, shows each caption, heading and cell of
// its grids whole, by the widgets' own metrics: a shown label or button as
// wide as its text asks, each shown column of a grid inside the grid's view
// (unless its columns together are wider than `room`, the screen it opens
// on: such a grid scrolls sideways by design), its heading within the heading's section and every amount, as the grid
// shows it, within its column. Filled grids are the test of it: the
// widths of an empty grid say nothing of the amounts that come.
inline ::testing::AssertionResult showsWholeTexts(const QWidget& window, const QSize& room) {
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->isWindow())
            continue;
        const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                             : control->objectName();
        const auto* label = qobject_cast<const QLabel*>(control);
        if ((qobject_cast<const QAbstractButton*>(control) ||
             (label && !label->wordWrap() && label->pixmap().isNull())) &&
            control->width() < control->sizeHint().width())
            return ::testing::AssertionFailure() << name.toStdString() << " cuts its caption: " << control->width()
                                                 << " of " << control->sizeHint().width();
        const auto* grid = qobject_cast<const grid::Grid*>(control);
        if (!grid || !grid->isVisibleTo(&window))
            continue;
        const QTableWidget* view = grid->view();
        const QHeaderView* header = view->horizontalHeader();
        const int headerMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // The item views' text margin on each side of a cell.
        const int cellMargin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        const bool scrolls = grid->sizeHint().width() > room.width();
        for (int c = 1; c < grid->cols(); ++c) {
            if (grid->colHidden(c))
                continue;
            const QString heading = grid->text(0, c).trimmed();
            const int right = view->columnViewportPosition(c - 1) + grid->colWidth(c);
            if (!scrolls && right > view->viewport()->width())
                return ::testing::AssertionFailure()
                       << name.toStdString() << " shows its column \"" << heading.toStdString() << "\" cut: ends at "
                       << right << " of " << view->viewport()->width();
            if (header->fontMetrics().horizontalAdvance(heading) + headerMargin > header->sectionSize(c - 1))
                return ::testing::AssertionFailure()
                       << name.toStdString() << " cuts its heading \"" << heading.toStdString() << "\"";
            // Amounts whole; a long narration or name may run under its neighbour.
            for (int r = 1; r < grid->rows(); ++r) {
                // A merged band is as wide as the columns it spans.
                int spanWidth = 0;
                for (int spanned = c; spanned < c + view->columnSpan(r - 1, c - 1); ++spanned)
                    spanWidth += grid->colWidth(spanned);
                const QString shown = grid->displayText(r, c).trimmed();
                static const QRegularExpression amount(QStringLiteral("^-?[0-9,]*[0-9](\\.[0-9]+)?$"));
                if (amount.match(shown).hasMatch() &&
                    QFontMetrics(grid->cellFont(r, c)).horizontalAdvance(shown) + cellMargin > spanWidth)
                    return ::testing::AssertionFailure()
                           << name.toStdString() << " cuts \"" << shown.toStdString() << "\" of row " << r
                           << " under \"" << heading.toStdString() << "\"";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace velto::test
