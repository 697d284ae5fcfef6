/*
 * Deletes a client together with those margin accounts that belong to him alone. The right to
 * delete is checked first; then a transaction is opened, the client code is locked, and the checks
 * for trades, ledger entries and other records run under that lock. A refusal returns before
 * anything has been removed. The margin accounts go first, then the client himself, and the commit
 * comes after the last removal.
 */
#include "ClientDelete.h"

#include "ClientBankAccounts.h"
#include "ClientRepository.h"
#include "ClientRights.h"
#include "ClientStatusStamp.h"
#include "ExchangeSettingsRepository.h"
#include "common/LedgerPosting.h"

namespace velto::clients {

namespace {

// Serves both as the narration that hasEntries() passes over and as the one whose rows remove()
// deletes. The two uses must stay the same, or a delete could leave ledger rows behind.
const QString kOpeningBalance = QStringLiteral("Op.Balance");

// Further tables whose rows name the client by code: his custodial trades,
// bills and margins would be left naming nobody.
struct ClientColumn {
    schema::Table table;
    const char* column;
};
constexpr ClientColumn kNamingTables[] = {
    {tables::CUCTRNMAST, "CLIENTCODE"},
    {tables::CUBILL, "CLIENTID"},
    {tables::CUMARGIN, "CLIENTCD"},
};

// The first of those tables that holds rows of the client; empty when none.
QString tableNaming(const Session& s, const QString& client) {
    for (const ClientColumn& naming : kNamingTables)
        if (s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                              .arg(s.table(naming.table), QLatin1String(naming.column)),
                          {client}))
            return naming.table.text();
    return {};
}

}  // namespace

// In SQL, NULL <> 'Op.Balance' is not true but unknown, so without the IS NULL branch a row with
// no narration would go uncounted and the party would look free to delete.
bool ClientDelete::hasEntries(const QString& party) const {
    return s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE PARTY_CD = ? AND (NARR <> ? OR NARR IS NULL)")
                              .arg(s_.table(tables::PARTYTRN)),
                          {party, kOpeningBalance});
}

// The first reason found is the one reported. An account without a row in the client master gives
// no reason, so remove() still clears the settings and opening balances under its code.
QString ClientDelete::keptBecause(const QString& account, const QString& client) const {
    auto& c = s_.db();
    const auto row = c.queryRow(
        QStringLiteral("SELECT PAR_NAME FROM %1 WHERE PAR_CODE = ?").arg(s_.table(tables::CUPARTYMST)), {account});
    if (!row)
        return {};
    const QString name = row->text(0);
    if (!name.startsWith(QLatin1String("SM-")) && !name.startsWith(QLatin1String("DM-")))
        return QStringLiteral("it is not a margin account of the client");
    // MIN gives one row whatever it finds: the lowest code of another client using the account, or
    // NULL when there is none. The account's own settings row is left out as well, because it may
    // name itself.
    const QVariant other = c.scalar(
        QStringLiteral(
            "SELECT MIN(PARTY_CD) FROM %1 WHERE PARTY_CD <> ? AND PARTY_CD <> ? AND "
            "(CASHMARGINACCOUNTCODE = ? OR DAILYMARGINACCOUNTCODE = ? OR MTMACCOUNTCODE = ? OR MARGINACCOUNT = ?)")
            .arg(s_.table(tables::CUPARTYMST_FIXES)),
        {client, account, account, account, account, account});
    if (!other.isNull())
        return QStringLiteral("client %1 uses it too").arg(other.toString());
    if (hasEntries(account))
        return QStringLiteral("it has ledger entries");
    return {};
}

Outcome ClientDelete::remove(const QString& code, const QString& cashMarginAccount, const QString& dailyMarginAccount) {
    const QString client = code.trimmed();
    if (client.isEmpty())
        return {};
    if (!ClientMasterRights::read(s_).remove)
        return refusal(QStringLiteral("You are not Authorised to Delete Clients!"));
    auto& c = s_.db();
    db::Transaction work(c);
    // The lock name is the table, a slash and the client code. Other work on the client is held
    // off only if it locks exactly the same text.
    c.lock(s_.table(tables::CUPARTYMST) + QLatin1Char('/') + client);
    if (c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE CLIENTCODE = ?").arg(s_.table(tables::CUTRNMAST)), {client}))
        return refusal(QStringLiteral("Transactions Exists for this client!"));
    if (hasEntries(client))
        return refusal(QStringLiteral("Financial Entries Exists for this client!"));
    if (const QString naming = tableNaming(s_, client); !naming.isEmpty())
        return refusal(QStringLiteral("Records Exists for this client in %1!").arg(naming));

    ClientRepository clients(s_);
    ExchangeSettingsRepository settings(s_);
    LedgerJournal journal(s_, work);
    const auto removeParty = [&](const QString& party) {
        clients.remove(party);
        settings.removeParty(party);
        journal.remove({QStringLiteral("PARTY_CD = ? AND NARR = ?"), {party, kOpeningBalance}},
                       EntryKind::OpeningBalance);
    };
    QStringList kept;
    for (const QString& account : {cashMarginAccount, dailyMarginAccount}) {
        // The client himself is removed below; passing him through keptBecause() could report him
        // as kept although he is deleted.
        if (account.isEmpty() || account == client)
            continue;
        const QString because = keptBecause(account, client);
        if (because.isEmpty())
            removeParty(account);
        else
            kept << QStringLiteral("%1 is kept: %2.").arg(account, because);
    }
    removeParty(client);
    ClientStatusStamp(s_).removeClient(client);
    ClientBankAccounts(s_).removeClient(client);
    work.commit();
    QString text = QStringLiteral("Client Details Removed Successfully");
    if (!kept.isEmpty())
        text += QStringLiteral("\n\n") + kept.join(QLatin1Char('\n'));
    return done(text);
}

}  // namespace velto::clients
