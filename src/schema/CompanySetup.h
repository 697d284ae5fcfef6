#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace velto::schema {

// What a new company database starts with.
struct CompanySetup {
    QString owner;  // schema owner of the company's tables
    QString companyName;
    QStringList address;  // up to four lines
    QDate finYrFrom, finYrTo;
    QStringList exchanges{QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"), QStringLiteral("USE")};
    QString defaultExchange = QStringLiteral("NSE");
    QString adminUserId;  // the first administrator (level "00")
    QString adminName;
    QString adminPassword;  // typed by the person installing; never stored in clear
};

// Why `setup` cannot make a usable company, checked before anything is
// made: no owner, name, administrator id or password, a reserved or too
// long owner, a value wider than its column. Empty when it can.
QString setupRefusal(const CompanySetup& setup);

}  // namespace velto::schema
