options (rows=1000000,silent=feedback,bindsize=1048576,SKIP=1) 
Load Data
INFILE * 
INTO TABLE ACME.TRCORWEB TRUNCATE
FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '"'
TRAILING NULLCOLS
(
 TRADE_DATE          "trim(:TRADE_DATE)",
 ORDER_TIME          "TRIM(:ORDER_TIME)",
 TRADE_TIME          "trim(:TRADE_TIME)",
 TRADENO          "trim(:TRADENO)",
 ORDERNO          "trim(:ORDERNO)",
 CLIENTCODE          "trim(:CLIENTCODE)",
 CPCODE          "trim(:CPCODE)",
 TMID          "trim(:TMID)",
 SYMBOL          "trim(:SYMBOL)",
 EXPIRYDATE          "trim(:EXPIRYDATE)",
 STRIKEPRICE          "trim(:STRIKEPRICE)",
 OPTIONTYPE          "trim(:OPTIONTYPE)",
 SECURITYNAME          "trim(:SECURITYNAME)",
 TRN_QTY,
 TRADEPRICE,
 NETPRICE,
 UNIT
 )
BEGINDATA
Trade Date,Order Time
15-Mar-2012,10:15:00,10:15:01,1,2,CL01,,12345,USDINR,28-Mar-2012,,,FUTCURUSDINR28MAR2012,-1000,51.235,51.235,1
