#pragma once

#include "clients/ClientRecord.h"

#include <QHash>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace velto::grid {
class Grid;
}

namespace velto::clients {

// Shows `text` in a list: its entry when it has one, nothing for an empty
// text, otherwise the text itself (an editable list takes it as typed, a
// pick-only one as an entry of its own until the next text), so that a
// stored code the list lacks is shown and saved back as it was.
void setComboText(QComboBox* box, const QString& text);

// The client master's fields by control name: text boxes, lists, check boxes
// ("1" ticked, "0" not) and the rows of the custodian grid ("Grid1.1" to
// "Grid1.13", its value column). They are read into and filled from the form
// the client master's logic works on.
class ClientFields {
public:
    void add(const QString& control, QWidget* field);
    void addGridRows(const QString& name, grid::Grid* grid, int rows, int valueColumn);

    // The field of a control name (the grid for one of its rows); throws for
    // a name the screen lacks.
    QWidget* field(const QString& control) const;
    QLineEdit* box(const QString& control) const;
    QComboBox* list(const QString& control) const;
    QCheckBox* tick(const QString& control) const;

    QString text(const QString& control) const;
    void setText(const QString& control, const QString& text);

    // Every field's text.
    ClientForm read() const;
    // The fields the form names; the others keep what they show.
    void fill(const ClientForm& form);

    QList<QString> names() const { return fields_.keys(); }

private:
    QHash<QString, QWidget*> fields_;
    QString gridName_;
    grid::Grid* grid_ = nullptr;
    int gridRows_ = 0, gridColumn_ = 0;
};

}  // namespace velto::clients
