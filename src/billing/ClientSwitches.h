#pragma once

#include "clients/ExchangeSettings.h"
#include "common/Session.h"

#include <QHash>

namespace velto::billing {

// The exchange settings (CUPARTYMST_FIXES) of every client of the exchange,
// or of `client` alone, in one query; each charge applies its own rule to
// an empty switch.
QHash<QString, clients::ExchangeSettings> exchangeSettings(const Session& s, const QString& exchange,
                                                           const QString& client = {});

// A charge switch with its NULL read as "C" (charged): "N" not applied,
// "P" paid to the client.
inline QString chargeSwitch(const std::optional<QString>& value) {
    return value && !value->isEmpty() ? *value : QStringLiteral("C");
}

}  // namespace velto::billing
