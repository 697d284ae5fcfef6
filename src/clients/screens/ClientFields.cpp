#include "ClientFields.h"

#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <stdexcept>

namespace velto::clients {

namespace {

// Marks the entry a pick-only list took for a text it lacks.
constexpr int kStrayRole = Qt::UserRole + 1;

template <class W>
W* as(QWidget* field, const QString& control) {
    if (auto* typed = qobject_cast<W*>(field))
        return typed;
    throw std::logic_error("the client master's field " + control.toStdString() + " is not of the kind asked for");
}

}  // namespace

void setComboText(QComboBox* box, const QString& text) {
    for (int i = box->count() - 1; i >= 0; --i)
        if (box->itemData(i, kStrayRole).toBool() && box->itemText(i) != text)
            box->removeItem(i);
    int index = text.isEmpty() ? -1 : box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 && !text.isEmpty() && !box->isEditable()) {
        box->addItem(text);
        index = box->count() - 1;
        box->setItemData(index, true, kStrayRole);
    }
    box->setCurrentIndex(index);
    if (box->isEditable())
        box->setEditText(text);
}

void ClientFields::add(const QString& control, QWidget* field) {
    field->setObjectName(control);
    fields_.insert(control, field);
}

void ClientFields::addGridRows(const QString& name, grid::Grid* grid, int rows, int valueColumn) {
    gridName_ = name;
    grid_ = grid;
    gridRows_ = rows;
    gridColumn_ = valueColumn;
}

QWidget* ClientFields::field(const QString& control) const {
    if (grid_ && control.startsWith(gridName_ + QLatin1Char('.')))
        return grid_;
    QWidget* f = fields_.value(control);
    if (!f)
        throw std::logic_error("the client master has no field " + control.toStdString());
    return f;
}

QLineEdit* ClientFields::box(const QString& control) const { return as<QLineEdit>(field(control), control); }
QComboBox* ClientFields::list(const QString& control) const { return as<QComboBox>(field(control), control); }
QCheckBox* ClientFields::tick(const QString& control) const { return as<QCheckBox>(field(control), control); }

QString ClientFields::text(const QString& control) const {
    if (grid_ && control.startsWith(gridName_ + QLatin1Char('.')))
        return grid_->text(control.mid(gridName_.size() + 1).toInt(), gridColumn_);
    QWidget* f = field(control);
    if (auto* box = qobject_cast<QLineEdit*>(f))
        return box->text();
    if (auto* list = qobject_cast<QComboBox*>(f))
        return list->currentText();
    return as<QCheckBox>(f, control)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void ClientFields::setText(const QString& control, const QString& text) {
    if (grid_ && control.startsWith(gridName_ + QLatin1Char('.'))) {
        grid_->setText(control.mid(gridName_.size() + 1).toInt(), gridColumn_, text);
        return;
    }
    QWidget* f = field(control);
    if (auto* box = qobject_cast<QLineEdit*>(f))
        box->setText(text);
    else if (auto* list = qobject_cast<QComboBox*>(f))
        setComboText(list, text);
    else
        as<QCheckBox>(f, control)->setChecked(text == QLatin1String("1"));
}

ClientForm ClientFields::read() const {
    ClientForm form;
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        form.insert(it.key(), text(it.key()));
    for (int row = 1; grid_ && row <= gridRows_; ++row) {
        const QString control = gridName_ + QLatin1Char('.') + QString::number(row);
        form.insert(control, text(control));
    }
    return form;
}

void ClientFields::fill(const ClientForm& form) {
    for (auto it = form.cbegin(); it != form.cend(); ++it)
        setText(it.key(), it.value());
}

}  // namespace velto::clients
