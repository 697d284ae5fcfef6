/*
 * Loads a trade file from its path into the raw table trCU and adds the broker code to the trades
 * the base class reads from each line. The code is set twice over: readSides gives every side the
 * run's broker code, and once the rows are staged a firm variant may have the codes looked up by
 * client.
 */
#include "NseSpeedyImport.h"

#include "LineLayouts.h"
#include "platform/loader/BulkLoader.h"

namespace velto::trades {

// Unlike an inline feed, the loader opens the file at `path` itself, so there is no BEGINDATA.
// Both values go into one arg call, which keeps a "%2" inside the path from being taken for the
// owner's place.
QString NseSpeedyImport::sqlfile(const QString& path, const QString& owner) {
    return QStringLiteral(
               " options (rows=100,silent=feedback) \n"
               " Load Data\n"
               " INFILE %1\n"
               "INTO TABLE %2.trCU TRUNCATE\n"
               "FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'\n"
               "TRAILING NULLCOLS\n"
               " (TRADENO \"trim(:TRADENO)\",\n"
               " TRSTATUS,\n"
               " SYMBOL \"trim(:SYMBOL)\",\n"
               " INSTRUMENT_TYPE \"trim(:INSTRUMENT_TYPE)\",\n"
               " EXPIRYDATE \"trim(:EXPIRYDATE)\",\n"
               " STRIKEPRICE \"trim(:STRIKEPRICE)\",\n"
               " OPTIONTYPE \"trim(:OPTIONTYPE)\",\n"
               " TEMP1 \"trim(:TEMP1)\",\n"
               " TEMP2 \"trim(:TEMP2)\",\n"
               " TEMP3 \"trim(:TEMP3)\",\n"
               " USERID \"trim(:USERID)\",\n"
               " TEMP4 \"trim(:TEMP4)\",\n"
               " BUYSELLIND \"trim(:BUYSELLIND)\",\n"
               " QTY,\n"
               " TRADEPRICE,\n"
               " TEMP5 \"trim(:TEMP5)\",\n"
               " CLIENTCODE \"trim(:CLIENTCODE)\" ,\n"
               " TMID \"trim(:TMID)\",\n"
               " TEMP6 \"trim(:TEMP6)\",\n"
               " TEMP7 \"trim(:TEMP7)\",\n"
               " TRADEDATE,\n"
               " ORDERNO,\n"
               " TEMP8 \"trim(:TEMP8)\",\n"
               " ORDERDATE,\n"
               " ctclid \" trim(:ctclid)\")\n")
        .arg(loader::controlFileQuoted(path), owner);
}

LineLayout NseSpeedyImport::layout(const ImportParams&) const { return nseTradeFileLayout(); }

files::Parsed<LineTrades> NseSpeedyImport::readSides(const LineLayout& layout, const QStringList& fields,
                                                     const ImportContext& context) const {
    // The base class does the reading; a line it refuses goes back with its own reason.
    files::Parsed<LineTrades> trades = CheckedLoadImport::readSides(layout, fields, context);
    if (!trades)
        return trades;
    // Moves the sides out, so `trades` must not be read after this.
    LineTrades staged = *std::move(trades);
    for (StagedTrade& t : staged)
        t.reverseCode = context.params.brokerCode;
    return staged;
}

void NseSpeedyImport::afterStaging(ImportContext& context) {
    // Without the variant, the broker code from readSides stands.
    if (context.variants.reverseByClientCode)
        reverseCodesByClient(context);
}

}  // namespace velto::trades
