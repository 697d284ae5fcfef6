/*
 * Takes a comma-separated trade file through the raw table TRNOTIS and turns its rows into staged
 * trades. feed hands the load sequence the control file, a way to find the file's date, the
 * columns and the duplicate and filter rules, with a callback into convert for the loaded rows.
 * Control file, column names and field number 22 describe one layout and have to change together.
 */
#include "FeedImports.h"

#include "StagedValues.h"
#include "masters/ContractName.h"

namespace velto::trades {

// The loader matches fields by position, so the TEMP columns must stay as placeholders for fields
// convert does not read. INFILE * with BEGINDATA last means the rows follow the control text
// itself; %1 is left for the table's owner. TRAILING NULLCOLS leaves the columns a short row lacks
// NULL.
QString NSENOTISImport::controlFile() {
    return QStringLiteral(
        "options (rows=1000000,silent=feedback,bindsize=1048576) \n"
        "Load Data\n"
        "INFILE * \n"
        "INTO TABLE %1.TRNOTIS TRUNCATE\n"
        "FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'\n"
        "TRAILING NULLCOLS\n"
        "(\n"
        " TRADENO             \"trim(:TRADENO)\",\n"
        " TRSTATUS,\n"
        " INSTRUMENT_TYPE     \"trim(:INSTRUMENT_TYPE)\",\n"
        " SYMBOL              \"trim(:SYMBOL)\",\n"
        " EXPIRYDATE          \"trim(:EXPIRYDATE)\",\n"
        " STRIKEPRICE         \"trim(:STRIKEPRICE)\",\n"
        " OPTIONTYPE          \"trim(:OPTIONTYPE)\",\n"
        " TEMP1               \"trim(:TEMP1)\",\n"
        " TEMP2               \"trim(:TEMP2)\",\n"
        " TEMP3               \"trim(:TEMP3)\",\n"
        " TEMP4               \"trim(:TEMP4)\",\n"
        " USERID              \"trim(:USERID)\",\n"
        " TEMP5               \"trim(:TEMP5)\",\n"
        " BUYSELLIND          \"trim(:BUYSELLIND)\",\n"
        " QTY,\n"
        " TRADEPRICE,\n"
        " TEMP6               \"trim(:TEMP6)\",\n"
        " CLIENTCODE          \"trim(:CLIENTCODE)\" ,\n"
        " TMID                \"trim(:TMID)\",\n"
        " TEMP7               \"trim(:TEMP7)\",\n"
        " TEMP8               \"trim(:TEMP8)\",\n"
        " TRADEDATE,\n"
        " TRADETIME,\n"
        " ORDERNO,\n"
        " TEMP9               \"trim(:TEMP9)\",\n"
        " ORDERTIME,\n"
        " CTCLID\n"
        " )\n"
        "BEGINDATA\n");
}

files::Parsed<std::optional<StagedTrade>> NSENOTISImport::convert(const BulkLoadSequence::LoadedRow& r,
                                                                  const ImportParams& params) {
    StagedTrade t;
    // Comes first because contractName below needs expiryDate, which convert itself sets nowhere.
    if (const auto failure = BulkLoadSequence::readTradeKeys(r, t, "TRADEDATE", 11, files::DateForm::DdMonYyyyLoose))
        return *failure;
    const files::Parsed<double> strike = BulkLoadSequence::amountOf(r, "STRIKEPRICE");
    if (!strike)
        return files::Failure{strike.reason()};
    t.strikePrice = *strike;
    t.tradeStatus = r.value(QStringLiteral("TRSTATUS"));
    t.instrumentType = r.value(QStringLiteral("INSTRUMENT_TYPE"));
    t.symbol = r.value(QStringLiteral("SYMBOL"));
    t.securityName = masters::contractName(t.instrumentType, t.symbol, t.expiryDate);
    const QString option = r.value(QStringLiteral("OPTIONTYPE"));
    // An empty option type and "XX" both become "FX"; other text passes unchanged.
    t.optionType = option.isEmpty() || option == QLatin1String("XX") ? QStringLiteral("FX") : option;
    t.userId = r.value(QStringLiteral("USERID"));
    t.buySell = r.value(QStringLiteral("BUYSELLIND"));
    const double contracts = r.value(QStringLiteral("QTY")).toDouble();
    // Side "2" turns the sign: QTY 5 gives -5 in both quantity and units, and stays 5 for another
    // side.
    t.quantity = t.units = t.buySell == QLatin1String("2") ? -contracts : contracts;
    // An empty price leaves both prices unset, so they are NULL rather than 0.
    if (!r.value(QStringLiteral("TRADEPRICE")).isEmpty())
        t.tradePrice = t.netPrice = r.value(QStringLiteral("TRADEPRICE")).toDouble();
    t.orgClientId = r.value(QStringLiteral("CLIENTCODE"));
    t.tmId = r.value(QStringLiteral("TMID"));
    t.tradeTime = files::from(r.value(QStringLiteral("TRADETIME")), 13);
    t.orderTime = files::from(r.value(QStringLiteral("ORDERTIME")), 13);
    t.ctclId = r.value(QStringLiteral("CTCLID"));
    t.reverseCode = params.brokerCode;
    setStagedConstants(t, params.exchange);
    // Must follow setStagedConstants, which has just put "NN" here.
    t.brokerageFlag.clear();
    return std::optional<StagedTrade>(std::move(t));
}

BulkLoadSequence::InlineFeed NSENOTISImport::feed(const ImportContext& context) const {
    BulkLoadSequence::InlineFeed f;
    f.controlFile = controlFile();
    // Counted from 0, field 22 is TRADETIME; its first 11 characters are the date. A row too
    // short, or an unreadable date, gives an invalid QDate.
    f.fileDate = [](const QStringList& fields) {
        return files::readDate(fields.value(22).left(11), files::DateForm::DdMonYyyyLoose).valueOr(QDate());
    };
    f.dateField = 22;
    f.columns = QStringList{"TRADENO",    "TRSTATUS",  "INSTRUMENT_TYPE", "SYMBOL",  "EXPIRYDATE", "STRIKEPRICE",
                            "OPTIONTYPE", "USERID",    "BUYSELLIND",      "QTY",     "TRADEPRICE", "CLIENTCODE",
                            "TMID",       "TRADEDATE", "TRADETIME",       "ORDERNO", "ORDERTIME",  "CTCLID"};
    // The callback holds context by reference, so the feed can be used only while that context
    // lives.
    f.convert = [&](const BulkLoadSequence::LoadedRow& row) { return convert(row, context.params); };
    f.policy.key = DuplicateKey::TradeOrderUnit;
    f.policy.needsUserId = true;
    f.policy.dropsStatus16 = true;
    f.policy.filterA = f.policy.filterV = f.policy.filterC = true;
    f.policy.filterExchange = QStringLiteral("NSE");
    return f;
}

}  // namespace velto::trades
