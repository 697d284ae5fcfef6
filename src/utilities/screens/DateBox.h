#pragma once

#include "platform/files/Files.h"

#include <QDate>
#include <QLineEdit>

namespace velto::utilities {

// The day a date box holds once CheckDateBox has written it as dd-mm-yyyy;
// invalid when it is empty or no date.
inline QDate dateInBox(const QLineEdit* box) {
    return files::readDate(box->text().trimmed(), files::DateForm::DdMmYyyy).valueOr(QDate());
}

}  // namespace velto::utilities
