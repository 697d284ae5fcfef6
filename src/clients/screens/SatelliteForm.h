#pragma once

#include <QStringList>
#include <QVariantMap>
#include <span>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace velto::clients {

// One field of a screen that keeps a client's one-row record (his KYC
// proofs, his nominee): the column it edits, its framed group and label, the
// characters its box takes (never more than the column holds; 0: a date box,
// "dd-mm-yyyy") and whether typed letters become capitals with Enter moving
// on. A field with `list` is an open list: its items or any typed text.
struct SatelliteField {
    const char* column;
    const char* group;  // nullptr: the screen places the field itself
    const char* label;
    int maxChars;
    bool capitals;
    QStringList list = {};
};

// The boxes of such a screen, made from its table of fields: one framed
// group per group name, in the table's order, each field a labelled line.
class SatelliteForm {
public:
    SatelliteForm(QWidget* window, std::span<const SatelliteField> fields);

    QList<QGroupBox*> groups() const { return groups_; }
    // The box or list of a column.
    QWidget* field(const QString& column) const;
    QString text(const QString& column) const;
    void setText(const QString& column, const QString& text);
    // The fields in the table's order.
    QList<QWidget*> fields() const;

    // Shows a stored row: a NULL leaves its field empty, a day shows as
    // "dd-mm-yyyy".
    void show(const QVariantMap& row);
    // The row the fields make: texts as typed (empty is NULL), a date box's
    // day or NULL when it holds none.
    QVariantMap values() const;

private:
    struct Entry {
        SatelliteField spec;
        QLineEdit* box = nullptr;
        QComboBox* list = nullptr;
    };
    const Entry* entry(const QString& column) const;

    QList<Entry> entries_;
    QList<QGroupBox*> groups_;
};

}  // namespace velto::clients
