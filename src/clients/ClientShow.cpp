/*
 * Prepares what the client screen displays: a stored client, the starting values of a new one, and
 * the length limits of its text fields. The stored client comes back as typed records, while the
 * new-client state is a form keyed by control name. That form is built in layers, where a later
 * insert replaces an earlier one, so the order of its steps decides the result. The limits come
 * from the database's own column widths, found through the same column lists that name the
 * controls.
 */
#include "ClientShow.h"

#include "ClientColumns.h"
#include "ClientRepository.h"
#include "ExchangeSettingsRepository.h"
#include "common/AuditLog.h"
#include "common/CompanySwitch.h"

namespace velto::clients {

namespace {

// The exchange fields a reset keeps, and the settings they show.
const std::pair<const char*, std::optional<QString> ExchangeSettings::*> kKeptSettings[] = {
    {"Combo16", &ExchangeSettings::tax1Applied},
    {"Combo17", &ExchangeSettings::tax2Applied},
    {"Combo18", &ExchangeSettings::tax3Applied},
    {"Combo23", &ExchangeSettings::tax4Applied},
    {"Combo19", &ExchangeSettings::staxTax1Applied},
    {"Combo20", &ExchangeSettings::staxTax2Applied},
    {"Combo21", &ExchangeSettings::staxTax3Applied},
    {"Combo7", &ExchangeSettings::staxTurnFlag},
    {"Combo36", &ExchangeSettings::gst},
    {"BROK_STRIKEPREM", &ExchangeSettings::brokStrikePrem},
};

// What the new-client state puts into client fields, beyond emptying them.
const std::pair<const char*, const char*> kNewClientValues[] = {
    {"Text15", "Sundry Debtors/Creditors"},
    {"Combo5", "Sundry Debtors/Creditors"},
    {"Combo1", "CLIENT"},
    {"Text12", "HO"},
    {"Text14", "0.00"},
    {"Combo2", "Saving"},
    {"UCICATG", "Individual"},
    {"Combo24", " "},
    {"Combo26", " "},
    {"Combo40", " "},
    {"Combo25", "1-Indian"},
    {"Combo27", "85-India"},
    {"Combo30", "Y"},
    {"CmbFatcaFlag", "Y"},
    {"Combo35", "N"},
    {"Combo38", "N"},
    {"Combo39", "N"},
    {"Combo41", "N"},
    {"Combo42", "N"},
    {"Combo43", "N"},
};

}  // namespace

std::optional<ShownClient> showClient(const Session& s, const QString& code, const QString& exchange) {
    auto record = ClientRepository(s).find(code);
    if (!record)
        return std::nullopt;
    // A client without a row on this exchange is still shown: only `settings` is empty then, and
    // the caller must allow for it.
    ShownClient shown{std::move(*record), ExchangeSettingsRepository(s).find(code, exchange)};
    if (!matchesCompany(s.vars, {QStringLiteral("Q V J*")}))
        WriteActivityLog(s, QStringLiteral("CLIENT_MASTER_VIEW"), QStringLiteral("CLIENT CODE ") + code);
    return shown;
}

ClientForm newClientForm(const std::optional<AccountFixes>& fixes, const BranchDefaults& headOffice,
                         const QString& code, const QDate& today, const ClientForm& onScreen) {
    ExchangeSettings kept = ExchangeSettings::shownWhenNull();
    // Presence decides, not content: a control on the screen with an empty text keeps that empty
    // text, and only a control missing from `onScreen` falls back to the shown-when-NULL value.
    for (const auto& [control, member] : kKeptSettings)
        if (onScreen.contains(QLatin1String(control)))
            kept.*member = onScreen.value(QLatin1String(control));
    ClientForm form;
    // Empties every client field first, so nothing of the previous client remains. The new-client
    // values must follow, or this loop would wipe them.
    for (const ClientColumn& c : clientColumns())
        form.insert(QLatin1String(c.control), QString());
    for (const auto& [control, value] : kNewClientValues)
        form.insert(QLatin1String(control), QLatin1String(value));
    form.insert(QStringLiteral("Text27"), today.toString(QStringLiteral("dd-MM-yyyy")));
    form.insert(exchangeFormOf(ExchangeSettings::forNewClient(fixes, headOffice, code, today, kept)));
    // The client-level "Brok. Applied (S+P)" is kept, like "Contract Type" and the "Active" boxes.
    form.insert(QStringLiteral("BROK_STRIKEPREM"), kept.brokStrikePrem.value_or(QString()));
    // Removed, not emptied: an empty entry would still be a value for the control, while a missing
    // one says nothing about it. It comes after all the inserts so that none can put it back.
    form.remove(QStringLiteral("Combo4"));
    return form;
}

QHash<QString, int> fieldWidths(const Session& s) {
    const ColumnLimits client(s, tables::CUPARTYMST), settings(s, tables::CUPARTYMST_FIXES);
    QHash<QString, int> widths;
    // A width of 0 or less makes no entry, so a control missing from the result has no known
    // limit, rather than a limit of nothing.
    const auto limit = [&](const QString& control, int width) {
        if (width > 0)
            widths.insert(control, width);
    };
    limit(QLatin1String(kCodeField), client.width(QStringLiteral("PAR_CODE")));
    // Only rules that store the typed text itself can be limited by the column. A coded entry such
    // as "211-Congo, ..." stores just "211", so its column's width would cut the entry short.
    for (const ClientColumn& c : clientColumns())
        if (c.save == SaveRule::Text || c.save == SaveRule::TextKept || c.save == SaveRule::TrimmedText ||
            c.save == SaveRule::TextOrN)
            limit(QLatin1String(c.control), client.width(QLatin1String(c.column)));
    // Runs last, so a control named in both lists takes the width from the settings table.
    for (const auto& [control, column] : exchangeTextFields())
        limit(control, settings.width(column));
    return widths;
}

}  // namespace velto::clients
