#pragma once

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"

#include <QHash>
#include <optional>

namespace velto::masters {

// What the parameter screen does with a row of CUPARA, by its field table:
// the texts of its fields, keyed by control name ("Text13", "Combo4"...).
using FieldTexts = QHash<QString, QString>;

// The texts that show the row of `exchange`: dates as "dd-mm-yyyy",
// numbers in their plain form, a NULL as the field's display for it; the
// fields without a column are left out. Nothing when the exchange has no row.
std::optional<FieldTexts> loadParameters(const Session& s, const QString& exchange);

// The most characters each text field takes: its own limit or its column's
// width, whichever is less. Fields without either are left out.
QHash<QString, int> parameterFieldLengths(const Session& s);

// Why a save wrote nothing: the message, and the field that takes the focus
// (none: the focus stays).
struct ParameterRefusal {
    QString control;
    QString title;
    QString text;
    ui::Icon icon = ui::Icon::Information;
};

// Checks the fields in the order the back office knows and writes them in
// one transaction: the exchange's row, then the company-wide values into
// every row. The checks may rewrite `texts` (dates normalised, the service
// tax on stamp duty account in upper case) as the screen then shows them.
// Nothing when saved; a database error throws after everything is undone.
std::optional<ParameterRefusal> saveParameters(const Session& s, const QString& exchange, FieldTexts& texts);

}  // namespace velto::masters
