#pragma once

#include "TestDatabase.h"
#include "utilities/security/SecurityRepairs.h"

#include <QStringList>

namespace velto::test {

// A company with a few application users beside its administrator, for the
// user and rights screens.
class UserFixture : public DatabaseTest {
protected:
    UserFixture() {
        session.exchanges =
            QStringList{QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"), QStringLiteral("USE")};
        session.currentExchange = QStringLiteral("MCX");
        session.vars.loginUserId = QStringLiteral("ADMIN");
        // As user maintenance leaves USERFILE when it opens.
        utilities::repairForUserMaintenance(session);
    }

    void addUser(const QString& id) {
        insert("USERFILE", {{"USERID", id}, {"USERNAME", id + QStringLiteral(" NAME")}, {"RECORDID", "01"}});
    }
};

}  // namespace velto::test
