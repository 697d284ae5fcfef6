/*
 * Builds the text of SQL*Loader control files for three comma-separated trade files: two layouts
 * behind sqlfileuse and one behind sqlfilebse. Each layout is a fixed list of columns in file
 * order, with a mark on those the loader trims. The two public functions pick a target table and
 * its list, and controlFile turns the pair into text. They only return the text; they neither
 * write it to disk nor start a load. The table and the column list have to be changed together.
 */
#include "UseSpeedyImports.h"

#include "platform/loader/BulkLoader.h"

namespace velto::trades {

namespace {

struct Column {
    // Goes into the control file both as the column name and as the bind name inside trim(), so it
    // must be the table's own spelling in Latin-1.
    const char* name;
    bool trimmed;
};

// Both files in the exchange's order; the loader trims all but the dates
// and numbers it converts itself.
const std::vector<Column>& columnsOf(UseLayout layout) {
    // The loader assigns fields by position, so the order here is the order in the file. Adding,
    // dropping or moving an entry shifts every later field into the wrong column. TRADESTATUS is
    // loaded untrimmed as well, while EXPIRYDATE is trimmed.
    static const std::vector<Column> twoSided = {
        {"TRADENO", true},         {"TRADEDATE", false},     {"TRADESTATUS", false},    {"SEG_IND", true},
        {"SETT_TYPE", true},       {"PROD_TYPE", true},      {"PROD_CODE", true},       {"ASSET_CODE", true},
        {"EXPIRYDATE", true},      {"STRIKEPRICE", false},   {"OPTIONTYPE", true},      {"CALEVEL", true},
        {"BUYTMID", true},         {"SELLTMID", true},       {"TRADEPRICE", false},     {"TRADEQTY", false},
        {"SERIES_ID", true},       {"BUY_LOC_ID", true},     {"BUY_CMCODE", true},      {"SELL_CMCODE", true},
        {"SELL_LOC_ID", true},     {"BUY_CUST_PART", true},  {"BUY_CONF", true},        {"SELL_CUST_PART", true},
        {"SELL_CONF", true},       {"BUY_COV", true},        {"SELL_COV", true},        {"BUY_OLD_CUST", true},
        {"BUY_OLD_CMCODE", true},  {"SELL_OLD_CUST", true},  {"SELL_OLD_CMCODE", true}, {"BUY_TERMID", true},
        {"SELL_TERMID", true},     {"BUY_ORDERNO", true},    {"SELL_ORDERNO", true},    {"BUY_CLIENTCODE", true},
        {"SELL_CLIENTCODE", true}, {"BUY_REMARKS", true},    {"SELL_REMARKS", true},    {"BUY_POS", true},
        {"SELL_POS", true},        {"BUY_PC", true},         {"SELL_PC", true},         {"BUY_ORDTIME", true},
        {"SELL_ORDTIME", true},    {"BUY_ORD_ACTIVE", true}, {"SELL_ORD_ACTIVE", true},
    };
    // The TEMP columns hold the place of their fields: without TEMP7, the twelfth field would land
    // in BS_IND and each later one would move a column too.
    static const std::vector<Column> singleTerminal = {
        {"TRD_NO", true},     {"TRD_STATUS", true}, {"SYMBOL", true}, {"INSTRUMENT_TYPE", true},
        {"EXP_DATE", true},   {"TEMP1", true},      {"TEMP2", true},  {"TEMP3", true},
        {"TEMP4", true},      {"TEMP5", true},      {"TEMP6", true},  {"TEMP7", true},
        {"BS_IND", true},     {"QTY", false},       {"RATE", false},  {"CL_PRO_IND", true},
        {"USERID", true},     {"MEM_ID", true},     {"TEMP8", true},  {"TRD_DATE", true},
        {"ORDER_TIME", true}, {"ORD_NO", true},     {"TEMP9", true},  {"TEMP10", true},
    };
    // Any layout other than TwoSided gets the single terminal list; sqlfileuse chooses its table
    // by the same test.
    return layout == UseLayout::TwoSided ? twoSided : singleTerminal;
}

const std::vector<Column>& bseColumns() {
    // The order differs from the lists above, for example with TRADE_TIME between TRADEPRICE and
    // TRADEQTY, so the lists cannot be shared.
    static const std::vector<Column> columns = {
        {"TRADENO", true},     {"TRADEDATE", false},   {"TRADESTATUS", false},   {"SEG_IND", true},
        {"PROD_TYPE", true},   {"ASSET_CODE", true},   {"EXPIRYDATE", true},     {"STRIKEPRICE", false},
        {"OPTIONTYPE", true},  {"CALEVEL", true},      {"BUYTMID", true},        {"SELLTMID", true},
        {"TRADEPRICE", false}, {"TRADE_TIME", false},  {"TRADEQTY", false},      {"TEMP1", true},
        {"BUY_CTCL_ID", true}, {"TEMP2", true},        {"TEMP3", true},          {"SELL_CTCL_ID", true},
        {"TEMP4", true},       {"TEMP5", true},        {"TEMP6", true},          {"TEMP7", true},
        {"TEMP8", true},       {"TEMP9", true},        {"TEMP10", true},         {"TEMP11", true},
        {"TEMP12", true},      {"TEMP13", true},       {"BUY_USERID", true},     {"SELL_USERID", true},
        {"BUY_ORDERNO", true}, {"SELL_ORDERNO", true}, {"BUY_CLIENTCODE", true}, {"SELL_CLIENTCODE", true},
        {"TEMP14", true},      {"TEMP15", true},       {"TEMP16", true},         {"TEMP17", true},
        {"TEMP18", true},      {"TEMP19", true},       {"TEMP20", true},         {"TEMP21", true},
        {"ORDTIME", true},
    };
    return columns;
}

// The control file the loader reads `path` by into the owner's `table`.
QString controlFile(const QString& path, const QString& owner, const QString& table,
                    const std::vector<Column>& columns) {
    // TRUNCATE empties the table before the load, so afterwards it holds this file's rows alone.
    // The optional quotes let a field contain a comma, and TRAILING NULLCOLS loads a line that
    // ends early with nulls in its last columns instead of rejecting it.
    QStringList lines{QStringLiteral(" options (rows=100,silent=feedback) "),
                      QStringLiteral(" Load Data"),
                      QStringLiteral(" INFILE ") + loader::controlFileQuoted(path),
                      QStringLiteral("INTO TABLE %1.%2 TRUNCATE").arg(owner, table),
                      QStringLiteral("FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'"),
                      QStringLiteral("TRAILING NULLCOLS")};
    // The first column opens the bracket and the last one closes it, so the list must not be
    // empty. TRADENO in first place gives (TRADENO "trim(:TRADENO)", and an untrimmed TRADEDATE
    // after it gives just TRADEDATE, with its comma.
    for (size_t i = 0; i < columns.size(); ++i) {
        const QString name = QString::fromLatin1(columns[i].name);
        QString line = (i == 0 ? QStringLiteral(" (") : QStringLiteral(" ")) + name;
        if (columns[i].trimmed)
            line += QStringLiteral(" \"trim(:%1)\"").arg(name);
        line += i + 1 == columns.size() ? QStringLiteral(")") : QStringLiteral(",");
        lines << line;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace

QString sqlfileuse(UseLayout layout, const QString& path, const QString& owner) {
    return controlFile(path, owner,
                       layout == UseLayout::TwoSided ? QStringLiteral("truse") : QStringLiteral("TRUSE_SINGLE_TERM"),
                       columnsOf(layout));
}

QString sqlfilebse(const QString& path, const QString& owner) {
    return controlFile(path, owner, QStringLiteral("trbse"), bseColumns());
}

}  // namespace velto::trades
