#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QDate>
#include <QString>

namespace velto::billing {

// The bill runs' refusals: "Validate", with the information icon unless told.
inline ui::Message validate(const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {QStringLiteral("Validate"), text, icon, ui::Buttons::Ok};
}

// A bound text in an SQL concatenation, typed so that either engine takes it.
inline const QString kText = QStringLiteral("CAST(? AS VARCHAR(200))");

inline QString dayText(const QDate& day) { return day.toString(QStringLiteral("dd-MM-yyyy")); }

}  // namespace velto::billing
