#include "ClearingLayout.h"
#include "StagedValues.h"
#include "masters/ContractName.h"

#include <map>

namespace velto::trades {

namespace {

// Fields of a TR01 line, from 0.
enum Tr01Field {
    TradeNo = 0,
    TradeDate = 1,
    InstrumentType = 4,
    Symbol = 5,
    Expiry = 6,
    Strike = 7,
    OptionType = 8,
    BuyTm = 10,
    SellTm = 11,
    Price = 12,
    TradeTime = 13,
    Quantity = 14,
    BuyCp = 20,
    SellCp = 22,
    BuyUser = 30,
    SellUser = 31,
    BuyOrder = 32,
    SellOrder = 33,
    BuyClient = 34,
    SellClient = 35,
    OrderTime = 43,
};
// A line needs its sides' fields; the order time after them may be missing.
constexpr qsizetype kFieldsRead = SellClient + 1;

files::Failure failure(const char* field, const QString& reason) {
    return {QStringLiteral("%1: %2").arg(QLatin1String(field), reason)};
}

// A number the loader would take, or nothing for an empty field.
files::Parsed<std::optional<double>> optionalNumber(const QString& text, const char* field) {
    if (files::trimmedText(text).isEmpty())
        return std::optional<double>();
    const files::Parsed<double> value = files::strictNumber(text);
    if (!value)
        return failure(field, value.reason());
    return std::optional<double>(*value);
}

files::Parsed<QList<StagedTrade>> tr01Sides(const QStringList& f, const ImportParams& p) {
    const auto field = [&](int i) { return f.value(i); };
    const auto trimmed = [&](int i) { return files::trimmedText(f.value(i)); };
    StagedTrade trade;
    setStagedConstants(trade, p.exchange);
    trade.brokerageFlag.clear();
    // The clearing corporation's number leads with eight characters of its own.
    const files::Parsed<QString> tradeNo = tradeNumberText(files::trimmedText(trimmed(TradeNo).mid(8)));
    if (!tradeNo)
        return failure("TRADENO", tradeNo.reason());
    const files::Parsed<QDate> day = files::readDate(field(TradeDate).left(11), files::DateForm::DdMonYyyyLoose);
    if (!day)
        return failure("TRADEDATE", day.reason());
    const files::Parsed<QDate> expiry = files::readDate(trimmed(Expiry), files::DateForm::DdMonYyyyLoose);
    if (!expiry)
        return failure("EXPIRYDATE", expiry.reason());
    const auto strike = optionalNumber(field(Strike), "STRIKEPRICE");
    if (!strike)
        return files::Failure{strike.reason()};
    const auto price = optionalNumber(field(Price), "TRADEPRICE");
    if (!price)
        return files::Failure{price.reason()};
    const auto quantity = optionalNumber(field(Quantity), "TRADEQTY");
    if (!quantity)
        return files::Failure{quantity.reason()};
    trade.tradeNo = *tradeNo;
    trade.tradeDate = *day;
    trade.instrumentType = trimmed(InstrumentType);
    trade.symbol = trimmed(Symbol);
    trade.expiryDate = *expiry;
    trade.strikePrice = strike->value_or(0);
    const QString option = trimmed(OptionType);
    trade.optionType = option.isEmpty() || option == QLatin1String("FF") ? QStringLiteral("FX") : option;
    trade.securityName = masters::contractName(trade.instrumentType, trade.symbol, trade.expiryDate);
    trade.tradePrice = trade.netPrice = *price;
    trade.tradeTime = field(TradeTime).mid(12);
    trade.orderTime = trimmed(OrderTime).mid(12);
    trade.tradeStatus = QStringLiteral("11");
    trade.fileType = p.fileType == FileType::Tr02 ? QStringLiteral("TR02") : QStringLiteral("TR01");

    QList<StagedTrade> sides;
    const struct {
        int tm, user, order, client, cp;
        const char *orderName, *buySell;
        double sign;
    } each[] = {{BuyTm, BuyUser, BuyOrder, BuyClient, BuyCp, "BUY_ORDERNO", "1", 1},
                {SellTm, SellUser, SellOrder, SellClient, SellCp, "SELL_ORDERNO", "2", -1}};
    for (const auto& e : each) {
        if (trimmed(e.tm).isEmpty())
            continue;
        const files::Parsed<QString> orderNo = tradeNumberText(trimmed(e.order));
        if (!orderNo)
            return failure(e.orderName, orderNo.reason());
        StagedTrade side = trade;
        side.tmId = trimmed(e.tm);
        side.userId = trimmed(e.user);
        side.orderNo = *orderNo;
        side.orgClientId = trimmed(e.client).toUpper();
        side.cpCode = field(e.cp);
        side.buySell = QLatin1String(e.buySell);
        if (*quantity)
            side.units = side.quantity = e.sign * **quantity;
        sides << side;
    }
    return sides;
}

ClearingLayout tr01(const char* procedure, QList<NameCheck> nameChecks, QList<int> cpMasters, bool fixedCodes,
                    QStringList contractExchanges) {
    ClearingLayout l;
    l.procedure = QLatin1String(procedure);
    l.rawTable = QStringLiteral("TRCU_TR01");
    l.controlFile = sqlfile_TR01;
    l.nameChecks = std::move(nameChecks);
    l.fieldsRequired = kFieldsRead;
    l.sides = tr01Sides;
    l.policy.key = DuplicateKey::TradeOrderUnitOrSide;
    l.policy.needsUserId = false;
    l.policy.needsTmId = true;
    l.policy.filterA = l.policy.filterV = true;
    l.cpMasters = std::move(cpMasters);
    l.fixedCodes = fixedCodes;
    l.contractExchanges = std::move(contractExchanges);
    return l;
}

}  // namespace

QString sqlfile_TR01(const QString& path, const QString& owner) {
    QString quoted = path;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    QString text = QStringLiteral(
                       " options (rows=100,silent=feedback) \n"
                       " Load Data\n"
                       " INFILE '%1'\n"
                       "INTO TABLE %2.trcu_tr01 TRUNCATE\n"
                       "FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"'\n"
                       "TRAILING NULLCOLS\n")
                       .arg(quoted, owner);
    // Each field: its name, the field its trim reads (none: loaded as is)
    // and its separator.
    static const struct {
        const char *name, *trim, *separator;
    } fields[] = {
        {"TRADENO", "TRADENO", ","},
        {"TRADEDATE", nullptr, ","},
        {"TEMP1", nullptr, ","},
        {"TEMP2", nullptr, ","},
        {"INSTRUMENT_TYPE", nullptr, ","},
        {"SYMBOL", nullptr, ","},
        {"EXPIRYDATE", "EXPIRYDATE", ","},
        {"STRIKEPRICE", nullptr, ","},
        {"OPTIONTYPE", "OPTIONTYPE", ","},
        {"TEMP3", nullptr, ","},
        {"BUYTMID", "BUYTMID", ","},
        {"SELLTMID", "SELLTMID", ","},
        {"TRADEPRICE", nullptr, ","},
        {"TRADE_TIME", nullptr, ","},
        {"TRADEQTY", nullptr, ","},
        {"TEMP4", nullptr, " ,"},
        {"TEMP5", nullptr, " ,"},
        {"TEMP6", nullptr, " ,"},
        {"TEMP7", nullptr, " ,"},
        {"TEMP8", nullptr, " ,"},
        {"TEMP9", nullptr, " ,"},
        {"TEMP10", nullptr, ","},
        {"TEMP11", nullptr, " ,"},
        {"TEMP12", nullptr, " ,"},
        {"TEMP13", nullptr, ","},
        {"TEMP14", nullptr, " ,"},
        {"TEMP15", nullptr, " ,"},
        {"TEMP16", nullptr, " ,"},
        {"TEMP17", nullptr, " ,"},
        {"TEMP18", nullptr, " ,"},
        {"BUY_USERID", "BUY_USERID", ","},
        {"SELL_USERID", "SELL_USERID", ","},
        {"BUY_ORDERNO", "BUY_ORDERNO", ","},
        {"SELL_ORDERNO", "SELL_ORDERNO", " ,"},
        {"BUY_CLIENTCODE", "BUY_CLIENTCODE", ","},
        {"SELL_CLIENTCODE", "SELL_CLIENTCODE", ","},
        {"TEMP19", "TEMP14", ","},
        {"TEMP20", "TEMP15", ","},
        {"TEMP21", "TEMP16", ","},
        {"TEMP22", "TEMP17", ","},
        {"TEMP23", "TEMP18", ","},
        {"TEMP24", "TEMP19", ","},
        {"TEMP25", "TEMP20", ","},
        {"ORDTIME", "ORDTIME", ")"},
    };
    bool first = true;
    for (const auto& f : fields) {
        text += first ? QStringLiteral(" (") : QStringLiteral(" ");
        first = false;
        text += QLatin1String(f.name);
        if (f.trim)
            text += QStringLiteral(" \"trim(:%1)\"").arg(QLatin1String(f.trim));
        text += QLatin1String(f.separator) + QLatin1Char('\n');
    }
    return text;
}

const ClearingLayout* tr01Layout(const QString& procedure) {
    using F = FileType;
    const NameCheck tr02HoldsTr01{F::Tr02, "TR01", false, "Trade File is Invalid"};
    const NameCheck tr01HoldsTr02{F::Tr01, "TR02", false, "Trade File is Invalid"};
    static const std::map<QString, ClearingLayout> layouts = {
        {QStringLiteral("NSEIMPORTTR01_New"), tr01("NSEIMPORTTR01_New",
                                                   {tr02HoldsTr01,
                                                    tr01HoldsTr02,
                                                    {std::nullopt, "NSE", true, "Wrong Exch Selected"},
                                                    {F::Tr01, "BSE", false, "NOT Belong to given Exchange", true}},
                                                   {2, 3, 4, 5}, true, {QStringLiteral("NSE")})},
        {QStringLiteral("NSEIMPORTTR01_New_MCX"),
         tr01("NSEIMPORTTR01_New_MCX", {tr02HoldsTr01, tr01HoldsTr02}, {5}, false, {QStringLiteral("MCX")})},
        // BSE's own contract list holds BSE's contracts; older versions
        // checked NSE's alone and refused a file of BSE's own.
        {QStringLiteral("NSEIMPORTTR01_New_BSE"),
         [&] {
             ClearingLayout l = tr01(
                 "NSEIMPORTTR01_New_BSE",
                 {tr02HoldsTr01, tr01HoldsTr02, {F::Tr01, "NSE", false, "Trade File NOT Belong to Given Exchange "}},
                 {2, 3, 4, 5}, false, {QStringLiteral("NSE"), QStringLiteral("BSE")});
             l.emptyDatePasses = true;
             return l;
         }()},
    };
    const auto found = layouts.find(procedure);
    return found == layouts.end() ? nullptr : &found->second;
}

}  // namespace velto::trades
