 options (rows=100,silent=feedback) 
 Load Data
 INFILE 'C:\Velto\Trades\CD_26032012.txt'
INTO TABLE ACME.TRUSE_SINGLE_TERM TRUNCATE
FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '"'
TRAILING NULLCOLS
 (TRD_NO "trim(:TRD_NO)",
 TRD_STATUS "trim(:TRD_STATUS)",
 SYMBOL "trim(:SYMBOL)",
 INSTRUMENT_TYPE "trim(:INSTRUMENT_TYPE)",
 EXP_DATE "trim(:EXP_DATE)",
 TEMP1 "trim(:TEMP1)",
 TEMP2 "trim(:TEMP2)",
 TEMP3 "trim(:TEMP3)",
 TEMP4 "trim(:TEMP4)",
 TEMP5 "trim(:TEMP5)",
 TEMP6 "trim(:TEMP6)",
 TEMP7 "trim(:TEMP7)",
 BS_IND "trim(:BS_IND)",
 QTY,
 RATE,
 CL_PRO_IND "trim(:CL_PRO_IND)",
 USERID "trim(:USERID)",
 MEM_ID "trim(:MEM_ID)",
 TEMP8 "trim(:TEMP8)",
 TRD_DATE "trim(:TRD_DATE)",
 ORDER_TIME "trim(:ORDER_TIME)",
 ORD_NO "trim(:ORD_NO)",
 TEMP9 "trim(:TEMP9)",
 TEMP10 "trim(:TEMP10)")
