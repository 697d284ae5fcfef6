#pragma once

#include "Report.h"

#include <QImage>
#include <QTemporaryFile>
#include <vector>

namespace velto::report {

// The pages of one rendering of a report, laid out once into a temporary
// file: a viewer shows any page without laying the report out again or
// holding it in memory, and without keeping the report's query open while
// the user reads (the session's one connection serves every window).
class PageSpool {
public:
    // Lays out every page for the report's paper now; throws ReportError.
    // `firstPage` is called once the first page is laid out.
    explicit PageSpool(const Report& report, const std::function<void()>& firstPage = {});
    int pageCount() const { return int(offsets_.size()); }
    // Page `index` (from 0) drawn at `dotsPerMm` on white.
    QImage page(int index, double dotsPerMm) const;
    QSizeF pageSizeMm() const { return {layout_.page.widthMm, layout_.page.heightMm}; }

private:
    Layout layout_;
    std::vector<const Item*> items_;  // the layout's items, by the number the file gives them
    mutable QTemporaryFile file_;
    std::vector<qint64> offsets_;
};

}  // namespace velto::report
