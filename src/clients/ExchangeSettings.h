#pragma once

#include "AccountFixes.h"
#include "ClientRecord.h"

#include <QDate>
#include <optional>
#include <variant>

namespace velto::clients {

// A party's settings on one exchange: one row of CUPARTYMST_FIXES. A column
// that is NULL is std::nullopt, so that each reader applies its own rule to
// it (brokerage, bills and margins read these rows too).
struct ExchangeSettings {
    QString partyCode;  // PARTY_CD
    QString exchange;

    std::optional<double> opBal;                   // OPBAL, the opening balance
    std::optional<QString> brokerageMethod;        // BROKERAGEMETHOD: "Charge", "Pay", "Ignore"
    std::optional<QString> shortCode;              // SHORTCODE
    std::optional<double> brokUpToDecimal;         // BROKUPTODECIMAL: 1 to 9
    std::optional<QString> contractGenerate;       // CONTRACTGENERATE: "Y"/"N"
    std::optional<QString> stampDutyApplied;       // STAMPDUTYAPPLIED: "C"/"P"/"N"
    std::optional<QString> mtmPostingApplied;      // MTMPOSTINGAPPLIED_MG13: "Y"/"N"
    std::optional<QString> expFlag;                // EXPFLAG: "Y" once registered with the exchange
    std::optional<QString> staxMethod;             // STAXMETHOD
    std::optional<QString> transactionFeeApplied;  // TRANSACTIONFEEAPPLIED
    std::optional<QString> cashMarginAccount;      // CASHMARGINACCOUNTCODE
    std::optional<QString> mtmAccount;             // MTMACCOUNTCODE
    std::optional<QString> securityAccount;        // MARGINACCOUNT
    std::optional<QString> dailyMarginAccount;     // DAILYMARGINACCOUNTCODE
    std::optional<QString> introCode;              // INTROCODE
    std::optional<double> intMin;                  // INTMIN, interest % a year
    std::optional<double> introPer;                // INTROPER
    std::optional<double> intAmt;                  // INTAMT
    std::optional<double> intAmtPer;               // INTAMTPER
    std::optional<QDate> acStatusDate;             // ACSTATUSDATE
    std::optional<QString> slabVsSharing;          // SLABVSSHARING: "Y"/"N"
    std::optional<QString> tax1Applied, tax2Applied, tax3Applied, tax4Applied;  // TAX1APPLIED..
    std::optional<QString> staxTax1Applied, staxTax2Applied, staxTax3Applied;   // STAXTAX1APPLIED..
    std::optional<QString> gst;                                                 // GST: "Y"/"N"
    std::optional<QString> custodian;                                           // CUSTODIAN: "Y"/"N"
    std::optional<QString> staxTurnFlag;                                        // STAXTURNFLAG
    std::optional<QString> staxStampFlag;                                       // STAXSTAMPFLAG
    std::optional<QString> clEnabled;                                           // CL_ENABLED: "Y"/"N"
    std::optional<QString> reason;                                              // REASON
    std::optional<QString> dealer;                                              // DEALER
    std::optional<QString> introBy2;                                            // INTROBY2
    std::optional<QString> cpCode;                                              // CPCODE
    std::optional<QString> brokStrikePrem;                                      // BROKSTRIKEPREM: " ", "Y", "N"
    std::optional<QString> intAppl;                                             // INTAPPL: "Y"/"N"

    // What the client master shows for each NULL column ("Charge", "C", "Y",
    // 2 decimals...); the columns it shows empty stay nullopt. No status date.
    static ExchangeSettings shownWhenNull();

    // A new client's settings: the nine defaults of ACFIXES (a NULL one, one
    // that is not an entry of its field's list, or no row at all: the value
    // shownWhenNull gives), the margin accounts "C" and "D" followed by the
    // client code (none where ACFIXES says "N"), the head office's
    // introducer, the client enabled as of `today`, and everything else
    // empty, except what the screen keeps over a reset: the tax switches,
    // "STAX on TurnTax", "GST" and "Brok. Applied (S+P)", taken from `kept`.
    static ExchangeSettings forNewClient(const std::optional<AccountFixes>& fixes, const BranchDefaults& headOffice,
                                         const QString& clientCode, const QDate& today,
                                         const ExchangeSettings& kept = shownWhenNull());

    // A stored client without a row for the exchange: the defaults of
    // ACFIXES over shownWhenNull, with no accounts, introducer, short code,
    // dealer or opening balance.
    static ExchangeSettings withoutRow(const std::optional<AccountFixes>& fixes);

    // Each NULL column as shownWhenNull gives it.
    ExchangeSettings orShown() const;

    bool operator==(const ExchangeSettings&) const = default;
};

// The row's columns, in table terms: what a read brings back and a save
// writes (all of them but OPBAL and ACSTATUSDATE, which follow their rules).
// Each column's value of the settings as the database stores it.
QStringList settingsColumnNames();
QVariant settingsValue(const ExchangeSettings& settings, const QString& column);
void setSettingsValue(ExchangeSettings& settings, const QString& column, const QVariant& value);

// The exchange fields that hold text, each with its column: (control, column).
QList<std::pair<QString, QString>> exchangeTextFields();

// What the exchange fields show of the settings (NULL columns as
// shownWhenNull); a NULL status date is left out, so the box keeps its date.
ClientForm exchangeFormOf(const ExchangeSettings& settings);

// The settings the exchange fields hold, for the party and exchange given:
// empty fields are NULL, except "Opening Balance" (0) and the status date
// (left as stored: nullopt); "UCC Uploaded" is "Y" or NULL; "Slab VS
// Sharing" is "Y" or "N". Refused, naming the field, for a number field
// that holds no number ("Invalid Opening Balance!") and for a text longer
// than its column (`limits` of CUPARTYMST_FIXES).
std::variant<ExchangeSettings, Outcome> exchangeSettingsOf(const ClientForm& form, const ColumnLimits& limits);

// The screen's fields of the exchange settings that the save reads by name.
inline constexpr const char* kOpeningBalanceField = "Text9";
inline constexpr const char* kCashMarginField = "Text21";
inline constexpr const char* kDailyMarginField = "Text22";
inline constexpr const char* kDailyMtmField = "Text23";

}  // namespace velto::clients
