#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <memory>

// The older tax registers over the ledger: for an exchange and a range of
// ledger dates, the lines that carry service tax with its brokerage, stamp
// duty or transaction tax. One register, five profiles.
namespace velto::billing::taxes {

enum class TaxRegisterKind {
    ServiceTaxLiability,  // "Staxreg": per account, brokerage and tax summed
    ServiceTaxSummary,    // "staxsm": per ledger date, the service-tax account's lines
    ServiceTax,           // "Staxreg1": per line with brokerage
    StampDuty,            // "StampReg": per line with stamp duty
    TransactionTax,       // "TurnTaxReg": per line with transaction tax
};

struct TaxRegisterProfile {
    QString window;
    QString caption;
    QString layout;
    QStringList columns;  // the register's fields, as the layout names them
    std::vector<db::FieldKind> kinds;
    bool typedDates;  // two text boxes and the NCDEX row's year, else two pickers
    bool clientRange;
    bool sharedViewer;  // View shows FrmMG13 and writes no file
    QString exported;   // Export's message
};
const TaxRegisterProfile& taxRegisterProfile(TaxRegisterKind kind);

struct TaxRegisterRequest {
    TaxRegisterKind kind = TaxRegisterKind::ServiceTax;
    QString exchange;
    QDate from, to;  // ledger dates, both included; an invalid one lists nothing
    // Account codes compared as text, both included, while the first is
    // not empty (an empty last code lets nothing through). The liability
    // register tests the client a line belongs to (ETAX_CLIENT).
    QString clientFrom, clientTo;
};

// The register's rows under the profile's columns, in date (or account)
// order, read anew at each opening from one statement.
report::RowSource taxRegister(const Session& s, const TaxRegisterRequest& request);

// The register on the profile's layout with its period
// "(From dd-mm-yyyy To dd-mm-yyyy)" and "Exchange: <code>".
std::shared_ptr<report::Report> taxRegisterReport(const Session& s, const TaxRegisterRequest& request);

// "report.txt" of Export, Dos Print and the viewing windows.
inline constexpr report::TextExport kTaxRegisterText{.linesPerPage = 60, .charactersPerInch = 12};

// The financial year the window opens on: of the NCDEX parameter row for
// the typed-date windows (whatever exchange is chosen), else of the
// exchange's; a missing row or value leaves that end invalid.
struct FinancialYear {
    QDate from, to;
};
FinancialYear taxRegisterYear(const Session& s, TaxRegisterKind kind, const QString& exchange);

}  // namespace velto::billing::taxes
