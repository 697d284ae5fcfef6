#include "UseBseLineFiles.h"

namespace velto::trades {

namespace {

// The file's 47 fields, then what each side derives: instrument type,
// symbol, side and trade status.
constexpr int kFileFields = 47;
constexpr int kInstrument = kFileFields, kSymbol = kFileFields + 1, kSide = kFileFields + 2, kStatus = kFileFields + 3;

// One side's fields: member id, location (CTCL) id, terminal, order and client.
LineLayout sideOf(LineLayout l, bool buy) {
    l.tmId = buy ? 12 : 13;
    l.ctcl = buy ? 17 : 20;
    l.userId = buy ? 31 : 32;
    l.orderNo = buy ? 33 : 34;
    l.client = buy ? 35 : 36;
    return l;
}

}  // namespace

LineLayout useTradeFileLayout() {
    LineLayout l;
    l.procedure = QStringLiteral("USEimportOld");
    // The last field read is the sell side's client code.
    l.fieldsRead = 37;
    l.dateField = 1;
    l.tradeTime = 1;
    l.orderTime = 1;
    l.tradeNo = 0;
    l.status = kStatus;
    l.instrumentType = kInstrument;
    l.symbol = kSymbol;
    l.expiry = 8;
    l.strike = 9;
    l.optionType = 10;
    l.futures = FuturesMark::Blank;
    l.buySell = kSide;
    l.price = 14;
    l.quantity = 15;
    l.ctclTrimmed = false;
    l.policy.key = DuplicateKey::TradeOrder;
    l.policy.needsUserId = false;
    l.policy.needsTmId = true;
    l.policy.filterA = l.policy.filterV = true;
    l.policy.filterAStripsZeros = false;
    return sideOf(l, true);
}

QStringList withDerived(const QStringList& fields, int count, std::initializer_list<QString> derived) {
    QStringList out = fields.mid(0, count);
    while (out.size() < count)
        out << QString();
    for (const QString& value : derived)
        out << value;
    return out;
}

QString useInstrument(const QString& code) { return files::trimmedText(code).mid(3, 3) + QStringLiteral("CUR"); }

USEimportOld::USEimportOld() : LineTradeFrame(useTradeFileLayout()) {}

files::Parsed<LineTrades> USEimportOld::readSides(const LineLayout& layout, const QStringList& fields,
                                                  const QString& exchange, const QDate& day) const {
    return twoSides(layout, fields, exchange, day, false);
}

files::Parsed<LineTrades> USEimportOld::twoSides(const LineLayout& layout, const QStringList& fields,
                                                 const QString& exchange, const QDate& day, bool asLoaded) {
    LineTrades trades;
    for (const bool buy : {true, false}) {
        const LineLayout side = sideOf(layout, buy);
        if (files::trimmedText(fields.value(side.tmId)).isEmpty())
            continue;
        const QString asset = files::trimmedText(fields.value(7));
        const QStringList read =
            withDerived(fields, kFileFields,
                        {useInstrument(fields.value(6)), asset, buy ? QStringLiteral("1") : QStringLiteral("2"),
                         asLoaded ? fields.value(2) : QStringLiteral("11")});
        files::Parsed<std::optional<StagedTrade>> trade = readLine(side, read, exchange, day);
        if (!trade)
            return files::Failure{trade.reason()};
        StagedTrade t = **std::move(trade);
        // The exchange's member ids run to six characters, all of them kept.
        t.tmId = files::trimmedText(fields.value(side.tmId));
        // The valid-code list is matched as the file writes the code.
        t.validCode = t.orgClientId;
        t.orgClientId = t.orgClientId.toUpper();
        trades.push_back(std::move(t));
    }
    return trades;
}

}  // namespace velto::trades
