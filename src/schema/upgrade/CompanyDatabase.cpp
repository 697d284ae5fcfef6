/*
 * Builds a new company from nothing: validate the setup, create the core tables, run the regular
 * upgrade over them, apply the declared steps, then insert the starting rows. The structure has to
 * be complete before the rows go in, and only the rows share a transaction. The embedded variant
 * prepares a folder and a SQLite connection, then takes the same path as any other engine.
 */
#include "CompanyDatabase.h"

#include "common/PasswordHash.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "schema/CoreTables.h"
#include "schema/upgrade/Routines.h"

#include <QDir>
#include <stdexcept>

namespace velto::schema {

namespace {

const QString kGeneralSequence = QStringLiteral("SYSDBSEQUENCE");

void requireSetup(const CompanySetup& s) {
    if (s.owner.trimmed().isEmpty())
        throw std::invalid_argument("A company needs a schema owner.");
    // Called for its check alone; the result is dropped, and the functions below derive the owner
    // text themselves.
    db::checkedOwner(s.owner);
    if (s.companyName.trimmed().isEmpty())
        throw std::invalid_argument("A company needs a name.");
    if (s.adminUserId.trimmed().isEmpty())
        throw std::invalid_argument("The first administrator needs a user id.");
    // Not trimmed, unlike the fields above: spaces count as part of a password.
    if (s.adminPassword.isEmpty())
        throw std::invalid_argument("The first administrator needs a password.");
    if (s.exchanges.isEmpty())
        throw std::invalid_argument("A company needs at least one exchange.");
}

void insertParameterRows(db::Connection& c, const CompanySetup& s) {
    const QString owner = db::checkedIdentifier(s.owner, QStringLiteral("owner"));
    // The default setup gives four rows, NSE, BSE, MCX and USE, alike in everything but EXCHANGE.
    // An address of two lines is fine: value() yields an empty string past the end of the list, so
    // ADD3 and ADD4 stay empty.
    for (const QString& exchange : s.exchanges)
        c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, COMPANY, ADD1, ADD2, ADD3, ADD4, FINYRFROM, FINYRTO, "
                                 "DEFAULTEXCHANGE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(db::qualified(owner, "CUPARA")),
                  {exchange, s.companyName, s.address.value(0), s.address.value(1), s.address.value(2),
                   s.address.value(3), s.finYrFrom, s.finYrTo, s.defaultExchange});
}

void insertAdministrator(db::Connection& c, const CompanySetup& s) {
    const QString owner = db::checkedIdentifier(s.owner, QStringLiteral("owner"));
    // The user id is stored trimmed and in upper case, " admin " as "ADMIN", while the password is
    // hashed exactly as typed.
    c.execute(QStringLiteral("INSERT INTO %1 (USERID, USERNAME, PASSWRD1, RECORDID, RECORDID1, MULTILOGIN) "
                             "VALUES (?, ?, ?, '00', '00', 'N')")
                  .arg(db::qualified(owner, "USERFILE")),
              {s.adminUserId.trimmed().toUpper(), s.adminName, hashPassword(s.adminPassword)});
}

}  // namespace

void createCoreSchema(db::Connection& c, const QString& owner) {
    const auto& dialect = c.dialect();
    // The owner must exist before the tables and the sequence that are created under it.
    dialect.createOwner(c, owner);
    for (const TableDeclaration& table : coreTables())
        dialect.createTable(c, owner, QString::fromLatin1(table.name),
                            db::parseColumnList(QString::fromLatin1(table.columns)), table.rowIdentity);
    dialect.createSequence(c, owner, kGeneralSequence, 1);
}

void createCompany(db::Connection& c, const CompanySetup& setup, const QList<Step>& declared) {
    requireSetup(setup);
    const QString owner = db::checkedIdentifier(setup.owner, QStringLiteral("owner"));
    // CUPARA marks an existing company, so this test has to come before createCoreSchema.
    if (c.dialect().tableExists(c, owner, QStringLiteral("CUPARA")))
        throw std::invalid_argument(
            QStringLiteral("The owner %1 already holds a company.").arg(owner).toStdString());
    // The schema first, outside any transaction: a new company is brought up to
    // date by the same upgrade as an old one.
    createCoreSchema(c, owner);
    // The owner is passed twice because a new company keeps its ledger under its own owner. Failed
    // steps come back in the report, so it must be examined before going on.
    const UpgradeReport report = upgrade::upgradeCompany(c, owner, owner);
    if (!report.succeeded())
        throw std::runtime_error(QStringLiteral("The new company's schema could not be completed:\n%1")
                                     .arg(report.failureSummary())
                                     .toStdString());
    Context declaring(c, owner, owner);
    ensure(declaring, declared);
    // Both inserts come before the single commit: if the administrator's insert throws, commit is
    // never reached and the parameter rows do not stay without a user.
    db::Transaction work(c);
    insertParameterRows(c, setup);
    insertAdministrator(c, setup);
    work.commit();
}

void createSqliteCompany(const QString& folder, const CompanySetup& setup, const QList<Step>& declared) {
    // createCompany validates again, but checking here keeps a bad setup from leaving an empty
    // folder behind.
    requireSetup(setup);
    QDir dir(folder);
    // Only *.db files count as a company; a folder that exists with other files in it is accepted.
    if (dir.exists() && !dir.entryList({QStringLiteral("*.db")}, QDir::Files).isEmpty())
        throw std::invalid_argument(QStringLiteral("%1 already holds a company database.").arg(folder).toStdString());
    if (!QDir().mkpath(folder))
        throw std::invalid_argument(QStringLiteral("Cannot create the folder %1.").arg(folder).toStdString());
    db::DataSource source;
    source.engine = db::Engine::Sqlite;
    // Made absolute so that the source does not depend on the working directory.
    source.folder = QDir(folder).absolutePath();
    source.text = QStringLiteral("sqlite:") + source.folder;
    auto c = db::Connection::open(source, {}, {});
    createCompany(*c, setup, declared);
}

}  // namespace velto::schema
