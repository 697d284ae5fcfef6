#pragma once

#include <QDialog>
#include <QStringList>

namespace velto::grid {
class Grid;
}

namespace velto {

// The frame of the look-up windows: a list in a grid whose first data column
// picks its row. A caller makes one per use and shows it modal; exec()
// answers Accepted when a row was picked, and only then has the look-up
// results a caller takes. "Close", Esc and the frame's close box pick nothing.
class PickList : public QDialog {
    Q_OBJECT
public:
    // Columns of the grid after its hidden row headings.
    static constexpr int kPickColumn = 1;

    bool picked() const { return picked_; }
    grid::Grid* grid() const { return grid_; }

    void reject() override;

protected:
    // `headings` and `widthsTwips` (0: the grid's default) of the columns from kPickColumn on.
    PickList(const QStringList& headings, const QList<int>& widthsTwips, QWidget* parent);

    // Shows `count` listed rows, then `spare` empty ones; the caller fills
    // their cells from row 1 on.
    void list(int count, int spare = 0);
    // Picks grid row `row`: its results taken, the window closed. A row
    // outside the list closes it without a pick.
    void pick(int row);
    // Enter on the grid picks its current row too.
    void pickOnEnter() { pickOnEnter_ = true; }
    // A double click in the pick column picks, a single click does not; so
    // does Enter there, with pickOnEnter.
    void pickOnDoubleClick() { pickOnDoubleClick_ = true; }
    // A click in any column picks its row, not only in the pick column.
    void pickOnAnyColumn() { pickOnAnyColumn_ = true; }

    // Takes the results of the listed row `index` (from 0).
    virtual void take(int index) = 0;
    // Empties the results.
    virtual void clearResults() = 0;

private:
    grid::Grid* grid_;
    int listed_ = 0;
    bool picked_ = false;
    bool pickOnEnter_ = false;
    bool pickOnDoubleClick_ = false;
    bool pickOnAnyColumn_ = false;
};

}  // namespace velto
