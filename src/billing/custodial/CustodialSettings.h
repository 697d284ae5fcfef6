#pragma once

#include "common/Session.h"

#include <optional>

namespace velto::billing {

// A client's custodial settings in the client master, as "Custodial
// Parameters" shows them: texts as stored (empty for NULL), each list's
// value as its text, an empty one as the list's default.
struct CustodialSettings {
    QString sebiRegNo, cpCode, uccCode;
    QString decimals = QStringLiteral("4");
    QString rounding = QStringLiteral("N");  // the run truncates an empty switch
    QString rateDecimals = QStringLiteral("4");
    QString includeStax = QStringLiteral("N");
    QString stamp = QStringLiteral("N"), sebi = QStringLiteral("N"), trxn = QStringLiteral("N");

    // None when the client master has no such client.
    static std::optional<CustodialSettings> load(const Session& s, const QString& client);
    // Writes them to the client's row, empty texts as NULL; false when
    // there is no such row.
    bool save(const Session& s, const QString& client) const;
};

}  // namespace velto::billing
