#pragma once

#include "Modal.h"
#include "TestDatabase.h"

namespace velto::test {

// A company whose main window lists the commodity exchanges with MCX current.
class DeliveryDeskTest : public DatabaseTest {
protected:
    DeliveryDeskTest() {
        session.exchanges = {QStringLiteral("MCX"), QStringLiteral("NCDEX")};
        session.currentExchange = QStringLiteral("MCX");
        session.vars.loginUserId = QStringLiteral("ADMIN");
    }

    // The exchange's parameter row holds `values`, made when the company has none.
    void parameters(const char* exchange, const Values& values) {
        if (count(tables::CUPARA, QStringLiteral("EXCHANGE = ?"), {QString::fromLatin1(exchange)}) == 0)
            insert(tables::CUPARA, {{"EXCHANGE", exchange}});
        for (const auto& [column, value] : values)
            db().execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE EXCHANGE = ?").arg(table(tables::CUPARA), column),
                         {value, QString::fromLatin1(exchange)});
    }
};

}  // namespace velto::test
