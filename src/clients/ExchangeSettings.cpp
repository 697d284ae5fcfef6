#include "ExchangeSettings.h"

#include "ClientColumns.h"
#include "ClientRules.h"

#include <stdexcept>

namespace velto::clients {

namespace {

using Text = std::optional<QString> ExchangeSettings::*;
using Number = std::optional<double> ExchangeSettings::*;

// One column of the settings, the field that shows it and what the field
// shows when the column is NULL (empty: nothing).
struct SettingsColumn {
    const char* column;
    const char* control;
    const char* label;
    std::variant<Text, Number> member;
    const char* whenNull = "";
};

using E = ExchangeSettings;

// In the order the client master fills its fields. The status date,
// "UCC Uploaded", "Slab VS Sharing" and the client-level "Brok. Applied
// (S+P)" follow rules of their own.
const QList<SettingsColumn>& settingsColumns() {
    static const QList<SettingsColumn> columns = {
        {"CL_ENABLED", "Combo8", "Client Enable", &E::clEnabled, "Y"},
        {"REASON", "Text17", "Reason", &E::reason},
        {"SHORTCODE", "Text19", "Short Code", &E::shortCode},
        {"BROKERAGEMETHOD", "Combo3", "Brokerage Method", &E::brokerageMethod, "Charge"},
        {"BROKUPTODECIMAL", "Combo10", "Brokerage Up To Decimal", &E::brokUpToDecimal, "2"},
        {"STAXMETHOD", "Combo9", "STAX Method", &E::staxMethod, "Charge"},
        {"TRANSACTIONFEEAPPLIED", "Combo11", "Transaction Charges", &E::transactionFeeApplied, "C"},
        {"STAXTURNFLAG", "Combo7", "STAX on TurnTax", &E::staxTurnFlag, "C"},
        {"STAXSTAMPFLAG", "Combo15", "Stax on Stampduty", &E::staxStampFlag, "C"},
        {"STAMPDUTYAPPLIED", "Combo12", "Stampduty Applied", &E::stampDutyApplied, "C"},
        {"CONTRACTGENERATE", "Combo13", "Contract Generate", &E::contractGenerate, "Y"},
        {"MTMPOSTINGAPPLIED_MG13", "Combo14", "Margin Posting", &E::mtmPostingApplied, "Y"},
        {"CASHMARGINACCOUNTCODE", kCashMarginField, "Cash Margin A/c", &E::cashMarginAccount},
        {"DAILYMARGINACCOUNTCODE", kDailyMarginField, "Daily Margin A/c", &E::dailyMarginAccount},
        {"MTMACCOUNTCODE", kDailyMtmField, "Daily MTM A/c", &E::mtmAccount},
        {"MARGINACCOUNT", "Text28", "Security A/c", &E::securityAccount},
        {"INTROCODE", "Text24", "Introducer Code", &E::introCode},
        {"INTROPER", "Text26", "Introducer %", &E::introPer},
        {"DEALER", "Text20", "Dealer Code", &E::dealer},
        {"OPBAL", kOpeningBalanceField, "Opening Balance", &E::opBal},
        {"INTMIN", "Text11", "Interest %", &E::intMin},
        {"TAX1APPLIED", "Combo16", "Tax1 Applied", &E::tax1Applied, "C"},
        {"TAX2APPLIED", "Combo17", "Tax2 Applied", &E::tax2Applied, "C"},
        {"TAX3APPLIED", "Combo18", "Tax3 Applied", &E::tax3Applied, "C"},
        {"TAX4APPLIED", "Combo23", "Tax4 Applied", &E::tax4Applied, "N"},
        {"STAXTAX1APPLIED", "Combo19", "Stax on Tax1", &E::staxTax1Applied, "C"},
        {"STAXTAX2APPLIED", "Combo20", "Stax on Tax2", &E::staxTax2Applied, "C"},
        {"STAXTAX3APPLIED", "Combo21", "Stax on Tax3", &E::staxTax3Applied, "C"},
        {"GST", "Combo36", "GST", &E::gst, "Y"},
        {"CUSTODIAN", "Combo37", "Custodian", &E::custodian, "N"},
        {"INTAMT", "intamt", "Int  Amt", &E::intAmt},
        {"INTAMTPER", "intamtper", "%", &E::intAmtPer},
        {"INTROBY2", "Text46", "IntroBy2", &E::introBy2},
        {"INTAPPL", "Combo34", "Interest Applied", &E::intAppl, "N"},
        {"CPCODE", "Text69", "CPCode", &E::cpCode},
    };
    return columns;
}

const char* const kStatusDateField = "ACSTATUSDATE";
const char* const kUccUploadedField = "ExpFlag";
const char* const kSlabField = "Check5";

QString shown(const std::optional<double>& number) { return number ? shownValue(ShowRule::Text, *number) : QString(); }

// A default of ACFIXES when it is an entry of its field's list.
std::optional<QString> entryOf(const std::optional<AccountFixes>& fixes, std::optional<QString> AccountFixes::*member,
                               const QStringList& entries) {
    if (!fixes)
        return std::nullopt;
    const std::optional<QString>& entry = *fixes.*member;
    if (!entry || !entries.contains(*entry))
        return std::nullopt;
    return entry;
}

// The nine defaults of ACFIXES over `settings`.
void applyFixes(ExchangeSettings& s, const std::optional<AccountFixes>& fixes) {
    const QStringList methods{QStringLiteral("Charge"), QStringLiteral("Pay"), QStringLiteral("Ignore")};
    const QStringList charges{QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("N")};
    const QStringList yesNo{QStringLiteral("Y"), QStringLiteral("N")};
    QStringList decimals;
    for (int d = 1; d <= 9; ++d)
        decimals << QString::number(d);
    const auto set = [&](std::optional<QString> ExchangeSettings::*target, std::optional<QString> AccountFixes::*from,
                         const QStringList& entries) {
        if (const auto value = entryOf(fixes, from, entries))
            s.*target = value;
    };
    set(&E::brokerageMethod, &AccountFixes::brokMethod, methods);
    set(&E::staxMethod, &AccountFixes::staxMethod, methods);
    set(&E::transactionFeeApplied, &AccountFixes::trnFee, charges);
    set(&E::stampDutyApplied, &AccountFixes::stampDtApp, charges);
    set(&E::staxStampFlag, &AccountFixes::staxStamp, charges);
    set(&E::contractGenerate, &AccountFixes::contNote, yesNo);
    set(&E::mtmPostingApplied, &AccountFixes::margPostApp, yesNo);
    set(&E::intAppl, &AccountFixes::intCal, yesNo);
    if (const auto decimal = entryOf(fixes, &AccountFixes::brokDec, decimals))
        s.brokUpToDecimal = decimal->toDouble();
}

// The columns no field shows as they are.
const QStringList kRuleColumns = {QStringLiteral("ACSTATUSDATE"), QStringLiteral("EXPFLAG"),
                                  QStringLiteral("SLABVSSHARING"), QStringLiteral("BROKSTRIKEPREM")};

}  // namespace

QStringList settingsColumnNames() {
    QStringList names;
    for (const SettingsColumn& c : settingsColumns())
        names << QLatin1String(c.column);
    return names + kRuleColumns;
}

QList<std::pair<QString, QString>> exchangeTextFields() {
    QList<std::pair<QString, QString>> fields;
    for (const SettingsColumn& c : settingsColumns())
        if (std::holds_alternative<Text>(c.member))
            fields.append({QLatin1String(c.control), QLatin1String(c.column)});
    return fields;
}

QVariant settingsValue(const ExchangeSettings& s, const QString& column) {
    const auto text = [](const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); };
    if (column == QLatin1String("ACSTATUSDATE"))
        return s.acStatusDate ? QVariant(*s.acStatusDate) : QVariant();
    if (column == QLatin1String("EXPFLAG"))
        return text(s.expFlag);
    if (column == QLatin1String("SLABVSSHARING"))
        return text(s.slabVsSharing);
    if (column == QLatin1String("BROKSTRIKEPREM"))
        return text(s.brokStrikePrem);
    for (const SettingsColumn& c : settingsColumns()) {
        if (column != QLatin1String(c.column))
            continue;
        if (const auto* member = std::get_if<Text>(&c.member))
            return text(s.**member);
        const auto& number = s.*std::get<Number>(c.member);
        return number ? QVariant(*number) : QVariant();
    }
    throw std::invalid_argument("not a column of the exchange settings: " + column.toStdString());
}

void setSettingsValue(ExchangeSettings& s, const QString& column, const QVariant& value) {
    const auto text = [&]() { return value.isNull() ? std::nullopt : std::optional<QString>(value.toString()); };
    if (column == QLatin1String("ACSTATUSDATE")) {
        s.acStatusDate = value.isNull() ? std::nullopt : std::optional<QDate>(db::toDateTime(value).date());
        return;
    }
    if (column == QLatin1String("EXPFLAG"))
        s.expFlag = text();
    else if (column == QLatin1String("SLABVSSHARING"))
        s.slabVsSharing = text();
    else if (column == QLatin1String("BROKSTRIKEPREM"))
        s.brokStrikePrem = text();
    for (const SettingsColumn& c : settingsColumns()) {
        if (column != QLatin1String(c.column))
            continue;
        if (const auto* member = std::get_if<Text>(&c.member))
            s.** member = text();
        else
            s.*std::get<Number>(c.member) = value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
    }
}

ExchangeSettings ExchangeSettings::shownWhenNull() {
    ExchangeSettings s;
    for (const SettingsColumn& c : settingsColumns()) {
        if (*c.whenNull == '\0')
            continue;
        const QString value = QLatin1String(c.whenNull);
        if (const auto* text = std::get_if<Text>(&c.member))
            s.** text = value;
        else
            s.*std::get<Number>(c.member) = value.toDouble();
    }
    s.expFlag = QStringLiteral("N");
    s.slabVsSharing = QStringLiteral("N");
    return s;
}

ExchangeSettings ExchangeSettings::forNewClient(const std::optional<AccountFixes>& fixes,
                                                const BranchDefaults& headOffice, const QString& clientCode,
                                                const QDate& today, const ExchangeSettings& kept) {
    const ExchangeSettings fallback = shownWhenNull();
    ExchangeSettings s;
    s.brokerageMethod = fallback.brokerageMethod;
    s.brokUpToDecimal = fallback.brokUpToDecimal;
    s.staxMethod = fallback.staxMethod;
    s.transactionFeeApplied = fallback.transactionFeeApplied;
    s.stampDutyApplied = fallback.stampDutyApplied;
    s.staxStampFlag = fallback.staxStampFlag;
    s.contractGenerate = fallback.contractGenerate;
    s.mtmPostingApplied = fallback.mtmPostingApplied;
    s.intAppl = fallback.intAppl;
    applyFixes(s, fixes);
    const auto companion = [&](std::optional<QString> AccountFixes::*flag, const char* prefix) {
        if (fixes && *fixes.*flag == QStringLiteral("N"))
            return std::optional<QString>();
        return std::optional<QString>(QLatin1String(prefix) + clientCode);
    };
    s.cashMarginAccount = companion(&AccountFixes::cmAccount, "C");
    s.dailyMarginAccount = companion(&AccountFixes::dmAccount, "D");
    s.introCode = headOffice.introCode;
    s.introPer = headOffice.introPer;
    s.clEnabled = QStringLiteral("Y");
    s.acStatusDate = today;
    s.slabVsSharing = QStringLiteral("N");
    s.custodian = QStringLiteral("N");
    s.expFlag = QStringLiteral("N");
    for (auto member : {&E::tax1Applied, &E::tax2Applied, &E::tax3Applied, &E::tax4Applied, &E::staxTax1Applied,
                        &E::staxTax2Applied, &E::staxTax3Applied, &E::staxTurnFlag, &E::gst, &E::brokStrikePrem})
        s.*member = kept.*member;
    return s;
}

ExchangeSettings ExchangeSettings::withoutRow(const std::optional<AccountFixes>& fixes) {
    ExchangeSettings s = shownWhenNull();
    applyFixes(s, fixes);
    return s;
}

ExchangeSettings ExchangeSettings::orShown() const {
    const ExchangeSettings fallback = shownWhenNull();
    ExchangeSettings s = *this;
    for (const SettingsColumn& c : settingsColumns())
        std::visit(
            [&](auto member) {
                if (!(s.*member))
                    s.*member = fallback.*member;
            },
            c.member);
    if (!s.expFlag)
        s.expFlag = fallback.expFlag;
    if (!s.slabVsSharing)
        s.slabVsSharing = fallback.slabVsSharing;
    return s;
}

ClientForm exchangeFormOf(const ExchangeSettings& settings) {
    const ExchangeSettings s = settings.orShown();
    ClientForm form;
    for (const SettingsColumn& c : settingsColumns()) {
        const QString control = QLatin1String(c.control);
        if (const auto* text = std::get_if<Text>(&c.member))
            form.insert(control, (s.**text).value_or(QString()));
        else
            form.insert(control, shown(s.*std::get<Number>(c.member)));
    }
    if (s.acStatusDate)
        form.insert(QLatin1String(kStatusDateField), s.acStatusDate->toString(QStringLiteral("dd-MM-yyyy")));
    form.insert(QLatin1String(kUccUploadedField), s.expFlag.value_or(QString()));
    form.insert(QLatin1String(kSlabField),
                s.slabVsSharing == QStringLiteral("Y") ? QStringLiteral("1") : QStringLiteral("0"));
    return form;
}

std::variant<ExchangeSettings, Outcome> exchangeSettingsOf(const ClientForm& form, const ColumnLimits& limits) {
    ExchangeSettings s;
    s.partyCode = form.value(QLatin1String(kCodeField));
    s.exchange = form.value(QStringLiteral("Combo6"));
    for (const SettingsColumn& c : settingsColumns()) {
        const QString control = QLatin1String(c.control), label = QLatin1String(c.label);
        const QString text = form.value(control);
        if (const auto* member = std::get_if<Text>(&c.member)) {
            if (text.isEmpty())
                continue;
            if (!limits.misfit(QLatin1String(c.column), text).isEmpty())
                return tooLong(label, limits.width(QLatin1String(c.column)), control);
            s.** member = text;
            continue;
        }
        const auto number = text.isEmpty() ? std::optional<double>() : numberOf(text);
        if (!text.isEmpty() && (!number || !limits.misfit(QLatin1String(c.column), *number).isEmpty()))
            return unreadable(label, control);
        s.*std::get<Number>(c.member) = number;
    }
    // The opening balance is posted: an empty box is a balance of 0.
    if (!s.opBal)
        s.opBal = 0.0;
    const QString statusDate = form.value(QLatin1String(kStatusDateField));
    if (!statusDate.isEmpty()) {
        const auto day = savedValue(SaveRule::Date, statusDate);
        if (!day)
            return unreadable(QStringLiteral("Client Enable Date"), QLatin1String(kStatusDateField));
        s.acStatusDate = day->toDate();
    }
    if (form.value(QLatin1String(kUccUploadedField)) == QLatin1String("Y"))
        s.expFlag = QStringLiteral("Y");
    s.slabVsSharing =
        form.value(QLatin1String(kSlabField)) == QLatin1String("1") ? QStringLiteral("Y") : QStringLiteral("N");
    const QString strikePremium = form.value(QStringLiteral("BROK_STRIKEPREM"));
    if (!strikePremium.isEmpty())
        s.brokStrikePrem = strikePremium;
    return s;
}

}  // namespace velto::clients
