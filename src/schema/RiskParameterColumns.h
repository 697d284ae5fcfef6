#pragma once

namespace velto::schema {

// The columns of the risk-parameter table, as older installations keep it
// under SYSTEM for every company and as a company without that owner keeps
// its own: the upgrade and the margin tables declare it alike.
inline constexpr const char* kRiskParameterColumns =
    "(EXCHANGE VARCHAR2(6), WDATE DATE, INSTRUMENT_TYPE VARCHAR2(6), SYMBOL VARCHAR2(10), "
    "INDEXTYPE VARCHAR2(5), EXPDATE DATE, PRICE NUMBER(14,6), PARA01 NUMBER(14,6), "
    "PARA02 NUMBER(14,6), PARA03 NUMBER(14,6), PARA04 NUMBER(14,6), PARA05 NUMBER(14,6), "
    "PARA06 NUMBER(14,6), PARA07 NUMBER(14,6), PARA08 NUMBER(14,6), PARA09 NUMBER(14,6), "
    "PARA10 NUMBER(14,6), PARA11 NUMBER(14,6), PARA12 NUMBER(14,6), PARA13 NUMBER(14,6), "
    "PARA14 NUMBER(14,6), PARA15 NUMBER(14,6), PARA16 NUMBER(14,6), SPREADVAL NUMBER(14,6), "
    "DELTA NUMBER(9,6), STRIKEPRICE NUMBER(8,2), CALLPUTFLAG VARCHAR2(1))";

}  // namespace velto::schema
