#include "ClientRights.h"

#include "common/CompanySwitch.h"
#include "common/MenuRights.h"

namespace velto::clients {

namespace {

// Fields of kClientFields by their place.
constexpr int kGuardedFields = 7;    // PAN to opening balance
constexpr int kReenabledFields = 6;  // PAN to "Stampduty Applied"
constexpr int kOpeningBalance = 6;

}  // namespace

ClientMasterRights ClientMasterRights::read(const Session& s) {
    const MenuRights rights = readMenuRights(s);
    ClientMasterRights r;
    const QString client = rights.sectypeOf(QStringLiteral("Client Master"));
    if (!client.isEmpty()) {
        const MenuFlags flags = menuFlags(client);
        r.add = flags[Add];
        r.edit = flags[Edit];
        r.remove = flags[Delete];
    }
    // A client master closed to the user, by its own lock or its top menu's,
    // saves and deletes nothing whatever way its keys are reached.
    if (rights.isLocked(QStringLiteral("Client Master")))
        r.add = r.edit = r.remove = false;
    // The item stands under the bank master's right; the window it opens
    // keeps its own.
    r.brokerageMaster =
        !rights.isLocked(QStringLiteral("Bank Master")) && !rights.isLocked(QStringLiteral("Brokerage Query"));
    return r;
}

ClientFieldStates fieldStatesOnShow(const std::optional<ClientFieldFlags>& row, const ProgramVars& vars,
                                    const ClientFieldFlags& emptyFields) {
    ClientFieldStates states;
    states.enabled.fill(true);
    if (row) {
        const bool hides =
            matchesCompany(vars, {QStringLiteral("COR*"), QStringLiteral("YKUT*"), QStringLiteral("PAVRU*")});
        for (int i = 0; i < static_cast<int>(row->size()); ++i) {
            if ((*row)[i])
                continue;
            if (i >= kGuardedFields && hides)
                states.hidden[i] = true;
            else
                states.enabled[i] = false;
        }
    } else if (vars.compPrefix == QLatin1String("Q V")) {
        for (int i = 0; i < kGuardedFields; ++i)
            states.enabled[i] = false;
    }
    for (int i = 0; i < kReenabledFields; ++i)
        if (emptyFields[i])
            states.enabled[i] = true;
    return states;
}

bool openingBalanceOnLoad(const std::optional<ClientFieldFlags>& row, const ProgramVars& vars) {
    if (row)
        return (*row)[kOpeningBalance];
    return vars.compPrefix != QLatin1String("COR") && vars.compPrefix != QLatin1String("Q V");
}

}  // namespace velto::clients
