/*
 * Reads an INI file that ties accounts, passwords and TLS settings to single PostgreSQL databases,
 * and opens connections with them. load turns each section into a ServerCredentials and throws at
 * the first thing it cannot accept; forServer later finds the section that matches a data source.
 * The two log-on functions take that section through connectionSource for the TLS settings and
 * through setOf for the account and password, then call the connector. A refusal becomes a
 * RefusedLogOn with the password masked, and logOnRefusalText builds the user's message from those
 * records.
 */
#include "Credentials.h"

#include "platform/db/DbError.h"
#include "platform/settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <stdexcept>

namespace velto::shell {

namespace {

// Read and write bits of group and others; one of them is enough for load to reject the file. Mode
// 0640 fails through ReadGroup, 0600 passes. Execute bits are not looked at.
constexpr QFileDevice::Permissions kOthers =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
// Both alias lists must stay in upper case: load converts a key to upper case before it looks
// here, and the getters of ServerCredentials do the same with the alias they are asked for.
const QStringList kUserAliases = {QStringLiteral("USER1"), QStringLiteral("USER2"), QStringLiteral("USER3")};
const QStringList kPasswordAliases = {QStringLiteral("SYSADM"), QStringLiteral("TUSER1"), QStringLiteral("TUSER2"),
                                      QStringLiteral("TUSER3"), QStringLiteral("PUSER2"), QStringLiteral("PUSER21"),
                                      QStringLiteral("PUSER3"), QStringLiteral("PUSER31")};
// load compares these names without regard to case and save writes them as spelled here.
const QString kSslMode = QStringLiteral("sslmode");
const QString kSslRootCert = QStringLiteral("sslrootcert");

Q_LOGGING_CATEGORY(logOnLog, "velto.logon")

[[noreturn]] void fail(const QString& text) { throw std::runtime_error(text.toStdString()); }

// The server a section names: a PostgreSQL data source with its host.
db::DataSource serverOf(const QString& section, const QString& path) {
    // A parse failure is rethrown as std::runtime_error with the file and section in its text, so
    // callers of load meet one kind of error for a bad section name.
    db::DataSource server;
    try {
        server = db::DataSource::parse(section, QString());
    } catch (const db::DbError& e) {
        fail(QStringLiteral("The credentials file %1 has a section [%2] that names no server: %3")
                 .arg(path, section, e.message()));
    }
    // A name can parse and still be no use here, such as one for another engine or one without a
    // host. Refusing it now means every stored section has a host to be matched by.
    if (server.engine != db::Engine::Postgres || server.host.isEmpty())
        fail(QStringLiteral("The credentials file %1 has a section [%2] that names no server and database: "
                            "name each as in dblist.dbl (postgresql://host/database).")
                 .arg(path, section));
    return server;
}

// load uses this test to find a repeated server and forServer uses it to look one up, so both
// agree on what counts as the same server. Change it for one and the other changes too.
bool sameServer(const db::DataSource& a, const db::DataSource& b) {
    // A section always names its host: a data source without one is the
    // database client's default, which the file cannot vouch for.
    return a.engine == db::Engine::Postgres && !a.host.isEmpty() && a.sameDatabase(b);
}

}  // namespace

QString Credentials::defaultPath() {
    // A variable that is set but empty counts as not set, so the path returned here is never empty
    // on its account.
    const QString fromEnvironment = qEnvironmentVariable("VELTO_CREDENTIALS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("velto/credentials.ini"));
}

Credentials Credentials::load(const QString& path) {
    // Sections are collected here and handed out only at the end: an exception on the way leaves
    // the caller with no half-read credentials.
    Credentials credentials;
    QFile file(path);
    if (!file.exists())
        return credentials;
    // Tested before the contents are read, so a file open to others is refused whatever it holds.
    if (file.permissions() & kOthers)
        fail(QStringLiteral("The credentials file %1 can be read or changed by other users. "
                            "Allow its owner only (chmod 600 %1).")
                 .arg(path));
    const settings::SettingsFile ini = settings::SettingsFile::read(path);
    for (const QString& section : ini.sections()) {
        // These names would fail in serverOf as well; they are caught first to give a message that
        // says where the accounts belong.
        if (section.isEmpty() || section.compare(QLatin1String("users"), Qt::CaseInsensitive) == 0 ||
            section.compare(QLatin1String("passwords"), Qt::CaseInsensitive) == 0)
            fail(QStringLiteral("The credentials file %1 names accounts for no server%2. Put them in a section "
                                "named by the data source of their server, as in dblist.dbl: "
                                "[postgresql://host/database].")
                     .arg(path, section.isEmpty() ? QString() : QStringLiteral(" in [%1]").arg(section)));
        ServerCredentials server;
        server.dataSource = section;
        server.server = serverOf(section, path);
        for (const ServerCredentials& other : std::as_const(credentials.servers_))
            if (sameServer(other.server, server.server))
                fail(QStringLiteral("The credentials file %1 names one server twice: [%2] and [%3].")
                         .arg(path, other.dataSource, section));
        // Each key must fall into one of four cases: account alias, password alias, sslmode or
        // sslrootcert. An sslmode whose value atLeast does not accept drops through to the last
        // branch, so it is reported like an unknown key instead of being ignored.
        for (const QString& key : ini.keys(section)) {
            const QString alias = key.toUpper();
            const QString value = ini.value(section, key);
            if (kUserAliases.contains(alias))
                server.users.insert(alias, value);
            else if (kPasswordAliases.contains(alias))
                server.passwords.insert(alias, value);
            else if (key.compare(kSslMode, Qt::CaseInsensitive) == 0 &&
                     db::DataSource::atLeast(value, QStringLiteral("disable")))
                server.sslMode = value;
            else if (key.compare(kSslRootCert, Qt::CaseInsensitive) == 0)
                server.sslRootCert = value;
            else
                fail(QStringLiteral("The credentials file %1 sets %2 in [%3], which it does not know.")
                         .arg(path, key, section));
        }
        credentials.servers_.append(server);
    }
    return credentials;
}

// The pointer leads into servers_, so it lasts no longer than this object and may dangle after
// addServer. Null means that no section matches, and callers then send no account or password.
const ServerCredentials* Credentials::forServer(const db::DataSource& source) const {
    for (const ServerCredentials& server : servers_)
        if (sameServer(server.server, source))
            return &server;
    return nullptr;
}

// Throws std::runtime_error when the text names no PostgreSQL host. The reference is for filling
// in the new entry at once: the next addServer may move the list's elements and leave it dangling.
ServerCredentials& Credentials::addServer(const QString& dataSource) {
    ServerCredentials server;
    server.dataSource = dataSource;
    server.server = serverOf(dataSource, QStringLiteral("being written"));
    servers_.append(server);
    return servers_.last();
}

// Sections are written under the data source text as it was given, not under a form rebuilt from
// the parsed server.
void Credentials::save(const QString& path) const {
    settings::SettingsFile ini;
    for (const ServerCredentials& server : servers_) {
        for (auto it = server.users.begin(); it != server.users.end(); ++it)
            ini.setValue(server.dataSource, it.key(), it.value());
        for (auto it = server.passwords.begin(); it != server.passwords.end(); ++it)
            ini.setValue(server.dataSource, it.key(), it.value());
        // Empty TLS settings are left out, so that after a reload they are empty again and
        // connectionSource applies its defaults.
        if (!server.sslMode.isEmpty())
            ini.setValue(server.dataSource, kSslMode, server.sslMode);
        if (!server.sslRootCert.isEmpty())
            ini.setValue(server.dataSource, kSslRootCert, server.sslRootCert);
    }
    ini.writePrivate(path);
}

namespace {

// The keys of the credentials file a set takes its account and password from.
std::pair<QString, QString> keysOf(int set) {
    // Sets 1 and 2 share the account key and differ in the password key, so the second try is the
    // same account with another password. Any other number, 0 included, gives two empty keys,
    // which setOf tests for. logOnRefusalText uses this table too, so its message names the keys
    // really read.
    switch (set) {
    case 1:
        return {QStringLiteral("USER2"), QStringLiteral("PUSER21")};
    case 2:
        return {QStringLiteral("USER2"), QStringLiteral("PUSER2")};
    case kAdministrativeSet:
        return {QStringLiteral("USER3"), QStringLiteral("PUSER3")};
    default:
        return {};
    }
}

// A key absent from the section gives an empty string, not an error: with USER2=velto_app and no
// PUSER21, set 1 is velto_app with an empty password, and it is still tried.
CredentialSet setOf(const ServerCredentials& credentials, int set) {
    const auto [accountKey, passwordKey] = keysOf(set);
    if (accountKey.isEmpty())
        return {};
    return {credentials.GetDbUser(accountKey), credentials.GetDbPwd(passwordKey)};
}

}  // namespace

// The range check keeps a counter from running into the administrative set: attempt 3 gives an
// empty set here although keysOf knows 3. administrativeLogOn calls setOf directly for that
// reason.
CredentialSet credentialSet(const ServerCredentials& credentials, int attempt) {
    return attempt >= 1 && attempt <= kCredentialSets ? setOf(credentials, attempt) : CredentialSet{};
}

RefusedLogOn refusedLogOn(const QString& dataSource, int set, const CredentialSet& tried, const QString& serverSaid) {
    // The client library names no password in what it reports, but a server
    // or a driver of another build might echo what it was given.
    QString said = serverSaid;
    // The test for an empty password is needed: QString::replace with an empty search text would
    // insert the replacement around every character of the message.
    if (!tried.password.isEmpty())
        said.replace(tried.password, QStringLiteral("(the password)"));
    const QString account = tried.account.isEmpty() ? QStringLiteral("(no account)") : tried.account;
    const QString from =
        set == 0 ? QStringLiteral("no section of the credentials file") : QStringLiteral("credential set %1").arg(set);
    qCWarning(logOnLog).noquote() << QStringLiteral("The server of %1 refused the log-on of %2 (%3, %4): %5")
                                         .arg(dataSource, account, from,
                                              tried.password.isEmpty() ? QStringLiteral("no password")
                                                                       : QStringLiteral("a password"),
                                              said);
    return {set, tried.account, !tried.password.isEmpty(), said};
}

QString logOnRefusalInWords(const QString& serverSaid) {
    // The first phrase found decides, regardless of case. "FATAL: role "x" does not exist" passes
    // the first two tests and ends as an unknown account or database; a message with none of the
    // phrases gets the general sentence at the end.
    const auto said = [&](const char* words) { return serverSaid.contains(QLatin1String(words), Qt::CaseInsensitive); };
    if (said("no password supplied"))
        return QStringLiteral("the server asked for a password and none was given");
    if (said("password authentication failed") || said("authentication failed"))
        return QStringLiteral("the server refused the account or its password");
    if (said("does not exist"))
        return QStringLiteral("the server knows no such account or database");
    if (said("pg_hba.conf"))
        return QStringLiteral("the server admits no log-on of that account from this workstation");
    return QStringLiteral("the server refused the log-on");
}

QString logOnRefusalText(const QString& dataSource, const QList<RefusedLogOn>& refused,
                         const QString& credentialsPath) {
    const QString file = QDir::toNativeSeparators(credentialsPath);
    // The first record speaks for the whole list, since a data source either has a section for all
    // its tries or for none; set 0 marks the latter.
    if (refused.isEmpty() || refused.front().set == 0) {
        const QString account = refused.isEmpty() || refused.front().account.isEmpty() ? QStringLiteral("your own")
                                                                                       : refused.front().account;
        return QStringLiteral(
                   "The server of %1 refused the log-on. No section of %2 names that server, so no account or "
                   "password of ours went to it: the database account was %3, with what PostgreSQL's own password "
                   "file (~/.pgpass) gives for it.%4\nAdd a section [%1] with the accounts and passwords, as the "
                   "administrator's guide to PostgreSQL shows.")
            .arg(dataSource, file, account,
                 refused.isEmpty() || refused.front().reason.isEmpty()
                     ? QString()
                     : QStringLiteral(" The reason: %1.").arg(logOnRefusalInWords(refused.front().reason)));
    }
    QStringList tried;
    for (const RefusedLogOn& r : refused) {
        // The keys are looked up again from the set number, so a record need not carry them. A
        // missing account or password is reported with the key that would supply it.
        const auto [accountKey, passwordKey] = keysOf(r.set);
        const QString account = r.account.isEmpty() ? QStringLiteral("no account (%1 is not set)").arg(accountKey)
                                                    : QStringLiteral("%1 (%2)").arg(r.account, accountKey);
        const QString password =
            r.passwordGiven ? QStringLiteral("the password of %1").arg(passwordKey)
                            : QStringLiteral("no password (%1 is not set; ~/.pgpass was asked)").arg(passwordKey);
        // The set number fills %1 first, and the second call fills %2 to %4 in one pass. Set 1
        // might read: "1. velto_app (USER2) with the password of PUSER21: the server refused the
        // account or its password".
        tried << QStringLiteral("%1. %2 with %3: %4").arg(r.set).arg(account, password, logOnRefusalInWords(r.reason));
    }
    return QStringLiteral(
               "The server of %1 refused every database account tried, in this order, from the section [%1] of "
               "%2:\n%3\nSet the role's password on the server to the one in the file (ALTER ROLE ... PASSWORD), "
               "or put the role's password under its key in the file.")
        .arg(dataSource, file, tried.join(QLatin1Char('\n')));
}

std::unique_ptr<db::Connection> logOnInTurn(const db::DataSource& listed, const Credentials& credentials,
                                            const Connector& connect) {
    const ServerCredentials* server = credentials.forServer(listed);
    // Settled once and outside the try block: a TLS conflict found here goes straight to the
    // caller and is not taken for a refused log-on.
    const db::DataSource source = connectionSource(listed, server);
    QList<RefusedLogOn> refused;
    for (int set = 1; set <= kCredentialSets; ++set) {
        // Passwords go only to the server the credentials file names them for.
        const CredentialSet tried = server ? credentialSet(*server, set) : CredentialSet{};
        try {
            return connect(source, tried.account, tried.password);
        } catch (const db::DbError& e) {
            // Another password helps only against a refusal. An unreachable server, for example,
            // must not use up the sets or be reported as a wrong password.
            if (!e.is(db::ora::LogonDenied))
                throw;
            refused.append(refusedLogOn(listed.text, server ? set : 0, tried, e.message()));
            // Without a section, each further round would repeat the same log-on with empty
            // values.
            if (!server)
                break;
        }
    }
    throw LogOnRefused(logOnRefusalText(listed.text, refused).toStdString());
}

std::unique_ptr<db::Connection> administrativeLogOn(const db::DataSource& listed, const Credentials& credentials,
                                                    const Connector& connect) {
    const ServerCredentials* server = credentials.forServer(listed);
    if (!server)
        return nullptr;
    const CredentialSet tried = setOf(*server, kAdministrativeSet);
    // Returns before connecting, so no attempt is made with an empty account. Callers must be
    // ready for a null result here as well as for LogOnRefused.
    if (tried.account.isEmpty())
        return nullptr;
    // The application role owns the company's schemas and may make others
    // (the database is its own): a name it made earlier in the search path
    // would run as this account. The session resolves the server's catalog
    // alone from its first statement.
    db::DataSource source = connectionSource(listed, server);
    // Has to be set before connect, which receives it as part of the data source; `source` is a
    // copy, so `listed` keeps its own setting.
    source.catalogOnly = true;
    try {
        return connect(source, tried.account, tried.password);
    } catch (const db::DbError& e) {
        // There is one administrative set and so no next try: a refusal ends here with a list of
        // one record, numbered 3.
        if (!e.is(db::ora::LogonDenied))
            throw;
        throw LogOnRefused(
            logOnRefusalText(listed.text, {refusedLogOn(listed.text, kAdministrativeSet, tried, e.message())})
                .toStdString());
    }
}

db::DataSource connectionSource(const db::DataSource& listed, const ServerCredentials* credentials) {
    db::DataSource source = listed;
    if (listed.engine != db::Engine::Postgres)
        return source;
    // The mode in the file wins; without one, TCP asks for verify-full and other connections get
    // no requirement.
    const QString required = credentials && !credentials->sslMode.isEmpty()
                                 ? credentials->sslMode
                                 : (listed.overTcp() ? QStringLiteral("verify-full") : QString());
    // With sslmode=require in the file, a data source asking for verify-full passes and keeps it,
    // one asking for disable is refused, and one that says nothing gets require from the step
    // below.
    if (!listed.sslMode.isEmpty() && !db::DataSource::atLeast(listed.sslMode, required))
        throw db::DbError(db::ora::UnknownDataSource,
                          QStringLiteral("The data source \"%1\" asks for sslmode=%2, less than the %3 that the "
                                         "credentials file requires of that server.")
                              .arg(listed.text, listed.sslMode, required));
    if (listed.sslMode.isEmpty())
        source.sslMode = required;
    if (credentials && !credentials->sslRootCert.isEmpty()) {
        // The two paths are compared as text, so two spellings of one file count as different.
        // When just one side names a CA file, that one is used.
        if (!listed.sslRootCert.isEmpty() && listed.sslRootCert != credentials->sslRootCert)
            throw db::DbError(db::ora::UnknownDataSource,
                              QStringLiteral("The data source \"%1\" names the CA file %2, not the %3 that the "
                                             "credentials file names for that server.")
                                  .arg(listed.text, listed.sslRootCert, credentials->sslRootCert));
        source.sslRootCert = credentials->sslRootCert;
    }
    return source;
}

}  // namespace velto::shell
