#pragma once

#include <QHash>
#include <QString>

namespace velto::shell {

// The database accounts of the installation, kept outside the program in a
// settings file only its owner may read:
//
//   [users]      USER1=sysadm-owner  USER2=app-account  USER3=admin-account
//   [passwords]  SYSADM=...  PUSER21=...  PUSER2=...  PUSER3=...  (and the other aliases)
//
// Its place is $VELTO_CREDENTIALS, else ~/.config/velto/credentials.ini. A
// missing file means no accounts (an embedded company needs none; a server may
// take its passwords from PostgreSQL's own password file).
class Credentials {
public:
    static QString defaultPath();
    // Throws std::runtime_error when the file can be read by others than its
    // owner, or cannot be read at all.
    static Credentials load(const QString& path = defaultPath());

    QString GetDbUser(const QString& alias) const { return users_.value(alias.toUpper()); }
    QString GetDbPwd(const QString& alias) const { return passwords_.value(alias.toUpper()); }

    void setUser(const QString& alias, const QString& account) { users_.insert(alias.toUpper(), account); }
    void setPassword(const QString& alias, const QString& password) { passwords_.insert(alias.toUpper(), password); }
    // Writes the file readable and writable by its owner only.
    void save(const QString& path) const;

private:
    QHash<QString, QString> users_;
    QHash<QString, QString> passwords_;
};

// The account and password of a log-on attempt, tried in order 1, 2, 3.
struct CredentialSet {
    QString account;
    QString password;
};
CredentialSet credentialSet(const Credentials& credentials, int attempt);

}  // namespace velto::shell
