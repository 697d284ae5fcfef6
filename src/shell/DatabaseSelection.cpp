#include "DatabaseSelection.h"

#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

namespace velto::shell {

DatabaseSelection::DatabaseSelection(Session& session, QString applicationFolder, Credentials credentials,
                                     Connector connector)
    : session_(session),
      applicationFolder_(std::move(applicationFolder)),
      credentials_(std::move(credentials)),
      connector_(std::move(connector)) {}

DatabaseSelection::Result DatabaseSelection::select(const DbListRow& row) {
    while (attempt_ <= kCredentialSets) {
        try {
            LoginCode(attempt_, row);
            return Result::Connected;
        } catch (const db::DbError& e) {
            if (!e.is(db::ora::LogonDenied))
                throw;
            // The sets are tried in turn on the server they are for; a server
            // without credentials of its own had its one try with PostgreSQL's
            // password file.
            const bool ownSets = credentials_.forServer(db::DataSource::parse(row.database, applicationFolder_));
            refused_.append(
                refusedLogOn(row.database, ownSets ? attempt_ : 0, {session_.dbuser, session_.dbpwd}, e.message()));
            session_.dbpwd.clear();
            attempt_ = ownSets ? attempt_ + 1 : kCredentialSets + 1;
        }
    }
    if (refusal_.isEmpty())
        refusal_ = logOnRefusalText(row.database, refused_);
    return Result::UnableToConnect;
}

void DatabaseSelection::LoginCode(int counter, const DbListRow& row) {
    const db::DataSource listed = db::DataSource::parse(row.database, applicationFolder_);
    const ServerCredentials* credentials = credentials_.forServer(listed);
    const db::DataSource source = connectionSource(listed, credentials);
    // Passwords go only to the server the credentials file names them for.
    const CredentialSet set = credentials ? credentialSet(*credentials, counter) : CredentialSet{};
    session_.dbuser = set.account;
    session_.dbpwd = set.password;
    // The owner prefixes every table name: refuse anything but an identifier
    // before it reaches SQL.
    session_.user = db::checkedOwner(schemaOwnerOf(row));
    session_.vars.accUser = session_.user;
    session_.comdb = row.database;
    session_.con3.reset();
    session_.con3 = connector_(source, set.account, set.password);
    // An embedded company opens its owner's file now, before any transaction.
    session_.con3->dialect().ownerExists(*session_.con3, session_.user);
    if (startUp_)
        startUp_(session_);
}

}  // namespace velto::shell
