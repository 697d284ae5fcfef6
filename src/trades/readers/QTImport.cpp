/*
 * Takes a trade export with a heading line through the raw table TRCDQT and stages its NSECD rows.
 * feed describes the load and calls back into convert, which passes over rows of other exchanges,
 * checks the values that must be readable and only then fills the trade. Dates arrive in two
 * forms: the transaction time as text, split at its first blank, and the maturity as a count of
 * seconds.
 */
#include "FeedImports.h"

#include "StagedValues.h"
#include "common/Rounding.h"
#include "masters/ContractName.h"

#include <cmath>

namespace velto::trades {

namespace {
// The text before the first blank, and what follows it; nothing when the
// text has no blank.
std::optional<std::pair<QString, QString>> atBlank(const QString& text) {
    // Only the first blank splits: "AB CD EF" gives "AB" and "CD EF".
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return std::nullopt;
    return std::make_pair(text.left(blank), text.mid(blank + 1));
}
}  // namespace

// Columns are matched by position, so those convert never reads must stay in the list.
// SECURITYTYPEE (10th) and SECURITYTYPE (25th) are separate fields, and convert uses the latter.
// SKIP=1 passes over the heading and goes with `heading` in feed.
QString QTImport::controlFile() {
    return QStringLiteral(
        "options (rows=1000000,silent=feedback,bindsize=1048576,SKIP=1) \n"
        "Load Data\n"
        "INFILE * \n"
        "INTO TABLE %1.TRCDQT TRUNCATE\n"
        "FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'\n"
        "TRAILING NULLCOLS\n"
        "(\n"
        " QTTRADEID          \"trim(:QTTRADEID)\",\n"
        " QTORDERID          \"TRIM(:QTORDERID)\",\n"
        " USERID     \"trim(:USERID)\",\n"
        " ACCOUNTID              \"trim(:ACCOUNTID)\",\n"
        " CTCLID          \"trim(:CTCLID)\",\n"
        " ALGONAME         \"trim(:ALGONAME)\",\n"
        " CLORDID          \"trim(:CLORDID)\",\n"
        " MARKETTYPE               \"trim(:MARKETTYPE)\",\n"
        " ORDERTYPE               \"trim(:ORDERTYPE)\",\n"
        " SECURITYTYPEE               \"trim(:SECURITYTYPEE)\",\n"
        " SECURITYID               \"trim(:SECURITYID)\",\n"
        " PRICE              \"trim(:PRICE)\",\n"
        " FILLEDQTY               \"trim(:FILLEDQTY)\",\n"
        " EXCHANGETRANSACTTIME  \"trim(:EXCHANGETRANSACTTIME)\",\n"
        " QTRECEIVETIME   \"trim(:QTRECEIVETIME)\",\n"
        " ORDERSTATUS  \"trim(:ORDERSTATUS)\",\n"
        " EXCHANGEORDERID  \"trim(:EXCHANGEORDERID)\",\n"
        " EXCHANGETRADINGID  \"trim(:EXCHANGETRADINGID)\",\n"
        " CUSTOMCOLUMN1  \"trim(:CUSTOMCOLUMN1)\",\n"
        " EXCHANGEMESSAGE  \"trim(:EXCHANGEMESSAGE)\",\n"
        " SECURITYEXCHANGE  \"trim(:SECURITYEXCHANGE)\",\n"
        " MATURITYMONTHYEAR  \"trim(:MATURITYMONTHYEAR)\",\n"
        " SYMBOL  \"trim(:SYMBOL)\",\n"
        " MATURITYDAY  \"trim(:MATURITYDAY)\",\n"
        " SECURITYTYPE  \"trim(:SECURITYTYPE)\",\n"
        " PUTCALL  \"trim(:PUTCALL)\",\n"
        " STRIKEPRICE  \"trim(:STRIKEPRICE)\",\n"
        " USERNAME  \"trim(:USERNAME)\",\n"
        " ACCOUNTNAME  \"trim(:ACCOUNTNAME)\"\n"
        " )\n"
        "BEGINDATA\n");
}

// Despite its name, MATURITYMONTHYEAR holds seconds counted from 1 January 1980. Whole days are
// kept and the time of day is dropped: 1000000000 / 86400 is 11574.07, so 11574 days, which is 9
// September 2011. Text that is no number, or a negative one, fails.
files::Parsed<QDate> QTImport::maturity(const QString& seconds) {
    const files::Parsed<double> value = files::strictNumber(seconds);
    if (!value || *value < 0)
        return files::Failure{QStringLiteral("MATURITYMONTHYEAR: \"%1\" is no number of seconds").arg(seconds)};
    return QDate(1980, 1, 1).addDays(qint64(std::floor(*value / 86400)));
}

files::Parsed<std::optional<StagedTrade>> QTImport::convert(const BulkLoadSequence::LoadedRow& r,
                                                            const ImportParams& params) {
    // An empty optional means no trade and no error. Testing this first keeps rows of other
    // exchanges from failing on values nobody needs.
    if (r.value(QStringLiteral("SECURITYEXCHANGE")) != QLatin1String("NSECD"))
        return std::optional<StagedTrade>();
    StagedTrade t;
    const files::Parsed<QString> tradeNo = BulkLoadSequence::numberOf(r, "EXCHANGETRADINGID");
    if (!tradeNo)
        return files::Failure{tradeNo.reason()};
    const files::Parsed<QString> orderNo = BulkLoadSequence::numberOf(r, "EXCHANGEORDERID");
    if (!orderNo)
        return files::Failure{orderNo.reason()};
    const QString stamp = r.value(QStringLiteral("EXCHANGETRANSACTTIME"));
    // The part before the blank must be a date; the part after it becomes the trade time.
    const auto dateAndTime = atBlank(stamp);
    if (!dateAndTime)
        return files::Failure{QStringLiteral("EXCHANGETRANSACTTIME: \"%1\" has no blank after its date").arg(stamp)};
    const files::Parsed<QDate> day = files::readDate(dateAndTime->first, files::DateForm::MmDdYyyy);
    if (!day)
        return files::Failure{QStringLiteral("EXCHANGETRANSACTTIME: ") + day.reason()};
    const QString symbolText = r.value(QStringLiteral("SYMBOL"));
    // Only the text before the blank becomes the symbol; the expiry comes from MATURITYMONTHYEAR
    // instead.
    const auto symbol = atBlank(symbolText);
    if (!symbol)
        return files::Failure{QStringLiteral("SYMBOL: \"%1\" has no blank after the pair").arg(symbolText)};
    const files::Parsed<QDate> expiry = maturity(r.value(QStringLiteral("MATURITYMONTHYEAR")));
    if (!expiry)
        return files::Failure{expiry.reason()};
    const files::Parsed<double> filled = files::strictNumber(r.value(QStringLiteral("FILLEDQTY")));
    if (!filled)
        return files::Failure{QStringLiteral("FILLEDQTY: ") + filled.reason()};
    // A future is known by its strike of 0.
    const files::Parsed<double> strike = BulkLoadSequence::amountOf(r, "STRIKEPRICE");
    if (!strike)
        return files::Failure{strike.reason()};

    t.tradeNo = *tradeNo;
    t.orderNo = *orderNo;
    t.tradeDate = *day;
    // The file's one stamp serves as both times, cut to ten characters: "10:15:30.123" becomes
    // "10:15:30.1".
    t.tradeTime = t.orderTime = dateAndTime->second.left(10);
    t.instrumentType = r.value(QStringLiteral("SECURITYTYPE")) + QStringLiteral("RIR");
    t.symbol = files::trimmedText(symbol->first);
    t.expiryDate = *expiry;
    // The contract name is built from the three values just set, so it has to come after them.
    t.securityName = masters::contractName(t.instrumentType, t.symbol, t.expiryDate);
    t.strikePrice = *strike;
    // The strike decides first: at 0 PUTCALL is not looked at. Otherwise "0" gives "PE" and
    // anything else, an empty value too, gives "CE".
    t.optionType = *strike == 0                                               ? QStringLiteral("FX")
                   : r.value(QStringLiteral("PUTCALL")) == QLatin1String("0") ? QStringLiteral("PE")
                                                                              : QStringLiteral("CE");
    t.buySell = r.value(QStringLiteral("ORDERTYPE"));
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const double contracts = roundDecimal(*filled, 0, RoundingRule::HalfEven);
    // ORDERTYPE is the side here; "2" makes both figures negative, so 4 contracts become -4.
    t.quantity = t.units = t.buySell == QLatin1String("2") ? -contracts : contracts;
    // With no price, tradePrice and netPrice stay unset, which is NULL and not 0.
    if (!r.value(QStringLiteral("PRICE")).isEmpty())
        t.tradePrice = t.netPrice = r.value(QStringLiteral("PRICE")).toDouble();
    // The front-end terminal is the account; the front-office user the member.
    t.userId = t.orgClientId = r.value(QStringLiteral("CTCLID"));
    t.tmId = r.value(QStringLiteral("USERID"));
    t.tradeStatus = QStringLiteral("11");
    setStagedConstants(t, params.exchange);
    // Clears the "NN" that setStagedConstants has just written, so the order of the two matters.
    t.brokerageFlag.clear();
    return std::optional<StagedTrade>(std::move(t));
}

BulkLoadSequence::InlineFeed QTImport::feed(const ImportContext& context) const {
    BulkLoadSequence::InlineFeed f;
    f.controlFile = controlFile();
    f.heading = true;
    // Field 13, counted from 0, is EXCHANGETRANSACTTIME, the stamp convert takes the trade date
    // from. A missing field, one without a blank or an unreadable date gives an invalid QDate.
    f.fileDate = [](const QStringList& fields) {
        const auto date = atBlank(files::trimmedText(fields.value(13)));
        return date ? files::readDate(date->first, files::DateForm::MmDdYyyy).valueOr(QDate()) : QDate();
    };
    f.dateField = 13;
    // Names the columns convert reads; a new r.value there needs its column here as well.
    f.columns = QStringList{"EXCHANGETRADINGID",
                            "EXCHANGEORDERID",
                            "EXCHANGETRANSACTTIME",
                            "SYMBOL",
                            "MATURITYMONTHYEAR",
                            "FILLEDQTY",
                            "SECURITYEXCHANGE",
                            "SECURITYTYPE",
                            "STRIKEPRICE",
                            "PUTCALL",
                            "ORDERTYPE",
                            "PRICE",
                            "CTCLID",
                            "USERID"};
    // Refers to the caller's context and does not copy it, so the context must outlive the feed.
    f.convert = [&](const BulkLoadSequence::LoadedRow& row) { return convert(row, context.params); };
    f.policy.key = DuplicateKey::TradeOrderUnit;
    f.policy.needsUserId = false;
    f.policy.filterA = f.policy.filterC = true;
    // TRCDQT has no TMID column: the name is that of the staged field, which convert fills from
    // the file's USERID.
    f.policy.filterAColumn = QStringLiteral("TMID");
    f.policy.filterCColumn = QStringLiteral("USERID");
    f.policy.filterExchange = QStringLiteral("NSE");
    return f;
}

}  // namespace velto::trades
