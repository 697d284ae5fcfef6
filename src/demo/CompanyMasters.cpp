/*
 * Fills the master tables of a demo company through the caller's session: exchange parameters,
 * account heads, branches, banks, the commodity desk, voucher series, holidays and a few client
 * rows. seedMasters calls one helper for each larger subject and writes the smaller tables itself.
 * The helpers are tied together by codes: the accounts named in the parameters are opened as
 * account heads, and branches refer to the regions, managers and states written beside them. NSE's
 * parameter row has to exist beforehand, as it is updated here and not inserted. setImportFolder
 * is a separate step.
 */
#include "CompanyMasters.h"

#include "ChargeMasters.h"
#include "DemoDay.h"
#include "Rows.h"
#include "accounts/MainGroups.h"
#include "accounts/VoucherSeries.h"
#include "common/Session.h"
#include "demo/files/CommodityTradeFile.h"
#include "platform/db/Connection.h"
#include "platform/files/FileNames.h"
#include "schema/Tables.h"

#include <optional>
#include <stdexcept>

namespace velto::demo {

namespace {

// Pointers to literals, read with fromLatin1 when the rows are written, so the texts have to stay
// within Latin-1.
struct Branch {
    const char *code, *name, *city, *state, *stateCode;
};
// branches() writes a state row for each entry here, so a second branch in the same state would
// insert that state's code twice.
const Branch kBranches[] = {{"MUM", "Mumbai Fort", "Mumbai", "Maharashtra", "27"},
                            {"BLR", "Bengaluru MG Road", "Bengaluru", "Karnataka", "29"},
                            {"CHD", "Chandigarh Sector 17", "Chandigarh", "Chandigarh", "04"}};

// All three updates address NSE's existing row; without that row they would match nothing and the
// settings would be lost silently. The account codes written in the second one have to be opened
// in accountHeads() as well.
void parameters(Session& s) {
    // Values bind by position, so a new column needs its value at the same place in the list. The
    // member code is bound twice, for NSETRDID and for COMTMCODE. The rates read as 10.3 before
    // and 12.36 from 1 April 2012. seedChargeMasters writes the same three rate columns for a GST
    // day, so it has to come after this for its values to stand.
    s.db().execute(QStringLiteral("UPDATE %1 SET TRFMAIN = 'Y', PROCODE = ?, COMCMID = ?, NSETRDID = ?, COMTMCODE = ?, "
                                  "UNIQUEMEMCODE = ?, COSEBIREGNNO = ?, PANNO = ?, STAXPER_OLD = ?, STAXPER = ?, "
                                  "NEWSTAXDATE = ?, STAXREGNO = ?, STAMPDUTYPER = ?, DEF_STCODE = ?, PLACE = ? "
                                  "WHERE EXCHANGE = 'NSE'")
                       .arg(s.table(tables::CUPARA)),
                   {DemoDay::kProCode, DemoDay::kBroker, DemoDay::kMember, DemoDay::kMember, QStringLiteral("NSE12345"),
                    QStringLiteral("INE231234567"), QStringLiteral("AAACV1234F"), 10.3, 12.36, QDate(2012, 4, 1),
                    QStringLiteral("AAACV1234FST001"), 0.002, QStringLiteral("27"), QStringLiteral("Mumbai")});
    // The accounts the day's bills post to: brokerage, the clearing bank of
    // the member's own bills, each charge's control account; the stock
    // ledger shows under STKDIF in the trial balance.
    s.db().execute(
        QStringLiteral(
            "UPDATE %1 SET BROKACCOUNT = 'BROKERAGE', COMBROKCODE = 'BROKERAGE', "
            "COMCLGBANK = 'HDFCCLG', STAXCD = 'STAXPAY', NSETAXCD = 'TRXNCHG', "
            "STAMPDUTYCONTROL = 'STAMPDUTY', TAX1CONTROL = 'TAX1CHG', TAX2CONTROL = 'TAX2CHG', "
            "TAX3CONTROL = 'TAX3CHG', TAX4CONTROL = 'TAX4CHG', OPTMTMCONTROLAC = ?, SHDIFFACCOUNT = 'STKDIF', "
            "SHORTCONTROLCD = ? WHERE EXCHANGE = 'NSE'")
            .arg(s.table(tables::CUPARA)),
        {DemoDay::kOptionMtmAccount, DemoDay::kPenaltyControl});
    // What every contract note prints under the member's name: its
    // compliance officer, its company number and who signs for it.
    s.db().execute(
        QStringLiteral("UPDATE %1 SET COMP_OFF_NAME = ?, COMP_OFF_CONT_NO = ?, COMP_OFF_EMAIL = ?, "
                       "CINNO = ?, AUTHSIGN1 = ?, AUTHSIGN2 = ? WHERE EXCHANGE = 'NSE'")
            .arg(s.table(tables::CUPARA)),
        {QStringLiteral("Anil Deshpande"), QStringLiteral("022-22661234"), QStringLiteral("compliance@example.in"),
         QStringLiteral("U67120MH2005PLC123456"), QStringLiteral("Rajesh Mehta"), QStringLiteral("Sunita Rao")});
}

// Regions and relationship managers are written first, because the branch rows below carry their
// codes.
void branches(Session& s) {
    insertRow(s, tables::REGIONMASTER, {"REGIONCODE", "REGIONDESC", "ZONE"},
              {QStringLiteral("WEST"), QStringLiteral("Western and Southern region"), QStringLiteral("W")});
    insertRow(s, tables::REGIONMASTER, {"REGIONCODE", "REGIONDESC", "ZONE"},
              {QStringLiteral("NORTH"), QStringLiteral("Northern region"), QStringLiteral("N")});
    insertRow(s, tables::RMMASTER, {"RMCODE", "RMDESC", "MOBILENO", "EMAILNO"},
              {QStringLiteral("RM01"), QStringLiteral("Pooja Kamath"), QStringLiteral("9820012345"),
               QStringLiteral("pooja.kamath@example.in")});
    insertRow(s, tables::RMMASTER, {"RMCODE", "RMDESC", "MOBILENO", "EMAILNO"},
              {QStringLiteral("RM02"), QStringLiteral("Harpreet Gill"), QStringLiteral("9815012345"),
               QStringLiteral("harpreet.gill@example.in")});
    for (const Branch& b : kBranches) {
        // One flag settles three things: Chandigarh is the union territory, lies in region NORTH
        // and belongs to RM02, while the other two branches get "N", WEST and RM01. A northern
        // branch in an ordinary state would need the flag split.
        const bool north = QLatin1String(b.code) == QLatin1String("CHD");
        // The state's code fills both CODE and STATEID, and returns as the branch's STCODE below.
        insertRow(s, tables::STATEMST, {"CODE", "STATEID", "NAME", "UT"},
                  {QString::fromLatin1(b.stateCode), QString::fromLatin1(b.stateCode), QString::fromLatin1(b.state),
                   north ? QStringLiteral("Y") : QStringLiteral("N")});
        insertRow(s, tables::BRANCHMST,
                  {"CODE", "NAME", "MANAGER", "ADD1", "ADD2", "ADD3", "ACTIVE", "RMCODE", "REGIONCODE", "STCODE"},
                  {QString::fromLatin1(b.code), QString::fromLatin1(b.name), QStringLiteral("Branch Manager"),
                   QStringLiteral("12 Main Road"), QString::fromLatin1(b.city), QString::fromLatin1(b.state),
                   QStringLiteral("Y"), north ? QStringLiteral("RM02") : QStringLiteral("RM01"),
                   north ? QStringLiteral("NORTH") : QStringLiteral("WEST"), QString::fromLatin1(b.stateCode)});
        // Each branch gets one sub-branch, its code followed by "01": MUM gives MUM01, named
        // "Mumbai East".
        insertRow(s, tables::BRANCHMST_SUB, {"MAINCODE", "SUBCODE", "SUBNAME", "ACTIVE", "RMCODE"},
                  {QString::fromLatin1(b.code), QString::fromLatin1(b.code) + QStringLiteral("01"),
                   QString::fromLatin1(b.city) + QStringLiteral(" East"), QStringLiteral("Y"),
                   north ? QStringLiteral("RM02") : QStringLiteral("RM01")});
    }
}

// Every account the day's postings use, in the groups of the balance sheet
// and the profit and loss: an account posted to without a row here drops out
// of both.
void accountHeads(Session& s) {
    // Several codes here repeat, as text, what parameters() puts into the control account columns,
    // such as STAXPAY and STAMPDUTY. Change such a code in both places, or bills would post to an
    // account with no head. The code is a QString because some come from constants of that type.
    const struct {
        QString code;
        const char *name, *group, *subGroup;
    } heads[] = {
        {DemoDay::kProCode, "Own account PRO01", accounts::kClientsGroup, accounts::kClientsGroup},
        {DemoDay::kBroker, "Own account BROKER", accounts::kClientsGroup, accounts::kClientsGroup},
        {DemoDay::kMarginControl, "Margin control account", "Current Liabilities", "Margins"},
        {DemoDay::kOptionMtmAccount, "Option MTM control", "Current Liabilities", "Clearing"},
        {DemoDay::kPenaltyControl, "Margin shortfall penalties", "Current Liabilities", "Exchange Charges"},
        {QStringLiteral("HDFCCLG"), "HDFC Bank clearing account", "Current Assets", "Bank Accounts"},
        {QStringLiteral("BROKERAGE"), "Brokerage income", "Revenue", "Brokerage"},
        {kMinimumBrokerageAccount, "Minimum brokerage", "Revenue", "Brokerage"},
        {QStringLiteral("STAXPAY"), "Service tax payable", "Current Liabilities", "Duties and Taxes"},
        {QStringLiteral("STAMPDUTY"), "Stamp duty payable", "Current Liabilities", "Duties and Taxes"},
        {QStringLiteral("TRXNCHG"), "Transaction charges payable", "Current Liabilities", "Exchange Charges"},
        {QStringLiteral("TAX1CHG"), "Tax 1 payable", "Current Liabilities", "Exchange Charges"},
        {QStringLiteral("TAX2CHG"), "Tax 2 payable", "Current Liabilities", "Exchange Charges"},
        {QStringLiteral("TAX3CHG"), "Tax 3 payable", "Current Liabilities", "Exchange Charges"},
        {QStringLiteral("TAX4CHG"), "Tax 4 payable", "Current Liabilities", "Exchange Charges"},
        {QStringLiteral("STKDIF"), "Stock difference", "Current Assets", "Stock Difference"},
    };
    for (const auto& h : heads)
        insertRow(s, tables::CUPARTYMST, {"PAR_CODE", "PAR_NAME", "GROUPCODE", "GROUPLEVEL1"},
                  {h.code, QString::fromLatin1(h.name), QString::fromLatin1(h.group), QString::fromLatin1(h.subGroup)});
}

void banks(Session& s) {
    // Each row is code, name, MICR and IFSC, in the order of the columns in the insert below. The
    // numbers are kept as text.
    const char* const rows[][4] = {{"HDFC", "HDFC Bank Ltd", "400240002", "HDFC0000060"},
                                   {"SBI", "State Bank of India", "560002003", "SBIN0000813"},
                                   {"ICICI", "ICICI Bank Ltd", "160229002", "ICIC0000091"}};
    for (const auto& r : rows)
        insertRow(s, tables::BANKMASTER, {"BANKCODE", "BANKNAME", "MICR", "IFSCCODE"},
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]),
                   QString::fromLatin1(r[3])});
}

// A series a month for each voucher type through the demo's financial year
// ("A0411" to "A0312"), the names the voucher import and voucher entry draw.
void voucherSeries(Session& s, const QDate& day) {
    // The financial year starts in April: a day in February 2012 gives 1 April 2011, and a day in
    // April 2012 gives 1 April 2012.
    const QDate yearStart(day.month() >= 4 ? day.year() : day.year() - 1, 4, 1);
    // Twelve passes, April to March. Starting on the first of the month keeps addMonths from
    // having to shorten a date.
    for (QDate month = yearStart; month < yearStart.addYears(1); month = month.addMonths(1))
        for (const QString& type : accounts::seriesTypes())
            insertRow(s, tables::VOU_SERIES, {"SERIES", "VOUTYPE", "MONTHLY"},
                      {QLatin1Char('A') + month.toString(QStringLiteral("MMyy")), type, QStringLiteral("Y")});
}

// The commodity desk on MCX, whose trade files the demo writes beside
// NSE's: an exchange of the parameters (as NSE's where it has none), the commodity
// import's own row of it (the member's own code and the clearing member's,
// the comma-separated file by actual client code) and the gold future the
// files trade.
void commodityDesk(Session& s) {
    const QString mcx = QStringLiteral("MCX");
    // A company made with its four exchanges has MCX among them already.
    if (!s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)), {mcx})) {
        // Reads the row after parameters() has filled it, so that MCX starts with the same
        // accounts, rates and signatories.
        const std::optional<db::Row> nse =
            s.db().queryRow(QStringLiteral("SELECT * FROM %1 WHERE EXCHANGE = 'NSE'").arg(s.table(tables::CUPARA)), {});
        // There is nothing to copy without NSE's row. The exception leaves the rows written so far
        // to the caller, who owns the transaction.
        if (!nse)
            throw std::runtime_error("the demo company has no parameters of NSE");
        QStringList columns;
        db::Params values;
        // Copies by the names the query returns, so a column added to the table later comes along
        // without a change here. Names and values grow in step, one of each a pass.
        for (int i = 0; i < nse->columnCount(); ++i) {
            columns << nse->columnName(i);
            // Only the exchange differs from NSE's row. The comparison is case-sensitive and so
            // relies on the column name coming back in capitals.
            values.add(columns.last() == QLatin1String("EXCHANGE") ? QVariant(mcx) : nse->value(i));
        }
        insertRow(s, tables::CUPARA, columns, values);
    }
    // Written whether or not the parameter row was there already: the check above looks at CUPARA
    // alone, not at this table.
    insertRow(s, tables::PARA, {"EXCHANGE", "COMCMID", "PROCODE", "DEFTRADETYPE", "DEFTRADEIMPORTBASIS", "NSETRDID"},
              {mcx, DemoDay::kBroker, DemoDay::kProCode, QStringLiteral("C"), QStringLiteral("A"), DemoDay::kMember});
    insertRow(s, tables::COCONTRACTS,
              {"EXCHANGE", "INSTRUMENT_TYPE", "SYMBOL", "EXPIRYDATE", "CONTNAME", "COMULTIPLIER", "MKTLOT"},
              {mcx, QStringLiteral("FUTCOM"), CommodityFuture::kSymbol, CommodityFuture::kExpiry,
               CommodityFuture::kName, 1, CommodityFuture::kLot});
}

}  // namespace

// Meant to run once for a company: apart from MCX's parameter row, the inserts do not look for
// existing rows. The client group further down takes the first six clients, or fewer if there are
// not so many, so its members depend on the order of day.clients().
void seedMasters(Session& s, const DemoDay& day) {
    parameters(s);
    accountHeads(s);
    branches(s);
    banks(s);
    // Has to follow parameters(), since it may copy NSE's row as that function leaves it.
    commodityDesk(s);
    voucherSeries(s, day.day());
    // The reasons a bank payment to a client names.
    for (const auto& [code, reason] : {std::pair{"01", "Margin withdrawal"}, std::pair{"02", "Funds pay-out"}})
        insertRow(s, tables::PAYOUTREASON, {"EXCHANGE", "REASONCODE", "REASONDESC", "REASONTYPE"},
                  {QStringLiteral("NSE"), QString::fromLatin1(code), QString::fromLatin1(reason),
                   QStringLiteral("WITHDRAWAL")});
    // The firm's biggest accounts, followed together.
    for (qsizetype i = 0; i < day.clients().size() && i < 6; ++i)
        insertRow(s, tables::ACGROUP, {"GROUPID", "CLIENTCD"}, {QStringLiteral("KEYACCOUNTS"), day.clients()[i].code});
    // The day picks the era of the dates. The fourteen holidays are written once for each of the
    // two exchanges, 28 rows in all; MCX gets none here.
    for (const Holiday& h : holidays(day.day()))
        for (const char* exchange : {"NSE", "BSE"})
            insertRow(s, tables::HOLIDAY, {"HDATE", "REASON", "EXCHANGE"},
                      {h.day, h.reason, QString::fromLatin1(exchange)});
    // Clients on other schemes get no row. The dates from 2011 to 2050 span both years the demo
    // can trade in, 2012 and its GST twin, so one row a client is enough.
    for (const DemoClient& c : day.clients())
        if (c.scheme == QLatin1String("LOT"))
            insertRow(s, tables::FIXBROKMAST, {"BROKTYPE", "CLIENTCD", "DATEFR", "DATETO", "FIXAMT"},
                      {c.scheme, c.code, QDate(2011, 4, 1), QDate(2050, 12, 31), c.schemePerLot});
}

// Call this after seedMasters: commodityDesk() may copy every column of NSE's row to MCX, and a
// folder set earlier would be copied with it.
void setImportFolder(Session& s, const QString& filesRoot) {
    // The test for NULL also makes a second call harmless to the first one's folder, because the
    // column is filled by then.
    s.db().execute(QStringLiteral("UPDATE %1 SET FOLDERS = ? WHERE EXCHANGE = 'NSE' AND FOLDERS IS NULL")
                       .arg(s.table(tables::CUPARA)),
                   {files::joinPath(filesRoot, {QStringLiteral("NSE")})});
}

}  // namespace velto::demo
