#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DataSource.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

namespace velto::shell {

// The database accounts of one server and database: the aliases of the
// installation (USER1 the owner of the common accounts schema, USER2 the
// account sessions log on with, USER3 the administrative account) and the
// passwords of SYSADM, TUSER1..3, PUSER2, PUSER21, PUSER3 and PUSER31, with
// how the connection proves the server (sslmode, sslrootcert).
struct ServerCredentials {
    QString dataSource;  // the section of the file that names the server
    db::DataSource server;
    QHash<QString, QString> users;      // alias -> account
    QHash<QString, QString> passwords;  // alias -> password
    QString sslMode;                    // empty: verify-full over TCP
    QString sslRootCert;

    QString GetDbUser(const QString& alias) const { return users.value(alias.toUpper()); }
    QString GetDbPwd(const QString& alias) const { return passwords.value(alias.toUpper()); }
};

// The credentials file of the installation, kept outside the program and
// readable by its owner only: one section per server and database, named by
// its data source as "dblist.dbl" writes it, holding the accounts and
// passwords that go to that server and to no other:
//
//   [postgresql://db.example.com/velto]
//   USER2=velto_app
//   PUSER21=...
//   USER3=velto_admin
//   PUSER3=...
//   sslrootcert=/etc/velto/db-ca.pem
//
// A section matches a data source with the same host, port (5432 when not
// given) and database. Its place is $VELTO_CREDENTIALS, else
// ~/.config/velto/credentials.ini. A missing file means no accounts: an
// embedded company needs none, and a server without a section of its own is
// reached only with what PostgreSQL's own password file gives for it.
class Credentials {
public:
    static QString defaultPath();
    // Throws std::runtime_error, with a message for the user, when the file
    // can be read or changed by others than its owner, cannot be read, or
    // holds a section or key it should not.
    static Credentials load(const QString& path = defaultPath());

    // The section for the server `source` names; none for an embedded
    // company or a server the file does not name.
    const ServerCredentials* forServer(const db::DataSource& source) const;

    // A new section for `dataSource` (a PostgreSQL data source naming its host).
    ServerCredentials& addServer(const QString& dataSource);
    // Writes the file readable and writable by its owner only.
    void save(const QString& path) const;

private:
    QList<ServerCredentials> servers_;
};

// The account and password of a log-on attempt, tried in order 1, 2: USER2
// with PUSER21, USER2 with PUSER2. The administrative account (USER3 with
// PUSER3, the set kAdministrativeSet) is none of them: whoever holds the
// application's password could make its log-on fail (it may change its own
// password) and have the next start on another workstation run as the
// account that makes roles. It logs on for the steps that make roles alone
// (administrativeLogOn).
struct CredentialSet {
    QString account;
    QString password;
};
CredentialSet credentialSet(const ServerCredentials& credentials, int attempt);
inline constexpr int kCredentialSets = 2;
inline constexpr int kAdministrativeSet = 3;

// A log-on the server refused: the set it was (0: no section of the
// credentials file names the server), the account and password sent, and
// what the server said.
struct RefusedLogOn {
    int set = 0;
    QString account;
    bool passwordGiven = false;
    QString reason;  // the server's or its client library's own words, never shown: logged, and said in plain words
};

// The log-on the server refused with what it said (`serverSaid`), tried
// with `tried` on the server of `dataSource` as the set `set`. What the
// server said goes to the program's log (the category "velto.logon" of the
// program's messages, on its standard error) for the administrator, who
// reads there what the user's message puts in plain words; the password
// tried never reaches the log, nor the reason kept.
RefusedLogOn refusedLogOn(const QString& dataSource, int set, const CredentialSet& tried, const QString& serverSaid);

// Why the server refused a log-on, in the program's words, from what it or
// its client library said ("FATAL: password authentication failed ...",
// "fe_sendauth: no password supplied").
QString logOnRefusalInWords(const QString& serverSaid);

// What a user reads when the server refused every log-on tried: which
// account of which key went with the password of which key, in the order
// they were tried, from which section of which file, and what the server
// said, in plain words.
QString logOnRefusalText(const QString& dataSource, const QList<RefusedLogOn>& refused,
                         const QString& credentialsPath = Credentials::defaultPath());

// A log-on that no credential set of the server passed; what() is
// logOnRefusalText.
class LogOnRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opens a connection to the database `listed` names with the credential
// sets of its server's section in turn, or, where no section names the
// server, once with no password of ours (PostgreSQL's own password file
// may give one). A refused log-on moves on to the next set; after the
// last, LogOnRefused. Any other error goes to the caller as it is.
using Connector = std::function<std::unique_ptr<db::Connection>(const db::DataSource&, const QString& account,
                                                                const QString& password)>;
std::unique_ptr<db::Connection> logOnInTurn(const db::DataSource& listed, const Credentials& credentials,
                                            const Connector& connect = &db::Connection::open);

// A connection of the administrative account (USER3 with PUSER3) to the
// database `listed` names, for what the program's own account may not do
// (make roles); none where no section names the server or it sets no USER3.
// LogOnRefused where the server refuses it. Its session resolves names in
// the server's catalog alone (DataSource::catalogOnly): whatever it runs
// reads and calls nothing another role made or could replace.
std::unique_ptr<db::Connection> administrativeLogOn(const db::DataSource& listed, const Credentials& credentials,
                                                    const Connector& connect = &db::Connection::open);

// The data source a connection uses: `listed` with the TLS the credentials
// file asks of that server (verify-full over TCP unless it says otherwise).
// A data source may ask more of the server than the file, never less: a
// weaker sslmode, or another CA file than the file names, is refused.
db::DataSource connectionSource(const db::DataSource& listed, const ServerCredentials* credentials);

}  // namespace velto::shell
