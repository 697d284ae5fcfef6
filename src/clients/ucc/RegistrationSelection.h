#pragma once

#include "clients/UccExport.h"

#include <vector>

namespace velto::clients::ucc {

// A test of a client's own data that a registration file asks for: what
// he lacks when he fails it, and the condition over P and F.
struct DataCheck {
    QString lacking;
    QString condition;
};

// The conditions that choose the clients of a registration file, over the
// client master P and his settings row F of the exchange, with their values
// bound: `where` is the clients `chosen` by the user's filters that pass
// every check of their data (`checks`, which bind nothing), so that the
// clients the checks left out can be named with what they lack.
struct RegistrationSelection {
    QString where;
    db::Params params;
    QString chosen;
    std::vector<DataCheck> checks;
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
