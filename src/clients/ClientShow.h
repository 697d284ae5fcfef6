#pragma once

#include "AccountFixes.h"
#include "ClientRecord.h"
#include "ExchangeSettings.h"
#include "common/Session.h"

#include <optional>

namespace velto::clients {

// A stored client as the client master shows him on one exchange.
struct ShownClient {
    ClientRecord record;
    // His settings on the exchange; none when he has no row there (the
    // fields then show ExchangeSettings::withoutRow).
    std::optional<ExchangeSettings> settings;
};

// ShowClientDetail's reading: the client's row and his settings on the
// exchange, then the view in the user-activity log ("CLIENT_MASTER_VIEW",
// "CLIENT CODE " and the code; not for the firms whose name begins "Q V
// J"). Nothing, and no log, for a code without a row. Everything is read
// before the log is written: should the log fail, the caller reports it and
// shows nothing of the client (older versions left the previous client's
// fields beside the new code, and a save wrote them into this one).
std::optional<ShownClient> showClient(const Session& s, const QString& code, const QString& exchange);

// ref: the fields of the new-client state. The client and exchange fields
// take the defaults of a new client (ExchangeSettings::forNewClient for
// the exchange fields, `code` giving the margin accounts, `today` the
// account-opening and status dates) and every other field is emptied,
// except those the state keeps: the code, the exchange, "Contract Type",
// the "Active" boxes, the tax switches, "STAX on TurnTax", "GST" and "Brok.
// Applied (S+P)", which keep what `onScreen` holds (the shown-when-NULL
// value where it holds nothing).
ClientForm newClientForm(const std::optional<AccountFixes>& fixes, const BranchDefaults& headOffice,
                         const QString& code, const QDate& today, const ClientForm& onScreen);

// How many characters each text field of the client master takes: its
// column's width, by control name (the client code's included). Fields of
// coded lists, dates and numbers are not limited here.
QHash<QString, int> fieldWidths(const Session& s);

}  // namespace velto::clients
