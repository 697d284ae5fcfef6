options (rows=1000000,silent=feedback,bindsize=1048576) 
Load Data
INFILE * 
INTO TABLE ACME.TRNOTIS TRUNCATE
FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '"'
TRAILING NULLCOLS
(
 TRADENO             "trim(:TRADENO)",
 TRSTATUS,
 INSTRUMENT_TYPE     "trim(:INSTRUMENT_TYPE)",
 SYMBOL              "trim(:SYMBOL)",
 EXPIRYDATE          "trim(:EXPIRYDATE)",
 STRIKEPRICE         "trim(:STRIKEPRICE)",
 OPTIONTYPE          "trim(:OPTIONTYPE)",
 TEMP1               "trim(:TEMP1)",
 TEMP2               "trim(:TEMP2)",
 TEMP3               "trim(:TEMP3)",
 TEMP4               "trim(:TEMP4)",
 USERID              "trim(:USERID)",
 TEMP5               "trim(:TEMP5)",
 BUYSELLIND          "trim(:BUYSELLIND)",
 QTY,
 TRADEPRICE,
 TEMP6               "trim(:TEMP6)",
 CLIENTCODE          "trim(:CLIENTCODE)" ,
 TMID                "trim(:TMID)",
 TEMP7               "trim(:TEMP7)",
 TEMP8               "trim(:TEMP8)",
 TRADEDATE,
 TRADETIME,
 ORDERNO,
 TEMP9               "trim(:TEMP9)",
 ORDERTIME,
 CTCLID
 )
BEGINDATA
2012032600000001,11,FUTCUR,USDINR,28 MAR 2012,0,XX,,,,,12345,,1,2,51.2350,,CL01,12345,,,26 Mar 2012,26 Mar 2012 10:15:01,1100000000000001,,26 Mar 2012 10:15:00,111111111111111
2012032600000002,11,FUTCUR,USDINR,28 MAR 2012,0,XX,,,,,12345,,2,3,51.2400,,CL02,12345,,,26 Mar 2012,26 Mar 2012 10:16:01,1100000000000002,,26 Mar 2012 10:16:00,111111111111111
