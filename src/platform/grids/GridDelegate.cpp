/*
 * Draws a grid's cells and makes their editors from the column's settings, with the cell's own
 * roles taking precedence where it has them. Painting goes through the base class, which calls
 * initStyleOption() for the text and alignment of each cell. Editing runs createEditor(),
 * setEditorData() and setModelData() in that order, and the last two tell from the editor's type
 * whether a list or a line was made.
 */
#include "GridDelegate.h"

#include "platform/format/Format.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

namespace velto::grid {

// QRect::right() is the last pixel inside the cell, hence the + 1: a cell over x 0 to 99 and 20
// high gets a button over 82 to 99. The grid's mouse handling asks here too, so what is drawn and
// what can be pressed agree.
QRect GridDelegate::buttonRect(const QRect& cell) {
    const int side = qMin(cell.height(), 18);
    return QRect(cell.right() - side + 1, cell.top(), side, cell.height());
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const Grid::Column& col = column(index);
    // The format touches the drawn text alone; an editor still loads the cell's raw text.
    if (!col.format.isEmpty())
        option->text = format::formatValue(index.data(Qt::DisplayRole), col.format);
    // The cell's own alignment wins and the base class has already applied it; next comes the
    // column's, and last the right edge for numbers.
    if (!index.data(Qt::TextAlignmentRole).isValid()) {
        if (col.alignment != Qt::Alignment())
            option->displayAlignment = col.alignment;
        else if (col.kind == CellKind::Number)
            option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (column(index).kind != CellKind::Button) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem textOption = option;
    // The text is laid out in what the button leaves free, so a long one cannot run beneath it.
    textOption.rect.setRight(buttonRect(option.rect).left() - 1);
    QStyledItemDelegate::paint(painter, textOption, index);
    QStyleOptionButton button;
    button.rect = buttonRect(option.rect);
    button.text = QStringLiteral("...");
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                    const QModelIndex& index) const {
    const Grid::Column& col = column(index);
    // A check box is ticked, not typed into.
    if (col.readOnly || col.kind == CellKind::CheckBox)
        return nullptr;
    QWidget* editor = nullptr;
    // A list kept by the cell overrides the column's kind, so one cell of a text column can offer
    // a drop-down.
    if (const QVariant own = index.data(kCellListRole); own.isValid()) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(index.data(kCellListOpenRole).toBool());
        combo->addItems(own.toStringList());
        editor = combo;
    } else if (col.kind == CellKind::List) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(col.listOpen);
        combo->addItems(col.list);
        editor = combo;
    } else {
        auto* line = new QLineEdit(parent);
        if (col.maxLength > 0)
            line->setMaxLength(col.maxLength);
        editor = line;
    }
    // Keys typed in an open editor go to the editor and not to the view, so the grid must filter
    // them here to emit keyDown and keyPress for them.
    editor->installEventFilter(&grid_);
    return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const QString text = index.data(Qt::EditRole).toString();
        // A closed list shows no entry for a text it lacks, rather than its first.
        if (combo->isEditable())
            combo->setCurrentText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    } else
        QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // Nothing picked from a closed list keeps the text the program gave the cell.
        if (combo->isEditable() || combo->currentIndex() >= 0)
            model->setData(index, combo->currentText(), Qt::EditRole);
    } else
        QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace velto::grid
