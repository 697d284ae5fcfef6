#pragma once

#include "Modal.h"
#include "TestDatabase.h"

namespace velto::test {

// A company whose main window lists four exchanges with NSE current, and a
// logged-in user.
class MastersTest : public DatabaseTest {
protected:
    MastersTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"),
                             QStringLiteral("USE")};
        session.currentExchange = QStringLiteral("NSE");
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.machineIp = QStringLiteral("10.0.0.7");
    }

    void party(const char* code, const char* name) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", name}});
    }
};

}  // namespace velto::test
