#pragma once

#include "Report.h"

#include <vector>

// Lays a report's rows out into pages of lines; the text, PDF and printer
// renderings each draw these same pages.
namespace velto::report::detail {

struct PlacedItem {
    const Item* item;
    QString text;
    bool numeric;  // a number that does not fit its width shows as #### rather than cut
};
using PlacedLine = std::vector<PlacedItem>;
using ComposedPage = std::vector<PlacedLine>;

// Pages of at most `linesPerPage` lines (0: one page of any length); the page
// footer sits on the last lines of each page.
std::vector<ComposedPage> compose(const Layout& layout, const ReportData& data, int linesPerPage);

// Calls `fn` with every band of a layout (const or not), groups' bands included.
template <typename L, typename Fn>
void forEachBand(L& layout, Fn fn) {
    for (auto* band : {&layout.reportHeader, &layout.pageHeader, &layout.detail, &layout.reportFooter,
                       &layout.pageFooter})
        fn(*band);
    for (auto& group : layout.groups) {
        fn(group.header);
        fn(group.footer);
    }
}

// Throws ReportError when the layout names a field that the data lacks.
void checkFields(const Layout& layout, const ReportData& data);

}  // namespace velto::report::detail
