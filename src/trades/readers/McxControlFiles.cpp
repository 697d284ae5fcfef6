/*
 * Builds, in memory, the SQL*Loader control text for a comma-separated trade file. Both public
 * functions pass an ordered column table to one helper, which writes the load header and then one
 * line per column. The order of a table is the field order of the file, so an entry added or moved
 * shifts what lands in the columns after it. McxSpeedyImport takes its trimmed fields from this
 * text too, so a changed trim mark also changes how its own line rule reads a line.
 */
#include "McxControlFiles.h"

#include "platform/loader/BulkLoader.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace velto::trades {

namespace {

// A loaded column and whether the loader trims its field.
using Column = std::pair<const char*, bool>;

QString controlFile(const QString& path, const QString& owner, const char* table, const std::vector<Column>& columns) {
    // TRUNCATE empties the table before the load, so no row of an earlier load stays; TRAILING
    // NULLCOLS loads a short line with nulls in its last columns instead of rejecting it.
    QStringList lines{QStringLiteral(" options (rows=100,silent=feedback) "),
                      QStringLiteral(" Load Data"),
                      QStringLiteral(" INFILE ") + loader::controlFileQuoted(path),
                      QStringLiteral("INTO TABLE %1.%2 TRUNCATE").arg(owner, QLatin1String(table)),
                      QStringLiteral("FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'"),
                      QStringLiteral("TRAILING NULLCOLS")};
    // The first column opens the parenthesis and the last closes it: a trimmed TRADENO in first
    // place gives (TRADENO "trim(:TRADENO)", and an untrimmed TRADESTATUS after it just
    // TRADESTATUS and a comma.
    for (size_t i = 0; i < columns.size(); ++i) {
        const QString name = QLatin1String(columns[i].first);
        const bool last = i + 1 == columns.size();
        QString line = QStringLiteral(" ") + (i == 0 ? QStringLiteral("(") : QString()) + name;
        if (columns[i].second)
            line += QStringLiteral(" \"trim(:%1)\"").arg(name);
        if (name == QLatin1String("ORGCLIENTID"))
            line += QLatin1Char(' ');
        // An untrimmed last column takes a blank before the parenthesis, as ORDERDATE does in the
        // Greek file; a trimmed one, as ctclid, does not.
        line += last ? (columns[i].second ? QStringLiteral(")") : QStringLiteral(" )")) : QStringLiteral(",");
        lines << line;
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace

QString sqlfile_MCX(const QString& path, const QString& owner) {
    // 35 columns, the count lineRule reads for this file. Counted from 0, USERID is 13, BUYSELLIND
    // 15, TRN_QTY 16, ORGCLIENTID 19 and TRADEDATE 24, the positions mcxLineLayout uses; the two
    // must move together.
    static const std::vector<Column> columns = {
        {"TRADENO", true},    {"TRADESTATUS", false}, {"TEMP8", true},    {"INSTRUMENT_TYPE", true},
        {"SYMBOL", true},     {"EXPIRYDATE", true},   {"TEMP1", true},    {"TEMP2", true},
        {"TEMP3", true},      {"TEMP4", true},        {"TEMP5", true},    {"TEMP6", true},
        {"TEMP7", true},      {"USERID", true},       {"TEMP9", true},    {"BUYSELLIND", true},
        {"TRN_QTY", false},   {"TRADEPRICE", false},  {"TEMP10", true},   {"ORGCLIENTID", true},
        {"TEMP13", true},     {"TEMP14", true},       {"TMID", true},     {"TEMP15", true},
        {"TRADEDATE", false}, {"TRADETIME", false},   {"ORDERNO", false}, {"TEMP16", true},
        {"TEMP17", true},     {"ORDERDATE", false},   {"TEMP18", true},   {"TEMP19", true},
        {"TEMP20", true},     {"TEMP21", true},       {"ctclid", true},
    };
    return controlFile(path, owner, "trMCX", columns);
}

QString sqlfile_MCXGREEK(const QString& path, const QString& owner) {
    // 26 columns in the positions of MCXIMPORTTXT_GREEK::layout: USERID 11, BUYSELLIND 13,
    // ORGCLIENTID 17, TMID 18, TRADEDATE 21, ORDERNO 23. Strike and option type, fields 5 and 6,
    // land in TEMP1 and TEMP2.
    static const std::vector<Column> columns = {
        {"TRADENO", true},     {"TRADESTATUS", false}, {"INSTRUMENT_TYPE", true},
        {"SYMBOL", true},      {"EXPIRYDATE", true},   {"TEMP1", true},
        {"TEMP2", true},       {"TEMP3", true},        {"TEMP4", true},
        {"TEMP5", true},       {"TEMP6", true},        {"USERID", true},
        {"TEMP7", true},       {"BUYSELLIND", true},   {"TRN_QTY", false},
        {"TRADEPRICE", false}, {"TEMP8", true},        {"ORGCLIENTID", true},
        {"TMID", true},        {"TEMP9", true},        {"TEMP10", true},
        {"TRADEDATE", false},  {"TRADETIME", false},   {"ORDERNO", false},
        {"TEMP11", true},      {"ORDERDATE", false},
    };
    return controlFile(path, owner, "trMCX_greek", columns);
}

}  // namespace velto::trades
