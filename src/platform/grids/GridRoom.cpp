// Room for the amount columns when the grid is narrower than its columns.
#include "Grid.h"

#include <QFontMetrics>
#include <QTableWidget>
#include <algorithm>

namespace velto::grid {

void Grid::makeRoomForAmounts() {
    if (makingRoom_)
        return;
    makingRoom_ = true;
    for (int c = 1; c < cols(); ++c) {
        if (columns_[c].yielded > 0)
            view_->setColumnWidth(c - 1, view_->columnWidth(c - 1) + columns_[c].yielded);
        columns_[c].yielded = 0;
    }
    // The first amount column that the view's right edge cuts: begun in
    // view, ended past it. One wholly past the edge shows the scroll bar's
    // sign that there is more; one cut shows digits missing with none.
    const int room = view_->viewport()->width();
    int used = 0;
    int cut = 0;
    for (int c = 1; c < cols() && !cut; ++c) {
        if (view_->isColumnHidden(c - 1))
            continue;
        const int begins = used;
        used += view_->columnWidth(c - 1);
        if (column(c).kind == CellKind::Number && begins < room && used > room)
            cut = c;
    }
    if (cut) {
        struct Giver {
            int col, spare;
        };
        std::vector<Giver> givers;
        int spare = 0;
        const int least = 4 * QFontMetrics(view_->font()).averageCharWidth();
        for (int c = 1; c < cut; ++c)
            if (!view_->isColumnHidden(c - 1) && column(c).kind == CellKind::Text) {
                const int floor = std::max(headingWidth(c), least);
                if (view_->columnWidth(c - 1) > floor) {
                    givers.push_back({c, view_->columnWidth(c - 1) - floor});
                    spare += givers.back().spare;
                }
            }
        int wanted = used - room;
        if (wanted <= spare) {
            std::stable_sort(givers.begin(), givers.end(), [&](const Giver& a, const Giver& b) {
                return view_->columnWidth(a.col - 1) > view_->columnWidth(b.col - 1);
            });
            for (const Giver& g : givers) {
                const int given = std::min(g.spare, wanted);
                if (given <= 0)
                    break;
                view_->setColumnWidth(g.col - 1, view_->columnWidth(g.col - 1) - given);
                columns_[g.col].yielded = given;
                wanted -= given;
            }
        }
    }
    makingRoom_ = false;
    followView();
}

}  // namespace velto::grid
