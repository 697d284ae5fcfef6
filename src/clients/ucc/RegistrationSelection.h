#pragma once

#include "clients/UccExport.h"

namespace velto::clients::ucc {

// The conditions that choose the clients of a registration file, over the
// client master P and his settings row F of the exchange, with their values
// bound.
struct RegistrationSelection {
    QString where;
    db::Params params;
};

// The NSE windows' choice: the new layout alone also asks for the NSE
// character of ACTIVEFLAG to be "1".
RegistrationSelection nseSelection(const Session& s, const UccFilters& filters, bool activeOnly);

// The USE, MCX and BSE windows' choice: complete clients with the chosen
// code, of the exchange's settings row. `activePosition` (1 to 4, 0 for
// none) is the exchange's character of ACTIVEFLAG that must be "1";
// `alwaysUnexported` keeps clients once sent out of a full export too. An
// incremental export takes the clients opened in the days given, when both
// are.
struct ScreenFilters {
    bool incremental = false;
    bool shortCode = false;
    QDate openedFrom, openedTo;
    int activePosition = 0;
    bool alwaysUnexported = false;
};
RegistrationSelection screenSelection(const ScreenFilters& filters);

// Over the client master P: the account serves no other as its margin, MTM
// or security account (such accounts are no clients to register).
QString servesNoOther(const Session& s);

// The same choice less the clients marked as sent to the exchange already.
RegistrationSelection notYetSent(RegistrationSelection selection);

}  // namespace velto::clients::ucc
