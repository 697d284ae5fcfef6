/*
 * Carries one save of the client screen from its raw field texts to the database. Checks that need
 * no lock come first: rights, the name, the duplicate PAN question and validValue. Then a
 * transaction is opened and the code locked, and only there is it settled whether the client is
 * added or changed, since another program may have added him meanwhile. That answer steers
 * refusedInside, the exchanges written, the opening charge, the log and the stamp. Every write
 * shares the one transaction, which is committed last.
 */
#include "ClientSave.h"

#include "AccountOpeningCharge.h"
#include "ClientBankAccounts.h"
#include "ClientChangeLog.h"
#include "ClientColumns.h"
#include "ClientRepository.h"
#include "ClientRights.h"
#include "ClientStatusStamp.h"
#include "ExchangeSettingsRepository.h"
#include "FrontEndClientList.h"
#include "common/ClientDocumentName.h"
#include "common/Counters.h"
#include "common/Ledger.h"
#include "common/Lookups.h"

namespace velto::clients {

namespace {

QString field(const ClientSaveRequest& r, const char* control) { return r.form.value(QLatin1String(control)); }

}  // namespace

ClientSave::ClientSave(const Session& s)
    : s_(s), clientLimits_(s, tables::CUPARTYMST), settingsLimits_(s, tables::CUPARTYMST_FIXES) {}

// Gives one code even when several accounts carry the PAN. The client's own row is left out by its
// code, so saving him again does not ask about himself.
QString ClientSave::panHolder(const QString& code, const QString& pan) const {
    return s_.db()
        .scalar(
            QStringLiteral("SELECT PAR_CODE FROM %1 WHERE PAR_CODE <> ? AND ITAXNO = ? AND PAR_NAME NOT LIKE 'SM-%' "
                           "AND PAR_NAME NOT LIKE 'DM-%'")
                .arg(s_.table(tables::CUPARTYMST)),
            {code.trimmed(), pan})
        .toString();
}

// Reads the database but writes nothing, and stops at the first refusal, which names the field at
// fault. It runs before the transaction, so a mistyped field never holds the lock on the code.
std::optional<Outcome> ClientSave::validValue(const ClientSaveRequest& r) const {
    const QString code = field(r, kCodeField);
    if (field(r, "Combo8") == QLatin1String("N") && field(r, "Text17").isEmpty())
        return refusal(QStringLiteral("Reason for Client Disable is Mandatory!"), QStringLiteral("Text17"));
    const QString introducer = field(r, "Text24");
    if (!introducer.isEmpty() && !PartyExists(s_, introducer))
        return refusal(QStringLiteral("Sprcified Introducer Code does not exist!"), QStringLiteral("Text24"));
    const QString shortCode = field(r, "Text19");
    if (!shortCode.isEmpty()) {
        // A short code is unique within one exchange only: the same one may serve another client
        // on another exchange. The client's own row is left out, so keeping his short code passes.
        const QVariant holder = s_.db().scalar(
            QStringLiteral("SELECT PARTY_CD FROM %1 WHERE PARTY_CD <> ? AND SHORTCODE = ? AND EXCHANGE = ?")
                .arg(s_.table(tables::CUPARTYMST_FIXES)),
            {code, shortCode, r.exchange});
        if (!holder.isNull())
            return refusal(QStringLiteral("Short Code Already exist in code ") + holder.toString(),
                           QStringLiteral("Text19"));
    }
    // Numbers are checked here: the database refused a text that is none,
    // where older versions posted its leading number ("1,50,000" as 1).
    const auto settings = exchangeSettingsOf(r.form, settingsLimits_);
    // The parse gives either the settings or the refusal. Here only the refusal matters; save
    // parses the same form again for the values.
    if (const auto* refused = std::get_if<Outcome>(&settings))
        return *refused;
    const auto record = clientRecordOf(r.form, clientLimits_);
    if (const auto* refused = std::get_if<Outcome>(&record))
        return *refused;
    return std::nullopt;
}

// `added` must be worked out under the lock on the code. The margin account and opening charge
// checks are for an added client alone, while the bill check is for a code that already exists.
std::optional<Outcome> ClientSave::refusedInside(const ClientSaveRequest& r, bool added) const {
    const QString code = field(r, kCodeField);
    if (added) {
        const std::pair<const char*, const char*> accounts[] = {
            {kCashMarginField, "Specified \"Cash Margin A/c Already Exist\""},
            {kDailyMarginField, "Specified \"Daily Margin A/c Already Exist\""},
            {kDailyMtmField, "Specified \"Daily MTM A/c Already Exist\""}};
        // A new client's margin accounts must be unused codes. An existing client is not checked,
        // as his own companion accounts would be found and block each change.
        for (const auto& [control, text] : accounts) {
            const QString account = field(r, control);
            if (!account.isEmpty() && PartyExists(s_, account))
                return refusal(QLatin1String(text), QLatin1String(control));
        }
        // A branch that charges needs its fee and the control account; an
        // unknown branch has no terms at all.
        const QString branch = field(r, "Text12");
        // The order of the three tests matters: charges, control account and fee mean something
        // only once the branch is known. A branch that does not charge passes without a fee or a
        // control account.
        const OpeningChargeTerms terms = AccountOpeningCharge(s_).terms(branch, r.exchange);
        if (!terms.branchKnown)
            return refusal(QStringLiteral("Branch Code %1 not in Branch Master!").arg(branch),
                           QStringLiteral("Text12"));
        if (terms.charges && !terms.controlAccount)
            return refusal(QStringLiteral("Opening Charge Control A/c Not Defined in Parameters"));
        if (terms.charges && !terms.fee)
            return refusal(QStringLiteral("A/c Opening Charges Not Defined for Branch ") + branch,
                           QStringLiteral("Text12"));
        // The charge is dated on the day the account was opened.
        if (terms.charges && field(r, "Text27").isEmpty())
            return unreadable(QStringLiteral("A/c Open Date"), QStringLiteral("Text27"));
    }
    // Once there is a bill for today's date, the branch and GST state must stay as the client was
    // shown. The comparison is with the shown values, not with the stored row, so other fields can
    // still be saved.
    if (PartyExists(s_, code) && BillExists(s_, QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")))) {
        if (field(r, "Text12") != r.shownBranchCode)
            return refusal(QStringLiteral("Message"),
                           QStringLiteral("Bill Already Posted! U are not allowed to Modify Branchcode"),
                           ui::Icon::Warning, QStringLiteral("Text12"));
        if (field(r, "Text68") != r.shownGstStateCode)
            return refusal(QStringLiteral("Message"),
                           QStringLiteral("Bill Already Posted! U are not allowed to Modify Statecode"),
                           ui::Icon::Warning, QStringLiteral("Text68"));
    }
    return std::nullopt;
}

Outcome ClientSave::save(const ClientSaveRequest& r, const DuplicatePanQuestion& askDuplicatePan) {
    const QString code = field(r, kCodeField);
    if (code.isEmpty())
        return {};
    // Read anew for each save, so a right changed while the screen is open counts. "New" ticked
    // asks for the add right, even if the code later proves to exist and is changed.
    const ClientMasterRights rights = ClientMasterRights::read(s_);
    if (r.isNew && !rights.add)
        return refusal(QStringLiteral("You are not Authorised to Add Clients!"));
    if (!r.isNew && !rights.edit)
        return refusal(QStringLiteral("You are not Authorised to Modify Clients!"));
    if (field(r, kNameField).isEmpty())
        return refusal(QStringLiteral("Client Name is Mandatory"), QLatin1String(kNameField));
    const QString pan = field(r, "Text25");
    if (!pan.isEmpty()) {
        const QString holder = panHolder(code, pan);
        // The question is asked before the transaction begins, so no lock is held while the user
        // decides. Declining gives a refusal that names only the PAN field.
        if (!holder.isEmpty() && !askDuplicatePan(holder))
            return {Outcome::Kind::Refused, {}, QStringLiteral("Text25")};
    }
    if (auto refused = validValue(r))
        return *refused;
    // std::get throws if the parse gave a refusal. It cannot here, because validValue has just
    // parsed the same form with the same limits; keep that call ahead of these two.
    const ClientRecord record = std::get<ClientRecord>(clientRecordOf(r.form, clientLimits_));
    const ExchangeSettings settings = std::get<ExchangeSettings>(exchangeSettingsOf(r.form, settingsLimits_));

    auto& c = s_.db();
    db::Transaction work(c);
    // Two programs saving one code queue here, whatever its case; the later
    // one finds the client the first added and changes him, or his twin.
    c.lock(s_.table(tables::CUPARTYMST) + QLatin1Char('/') + code.toUpper());
    if (const QString twins = caseTwinRefusal(s_, code); !twins.isEmpty())
        return refusal(twins, QLatin1String(kCodeField));
    ClientRepository clients(s_);
    // "New" ticked is not enough. If another workstation added A001 while this save waited for the
    // lock, `added` is false: the save changes him, posts no opening charge and stamps "CHANGE".
    const bool added = r.isNew && !clients.exists(code);
    if (auto refused = refusedInside(r, added))
        return *refused;

    clients.write(record);
    // panHolder leaves out accounts whose names begin with these prefixes, so a change of prefix
    // must be made there too.
    clients.addCompanion(field(r, kCashMarginField), QStringLiteral("SM-"), record);
    clients.addCompanion(field(r, kDailyMarginField), QStringLiteral("DM-"), record);
    ExchangeSettingsRepository exchangeRows(s_);
    // A new client gets the same settings on each exchange of the selector's list; a change
    // touches only the exchange shown. With NSE and MCX listed, an add makes two calls and a
    // change on MCX makes one.
    for (const QString& exchange : added ? r.exchanges : QStringList{r.exchange})
        exchangeRows.saveData2(r.exchange, code, exchange, settings);
    FrontEndClientList(s_).keep(
        {code, field(r, kNameField), pan, field(r, "Groupcd"), field(r, "Groupadmin"), field(r, "Text12")});
    // Runs for changes as well as adds; an empty opening balance is posted as 0.
    PostOpeningBalance(s_, r.exchange, code, settings.opBal.value_or(0));
    ClientBankAccounts(s_).bankUpd({code, field(r, "bankacno1"), field(r, "Combo2"), field(r, "Bankname1"),
                                    field(r, "Bankadd11"), field(r, "bankadd12"), field(r, "MICRNO"),
                                    field(r, "Text45")});
    // Only for an added client, or every later change would charge him again. The branch and
    // exchange are the ones refusedInside has checked the terms for.
    if (added)
        AccountOpeningCharge(s_).post(code, field(r, "Text12"), record.value(QStringLiteral("INTRODATE")).toDate(),
                                      r.exchange);
    ClientChangeLog(s_).createLog(code, r.exchange, added);
    ClientStatusStamp(s_).write(code, added ? QStringLiteral("ADD") : QStringLiteral("CHANGE"), r.exchange);
    // Each return above leaves before this point, so a refusal under the lock keeps nothing. Any
    // new write belongs above this line.
    work.commit();
    return done(QStringLiteral("Client Details Saved Successfully"));
}

}  // namespace velto::clients
