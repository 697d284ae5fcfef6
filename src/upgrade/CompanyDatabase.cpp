#include "CompanyDatabase.h"
#include "platform/files/FileModes.h"

#include "common/AuditLog.h"
#include "common/PasswordHash.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "schema/CoreTables.h"
#include "schema/Tables.h"
#include "upgrade/Routines.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace velto::upgrade {

// The steps are written in the step engine's own words.
using namespace schema;

namespace {

const QString kGeneralSequence = QStringLiteral("SYSDBSEQUENCE");
void insertParameterRows(db::Connection& c, const QString& owner, const CompanySetup& s) {
    for (const QString& exchange : s.exchanges)
        c.execute(QStringLiteral("INSERT INTO %1 (EXCHANGE, COMPANY, ADD1, ADD2, ADD3, ADD4, FINYRFROM, FINYRTO, "
                                 "DEFAULTEXCHANGE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(db::qualified(owner, tables::CUPARA.text())),
                  {exchange, s.companyName, s.address.value(0), s.address.value(1), s.address.value(2),
                   s.address.value(3), s.finYrFrom, s.finYrTo, s.defaultExchange});
}

void insertAdministrator(db::Connection& c, const QString& owner, const CompanySetup& s) {
    c.execute(QStringLiteral("INSERT INTO %1 (USERID, USERNAME, PASSWRD1, RECORDID, RECORDID1, MULTILOGIN) "
                             "VALUES (?, ?, ?, '00', '00', 'N')")
                  .arg(db::qualified(owner, tables::USERFILE.text())),
              {s.adminUserId.trimmed().toUpper(), s.adminName, hashPassword(s.adminPassword)});
}

}  // namespace

void createCoreSchema(db::Connection& c, const QString& owner) {
    const auto& dialect = c.dialect();
    dialect.createOwner(c, owner);
    for (const TableDeclaration& table : coreTables())
        if (!dialect.tableExists(c, owner, QString::fromLatin1(table.name)))
            dialect.createTable(c, owner, QString::fromLatin1(table.name),
                                db::parseColumnList(QString::fromLatin1(table.columns)), table.rowIdentity);
    if (!dialect.sequenceExists(c, owner, kGeneralSequence))
        dialect.createSequence(c, owner, kGeneralSequence, 1);
}

bool companyCompleted(db::Connection& c, const QString& owner) {
    return c.dialect().tableExists(c, owner, tables::CUPARA.text()) &&
           c.exists(QStringLiteral("SELECT 1 FROM %1").arg(db::qualified(owner, tables::CUPARA.text())));
}

Creation createCompany(db::Connection& c, const CompanySetup& setup, const QList<Step>& declared) {
    if (const QString refusal = setupRefusal(setup); !refusal.isEmpty())
        throw std::invalid_argument(refusal.toStdString());
    const QString owner = db::checkedOwner(setup.owner);
    const auto& dialect = c.dialect();
    const QString mark = tables::COMPANY_CREATION.text();
    Creation outcome = Creation::Created;
    if (dialect.ownerExists(c, owner)) {
        if (companyCompleted(c, owner))
            throw CompanyExists(QStringLiteral("The owner %1 already holds a company.").arg(owner).toStdString());
        if (dialect.tableExists(c, owner, mark))
            outcome = Creation::Finished;
        else if (!dialect.tables(c, owner).isEmpty())
            throw std::invalid_argument(QStringLiteral("The owner %1 already holds tables, but no company made by "
                                                       "this program: choose another owner.")
                                            .arg(owner)
                                            .toStdString());
    }
    // The mark first: until the last step removes it, the owner is a company
    // being made, which the next creation finishes.
    dialect.createOwner(c, owner);
    struct Building {
        db::Connection& c;
        const QString& owner;
        ~Building() {
            try {
                c.dialect().buildingOwner(c, owner, false);
            } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the creation's error is reported
                // The connection is lost with the error that ended the creation.
            }
        }
    } building{c, owner};
    dialect.buildingOwner(c, owner, true);
    if (!dialect.tableExists(c, owner, mark))
        dialect.createTable(c, owner, mark, db::parseColumnList(QStringLiteral("(STARTED DATE)")));
    // The schema outside any transaction: a new company is brought up to date
    // by the same upgrade as an old one; each step sees what is there already.
    createCoreSchema(c, owner);
    const UpgradeReport report = upgrade::upgradeCompany(c, owner, owner);
    if (!report.succeeded())
        throw std::runtime_error(QStringLiteral("The new company's schema could not be completed:\n%1")
                                     .arg(report.failureSummary())
                                     .toStdString());
    Context declaring(c, owner, owner);
    ensure(declaring, declared);
    setupAuditLog(c, owner);
    dialect.buildingOwner(c, owner, false);
    // The company's rows and the end of the mark, all or nothing; a second
    // program making the same company at once waits here and finds it made.
    db::Transaction work(c);
    c.lock(QStringLiteral("company creation/") + owner);
    if (companyCompleted(c, owner))
        throw CompanyExists(QStringLiteral("The owner %1 already holds a company.").arg(owner).toStdString());
    insertParameterRows(c, owner, setup);
    insertAdministrator(c, owner, setup);
    dialect.dropTable(c, owner, mark);
    work.commit();
    return outcome;
}

db::DataSource sqliteFolder(const QString& folder) {
    db::DataSource source;
    source.engine = db::Engine::Sqlite;
    source.folder = QDir(folder).absolutePath();
    source.text = QStringLiteral("sqlite:") + source.folder;
    return source;
}

Creation createSqliteCompany(const QString& folder, const CompanySetup& setup, const QList<Step>& declared) {
    if (const QString refusal = setupRefusal(setup); !refusal.isEmpty())
        throw std::invalid_argument(refusal.toStdString());
    if (!QDir(folder).exists()) {
        // The company list decides where passwords go and the folder holds
        // the books: only their owner may read or change them.
        if (!files::makePrivateFolder(folder))
            throw std::invalid_argument(QStringLiteral("Cannot create the folder %1.").arg(folder).toStdString());
    }
    auto c = db::Connection::open(sqliteFolder(folder), {}, {});
    return createCompany(*c, setup, declared);
}

}  // namespace velto::upgrade
