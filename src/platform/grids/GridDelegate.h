#pragma once

#include "Grid.h"

#include <QStyledItemDelegate>

namespace velto::grid {

// Where a cell keeps a list of its own and whether it is open to typing.
inline constexpr int kCellListRole = Qt::UserRole + 1;
inline constexpr int kCellListOpenRole = Qt::UserRole + 2;
// Where a cell keeps the formula its exported workbook computes.
inline constexpr int kFormulaRole = Qt::UserRole + 3;

// Draws cells by their column's kind, format and alignment, and makes the
// editor a column asks for (line, drop-down list; none when read-only).
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(Grid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    // The button of a Button cell, in the view's viewport.
    static QRect buttonRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const Grid::Column& column(const QModelIndex& index) const { return grid_.column(index.column() + 1); }
    Grid& grid_;
};

}  // namespace velto::grid
