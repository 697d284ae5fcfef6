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
            ++attempt_;
        }
    }
    return Result::UnableToConnect;
}

void DatabaseSelection::LoginCode(int counter, const DbListRow& row) {
    const CredentialSet set = credentialSet(credentials_, counter);
    session_.dbuser = set.account;
    session_.dbpwd = set.password;
    // The owner prefixes every table name: refuse anything but an identifier
    // before it reaches SQL.
    session_.user = db::checkedOwner(schemaOwnerOf(row));
    session_.vars.accUser = session_.user;
    session_.comdb = row.database;
    session_.con3.reset();
    session_.con3 = connector_(db::DataSource::parse(row.database, applicationFolder_), set.account, set.password);
    // An embedded company opens its owner's file now, before any transaction.
    session_.con3->dialect().ownerExists(*session_.con3, session_.user);
    if (startUp_)
        startUp_(session_);
}

}  // namespace velto::shell
