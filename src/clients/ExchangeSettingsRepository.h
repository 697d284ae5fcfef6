#pragma once

#include "ExchangeSettings.h"
#include "common/Session.h"

namespace velto::clients {

// The exchange settings of CUPARTYMST_FIXES. Writes run inside the caller's
// transaction.
class ExchangeSettingsRepository {
public:
    explicit ExchangeSettingsRepository(const Session& s) : s_(s) {}

    // The party's row of the exchange, every column NULL where it is; twin
    // rows of older data read as their one row (foldedSettingsSql).
    std::optional<ExchangeSettings> find(const QString& partyCode, const QString& exchange) const;

    // Writes `settings` into the client's row of `targetExchange`, adding
    // the row when there is none: the opening balance only when the target
    // is `shownExchange`, the status date only when it is set. Then gives a
    // margin account named by the settings a row of its own on
    // `shownExchange` (opening balance 0) when it has none, and sets "Brok.
    // Applied (S+P)" and "Interest Applied" on every row of the client.
    void saveData2(const QString& shownExchange, const QString& client, const QString& targetExchange,
                   const ExchangeSettings& settings);

    void removeParty(const QString& partyCode);

private:
    const Session& s_;
};

}  // namespace velto::clients
