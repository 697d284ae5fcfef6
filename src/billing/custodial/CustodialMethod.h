#pragma once

#include <QString>
#include <QStringList>

namespace velto::billing {

// What the second posting method ("JOVUNT-NEW", written for one firm's
// custodial desk) does otherwise; everything else the two methods share.
struct CustodialMethod {
    int slabDecimals = 4;  // a client's decimals when his STPDECIMAL_FO is empty
    int tradeDecimals = 4;
    bool cessSplit = true;     // SBC and KKC carved out of the service tax
    bool goxiApplies = true;   // the "GOXI" box puts the service tax on top
    bool bseTurnover = false;  // the BSE part of a row kept apart, its transaction charge at BSE rates
    QStringList gstBillFirms{QStringLiteral("JOVUNT"), QStringLiteral("WOZAL"), QStringLiteral("KUVO")};

    static CustodialMethod first() { return {}; }
    static CustodialMethod jovuntNew() {
        CustodialMethod m;
        m.slabDecimals = 9;
        m.cessSplit = false;
        m.goxiApplies = false;
        m.bseTurnover = true;
        m.gstBillFirms << QStringLiteral("COR");
        return m;
    }
};

}  // namespace velto::billing
