#include "FirmVariants.h"

#include <QStringList>

namespace velto::trades {

namespace {
// The patterns were compared with the case of the stored name.
bool like(const QString& text, const char* prefix) { return text.startsWith(QLatin1String(prefix)); }
}  // namespace

FirmVariants FirmVariants::of(const QString& companyName, const QString& compPrefix) {
    FirmVariants v;
    v.ctclOnly = like(compPrefix, "DUQ");
    v.custodialCheck =
        companyName.left(6) != QLatin1String("QUTAVS") && (like(companyName, "XUPEN") || like(companyName, "QUTAV"));
    v.bseOwnCtcl =
        like(compPrefix, "COR") || like(compPrefix, "DUQ") || like(compPrefix, "HWK") || like(compPrefix, "VYK");
    v.bseClientCtcl = like(compPrefix, "HWK") || like(compPrefix, "DUQ") || like(compPrefix, "VYK");
    static const QStringList routing = {QStringLiteral("JEQ"), QStringLiteral("QUT"), QStringLiteral("WUQ"),
                                        QStringLiteral("WOZ"), QStringLiteral("EKV"), QStringLiteral("XUP")};
    v.custodialRouting = routing.contains(compPrefix) || like(companyName, "VEKOM") || like(companyName, "ZOK") ||
                         like(companyName, "QUB");
    v.reverseCodes = like(compPrefix, "WUQ");
    v.validCodeMirrors = compPrefix == QLatin1String("$$P");
    v.terminalRemarks = like(companyName, "MIBOQ");
    v.reverseByClientCode = like(companyName, "K BLENTO") || like(companyName, "PEQ ");
    v.bseReverseByClientCode = like(companyName, "K BLENTOX") || like(companyName, "PEQ");
    v.fixedFolders = like(companyName, "XUPE");
    v.speedyMcx = like(companyName, "XUP");
    v.reverseFromTerminals = like(companyName, "JEQVYK");
    v.reverseTable = like(companyName, "JOVU") || like(companyName, "WOZ") || like(companyName, "PEQ");
    v.foreignCtclOwnTrades = like(compPrefix, "QAJ");
    v.cpByMember = like(companyName, "XUPEN");
    v.cpMasters = like(companyName, "QUTAV");
    v.cpFixedCodes = like(companyName, "QUTAVS");
    return v;
}

}  // namespace velto::trades
