#pragma once

#include "common/Session.h"

#include <initializer_list>

namespace velto::billing {

// The set-based steps' work tables: temporary tables of the database
// session, one row per client (older versions kept them as tables of the
// schema owner, some shared by every workstation). Made together before the
// bill run's transaction, since making a table ends an open transaction on
// some engines; each step empties its own by DELETE inside the run.
struct WorkTable {
    const char* name;
    const char* columns;  // as Oracle-era databases declared them
    const char* key;      // the index the apply statement joins on
};

// Per client: the set-based bill (17 amounts and TAX4's control parts), the minimum-brokerage
// top-up, the buy-side stamp, the contract-wise staging, the turnover tax,
// the slab stamp and the fixed charges per trade.
inline constexpr WorkTable kBillWork{
    "CURBILL_TEMP1",
    "(CODE VARCHAR2(10), BRCODE VARCHAR2(10), BROK NUMBER, AMT NUMBER, STAMP NUMBER, NSETAX NUMBER, TAX1 NUMBER, "
    "TAX2 NUMBER, TAX3 NUMBER, TAX4 NUMBER, STAXSTAMP NUMBER, ONEXP VARCHAR2(1), MAXTAX NUMBER, STAXTURN NUMBER, "
    "STAXTAX1 NUMBER, STAXTAX2 NUMBER, STAXTAX3 NUMBER, STAX NUMBER, TURN NUMBER, CSTAMP NUMBER, CTRNX NUMBER, "
    "CTAX1 NUMBER, CTAX4 NUMBER, CSTAXTAX4 NUMBER)",
    "CODE"};
inline constexpr WorkTable kTopUpWork{"CURBILL_TOT", "(CODE VARCHAR2(10), BROK NUMBER, TOT NUMBER)", "CODE"};
inline constexpr WorkTable kBuyStampWork{"CURBILL_STAMP1", "(CODE VARCHAR2(10), STAMP NUMBER, STAX_STAMP NUMBER)",
                                         "CODE"};
inline constexpr WorkTable kScripWork{
    "CURBILL_TEMP_SCRIP",
    "(BILLNO VARCHAR2(20), BDATE DATE, CLIENTID VARCHAR2(20), EXCHANGE VARCHAR2(20), EXCH_NEW VARCHAR2(10), "
    "TRADESTATUS VARCHAR2(20), INSTRUMENT_TYPE VARCHAR2(20), SYMBOL VARCHAR2(35), EXPIRYDATE DATE, "
    "STRIKEPRICE VARCHAR2(20), OPTIONTYPE VARCHAR2(20), SECURITYNAME VARCHAR2(100), BRCODE VARCHAR2(20), "
    "CLIENT_STATECD VARCHAR2(20), DEALING_STATECD VARCHAR2(20), TRN_QTY NUMBER, UNIT NUMBER, "
    "TRADEPRICE NUMBER(14,2), NETPRICE NUMBER(14,2), BROK NUMBER(14,2), GROSS NUMBER(14,2), STAMP NUMBER(14,2), "
    "NSETAX NUMBER(14,2), TAX1 NUMBER(14,2), TAX2 NUMBER(14,2), TAX3 NUMBER(14,2), TAX4 NUMBER(14,2), "
    "BUY_TURN NUMBER(20,2), SALE_TURN NUMBER(20,2))",
    "CLIENTID"};
inline constexpr WorkTable kTurnoverTaxWork{"NSETAX_NEW", "(CODE VARCHAR2(10), NSETAX NUMBER, STAX_TURN NUMBER)",
                                            "CODE"};
inline constexpr WorkTable kSlabStampWork{"RIR_STAMP", "(CLIENTID VARCHAR2(10), STAMP NUMBER, STAX_STAMP NUMBER)",
                                          "CLIENTID"};
inline constexpr WorkTable kFixedChargeWork{
    "CR_TRADEWISE",
    "(CODE VARCHAR2(10), TAX1 NUMBER, TAX2 NUMBER, TAX3 NUMBER, STAXTAX1 NUMBER, STAXTAX2 NUMBER, STAXTAX3 NUMBER, "
    "T1_FIXAMT VARCHAR2(1), T2_FIXAMT VARCHAR2(1), T3_FIXAMT VARCHAR2(1))",
    "CODE"};

// Per client of the day's bills: what the masters say of his GST (branch,
// states, registration, dealing branch, exempt on the exchange).
inline constexpr WorkTable kGstWork{"CURBILL_GST",
                                    "(CODE VARCHAR2(10), BR VARCHAR2(10), CS VARCHAR2(10), REG VARCHAR2(20), "
                                    "DS VARCHAR2(10), UT VARCHAR2(1), DBR VARCHAR2(10), EXEMPT NUMBER(1))",
                                    "CODE"};

// Per client and contract: the positions a futures run's generated trades
// come from, the day's trades grouped once (or the carried trades of the
// day before), so that the checks and the trades read a few rows a client.
inline constexpr WorkTable kPositionWork{
    "CURBILL_POSITIONS",
    "(CLIENTCODE VARCHAR2(10), INSTRUMENT_TYPE VARCHAR2(10), SYMBOL VARCHAR2(20), EXPIRYDATE DATE, "
    "SECURITYNAME VARCHAR2(50), MULTIPLIER NUMBER(14,6), QTY NUMBER(15), PRICE NUMBER(14,6), NETPRICE NUMBER(14,6), "
    "REF_PRICE NUMBER(16,6), DEALING_STATECD VARCHAR2(10), CLIENT_STATECD VARCHAR2(10))",
    "CLIENTCODE"};

// Per client, contract, trade status, multiplier, side (SIDE: -1 sold, 0,
// 1 bought), price (PRICED: 1 priced, 0 at nought, empty without a price)
// and passive mark (PASSIVE 1, where the exchange charges passive trades
// their own rates): the bill's trades grouped once, with their quantities, amounts
// at the amount and net prices, brokerage and lots; each trade number on
// its own row only where a charge is an amount a trade.
// The amounts are summed exactly from the trades and kept as doubles, as
// the bill's figures are worked out from here on: a server's decimal
// arithmetic over a day's groups cost several times the double's, and
// every figure is taken to 15 significant digits before it is rounded.
inline constexpr WorkTable kTradeGroupWork{
    "CURBILL_TRADE_GROUPS",
    "(CODE VARCHAR2(20), EXCH_NEW VARCHAR2(20), BRCODE VARCHAR2(20), CLIENT_STATECD VARCHAR2(20), "
    "DEALING_STATECD VARCHAR2(20), TRADESTATUS VARCHAR2(20), INSTRUMENT_TYPE VARCHAR2(20), SYMBOL VARCHAR2(35), "
    "EXPIRYDATE DATE, STRIKEPRICE FLOAT, OPTIONTYPE VARCHAR2(20), SECURITYNAME VARCHAR2(100), MULTIPLIER FLOAT, "
    "SIDE INTEGER, PRICED INTEGER, PASSIVE INTEGER, TRADENO NUMBER, QTY INTEGER, QA FLOAT, QNA FLOAT, BROK FLOAT, "
    "UNIT INTEGER)",
    "CODE"};

// Per client and series: the open option positions expiring on the day,
// over every trade date, grouped once for the settlement's checks and
// trades. Text as wide as older trade books may have made it; numbers as
// stored.
inline constexpr WorkTable kExpiringOptionWork{
    "CURBILL_OPTPOSITIONS",
    "(CLIENTCODE VARCHAR2(20), SYMBOL VARCHAR2(50), EXPIRYDATE DATE, STRIKEPRICE NUMBER, OPTIONTYPE VARCHAR2(20), "
    "MULTIPLIER NUMBER, INSTRUMENT_TYPE VARCHAR2(20), QTY NUMBER, CLIENT_STATECD VARCHAR2(20), "
    "DEALING_STATECD VARCHAR2(20))",
    "CLIENTCODE"};

// The trades a bill run bills (the trade book's row keys), taken once its
// day is held and before its bills are built: the ones its completion
// marks posted, and no others. Whole numbers as the book's keys are: a
// server compares a key with a decimal only as a decimal, past the book's
// key index, and read the whole day for one client's trades.
inline constexpr WorkTable kBilledTradeWork{"CURBILL_BILLED", "(ROW_ID INTEGER)", "ROW_ID"};

// Per client with trades of the day on the exchange: his brokerage of the
// day's trades neither brought nor carried forward (empty where he has none
// or none is priced). Read once by the run's checks; the minimum brokerage
// reads his brokerage here rather than the day's trades again.
inline constexpr WorkTable kDayClientWork{"CURBILL_DAY_CLIENTS", "(CODE VARCHAR2(20), BROK NUMBER)", "CODE"};

inline constexpr WorkTable kWorkTables[] = {
    kBillWork, kTopUpWork,    kBuyStampWork,   kScripWork,          kTurnoverTaxWork, kSlabStampWork, kFixedChargeWork,
    kGstWork,  kPositionWork, kTradeGroupWork, kExpiringOptionWork, kBilledTradeWork, kDayClientWork};

// Makes the session's work tables it lacks; outside any transaction.
void prepareWorkTables(Session& s);
// Makes one work table when the session lacks it (with its key's index); outside any transaction.
void prepareWorkTable(const Session& s, const WorkTable& table);
// Empties one, inside the run's transaction.
void emptyWorkTable(const Session& s, const WorkTable& table);
// Refuses (std::logic_error) a step that writes outside a transaction: the
// run owns the transaction and nothing is half-written.
void requireTransaction(const Session& s, const char* step);

// After a day's run has committed: a brief sample of each table it wrote
// the day into (see Dialect::refreshStatistics). A day's tens of thousands
// of bills and lines are new to a server's planner, which would plan a
// client's bill built or posted again soon after, as the desk does, as if
// the day held a row or two, and read the whole day through its index for
// his few rows.
void refreshDayStatistics(const Session& s, std::initializer_list<schema::Table> written,
                          std::initializer_list<schema::BooksTable> books = {});

}  // namespace velto::billing
