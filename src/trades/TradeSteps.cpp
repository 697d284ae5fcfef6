#include "TradeSteps.h"

#include "TradeMultipliers.h"
#include "trades/positions/OrderFileImport.h"

namespace velto::trades {

using schema::addColumn;
using schema::createIndex;
using schema::createTable;
using schema::widenColumn;

QList<schema::Step> activePassiveSteps() {
    // One exchange's active/passive file replaces the flags of that exchange only.
    return {addColumn(0, QStringLiteral("TRN_ACTIVEPASSIVE"), QStringLiteral("EXCHANGE VARCHAR2(10)"))};
}

namespace {
// The columns of the sides that the clearing corporation's TR01 layout and
// BSE's TRCM file share.
const QString kTr01Sides = QStringLiteral(
    "(TRADENO VARCHAR2(25), TRADEDATE VARCHAR2(20), TEMP1 VARCHAR2(20), TEMP2 VARCHAR2(20), INSTRUMENT_TYPE "
    "VARCHAR2(6), SYMBOL VARCHAR2(50), EXPIRYDATE VARCHAR2(11), STRIKEPRICE NUMBER(11,4), OPTIONTYPE VARCHAR2(2), "
    "TEMP3 VARCHAR2(20), BUYTMID VARCHAR2(6), SELLTMID VARCHAR2(6), TRADEPRICE NUMBER(20,4), TRADE_TIME VARCHAR2(20), "
    "TRADEQTY NUMBER(12), TEMP4 VARCHAR2(20), TEMP5 VARCHAR2(20), TEMP6 VARCHAR2(20), TEMP7 VARCHAR2(20), TEMP8 "
    "VARCHAR2(20), TEMP9 VARCHAR2(20), TEMP10 VARCHAR2(20), TEMP11 VARCHAR2(20), TEMP12 VARCHAR2(20), TEMP13 "
    "VARCHAR2(20), TEMP14 VARCHAR2(20), TEMP15 VARCHAR2(20), TEMP16 VARCHAR2(20), TEMP17 VARCHAR2(20), TEMP18 "
    "VARCHAR2(20), BUY_USERID VARCHAR2(10), SELL_USERID VARCHAR2(10), BUY_ORDERNO VARCHAR2(20), SELL_ORDERNO "
    "VARCHAR2(20), BUY_CLIENTCODE VARCHAR2(12), SELL_CLIENTCODE VARCHAR2(12), ");
}  // namespace

QList<schema::Step> declaredSteps() {
    QList<schema::Step> steps{
        // Older versions altered ORDERNO at every opening of the import screen,
        // DDL on the shared trade book; it is widened only where it is narrower.
        widenColumn(0, QStringLiteral("CUTRNMAST"), QStringLiteral("ORDERNO NUMBER(21)")),
        widenColumn(0, QStringLiteral("CUCTRNMAST"), QStringLiteral("ORDERNO NUMBER(21)")),
        // Trade numbers of the MCX-SX and clearing files run past eight
        // digits; the day's tables follow the trade book's width.
        widenColumn(0, QStringLiteral("CUTRNMAST"), QStringLiteral("TRADENO NUMBER(15)")),
        widenColumn(0, QStringLiteral("CUCTRNMAST"), QStringLiteral("TRADENO NUMBER(15)")),
        // The MCX-SX file writes expiries as "27MAR2014" and as "27 MAR 2014";
        // ten characters refused the second form's every line at the loader.
        widenColumn(0, QStringLiteral("TRMCX"), QStringLiteral("EXPIRYDATE VARCHAR2(11)")),
        addColumn(0, QStringLiteral("CUCTRNMAST"), QStringLiteral("APFLAG VARCHAR2(1) DEFAULT 'A'")),
        // The clearing files' custodial-participant codes run to 20
        // characters, which the 10 of older versions refused with the line.
        widenColumn(0, QStringLiteral("CUTRNMAST"), QStringLiteral("CPCODE VARCHAR2(20)")),
        widenColumn(0, QStringLiteral("CUCTRNMAST"), QStringLiteral("CPCODE VARCHAR2(20)")),
        // A trade's reference rate as the bank gives it: the yen's rate per
        // hundred yen taken per yen needs six decimals, which the four of
        // older versions cut (63.4567 became 0.6346).
        addColumn(0, QStringLiteral("CUTRNMAST"), QStringLiteral("REF_PRICE NUMBER(16,6)")),
        widenColumn(0, QStringLiteral("CUTRNMAST"), QStringLiteral("REF_PRICE NUMBER(16,6)")),
        addColumn(0, QStringLiteral("CUCTRNMAST"), QStringLiteral("REF_PRICE NUMBER")),
        // The summary of the trade book takes its trades' reference rates too:
        // the trade confirmation values cross-currency trades through them.
        addColumn(0, QStringLiteral("CUTRNMAST_SUMM"), QStringLiteral("REF_PRICE NUMBER(16,6)")),
        widenColumn(0, QStringLiteral("CUTRNMAST_SUMM"), QStringLiteral("REF_PRICE NUMBER(16,6)")),
        // The summary's averages keep nine decimals, which older versions'
        // generation gave the table by altering it at every run. Widening keeps
        // the trade book's eight integer digits beside them: NUMBER(17,9).
        widenColumn(0, QStringLiteral("CUTRNMAST_SUMM"), QStringLiteral("TRADEPRICE NUMBER(14,9)")),
        widenColumn(0, QStringLiteral("CUTRNMAST_SUMM"), QStringLiteral("NETPRICE NUMBER(14,9)")),
        widenColumn(0, QStringLiteral("CUTRNMAST_SUMM"), QStringLiteral("STRIKEPRICE NUMBER")),
        widenColumn(0, QStringLiteral("CUTRNMAST_SUMM"), QStringLiteral("TRN_BROK NUMBER")),
        // Every bill run replaces its day's summary rows, of one client where
        // it bills one: without an index it read the year's summary to find them.
        createIndex(
            0, QStringLiteral("CUTRNMAST_SUMM_DAY_IDX"), QStringLiteral("CUTRNMAST_SUMM"),
            QStringList{QStringLiteral("TRADE_DATE"), QStringLiteral("EXCHANGE"), QStringLiteral("CLIENTCODE")}),
        addColumn(0, QStringLiteral("CUBRANCHFILE"), QStringLiteral("REMARKS VARCHAR2(20)")),
        // The commodity exchanges' terminals and their user-id and client
        // filters, laid out as the currency exchanges' master, whose columns
        // (the CTCL ids among them) the same staging and mapping steps read.
        schema::copyTable(0, QStringLiteral("COBRANCHFILE"), QStringLiteral("CUBRANCHFILE"), schema::Rows::None),
        schema::followColumns(QStringLiteral("CUBRANCHFILE"), QStringLiteral("COBRANCHFILE")),
        // The reverse codes of client codes and terminal user ids, and the
        // terminal user ids whose trades a firm's transfer leaves out; older
        // versions made them when their screens first opened.
        createTable(0, QStringLiteral("CUREVERSE_CODE"),
                    QStringLiteral("(CODE VARCHAR2(10), REVERSE VARCHAR2(10), EXCHANGE VARCHAR2(10), "
                                   "USERID VARCHAR2(10))")),
        createTable(0, QStringLiteral("IGNORE_USER"), QStringLiteral("(USERID VARCHAR2(8))")),
        // The live feeds' loader tables. The Admin NOTIS file's prices carry
        // four decimals, which the table of older versions cut to two.
        createTable(
            0, QStringLiteral("TRNOTIS"),
            QStringLiteral("(TRADENO VARCHAR2(20), TRSTATUS VARCHAR2(2), INSTRUMENT_TYPE VARCHAR2(6), "
                           "SYMBOL VARCHAR2(10), EXPIRYDATE VARCHAR2(12), STRIKEPRICE NUMBER(14,4), "
                           "OPTIONTYPE VARCHAR2(2), TEMP1 VARCHAR2(50), TEMP2 VARCHAR2(50), TEMP3 VARCHAR2(50), "
                           "TEMP4 VARCHAR2(50), USERID VARCHAR2(10), TEMP5 VARCHAR2(50), BUYSELLIND VARCHAR2(2), "
                           "QTY NUMBER(10), TRADEPRICE NUMBER(14,4), TEMP6 VARCHAR2(50), CLIENTCODE VARCHAR2(10), "
                           "TMID VARCHAR2(20), TEMP7 VARCHAR2(50), TEMP8 VARCHAR2(50), TRADEDATE VARCHAR2(25), "
                           "TRADETIME VARCHAR2(25), ORDERNO VARCHAR2(20), TEMP9 VARCHAR2(50), "
                           "ORDERTIME VARCHAR2(25), CTCLID VARCHAR2(25))")),
        widenColumn(0, QStringLiteral("TRNOTIS"), QStringLiteral("STRIKEPRICE NUMBER(14,4)")),
        widenColumn(0, QStringLiteral("TRNOTIS"), QStringLiteral("TRADEPRICE NUMBER(14,4)")),
        createTable(
            0, QStringLiteral("TRCDQT"),
            QStringLiteral("(QTTRADEID VARCHAR2(20), QTORDERID VARCHAR2(20), USERID VARCHAR2(10), "
                           "ACCOUNTID VARCHAR2(20), CTCLID VARCHAR2(20), ALGONAME VARCHAR2(100), "
                           "CLORDID VARCHAR2(20), MARKETTYPE VARCHAR2(10), ORDERTYPE VARCHAR2(10), "
                           "SECURITYTYPEE VARCHAR2(10), SECURITYID VARCHAR2(10), PRICE NUMBER, FILLEDQTY NUMBER, "
                           "EXCHANGETRANSACTTIME VARCHAR2(20), QTRECEIVETIME VARCHAR2(20), "
                           "ORDERSTATUS VARCHAR2(20), EXCHANGEORDERID VARCHAR2(20), "
                           "EXCHANGETRADINGID VARCHAR2(20), CUSTOMCOLUMN1 VARCHAR2(10), "
                           "EXCHANGEMESSAGE VARCHAR2(10), SECURITYEXCHANGE VARCHAR2(20), "
                           "MATURITYMONTHYEAR VARCHAR2(20), SYMBOL VARCHAR2(20), MATURITYDAY VARCHAR2(10), "
                           "SECURITYTYPE VARCHAR2(10), PUTCALL VARCHAR2(10), STRIKEPRICE NUMBER, "
                           "USERNAME VARCHAR2(10), ACCOUNTNAME VARCHAR2(20))")),
        createTable(0, QStringLiteral("TRCORWEB"),
                    QStringLiteral("(TRADE_DATE VARCHAR2(11), ORDER_TIME VARCHAR2(8), TRADE_TIME VARCHAR2(8), "
                                   "TRADENO VARCHAR2(20), ORDERNO VARCHAR2(20), CLIENTCODE VARCHAR2(20), "
                                   "CPCODE VARCHAR2(20), TMID VARCHAR2(10), SYMBOL VARCHAR2(25), "
                                   "EXPIRYDATE VARCHAR2(11), STRIKEPRICE NUMBER, OPTIONTYPE VARCHAR2(2), "
                                   "SECURITYNAME VARCHAR2(100), TRN_QTY NUMBER, TRADEPRICE NUMBER(16,4), "
                                   "NETPRICE NUMBER(16,4), UNIT NUMBER)")),
        createTable(0, QStringLiteral("TRMCX_GREEK"),
                    QStringLiteral("(TRADENO NUMBER(15), TRADESTATUS VARCHAR2(5), INSTRUMENT_TYPE VARCHAR2(6), "
                                   "SYMBOL VARCHAR2(15), EXPIRYDATE VARCHAR2(10), TEMP1 VARCHAR2(10), "
                                   "TEMP2 VARCHAR2(10), TEMP3 VARCHAR2(35), TEMP4 VARCHAR2(30), TEMP5 VARCHAR2(10), "
                                   "TEMP6 VARCHAR2(10), TEMP7 VARCHAR2(20), USERID VARCHAR2(15), "
                                   "BUYSELLIND VARCHAR2(1), TRN_QTY NUMBER(12), TRADEPRICE NUMBER(14,4), "
                                   "TEMP8 VARCHAR2(10), ORGCLIENTID VARCHAR2(15), TMID VARCHAR2(15), "
                                   "TEMP9 VARCHAR2(15), TEMP10 VARCHAR2(15), TRADEDATE VARCHAR2(25), "
                                   "TRADETIME VARCHAR2(25), ORDERNO NUMBER(16), TEMP11 VARCHAR2(10), "
                                   "ORDERDATE VARCHAR2(25), CTCLID NUMBER(16))")),
        createTable(0, QStringLiteral("TRBSE"),
                    QStringLiteral("(TRADENO VARCHAR2(25), TRADEDATE VARCHAR2(20), TRADESTATUS VARCHAR2(2), "
                                   "SEG_IND VARCHAR2(10), SETT_TYPE VARCHAR2(1), PROD_TYPE VARCHAR2(6), "
                                   "ASSET_CODE VARCHAR2(10), EXPIRYDATE VARCHAR2(11), STRIKEPRICE NUMBER(14,4), "
                                   "OPTIONTYPE VARCHAR2(2), CALEVEL VARCHAR2(1), BUYTMID VARCHAR2(6), "
                                   "SELLTMID VARCHAR2(6), TRADEPRICE NUMBER(20,4), TRADE_TIME VARCHAR2(20), "
                                   "TRADEQTY NUMBER(12), TEMP1 NUMBER(10), BUY_CTCL_ID VARCHAR2(16), "
                                   "TEMP2 VARCHAR2(6), TEMP3 VARCHAR2(6), SELL_CTCL_ID VARCHAR2(16), "
                                   "TEMP4 VARCHAR2(12), TEMP5 VARCHAR2(10), TEMP6 VARCHAR2(12), TEMP7 VARCHAR2(10), "
                                   "TEMP8 VARCHAR2(10), TEMP9 VARCHAR2(10), TEMP10 VARCHAR2(12), "
                                   "TEMP11 VARCHAR2(16), TEMP12 VARCHAR2(12), TEMP13 VARCHAR2(6), "
                                   "BUY_USERID VARCHAR2(10), SELL_USERID VARCHAR2(10), BUY_ORDERNO VARCHAR2(20), "
                                   "SELL_ORDERNO VARCHAR2(20), BUY_CLIENTCODE VARCHAR2(12), "
                                   "SELL_CLIENTCODE VARCHAR2(12), TEMP14 VARCHAR2(24), TEMP15 VARCHAR2(24), "
                                   "TEMP16 VARCHAR2(10), TEMP17 VARCHAR2(10), TEMP18 VARCHAR2(10), "
                                   "TEMP19 VARCHAR2(10), TEMP20 VARCHAR2(10), TEMP21 VARCHAR2(20), "
                                   "ORDTIME VARCHAR2(20), FILETYPE VARCHAR2(25))")),
        createTable(
            0, QStringLiteral("TRCU_TR01"),
            kTr01Sides +
                QStringLiteral("TEMP19 VARCHAR2(24), TEMP20 VARCHAR2(24), TEMP21 VARCHAR2(24), TEMP22 VARCHAR2(24), "
                               "TEMP23 VARCHAR2(24), TEMP24 VARCHAR2(24), TEMP25 VARCHAR2(24), ORDTIME VARCHAR2(20))")),
        createTable(
            0, QStringLiteral("NCLCUTR02"),
            QStringLiteral("(TRADENO VARCHAR2(25), TRADEDATE VARCHAR2(20), ACTTYPE VARCHAR2(2), "
                           "MKTTYPE VARCHAR2(1), TEMP1 VARCHAR2(20), INSTRUMENT_TYPE VARCHAR2(6), "
                           "SYMBOL VARCHAR2(50), TEMP2 VARCHAR2(20), EXPIRYDATE VARCHAR2(11), "
                           "STRIKEPRICE NUMBER(11,4), OPTIONTYPE VARCHAR2(2), CORPACTVALUE VARCHAR2(2), "
                           "TEMP3 VARCHAR2(20), TEMP4 VARCHAR2(20), BUYTMID VARCHAR2(6), SELLTMID VARCHAR2(6), "
                           "TRADEPRICE NUMBER(20,4), TRADE_TIME VARCHAR2(20), TRADEQTY NUMBER(12), "
                           "TOKENNO VARCHAR2(15), BUYBRANCH VARCHAR2(2), BUYCMCD VARCHAR2(6), "
                           "SELLCMCD VARCHAR2(6), SELLBRANCH VARCHAR2(2), BUY_CUSTODIAN VARCHAR2(12), "
                           "BUY_SIDE_CONF VARCHAR2(1), SELL_CUSTODIAN VARCHAR2(12), SELL_SIDE_CONF VARCHAR2(1), "
                           "B_COVER_UNCOVER_FLAG VARCHAR2(1), S_COVER_UNCOVER_FLAG VARCHAR2(1), "
                           "BUY_OLD_CUSTODIAN VARCHAR2(12), BUYOLDCMCD VARCHAR2(6), "
                           "SELL_OLD_CUSTODIAN VARCHAR2(12), SELLOLDCMCD VARCHAR2(6), BUY_USERID VARCHAR2(10), "
                           "SELL_USERID VARCHAR2(10), BUY_ORDERNO VARCHAR2(20), SELL_ORDERNO VARCHAR2(20), "
                           "BUY_CLIENTCODE VARCHAR2(12), SELL_CLIENTCODE VARCHAR2(12), BUY_REMARK VARCHAR2(24), "
                           "SELL_REMARK VARCHAR2(24), BUY_POSITION VARCHAR2(1), SELL_POSITION VARCHAR2(1), "
                           "BUY_PROP_CLIENT VARCHAR2(1), SELL_PROP_CLIENT VARCHAR2(1), TEMP5 VARCHAR2(50), "
                           "TEMP6 VARCHAR2(50), CONTROLFLAG VARCHAR2(1), TRADEEXCTIME VARCHAR2(20), "
                           "TEMP8 VARCHAR2(10), TEMP9 VARCHAR2(50), TEMP10 VARCHAR2(50), TEMP11 VARCHAR2(20))")),
        createTable(
            0, QStringLiteral("ICCLBFXTRCM"),
            QStringLiteral(
                "(TRDNO NUMBER(20), TRADEDATE VARCHAR2(15), TRDSTATUS NUMBER(2), SEGIND VARCHAR2(1), "
                "TEMP1 VARCHAR2(10), INSTTYPE VARCHAR2(6), SYMBOL VARCHAR2(12), TEMP2 VARCHAR2(20), "
                "EXPDATE VARCHAR2(15), STKPRICE NUMBER(17,4), OPTTYPE VARCHAR2(2), TEMP3 VARCHAR2(10), "
                "TEMP4 VARCHAR2(10), TEMP5 VARCHAR2(10), B_TM VARCHAR2(6), S_TM VARCHAR2(6), "
                "TRDPRICE NUMBER(17,4), TRDTIME VARCHAR2(25), TRDQTY NUMBER(15), TEMP6 NUMBER(10), "
                "TRD_B_BRANCH NUMBER(16), B_CMCODE VARCHAR2(6), S_CMCODE VARCHAR2(6), TRD_S_BRANCH NUMBER(16), "
                "B_CUSTODIAN VARCHAR2(12), B_SIDE_CONF VARCHAR2(1), S_CUSTODIAN VARCHAR2(12), "
                "S_SIDE_CONF VARCHAR2(1), B_COVER_UNCOVER_FLAG VARCHAR2(1), S_COVER_UNCOVER_FLAG VARCHAR2(1), "
                "B_OLD_CUSTODIAN VARCHAR2(12), B_OLD_CMCODE VARCHAR2(6), S_OLD_CUSTODIAN VARCHAR2(12), "
                "S_OLD_CMCODE VARCHAR2(6), TRDBUYER NUMBER(6), TRDSELLER NUMBER(6), B_ORDID NUMBER(20), "
                "S_ORDID NUMBER(20), B_ACCOUNTNO VARCHAR2(12), S_ACCOUNTNO VARCHAR2(12), B_REMARK VARCHAR2(24), "
                "S_REMARK VARCHAR2(24), B_POSITION VARCHAR2(1), S_POSITION VARCHAR2(1), "
                "B_PROP_CL_FLAG VARCHAR2(1), S_PROP_CL_FLAG VARCHAR2(1), B_ORD_ACTIVE_FLAG VARCHAR2(1), "
                "S_ORD_ACTIVE_FLAG VARCHAR2(1), TEMP7 VARCHAR2(10), TRDEXECTIME VARCHAR2(20), "
                "ORDTIME VARCHAR2(20), TEMP8 VARCHAR2(10), EXCHFLAG VARCHAR2(4), TMID_RESP_EXCH VARCHAR2(10))")),
        createTable(
            0, QStringLiteral("MSECDSTEMP"),
            QStringLiteral(
                "(TRADENO VARCHAR2(25), TXTYPE VARCHAR2(2), SYMBOL VARCHAR2(50), INSTRUMENT_TYPE VARCHAR2(6), "
                "EXPIRYDATE VARCHAR2(11), STRIKEPRICE NUMBER(11,4), OPTIONTYPE VARCHAR2(2), TEMP1 VARCHAR2(50), "
                "TEMP2 VARCHAR2(20), TEMP3 VARCHAR2(20), BKTYPE VARCHAR2(6), BKTYPENAME VARCHAR2(6), "
                "MKTTYPE VARCHAR2(1), USERID VARCHAR2(10), TEMP4 VARCHAR2(20), TEMP5 VARCHAR2(20), "
                "TEMP6 VARCHAR2(20), BUYSELL VARCHAR2(1), TRADEQTY NUMBER(12), TRADEPRICE NUMBER(20,4), "
                "ACTYPE VARCHAR2(1), TEMP7 VARCHAR2(20), TEMP8 VARCHAR2(20), TEMP9 VARCHAR2(20), "
                "TEMP10 VARCHAR2(10), TEMP11 VARCHAR2(20), CPID VARCHAR2(20), TEMP12 VARCHAR2(20), "
                "TEMP13 VARCHAR2(20), TEMP14 VARCHAR2(20), TEMP15 VARCHAR2(20), TEMP16 VARCHAR2(20), "
                "TRADETIME VARCHAR2(20), TEMP17 VARCHAR2(20), TEMP18 VARCHAR2(20), TEMP19 VARCHAR2(20), "
                "ORDERNO VARCHAR2(20), TEMP20 VARCHAR2(20), TEMP21 VARCHAR2(20), TEMP22 VARCHAR2(20), "
                "ORDERTIME VARCHAR2(20), CTCL VARCHAR2(20), TEMP23 VARCHAR2(20), TEMP24 VARCHAR2(20), "
                "TEMP25 VARCHAR2(20), TEMP26 VARCHAR2(20), TEMP27 VARCHAR2(20), TEMP28 VARCHAR2(20), "
                "TEMP29 VARCHAR2(20), TEMP30 VARCHAR2(20), TEMP31 VARCHAR2(20), TEMP32 VARCHAR2(20), "
                "TEMP33 VARCHAR2(20), TEMP34 VARCHAR2(20), TMID VARCHAR2(10), TEMP35 VARCHAR2(20), "
                "TEMP36 VARCHAR2(20), TEMP37 VARCHAR2(20), TEMP38 VARCHAR2(20), TEMP39 VARCHAR2(20), "
                "TEMP40 VARCHAR2(20), TEMP41 VARCHAR2(20), TEMP42 VARCHAR2(20), TEMP43 VARCHAR2(20), "
                "TEMP44 VARCHAR2(20), TEMP45 VARCHAR2(20), TEMP46 VARCHAR2(20), TEMP47 VARCHAR2(20), "
                "TEMP48 VARCHAR2(20), TEMP49 VARCHAR2(20), TEMP50 VARCHAR2(20), TEMP51 VARCHAR2(20), "
                "TEMP52 VARCHAR2(20), TEMP53 VARCHAR2(20), TEMP54 VARCHAR2(20), TEMP55 VARCHAR2(20), "
                "TEMP56 VARCHAR2(20), TEMP57 VARCHAR2(20))")),
        createTable(0, QStringLiteral("TRCU_NCL"),
                    QStringLiteral(
                        "(TRADENO VARCHAR2(50), TRADESTATUS VARCHAR2(5), INSTRUMENT_TYPE VARCHAR2(25), "
                        "SYMBOL VARCHAR2(50), EXPIRYDATE VARCHAR2(50), STRIKEPRICE VARCHAR2(50), "
                        "OPTIONTYPE VARCHAR2(50), TEMP1 VARCHAR2(50), TEMP2 VARCHAR2(50), TEMP3 VARCHAR2(35), "
                        "TEMP4 VARCHAR2(30), TEMP5 VARCHAR2(50), TEMP6 VARCHAR2(50), TEMP7 VARCHAR2(20), "
                        "USERID VARCHAR2(50), BUYSELLIND VARCHAR2(20), TRN_QTY VARCHAR2(50), TRADEPRICE VARCHAR2(50), "
                        "TEMP8 VARCHAR2(50), CLIENTCODE VARCHAR2(50), QTY VARCHAR2(20), TMID VARCHAR2(50), "
                        "TEMP9 VARCHAR2(50), TEMP10 VARCHAR2(50), TRADEDATE VARCHAR2(25), TRADETIME VARCHAR2(25), "
                        "ORDERNO VARCHAR2(50), TEMP11 VARCHAR2(50), ORDERDATE VARCHAR2(25), CTCLID VARCHAR2(50), "
                        "TEMP12 VARCHAR2(50), TEMP13 VARCHAR2(50), TEMP14 VARCHAR2(50), TEMP15 VARCHAR2(50), "
                        "TEMP16 VARCHAR2(50), TEMP17 VARCHAR2(50), TEMP18 VARCHAR2(50), TEMP19 VARCHAR2(50), "
                        "TEMP20 VARCHAR2(50), TEMP21 VARCHAR2(50), TEMP22 VARCHAR2(50))")),
        // Declared with ORDTIME before TEMP26, as older installations hold it;
        // the loader fills the columns by name.
        createTable(
            0, QStringLiteral("BSETRCM01"),
            kTr01Sides +
                QStringLiteral("TEMP19 VARCHAR2(24), TEMP20 VARCHAR2(24), TEMP21 VARCHAR2(10), TEMP22 VARCHAR2(15), "
                               "TEMP23 VARCHAR2(10), TEMP24 VARCHAR2(10), TEMP25 VARCHAR2(10), ORDTIME VARCHAR2(30), "
                               "TEMP26 VARCHAR2(30), EXCHFLAG VARCHAR2(3), TMCODE VARCHAR2(10))")),
        // TEMP21 to TEMP25 take the trimmed copies of fields of up to 24
        // characters; at the 10 of older versions the loader refused valid
        // files for fields nobody reads.
        widenColumn(0, QStringLiteral("TRCU_TR01"), QStringLiteral("TEMP21 VARCHAR2(24)")),
        widenColumn(0, QStringLiteral("TRCU_TR01"), QStringLiteral("TEMP22 VARCHAR2(24)")),
        widenColumn(0, QStringLiteral("TRCU_TR01"), QStringLiteral("TEMP23 VARCHAR2(24)")),
        widenColumn(0, QStringLiteral("TRCU_TR01"), QStringLiteral("TEMP24 VARCHAR2(24)")),
        widenColumn(0, QStringLiteral("TRCU_TR01"), QStringLiteral("TEMP25 VARCHAR2(24)")),
        // Currency prices run to four decimals; the two of older versions'
        // web trade and ICCL tables cut 51.2525 to 51.25 while the import
        // said Done.
        widenColumn(0, QStringLiteral("TRCORWEB"), QStringLiteral("TRADEPRICE NUMBER(16,4)")),
        widenColumn(0, QStringLiteral("TRCORWEB"), QStringLiteral("NETPRICE NUMBER(16,4)")),
        widenColumn(0, QStringLiteral("ICCLBFXTRCM"), QStringLiteral("STKPRICE NUMBER(17,4)")),
        widenColumn(0, QStringLiteral("ICCLBFXTRCM"), QStringLiteral("TRDPRICE NUMBER(17,4)")),
        // Every position import deletes and asks about one date's rows of one exchange.
        createIndex(0, QStringLiteral("CUPOSITION_PDATE_EXCH_IDX"), QStringLiteral("CUPOSITION"),
                    QStringList{QStringLiteral("PDATE"), QStringLiteral("EXCHANGE")}),
        // The commodity exchanges' end-of-day open positions, one date and
        // exchange replaced at a time, from which the day's carried-forward
        // trades are generated.
        createTable(
            0, QStringLiteral("POS_OPN"),
            QStringLiteral("(PDATE DATE, SEG_IND VARCHAR2(5), SETT_TYPE VARCHAR2(5), CMCODE VARCHAR2(20), "
                           "MEMTYPE VARCHAR2(5), TMCODE VARCHAR2(20), ACTYPE VARCHAR2(5), CLIENTCD VARCHAR2(20), "
                           "INSTRUMENT_TYPE VARCHAR2(10), SYMBOL VARCHAR2(20), EXPIRY_DATE DATE, "
                           "CONTNAME VARCHAR2(50), STRIKE_PRICE NUMBER(14,4), OPTIONTYPE VARCHAR2(2), "
                           "BFLONGQTY NUMBER(15), BFLONGVAL NUMBER(20,4), BFSHORTQTY NUMBER(15), "
                           "BFSHORTVAL NUMBER(20,4), BOPEN_QTY NUMBER(15), BOPEN_VAL NUMBER(20,4), "
                           "SOPEN_QTY NUMBER(15), SOPEN_VAL NUMBER(20,4), MTMSETT_VAL NUMBER(20,4), "
                           "CLOSPRICE NUMBER(14,4), EXCHANGE VARCHAR2(10), SETTPRICE NUMBER, "
                           "NETQTY NUMBER(15))")),
        createIndex(0, QStringLiteral("POS_OPN_PDATE_EXCH_IDX"), QStringLiteral("POS_OPN"),
                    QStringList{QStringLiteral("PDATE"), QStringLiteral("EXCHANGE")}),
        // The exchange's order log, in its field order; each session loads
        // into a copy of its own, which the loader checks against this one.
        createTable(0, QStringLiteral("TEMP_CDORD"), orderLogColumns()),
    };
    // The books' rows older versions stored without a multiplier, once.
    return steps + activePassiveSteps() + multiplierRepairsOnce() + multiplierCheck("CUTRNMAST") +
           multiplierCheck("CUCTRNMAST");
}

}  // namespace velto::trades
