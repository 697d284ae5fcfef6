/*
 * Turns a comma-separated trade file with a heading line into staged trades by way of the bulk
 * loader. feed() gathers the control file, the date check, the columns to read back and the
 * staging policy for BulkLoadSequence, whose runInline takes such a feed through its steps.
 * convert() makes the trade of one loaded row, or a failure that leaves the row out as a bad
 * record.
 */
#include "FeedImports.h"

#include "StagedValues.h"

namespace velto::trades {

// SKIP=1 passes over the heading and goes with `heading` in feed(). Fields are matched by
// position, so NETPRICE stays listed though convert() does not read it: without it UNIT would take
// the net price. The text is returned with %1 still in it.
QString CORWEBImport::controlFile() {
    return QStringLiteral(
        "options (rows=1000000,silent=feedback,bindsize=1048576,SKIP=1) \n"
        "Load Data\n"
        "INFILE * \n"
        "INTO TABLE %1.TRCORWEB TRUNCATE\n"
        "FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'\n"
        "TRAILING NULLCOLS\n"
        "(\n"
        " TRADE_DATE      \"trim(:TRADE_DATE)\",\n"
        " ORDER_TIME      \"TRIM(:ORDER_TIME)\",\n"
        " TRADE_TIME      \"trim(:TRADE_TIME)\",\n"
        " TRADENO      \"trim(:TRADENO)\",\n"
        " ORDERNO      \"trim(:ORDERNO)\",\n"
        " CLIENTCODE      \"trim(:CLIENTCODE)\",\n"
        " CPCODE      \"trim(:CPCODE)\",\n"
        " TMID      \"trim(:TMID)\",\n"
        " SYMBOL      \"trim(:SYMBOL)\",\n"
        " EXPIRYDATE      \"trim(:EXPIRYDATE)\",\n"
        " STRIKEPRICE      \"trim(:STRIKEPRICE)\",\n"
        " OPTIONTYPE      \"trim(:OPTIONTYPE)\",\n"
        " SECURITYNAME      \"trim(:SECURITYNAME)\",\n"
        " TRN_QTY,\n"
        " TRADEPRICE,\n"
        " NETPRICE,\n"
        " UNIT\n"
        " )\n"
        "BEGINDATA\n");
}

files::Parsed<std::optional<StagedTrade>> CORWEBImport::convert(const BulkLoadSequence::LoadedRow& r,
                                                                const ImportParams& params) {
    StagedTrade t;
    if (const auto failure = BulkLoadSequence::readTradeKeys(r, t, "TRADE_DATE", -1, files::DateForm::DdMonYyyy))
        return *failure;
    const files::Parsed<double> strike = BulkLoadSequence::amountOf(r, "STRIKEPRICE");
    if (!strike)
        return files::Failure{strike.reason()};
    t.strikePrice = *strike;
    t.orderTime = r.value(QStringLiteral("ORDER_TIME"));
    t.tradeTime = r.value(QStringLiteral("TRADE_TIME"));
    t.clientCode = t.orgClientId = r.value(QStringLiteral("CLIENTCODE"));
    t.cpCode = r.value(QStringLiteral("CPCODE"));
    t.tmId = r.value(QStringLiteral("TMID"));
    t.symbol = r.value(QStringLiteral("SYMBOL"));
    t.optionType = r.value(QStringLiteral("OPTIONTYPE"));
    // The web system names its contracts itself.
    t.securityName = r.value(QStringLiteral("SECURITYNAME"));
    // The first six characters: FUTCURUSDINR would give FUTCUR, and a shorter name is taken whole.
    t.instrumentType = t.securityName.left(6);
    // Quantities in currency units, as validation leaves them for this file.
    if (!r.value(QStringLiteral("TRN_QTY")).isEmpty()) {
        t.quantity = r.value(QStringLiteral("TRN_QTY")).toDouble();
        // The quantity keeps its sign: -1000 is stored as -1000 with side 2, while 0 or 1000 gets
        // side 1. An empty one is not stored and also gets side 1.
        t.buySell = *t.quantity < 0 ? QStringLiteral("2") : QStringLiteral("1");
    } else {
        t.buySell = QStringLiteral("1");
    }
    if (!r.value(QStringLiteral("UNIT")).isEmpty())
        t.units = r.value(QStringLiteral("UNIT")).toDouble();
    if (!r.value(QStringLiteral("TRADEPRICE")).isEmpty())
        t.tradePrice = t.netPrice = r.value(QStringLiteral("TRADEPRICE")).toDouble();
    t.tradeStatus = QStringLiteral("11");
    setStagedConstants(t, params.exchange);
    // Has to follow setStagedConstants, so that the flag ends empty whatever the constants put
    // there.
    t.brokerageFlag.clear();
    return std::optional<StagedTrade>(std::move(t));
}

BulkLoadSequence::InlineFeed CORWEBImport::feed(const ImportContext& context) const {
    BulkLoadSequence::InlineFeed f;
    f.controlFile = controlFile();
    f.heading = true;
    // A first field that does not read gives an invalid date, which the sequence takes for a file
    // of another layout.
    f.fileDate = [](const QStringList& fields) {
        return files::readDate(fields.value(0), files::DateForm::DdMonYyyy).valueOr(QDate());
    };
    f.dateField = 0;
    f.columns = QStringList{"TRADE_DATE",   "ORDER_TIME", "TRADE_TIME", "TRADENO",    "ORDERNO",     "CLIENTCODE",
                            "CPCODE",       "TMID",       "SYMBOL",     "EXPIRYDATE", "STRIKEPRICE", "OPTIONTYPE",
                            "SECURITYNAME", "TRN_QTY",    "TRADEPRICE", "UNIT"};
    // Holds `context` by reference, so the feed must not outlive it.
    f.convert = [&](const BulkLoadSequence::LoadedRow& row) { return convert(row, context.params); };
    f.policy.key = DuplicateKey::TradeOrderQuantity;
    f.policy.needsUserId = false;
    f.policy.needsTmId = true;
    return f;
}

}  // namespace velto::trades
