#pragma once

#include "platform/db/Connection.h"
#include "schema/Step.h"

#include <QDate>
#include <QStringList>
#include <stdexcept>

namespace velto::upgrade {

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

// An owner that already holds a company.
class CompanyExists : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The owner's core tables and the general sequence, on an open connection;
// those the owner already has are kept.
void createCoreSchema(db::Connection& c, const QString& owner);

// Whether `owner` holds a company whose creation was completed: its
// parameter rows, written in the last step, are there.
bool companyCompleted(db::Connection& c, const QString& owner);

enum class Creation {
    Created,
    Finished,  // an interrupted creation of this program was found and finished
};

// A new company in an open connection: the owner, marked as being made; its
// core tables brought up to date by "Start Updation"; the tables and columns
// the subsystems declare (`declared`); the journal of client changes; then,
// all or nothing, one parameter row per exchange, the first administrator and
// the end of the mark. A creation stopped part-way (the mark still there) is
// finished by the next one.
// Throws std::invalid_argument with setupRefusal, CompanyExists when the
// owner holds a completed company, std::invalid_argument when it holds
// tables this program did not make.
Creation createCompany(db::Connection& c, const CompanySetup& setup, const QList<schema::Step>& declared);

// A new embedded company in `folder` (created readable by its owner only).
Creation createSqliteCompany(const QString& folder, const CompanySetup& setup, const QList<schema::Step>& declared);

// The connection of an embedded company folder (which may not exist yet).
db::DataSource sqliteFolder(const QString& folder);

}  // namespace velto::upgrade
