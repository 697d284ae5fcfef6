#include "SatelliteForm.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace velto::clients {

namespace {

const QString kDay = QStringLiteral("dd-MM-yyyy");

}  // namespace

SatelliteForm::SatelliteForm(QWidget* window, std::span<const SatelliteField> fields) {
    QHash<QString, QFormLayout*> layouts;
    for (const SatelliteField& spec : fields) {
        Entry e{spec};
        QWidget* widget = nullptr;
        if (!spec.list.isEmpty()) {
            e.list = new QComboBox(window);
            e.list->setEditable(true);
            e.list->addItems(spec.list);
            e.list->lineEdit()->setMaxLength(spec.maxChars);
            e.list->setCurrentIndex(-1);
            widget = e.list;
        } else {
            e.box = ui::textBox(window, spec.maxChars > 0 ? spec.maxChars : 10);
            if (spec.maxChars == 0) {
                QLineEdit* box = e.box;
                onLostFocus(box, [box] { CheckDateBox(box); });
            }
            if (spec.capitals)
                UpperCaseBox(e.box);
            widget = e.box;
        }
        widget->setObjectName(QLatin1String(spec.column));
        if (spec.capitals)
            EnterMovesOn(widget);
        if (spec.group) {
            const QString group = QLatin1String(spec.group);
            QFormLayout*& layout = layouts[group];
            if (!layout) {
                auto* frame = new QGroupBox(group, window);
                layout = new QFormLayout(frame);
                groups_ << frame;
            }
            layout->addRow(QLatin1String(spec.label), widget);
        }
        entries_ << e;
    }
}

const SatelliteForm::Entry* SatelliteForm::entry(const QString& column) const {
    for (const Entry& e : entries_)
        if (column == QLatin1String(e.spec.column))
            return &e;
    return nullptr;
}

QWidget* SatelliteForm::field(const QString& column) const {
    const Entry* e = entry(column);
    if (!e)
        return nullptr;
    return e->list ? static_cast<QWidget*>(e->list) : e->box;
}

QString SatelliteForm::text(const QString& column) const {
    const Entry* e = entry(column);
    return e->list ? e->list->currentText() : e->box->text();
}

void SatelliteForm::setText(const QString& column, const QString& text) {
    const Entry* e = entry(column);
    if (e->list)
        e->list->setCurrentText(text);
    else
        e->box->setText(text);
}

QList<QWidget*> SatelliteForm::fields() const {
    QList<QWidget*> all;
    for (const Entry& e : entries_)
        all << field(QLatin1String(e.spec.column));
    return all;
}

void SatelliteForm::show(const QVariantMap& row) {
    for (const Entry& e : entries_) {
        const QString column = QLatin1String(e.spec.column);
        const QVariant value = row.value(column);
        setText(column, e.spec.maxChars == 0 && !e.list ? value.toDate().toString(kDay) : value.toString());
    }
}

QVariantMap SatelliteForm::values() const {
    QVariantMap row;
    for (const Entry& e : entries_) {
        const QString column = QLatin1String(e.spec.column);
        if (e.spec.maxChars == 0 && !e.list)
            row.insert(column, readDateText(e.box->text()));
        else
            row.insert(column, text(column));
    }
    return row;
}

}  // namespace velto::clients
