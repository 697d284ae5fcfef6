#pragma once

#include "ClientOutcome.h"
#include "common/ColumnLimits.h"

#include <QHash>
#include <QMap>
#include <QVariant>
#include <variant>

namespace velto::clients {

// What the client master's fields hold: each field's text under its control
// name ("Text1", "Combo26", "Grid1.3"); check boxes hold "1" ticked, "0" not.
using ClientForm = QHash<QString, QString>;

// A client's row of CUPARTYMST as the client master holds it. `values`
// holds the columns a save assigns, or a read found, each typed: QString,
// double or QDate, an invalid QVariant for NULL. A column a save leaves as
// stored (an empty "text, kept" field) is not in it.
struct ClientRecord {
    QString code;
    QMap<QString, QVariant> values;

    QVariant value(const QString& column) const { return values.value(column); }
    QString text(const QString& column) const { return values.value(column).toString(); }
};

// The record a save writes from the fields: every column by its rule, with
// CONTRACT "Y", ACTIVEFLAG from the four "Active" boxes and CINFLAG from the
// CIN. Refused, naming the field, when a date or number field holds
// something else or a text is longer than its column (`limits` of
// CUPARTYMST): the database would refuse it, and SQLite would store it.
std::variant<ClientRecord, Outcome> clientRecordOf(const ClientForm& form, const ColumnLimits& limits);

// What the fields show of a stored record, the coded lists and the "Active"
// boxes decoded; a NULL client type is derived from the PAN.
ClientForm clientFormOf(const ClientRecord& record);

// The refusals of a field whose text the database would not store.
Outcome unreadable(const QString& label, const QString& control);
Outcome tooLong(const QString& label, int width, const QString& control);

}  // namespace velto::clients
