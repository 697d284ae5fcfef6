#pragma once

#include "Modal.h"
#include "TestDatabase.h"
#include "common/FrameRepairs.h"
#include "common/PasswordHash.h"
#include "shell/Credentials.h"
#include "shell/StartUp.h"

#include <QFile>

namespace velto::test {

// The database selection logs on to `database` with the accounts of a
// credentials file in `folder`.
inline void useCredentialsOf(const TestDatabase& database, const QString& folder) {
    shell::Credentials credentials;
    if (testEngine() == db::Engine::Postgres) {
        shell::ServerCredentials& server = credentials.addServer(database.dataSourceText());
        server.users.insert(QStringLiteral("USER2"), database.account());
        server.passwords.insert(QStringLiteral("PUSER21"), database.password());
    }
    const QString path = folder + QStringLiteral("/credentials.ini");
    credentials.save(path);
    qputenv("VELTO_CREDENTIALS", path.toUtf8());
}

// "dblist.dbl" of `folder` listing `database` under `name`, its tables under `owner`.
inline void listCompany(const TestDatabase& database, const QString& owner, const QString& folder,
                        const QString& name = QStringLiteral("ACME")) {
    QFile list(folder + QStringLiteral("/dblist.dbl"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(QStringLiteral("%1|%2|%3\n").arg(name, database.dataSourceText(), owner).toUtf8());
}

// A company as the start-up leaves it for the log-in, with users to log in.
class ShellSession : public DatabaseTest {
protected:
    void SetUp() override {
        shell::runStartUp(session);
        repairForLogIn(session);
    }

    // A user of USERFILE with a salted hash of `password`; NULL columns where
    // the values are invalid QVariants.
    void addUser(const QString& id, const QString& password, const QVariant& level = {},
                 const QVariant& multiLogin = {}, const QVariant& machineIp = {}, const QVariant& definedIp = {}) {
        insert("USERFILE", {{"USERID", id},
                            {"PASSWRD1", hashPassword(password)},
                            {"RECORDID1", level},
                            {"MULTILOGIN", multiLogin},
                            {"MACHINEIP", machineIp},
                            {"USER_DEF_IP", definedIp}});
    }
};

}  // namespace velto::test
