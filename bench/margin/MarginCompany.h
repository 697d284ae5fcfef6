#pragma once

// The company of a margin benchmark: `clients` clients under codes of five
// characters (a letter and four digits), so that every code fits each margin
// file, the trading members' ids of MG18, MG12 and BSE's member file too;
// each with his NSE settings, and at BSE with his code as participant code;
// the margin control account; the firm's PRO code and its member id at MCX-SX.

#include "../EmptyCompany.h"

#include <QStringList>

namespace velto::bench {

inline const QString kMarginOwner = QStringLiteral("MBENCH");
inline const QString kMarginPro = QStringLiteral("PRO01");
inline const QString kMarginControl = QStringLiteral("EMARG");
inline const QString kMcxMemberId = QStringLiteral("12345");

class MarginCompany {
public:
    MarginCompany(const QString& engine, int clients);
    Session& session() { return company_.session(); }

    // The client codes of a company of `clients` clients, in code order.
    static QStringList codes(int clients);

private:
    EmptyCompany company_;
};

}  // namespace velto::bench
