#include "TradeImportSteps.h"

namespace velto::commodity {

QList<schema::Step> tradeImportSteps() {
    using schema::addColumn;
    // One row per exchange. Older installations keep a PARA of their own
    // with more columns: it gains those the import reads where it lacks them.
    QList<schema::Step> steps{
        schema::createTable(0, QStringLiteral("PARA"), QStringLiteral("(EXCHANGE VARCHAR2(10))"))};
    for (const char* column : {"COMCMID VARCHAR2(10)", "PROCODE VARCHAR2(10)", "DEFTRADETYPE VARCHAR2(1)",
                               "DEFTRADEIMPORTBASIS VARCHAR2(1)", "FOLDERS VARCHAR2(200)", "NSETRDID VARCHAR2(10)"})
        steps << addColumn(0, QStringLiteral("PARA"), QString::fromLatin1(column));
    steps << schema::widenPathColumn(QStringLiteral("PARA"), "FOLDERS");
    // The bulk loader's work table of MCX's comma-separated file: the file's
    // 26 fields as text, each session loading its own copy.
    QStringList columns;
    for (const char* column :
         {"TRADENO",    "STATUS",   "TEMP1",  "INSTYPE", "SYMBOL", "EXPIRYDATE", "TEMP2",   "TEMP3",      "TEMP4",
          "TEMP10",     "TEMP11",   "TEMP12", "TEMP13",  "USERID", "BUYSELLIND", "QTY",     "TRADEPRICE", "TEMP5",
          "CLIENTCODE", "MEMBERID", "TEMP6",  "TEMP7",   "TEMP8",  "TRADEDATE",  "ORDERNO", "TEMP9"})
        columns << QString::fromLatin1(column) + QStringLiteral(" VARCHAR2(60)");
    steps << schema::createTable(0, QStringLiteral("TRCOM"),
                                 QLatin1Char('(') + columns.join(QStringLiteral(", ")) + QLatin1Char(')'));
    return steps;
}

}  // namespace velto::commodity
