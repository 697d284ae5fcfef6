/*
 * Turns generated clients into the rows of a fresh company. One helper writes a DemoClient to the
 * client, bank-account, settings, slab and scheme tables, and two entry points wrap it: the first
 * sets the margin control on the NSE parameters, lays the masters and then opens the day's
 * clients, the second opens a single client. The transaction belongs to the entry points, so the
 * helpers here must run inside one and do not commit by themselves.
 */
#include "DemoCompany.h"

#include "ChargeMasters.h"
#include "CompanyMasters.h"
#include "Rows.h"
#include "accounts/MainGroups.h"
#include "common/Session.h"
#include "platform/db/Connection.h"
#include "schema/Tables.h"

namespace velto::demo {

namespace {

const QDate kOpened(2011, 4, 1);
const QDate kSlabsFrom(2000, 1, 1);
const QDate kSlabsTo(2050, 12, 31);

// `rate` goes to FIXEDBROK and `perLot` to FIXMIN whatever the basis, and only kind "SD" fills
// FIXEDBROKSALE. A same-day slab of 2.5 stores 0, 2.5 and 2.5; an option slab of 8 stores 0, 8 and
// NULL.
void slab(Session& s, const QString& client, const QString& kind, const QString& instrument, const QString& basis,
          double rate, double perLot) {
    // A same-day rate a lot charges the sale as the purchase.
    const QVariant sale = kind == QLatin1String("SD") ? QVariant(perLot) : QVariant();
    insertRow(s, tables::CUBROKSLAB,
              {"EXCHANGE", "SLB_CLIENTCD", "SLBFROM", "SLBTO", "SLB_BROKTYPE", "SLB_INSTRUMENT", "BROKTYPE",
               "FIXEDBROK", "FIXMIN", "FIXEDBROKSALE"},
              {QStringLiteral("NSE"), client, kSlabsFrom, kSlabsTo, kind, instrument, basis, rate, perLot, sale});
}

QVariant orNull(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// The client with his address, bank and branch, his NSE settings (unless he
// has none) and his slabs.
void open(Session& s, const DemoClient& c) {
    // A branch other than BLR and CHD falls to Mumbai, here and in the state code below. A new
    // branch needs its case in both, or city and state disagree.
    const QString city = c.branch == QLatin1String("BLR")   ? QStringLiteral("Bengaluru")
                         : c.branch == QLatin1String("CHD") ? QStringLiteral("Chandigarh")
                                                            : QStringLiteral("Mumbai");
    const QString state = c.branch == QLatin1String("BLR")   ? QStringLiteral("29")
                          : c.branch == QLatin1String("CHD") ? QStringLiteral("04")
                                                             : QStringLiteral("27");
    // The code's last four characters set the made-up details apart: C0012 gives PIN code 400012,
    // mobile 9820000121 and account 0001200120001. The account number is built twice, for
    // CUPARTYMST and BANKDETAILS, and both must stay alike.
    const QString number = c.code.right(4);
    const QString clientGroup = QString::fromLatin1(accounts::kClientsGroup);
    insertRow(s, tables::CUPARTYMST,
              {"PAR_CODE",
               "PAR_NAME",
               "GROUPCODE",
               "GROUPLEVEL1",
               "PAR_ADD1",
               "PAR_ADD2",
               "CITY",
               "STATECODE",
               "PINCODE",
               "ITAXNO",
               "EMAILNO",
               "MOBILENOS",
               "BRANCHIND",
               "BRANCHIND_SUB",
               "INTRODATE",
               "BANKNAME1",
               "BANKACNO1",
               "CATG",
               "INTERNET_INTRODATE_FO",
               "GSTSTATECODE",
               "TOT_APPLIED"},
              {c.code,
               c.name,
               clientGroup,
               clientGroup,
               number + QStringLiteral(" Lake View Apartments"),
               QStringLiteral("Station Road"),
               city,
               state,
               QStringLiteral("4000") + number.right(2),
               c.pan,
               c.code.toLower() + QStringLiteral("@example.in"),
               QStringLiteral("98200") + number + QStringLiteral("1"),
               c.branch,
               c.subBranch,
               kOpened,
               c.bank,
               QStringLiteral("00012") + number + QStringLiteral("0001"),
               QStringLiteral("CL"),
               c.scheme.isEmpty() ? QVariant() : QVariant(kOpened),
               orNull(c.gstState),
               c.minimumBrokerage ? QVariant(QStringLiteral("Y")) : QVariant()});
    // His account in the client's bank-account master too, where the bank
    // vouchers of the spreadsheet import look for it.
    insertRow(s, tables::BANKDETAILS, {"CLIENTCODE", "BANKACNO", "BANKNAME", "SLNO"},
              {c.code, QStringLiteral("00012") + number + QStringLiteral("0001"), c.bank, 1});
    // Without this row the client has no method or decimals stored for NSE. The GST column is the
    // reverse of the flag: an exempt client gets "N".
    if (c.settingsRow)
        insertRow(s, tables::CUPARTYMST_FIXES,
                  {"PARTY_CD", "EXCHANGE", "BROKERAGEMETHOD", "BROKUPTODECIMAL", "CUSTODIAN", "CONTRACTGENERATE",
                   "TRANSACTIONFEEAPPLIED", "STAMPDUTYAPPLIED", "TAX1APPLIED", "TAX4APPLIED", "GST"},
                  {c.code, QStringLiteral("NSE"), c.method, c.decimals, QStringLiteral("N"), QStringLiteral("Y"),
                   orNull(c.turnTaxSwitch), orNull(c.stampSwitch), orNull(c.tax1Switch), c.tax4Switch,
                   c.gstExempt ? QStringLiteral("N") : QStringLiteral("Y")});
    slab(s, c.code, QStringLiteral("NN"), QStringLiteral("FUTCUR"), c.basis, c.rate, c.perLot);
    // Options are charged by the lot even for a client on the "Value" basis, so the rate is 0
    // here.
    slab(s, c.code, QStringLiteral("NN"), QStringLiteral("OPTCUR"), QStringLiteral("Unit"), 0, c.optionPerLot);
    if (c.sameDayPerLot > 0)
        slab(s, c.code, QStringLiteral("SD"), QStringLiteral("FUTCUR"), QStringLiteral("Unit"), 0, c.sameDayPerLot);
    if (!c.scheme.isEmpty())
        insertRow(s, tables::SCHEMEMST, {"CLIENTCD", "SCHEME", "DATEFR", "DATETO", "NARRATION"},
                  {c.code, c.scheme, kOpened, kSlabsTo, QStringLiteral("Rupees a lot")});
}

}  // namespace

void seedCompany(Session& s, const DemoDay& day) {
    // Parameters, masters and clients go in under one transaction. The UPDATE creates nothing, so
    // the company must already have its NSE row in CUPARA.
    db::Transaction work(s.db());
    // Each client's margin with a control line of its own.
    s.db().execute(QStringLiteral("UPDATE %1 SET CODLYMARGINCONTROL = ?, REVMARGSINGLE = 'N' WHERE EXCHANGE = 'NSE'")
                       .arg(s.table(tables::CUPARA)),
                   {DemoDay::kMarginControl});
    seedMasters(s, day);
    seedChargeMasters(s, day.day());
    for (const DemoClient& c : day.clients())
        open(s, c);
    work.commit();
}

void openAccount(Session& s, const DemoClient& client) {
    // Inserts without looking first: call it once for a client, and not for one whom seedCompany
    // has opened.
    db::Transaction work(s.db());
    open(s, client);
    work.commit();
}

}  // namespace velto::demo
