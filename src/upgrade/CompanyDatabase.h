#pragma once

#include "platform/db/Connection.h"
#include "schema/CompanySetup.h"
#include "schema/Step.h"

#include <stdexcept>

namespace velto::upgrade {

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
// Throws std::invalid_argument with schema::setupRefusal, CompanyExists when the
// owner holds a completed company, std::invalid_argument when it holds
// tables this program did not make.
Creation createCompany(db::Connection& c, const schema::CompanySetup& setup, const QList<schema::Step>& declared);

// A new embedded company in `folder` (created readable by its owner only).
Creation createSqliteCompany(const QString& folder, const schema::CompanySetup& setup,
                             const QList<schema::Step>& declared);

// The connection of an embedded company folder (which may not exist yet).
db::DataSource sqliteFolder(const QString& folder);

}  // namespace velto::upgrade
