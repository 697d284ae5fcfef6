#pragma once

#include "common/ClientFieldRights.h"
#include "common/Session.h"

#include <optional>

namespace velto::clients {

// What the logged-in user may do on the client master, from his menu rights
// (CUMNUFILE) of "Client Master" and "Bank Master". Without a row, or with
// a NULL SECTYPE, everything is allowed.
struct ClientMasterRights {
    bool add = true, edit = true, remove = true;
    bool brokerageMaster = true;  // the "Brokerage master" item: off when "Bank Master" or "Brokerage Query" is locked

    // "Save(F9)" is offered to a user who may add or edit; the save itself
    // asks for the right the case needs.
    bool saveOffered() const { return add || edit; }

    static ClientMasterRights read(const Session& s);
};

// The sensitive fields of the client master (in the order of
// kClientFields) as the user's field rights leave them.
struct ClientFieldStates {
    ClientFieldFlags enabled{};  // false: disabled
    ClientFieldFlags hidden{};   // the contact fields of some firms are hidden instead
};

// The field rights of a shown client: the user's CLNTSEC row, if he has
// one (`row`), disables or (for the contact fields of the firms whose name
// begins "COR", "YKUT" or "PAVRU") hides the fields it denies. Without a
// row, a "Q V" firm disables the first seven; nothing else is disabled.
// Then PAN, branch, sub-branch, state code, "Transaction Charges" and
// "Stampduty Applied" are enabled again where `emptyFields` says they are
// empty (in kClientFields order), so that a missing value can be entered.
ClientFieldStates fieldStatesOnShow(const std::optional<ClientFieldFlags>& row, const ProgramVars& vars,
                                    const ClientFieldFlags& emptyFields);

// Whether "Opening Balance" is enabled when the client master opens: by the
// user's OPENBAL flag; without a row, not for the "COR" and "Q V" firms.
bool openingBalanceOnLoad(const std::optional<ClientFieldFlags>& row, const ProgramVars& vars);

}  // namespace velto::clients
