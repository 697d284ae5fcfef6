 options (rows=100,silent=feedback) 
 Load Data
  INFILE 'D:\MCX Files\O''Neil\TRD26032012.CSV'
  INTO TABLE VELTO.trcom TRUNCATE
  FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '"'
  TRAILING NULLCOLS
  (TRADENO "trim(:TRADENO)",
  STATUS,
  temp1 "trim(:Temp1)",
  InsType "trim(:Instype)",
  Symbol "trim(:Symbol)",
  ExpiryDate "trim(:ExpiryDate)",
  TEMP2 "trim(:TEMP2)",
  TEMP3 "trim(:TEMP3)",
  TEMP4 "trim(:TEMP4)",
  TEMP10 "trim(:TEMP10)",
  TEMP11 "trim(:TEMP11)",
  TEMP12 "trim(:TEMP12)",
  TEMP13 "trim(:TEMP13)",
  USERID "trim(:USERID)",
  Buysellind "trim(:buysellind)",
  QTY,
  TradePrice,
  TEMP5 "trim(:TEMP5)",
  CLIENTCoDe "trim(:CLIENTCODE)" ,
  MEMBERID "trim(:MEMBERID)",
  TEMP6 "trim(:TEMP6)",
  TEMP7 "trim(:TEMP7)",
  TEMP8 "trim(:TEMP8)",
  TRADEDATE,
  ORDERNO,
  TEMP9 "trim(:TEMP9)")
