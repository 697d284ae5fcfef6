#pragma once

#include "Report.h"

#include <functional>

class QPainter;
#include <vector>

// Lays a report's rows out into pages of lines as the rows pass; the text,
// PDF and printer renderings each draw these same pages, one at a time.
namespace velto::report::detail {

struct PlacedItem {
    const Item* item;
    QString text;
    bool numeric;  // a number that does not fit its width shows as #### rather than cut
};
using PlacedLine = std::vector<PlacedItem>;
using ComposedPage = std::vector<PlacedLine>;
using PageSink = std::function<void(ComposedPage&&)>;

// Hands each page, of at most `linesPerPage` lines (0: one page of any
// length), to `sink` as soon as it is complete; the page footer sits on the
// last lines of each page. Returns the number of pages.
int compose(const Layout& layout, const RowSource& rows, int linesPerPage, const PageSink& sink);

// The lines a page of the layout's paper holds; throws ReportError when none.
int paperLines(const Layout& layout);

// The kind a value shows as when its field's kind is not given.
db::FieldKind kindOfValue(const QVariant& value);
// Orders two values of a field of that kind; nulls first.
int compareValues(const QVariant& a, const QVariant& b, db::FieldKind kind);

// Calls `fn` with every band of a layout (const or not), groups' bands included.
template <typename L, typename Fn>
void forEachBand(L& layout, Fn fn) {
    for (auto* band :
         {&layout.reportHeader, &layout.pageHeader, &layout.detail, &layout.reportFooter, &layout.pageFooter})
        fn(*band);
    for (auto& group : layout.groups) {
        fn(group.header);
        fn(group.footer);
    }
}

// Throws ReportError when the layout names a field that the rows lack, or
// wants totals before their rows have passed (sums and counts in a group
// header or on the page's own bands) from rows that are not held in memory.
void checkFields(const Layout& layout, const RowSource& rows);

}  // namespace velto::report::detail
