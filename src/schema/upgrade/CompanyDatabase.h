#pragma once

#include "platform/db/Connection.h"
#include "schema/Step.h"

#include <QDate>
#include <QStringList>

namespace velto::schema {

// What a new company database starts with.
struct CompanySetup {
    QString owner;                 // schema owner of the company's tables
    QString companyName;
    QStringList address;           // up to four lines
    QDate finYrFrom, finYrTo;
    QStringList exchanges{QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"),
                          QStringLiteral("USE")};
    QString defaultExchange = QStringLiteral("NSE");
    QString adminUserId;           // the first administrator (level "00")
    QString adminName;
    QString adminPassword;         // typed by the person installing; never stored in clear
};

// The owner's core tables and the general sequence, on an open connection.
void createCoreSchema(db::Connection& c, const QString& owner);

// A new company in an open connection: the owner, its core tables brought up to
// date by "Start Updation", the tables and columns the subsystems declare
// (`declared`), then, all or nothing, one parameter row per exchange and the
// first administrator.
// Throws std::invalid_argument for a setup that cannot make a usable company
// (no owner, no company name, no administrator id or password).
void createCompany(db::Connection& c, const CompanySetup& setup, const QList<Step>& declared);

// A new embedded company in `folder` (created; it must not hold a company yet).
void createSqliteCompany(const QString& folder, const CompanySetup& setup, const QList<Step>& declared);

}  // namespace velto::schema
