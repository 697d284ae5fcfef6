#include "UseBseLineFiles.h"

namespace velto::trades {

namespace {

// The contract code's characters 4 to 6, as the file writes them, tell a
// futures or options line from the front end's other lines.
bool futuresOrOptions(const QString& code) {
    const QString kind = code.mid(3, 3);
    return kind == QLatin1String("FUT") || kind == QLatin1String("OPT");
}

// What both layouts derive after their own fields: instrument type and
// symbol from the contract code, and the trade status.
struct Derived {
    int instrument, symbol, status;
};

LineLayout common(const char* procedure, int fieldsRead) {
    LineLayout l;
    l.procedure = QString::fromLatin1(procedure);
    l.fieldsRead = fieldsRead;
    l.instrumentType = fieldsRead;
    l.symbol = fieldsRead + 1;
    l.status = fieldsRead + 2;
    l.futures = FuturesMark::Blank;
    // The sign follows the side field exactly as written; BUYSELLIND is
    // stored trimmed.
    l.buySellTrimmed = false;
    l.policy.key = DuplicateKey::TradeOrder;
    l.policy.filterA = l.policy.filterV = true;
    l.policy.filterAStripsZeros = false;
    return l;
}

LineLayout omniLayout() {
    LineLayout l = common("USEimportOMNI", 27);
    l.tradeNo = 0;
    l.expiry = 4;
    l.optionType = 5;
    l.strike = 6;
    l.tmId = 12;
    l.userId = 13;
    l.client = 14;
    l.buySell = 16;
    l.quantity = 17;
    l.price = 18;
    l.dateField = 24;
    l.tradeTime = 24;
    l.orderTime = 25;
    l.orderNo = 26;
    return l;
}

LineLayout manualLayout() {
    LineLayout l = common("USEimport_Manual", 29);
    l.userId = 2;
    l.orderNo = 4;
    l.tradeNo = 5;
    l.expiry = 8;
    l.strike = 9;
    l.optionType = 11;
    l.futures = FuturesMark::Cf;
    l.buySell = 14;
    l.price = 16;
    l.quantity = 17;
    l.dateField = 23;
    l.dateLength = 10;
    l.dateForm = files::DateForm::MmDdYyyy;
    l.tradeTime = 23;
    l.orderTime = 23;
    l.client = 27;
    l.tmId = 28;
    return l;
}

// One side's line of either layout, the contract code in `codeField`.
files::Parsed<LineTrades> frontEndLine(const LineLayout& layout, QStringList fields, int codeField,
                                       const QString& exchange, const QDate& day,
                                       const std::function<void(StagedTrade&)>& finish = {}) {
    const QString code = fields.value(codeField);
    if (!futuresOrOptions(code))
        return LineTrades();
    const QString trimmedCode = files::trimmedText(code);
    fields = withDerived(fields, layout.fieldsRead, {useInstrument(code), trimmedCode.left(3), QStringLiteral("11")});
    files::Parsed<std::optional<StagedTrade>> trade = LineTradeFrame::readLine(layout, fields, exchange, day);
    if (!trade)
        return files::Failure{trade.reason()};
    LineTrades trades;
    if (std::optional<StagedTrade> staged = *std::move(trade)) {
        StagedTrade t = *std::move(staged);
        t.buySell = files::trimmedText(t.buySell);
        t.tmId = files::trimmedText(fields.value(layout.tmId));
        if (finish)
            finish(t);
        trades.push_back(std::move(t));
    }
    return trades;
}

}  // namespace

USEimportOMNI::USEimportOMNI() : LineTradeFrame(omniLayout()) {}

files::Parsed<LineTrades> USEimportOMNI::readSides(const LineLayout& layout, const QStringList& fields,
                                                   const QString& exchange, const QDate& day) const {
    return frontEndLine(layout, fields, 3, exchange, day);
}

USEimport_Manual::USEimport_Manual() : LineTradeFrame(manualLayout()) {}

files::Parsed<LineTrades> USEimport_Manual::readSides(const LineLayout& layout, const QStringList& fields,
                                                      const QString& exchange, const QDate& day) const {
    // The expiry is month first too; written day first here, so that the
    // layout reads it as every other expiry (a text that is no date stays
    // as it is and fails there, naming its field).
    QStringList read = fields;
    const files::Parsed<QDate> expiry = files::readDate(fields.value(8).left(10), files::DateForm::MmDdYyyy);
    if (expiry)
        read[8] = files::writeDdMonYyyy(*expiry);
    const QString stamp = fields.value(23);
    return frontEndLine(layout, read, 7, exchange, day, [&](StagedTrade& t) {
        // The time follows the ten characters of the date with no separator
        // of its own.
        t.tradeTime = files::trimmedText(stamp.mid(10, 8));
        t.orderTime = files::trimmedText(stamp).mid(10, 8);
        t.orgClientId = t.orgClientId.toUpper();
        t.validCode = files::trimmedText(fields.value(27));
    });
}

}  // namespace velto::trades
