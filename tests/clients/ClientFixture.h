#pragma once

#include "TestDatabase.h"
#include "clients/AccountFixes.h"
#include "clients/ClientSave.h"
#include "clients/ClientShow.h"
#include "common/AuditLog.h"

namespace velto::test {

using clients::ClientForm;

// A company whose branch "BR1" charges 250 for opening an account, credited
// to the control account "OPNCHG" of the parameters, with the four
// exchanges and a user logged in.
class ClientFixture : public DatabaseTest {
protected:
    ClientFixture() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.machineIp = QStringLiteral("10.1.2.3");
        session.vars.finYrFrom = QDate(2024, 4, 1);
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"),
                             QStringLiteral("USE")};
        insert(tables::BRANCHMST,
               {{"CODE", "BR1"}, {"NAME", "FIRST BRANCH"}, {"ACOPENCHARGEYN", "Y"}, {"ACOPENCHARGE", 250}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "OPNCHG"}, {"PAR_NAME", "A/C OPENING CHARGES"}, {"CONTRACT", "N"}});
        db().execute(QStringLiteral("UPDATE %1 SET ACOPENCHARGECODE = 'OPNCHG'").arg(table(tables::CUPARA)));
        // The user-activity log that the show writes, and the row journal.
        CreateContextPackage(session);
        SetupAuditLog(session);
    }

    // The fields of a new client as the screen shows them after the code
    // was typed, with his name, branch and bank account filled in.
    ClientForm newClient(const QString& code, const QString& exchange = QStringLiteral("BSE")) {
        ClientForm form =
            clients::newClientForm(clients::AccountFixes::read(session), clients::BranchDefaults::headOffice(session),
                                   code, db().serverDate(), {});
        form.insert(QStringLiteral("Text1"), code);
        form.insert(QStringLiteral("Combo6"), exchange);
        form.insert(QStringLiteral("Text2"), QStringLiteral("CLIENT ") + code);
        form.insert(QStringLiteral("Text12"), QStringLiteral("BR1"));
        form.insert(QStringLiteral("bankacno1"), QStringLiteral("12345"));
        form.insert(QStringLiteral("Bankname1"), QStringLiteral("STATE BANK"));
        return form;
    }

    clients::ClientSaveRequest request(const ClientForm& form, bool isNew = true) {
        clients::ClientSaveRequest r;
        r.form = form;
        r.isNew = isNew;
        r.exchange = form.value(QStringLiteral("Combo6"));
        r.exchanges = session.exchanges;
        return r;
    }

    // Saves answering the PAN question with `yes`; `asked` takes its code.
    clients::Outcome save(const ClientForm& form, bool isNew = true, bool yes = true) {
        return clients::ClientSave(session).save(request(form, isNew), [&](const QString& code) {
            asked << code;
            return yes;
        });
    }

    // What the screen holds once the stored client is shown on `exchange`.
    ClientForm shown(const QString& code, const QString& exchange) {
        const auto client = clients::showClient(session, code, exchange);
        ClientForm form = clients::clientFormOf(client->record);
        form.insert(clients::exchangeFormOf(
            client->settings ? *client->settings
                             : clients::ExchangeSettings::withoutRow(clients::AccountFixes::read(session))));
        form.insert(QStringLiteral("Combo6"), exchange);
        return form;
    }

    QStringList asked;
};

}  // namespace velto::test
