/*
 * Ties the column names of the day's table to the members of a trade and to the keys that tell
 * repeated trades apart. The writer looks each column up once in the field map and then reads
 * every trade through the member pointer found. The column list taken from the database fixes the
 * order in which work table, cells and checker count their columns.
 */
#include "StagingTables.h"

#include "platform/db/Dialect.h"

namespace velto::trades::staging {

namespace {

// Each helper sets one of the three pointers. StagingWriter::read() tests text, then number, and
// otherwise follows day untested, so an entry must never have all three null.
TradeField textOf(QString StagedTrade::*member) { return {member, nullptr, nullptr}; }
TradeField numberOf(std::optional<double> StagedTrade::*member) { return {nullptr, member, nullptr}; }
TradeField dayOf(QDate StagedTrade::*member) { return {nullptr, nullptr, member}; }

}  // namespace

// Built on the first call and kept for the life of the program. The writer's cells point at the
// entries, so the map must stay unchanged once handed out.
const std::map<QString, TradeField>& fields() {
    using T = StagedTrade;
    static const std::map<QString, TradeField> map = {
        {"TRADENO", textOf(&T::tradeNo)},
        {"TRADE_DATE", dayOf(&T::tradeDate)},
        {"INSTRUMENT_TYPE", textOf(&T::instrumentType)},
        {"SYMBOL", textOf(&T::symbol)},
        {"EXPIRYDATE", dayOf(&T::expiryDate)},
        {"STRIKEPRICE", numberOf(&T::strikePrice)},
        {"OPTIONTYPE", textOf(&T::optionType)},
        {"TRADEPRICE", numberOf(&T::tradePrice)},
        {"TRADE_TIME", textOf(&T::tradeTime)},
        {"TRN_QTY", numberOf(&T::quantity)},
        {"BRANCHID", textOf(&T::branchId)},
        {"USERID", textOf(&T::userId)},
        {"ORDERNO", textOf(&T::orderNo)},
        {"ORGCLIENTID", textOf(&T::orgClientId)},
        {"CLIENTCODE", textOf(&T::clientCode)},
        {"SECURITYNAME", textOf(&T::securityName)},
        {"BOOKTYPE", textOf(&T::bookType)},
        {"BOOKTYPENAME", textOf(&T::bookTypeName)},
        {"MKT_TYPE", textOf(&T::marketType)},
        {"OPENCLOSFLAG", textOf(&T::openCloseFlag)},
        {"NETPRICE", numberOf(&T::netPrice)},
        {"TRN_SLNO", numberOf(&T::serial)},
        {"TRADESTATUS", textOf(&T::tradeStatus)},
        {"BROKFLAG", textOf(&T::brokerageFlag)},
        {"TMID", textOf(&T::tmId)},
        {"BUYSELLIND", textOf(&T::buySell)},
        {"TRN_BROK", numberOf(&T::brokerage)},
        {"ORDER_TIME", textOf(&T::orderTime)},
        {"EXCHANGE", textOf(&T::exchange)},
        {"UNIT", numberOf(&T::units)},
        {"CTCLID", textOf(&T::ctclId)},
        {"CPCODE", textOf(&T::cpCode)},
        {"REVERSECODE", textOf(&T::reverseCode)},
        {"MULTIPLIER", numberOf(&T::multiplier)},
        {"FILETYPE", textOf(&T::fileType)},
        {"APFLAG", textOf(&T::apFlag)},
    };
    return map;
}

QList<db::ColumnDef> dayColumns(const Session& s, const QString& dayTable) {
    QList<db::ColumnDef> columns = s.db().dialect().columnTypes(s.db(), s.user, dayTable);
    // A table that yields no columns counts as missing. The test comes before ROW_ID is taken out.
    if (columns.isEmpty())
        throw db::DbError::missingTable(dayTable);
    columns.removeIf([](const db::ColumnDef& c) { return c.name == QLatin1String(db::kRowIdColumn); });
    return columns;
}

// Keys that differ only in an extra condition share a list: TradeOrderUnit and
// TradeOrderUnitOrSide both give TRADENO, ORDERNO and UNIT.
QStringList keyColumns(DuplicateKey key) {
    switch (key) {
    case DuplicateKey::TradeOrderUnit:
    case DuplicateKey::TradeOrderUnitOrSide:
        return {QStringLiteral("TRADENO"), QStringLiteral("ORDERNO"), QStringLiteral("UNIT")};
    case DuplicateKey::TradeOrder:
        return {QStringLiteral("TRADENO"), QStringLiteral("ORDERNO")};
    case DuplicateKey::TradeSymbolOrder:
        return {QStringLiteral("TRADENO"), QStringLiteral("SYMBOL"), QStringLiteral("ORDERNO")};
    case DuplicateKey::TradeOrderUnitTime:
        return {QStringLiteral("TRADENO"), QStringLiteral("ORDERNO"), QStringLiteral("UNIT"),
                QStringLiteral("TRADE_TIME")};
    case DuplicateKey::TradeOrderQuantity:
    case DuplicateKey::TradeOrderQuantitySaleTime:
        return {QStringLiteral("TRADENO"), QStringLiteral("ORDERNO"), QStringLiteral("TRN_QTY")};
    case DuplicateKey::IdenticalLines:
        // No fixed key here: the policy's identity columns serve instead.
        break;
    }
    return {};
}

}  // namespace velto::trades::staging
