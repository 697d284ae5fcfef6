/*
 * Builds a date field that `parent` owns; without a parent the caller must delete it.
 */
#include "DatePicker.h"

#include <QDateEdit>

namespace velto::trades {

QDateEdit* datePicker(QWidget* parent) {
    auto* box = new QDateEdit(QDate::currentDate(), parent);
    box->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    box->setCalendarPopup(true);
    return box;
}

}  // namespace velto::trades
