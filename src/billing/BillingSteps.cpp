#include "BillingSteps.h"

#include "TradeLots.h"

#include "advance/AdvanceSteps.h"
#include "clearing/ClearingSteps.h"
#include "custodial/CustodialSteps.h"
#include "expenses/ExpenseSteps.h"
#include "trades/TradeMultipliers.h"

namespace velto::billing {

using schema::addColumn;
using schema::createTable;

QList<schema::Step> declaredSteps() {
    QList<schema::Step> steps{
        // the contract-wise detail of every bill: BILLNO holds the bill type
        createTable(0, QStringLiteral("SCRIPSUMCUR"),
                    QStringLiteral("(BILLDATE DATE, BILLNO VARCHAR2(10), BDATE DATE, CLIENTID VARCHAR2(10), "
                                   "EXCHANGE VARCHAR2(10), EXCH_NEW VARCHAR2(10), C_TRADESTATUS VARCHAR2(2), "
                                   "C_INSTRUMENT_TYPE VARCHAR2(6), C_SYMBOL VARCHAR2(10), C_EXPIRYDATE DATE, "
                                   "C_STRIKEPRICE NUMBER(9,2), C_OPTIONTYPE VARCHAR2(2), C_SECURITYNAME VARCHAR2(25), "
                                   "C_BRCODE VARCHAR2(10), C_CLIENT_STATECD VARCHAR2(10), "
                                   "C_DEALING_STATECD VARCHAR2(10), C_UT_STATE VARCHAR2(1), C_TRN_QTY NUMBER(14), "
                                   "C_UNIT NUMBER(14), C_TRADEPRICE NUMBER(14,9), C_NETPRICE NUMBER(14,9), "
                                   "GROSSAMT NUMBER(14,4), BROK NUMBER(14,9), STAMP NUMBER(14,9), NSETAX NUMBER(14,9), "
                                   "TAX1 NUMBER(14,9), TAX2 NUMBER(14,9), TAX3 NUMBER(14,9), TAX4 NUMBER(14,9), "
                                   "BUY_TURN NUMBER(20,2), SALE_TURN NUMBER(20,2), CGST NUMBER(14,2), "
                                   "SGST NUMBER(14,2), IGST NUMBER(14,2), UTT NUMBER(14,2), TOTAL_CHRG NUMBER(14,2), "
                                   "NETAMT NUMBER(14,2))")),
        // the run rewrites one day's detail of one exchange out of years of it
        schema::createIndex(0, QStringLiteral("SCRIPSUMCUR_DAY_IDX"), QStringLiteral("SCRIPSUMCUR"),
                            QStringList{QStringLiteral("BDATE"), QStringLiteral("EXCHANGE")}),
        // and one client's of that day, when his bill alone is built again
        schema::createIndex(
            0, QStringLiteral("SCRIPSUMCUR_CLIENT_IDX"), QStringLiteral("SCRIPSUMCUR"),
            QStringList{QStringLiteral("BDATE"), QStringLiteral("EXCHANGE"), QStringLiteral("CLIENTID")}),
        // stamp-duty slabs: a fixed amount ("F") or a factor of the value ("P")
        // for a contract side whose value lies between TURNFR and TURNTO
        createTable(0, QStringLiteral("STAMP_MASTER"),
                    QStringLiteral("(STAMP_TYPE VARCHAR2(1), DATEFR DATE, DATETO DATE, TURNFR NUMBER(20,2), "
                                   "TURNTO NUMBER(20,2), PER NUMBER(14,9))")),
        // the clearing corporation's stamp-duty file, and one summary row per
        // client and day (RECORDTYPE empty) with its parts by bill
        createTable(0, QStringLiteral("CUSTAMPFILE"),
                    QStringLiteral("(RECORDTYPE VARCHAR2(2), STAMPDATE DATE, TYPE VARCHAR2(1), EXCHANGE VARCHAR2(6), "
                                   "TRADINGMEM_CODE VARCHAR2(10), ORGCLIENTCODE VARCHAR2(18), "
                                   "CLIENTCODE VARCHAR2(18), INSTRUMENT_TYPE VARCHAR2(6), EXPIRYDATE DATE, "
                                   "TOTALSTAMP NUMBER(10,2))")),
        addColumn(0, QStringLiteral("CUSTAMPFILE"), QStringLiteral("STAMP_FUTURES NUMBER(14,2)")),
        addColumn(0, QStringLiteral("CUSTAMPFILE"), QStringLiteral("STAMP_OPTION NUMBER(14,2)")),
        addColumn(0, QStringLiteral("CUSTAMPFILE"), QStringLiteral("STAMP_FUTEXP NUMBER(14,2)")),
        addColumn(0, QStringLiteral("CUSTAMPFILE"), QStringLiteral("STAMP_OPEXP NUMBER(14,2)")),
        // the commodity trade book, laid out as the currency one
        schema::copyTable(0, QStringLiteral("COTRNMAST"), QStringLiteral("CUTRNMAST"), schema::Rows::None),
        schema::followColumns(QStringLiteral("CUTRNMAST"), QStringLiteral("COTRNMAST")),
        // The copy's ROW_ID is a plain number that no insert fills; the
        // pricing of the member's own trades and the trade editor find the
        // book's rows by it, as they find the currency book's.
        schema::rowIdentity(0, QStringLiteral("COTRNMAST")),
        // the transaction tax on a day's commodity sales: records "30" per
        // client and contract, "20" per client, "10" for the day
        createTable(0, QStringLiteral("STTFILECO"),
                    QStringLiteral("(RECORDTYPE VARCHAR2(2), STTDATE DATE, TYPE VARCHAR2(1), EXCHANGE VARCHAR2(10), "
                                   "ORGCLIENTCODE VARCHAR2(20), INSTRUMENT_TYPE VARCHAR2(10), SYMBOL VARCHAR2(20), "
                                   "EXPIRYDATE DATE, OPTION_TYPE VARCHAR2(2), SELL_QTY NUMBER(15), "
                                   "SELL_VALUE NUMBER(20,4), FUTURES_SELL NUMBER(20,4), STT_FUTURES NUMBER(14,2), "
                                   "TOTALSTT NUMBER(14,2), CLIENTCODE VARCHAR2(10))")),
        // bills as they stood when a posting cancelled them
        schema::copyTable(0, QStringLiteral("CUBILL_LOG"), QStringLiteral("CUBILL"), schema::Rows::None),
        schema::followColumns(QStringLiteral("CUBILL"), QStringLiteral("CUBILL_LOG")),
        // who cancelled or built the logged bill, when, where and with which version
        addColumn(0, QStringLiteral("CUBILL_LOG"), QStringLiteral("STATUS VARCHAR2(10)")),
        addColumn(0, QStringLiteral("CUBILL_LOG"), QStringLiteral("LOGIN_USERID VARCHAR2(15)")),
        addColumn(0, QStringLiteral("CUBILL_LOG"), QStringLiteral("CHNGDATE DATE")),
        addColumn(0, QStringLiteral("CUBILL_LOG"), QStringLiteral("CHNGTIME VARCHAR2(15)")),
        addColumn(0, QStringLiteral("CUBILL_LOG"), QStringLiteral("MACHINEIP VARCHAR2(20)")),
        addColumn(0, QStringLiteral("CUBILL_LOG"), QStringLiteral("FILEVERSION VARCHAR2(20)")),
        // A bill run reads and replaces one exchange's day in every book, and
        // looks up a client's rows of that day in each.
        schema::createIndex(
            0, QStringLiteral("CUTRNMAST_DAY_IDX"), QStringLiteral("CUTRNMAST"),
            QStringList{QStringLiteral("TRADE_DATE"), QStringLiteral("EXCHANGE"), QStringLiteral("CLIENTCODE")}),
        generatedTradesIndex(),
        // The bill run marks each of the day's trades posted, and a re-post
        // unmarks them: on a server, a page filled only halfway takes the
        // marked row beside the old one, without a new entry in every index
        // of a million-trade day.
        schema::fillPages(0, QStringLiteral("CUTRNMAST"), 50),
        schema::createIndex(
            0, QStringLiteral("CUBILL_DAY_IDX"), QStringLiteral("CUBILL"),
            QStringList{QStringLiteral("BDATE"), QStringLiteral("EXCHANGE"), QStringLiteral("CLIENTID")}),
        // the mark of the member's own-code mirror lines, written without contra
        addColumn(0, QStringLiteral("CUSTOCKTRN"), QStringLiteral("ONESIDED VARCHAR2(1)")),
        schema::createIndex(0, QStringLiteral("CUSTOCKTRN_DAY_IDX"), QStringLiteral("CUSTOCKTRN"),
                            QStringList{QStringLiteral("VALUE_DATE"), QStringLiteral("EXCHANGE")}),
        // A client's bill posted again removes his own stock lines of the day.
        schema::createIndex(
            0, QStringLiteral("CUSTOCKTRN_CLIENT_IDX"), QStringLiteral("CUSTOCKTRN"),
            QStringList{QStringLiteral("VALUE_DATE"), QStringLiteral("EXCHANGE"), QStringLiteral("CLIENTCODE")}),
        schema::createIndex(0, QStringLiteral("PARTYTRN_DAY_IDX"), QStringLiteral("PARTYTRN"),
                            QStringList{QStringLiteral("TR_DATE"), QStringLiteral("EXCHANGE")}),
        // A repost removes whole postings: the door finds each one's other
        // lines by its control number, which a month's charges of 10,000
        // clients would otherwise look for through the whole ledger.
        schema::createIndex(0, QStringLiteral("PARTYTRN_CONTROLNO_IDX"), QStringLiteral("PARTYTRN"),
                            QStringLiteral("CONTROLNO")),
        // The expense and clearing postings find a date's own lines again by
        // a prefix of their bill numbers, which no index of a server's
        // collation can seek: by value date a repost reads that day's lines,
        // not the years of ledger before it. The exchange comes second, so
        // that a join on the exchange alone never takes this index.
        schema::createIndex(0, QStringLiteral("PARTYTRN_VALUE_DAY_IDX"), QStringLiteral("PARTYTRN"),
                            QStringList{QStringLiteral("VALUE_DATE"), QStringLiteral("EXCHANGE")}),
        // The door finds the other lines of a posting without a control
        // number (the bills of older installations and the bill run's own)
        // by its bill number and day: through the day's index alone, SQLite
        // walks the whole day's ledger for each of a day's ten thousand bills.
        schema::createIndex(0, QStringLiteral("PARTYTRN_BILL_IDX"), QStringLiteral("PARTYTRN"),
                            QStringList{QStringLiteral("BILLNO"), QStringLiteral("WDATE")}),
        schema::createIndex(0, QStringLiteral("CUSTOCKTRN_BILL_IDX"), QStringLiteral("CUSTOCKTRN"),
                            QStringList{QStringLiteral("BILLNO"), QStringLiteral("WDATE")}),
        // A client's bill posted again removes the charge lines posted on his
        // behalf, found by him rather than among the day's tens of thousands.
        schema::createIndex(0, QStringLiteral("PARTYTRN_CHARGED_IDX"), QStringLiteral("PARTYTRN"),
                            QStringList{QStringLiteral("ETAX_CLIENT"), QStringLiteral("TR_DATE")},
                            QStringLiteral("ETAX_CLIENT IS NOT NULL")),
    };
    // expenses, clearing and pledge charges
    steps += clearing::clearingSteps();
    steps += expenses::expenseSteps();
    // advance brokerage
    steps += advanceSteps();
    // custodial charges
    steps += custodialSteps();
    // The commodity book holds the rule of the multiplier as the currency one does.
    return steps + trades::multiplierCheck("COTRNMAST");
}

}  // namespace velto::billing
