#include "LineLayouts.h"
#include "TradeLines.h"
#include "UseBseLineFiles.h"

namespace velto::trades {

namespace {

constexpr int kFields = 24;
constexpr int kInstrument = kFields;  // derived from the instrument code

// The NSE file's fields, but the instrument is derived from its code, the
// user id is the part before its "-", the sign follows the side as
// written, and the lists are USE's.
LineLayout layout() {
    LineLayout l = nowFileLayout();
    l.procedure = QStringLiteral("USE_NOW");
    l.instrumentType = kInstrument;
    l.userIdBeforeDash = true;
    l.buySellTrimmed = false;
    l.policy.filterExchange.clear();
    return l;
}

}  // namespace

USE_NOW::USE_NOW() : LineTradeFrame(layout()) {}

files::Parsed<LineTrades> USE_NOW::readSides(const LineLayout& layout, const QStringList& fields,
                                             const QString& exchange, const QDate& day) const {
    // A trade without its terminal or its client cannot be mapped to anyone.
    for (const int required : {layout.userId, layout.client})
        if (files::trimmedText(fields.value(required)).isEmpty())
            return badField(required, QStringLiteral("is empty"));
    // "CF" marks a future however the front end pads or cases it.
    const bool future = files::trimmedText(fields.value(3)).toUpper() == QLatin1String("CF");
    const QStringList read =
        withDerived(fields, kFields, {future ? QStringLiteral("FUTCUR") : QStringLiteral("OPTCUR")});
    files::Parsed<LineTrades> trades = LineTradeFrame::readSides(layout, read, exchange, day);
    if (!trades)
        return trades;
    LineTrades out = *std::move(trades);
    for (StagedTrade& t : out)
        t.buySell = files::trimmedText(t.buySell);
    return out;
}

}  // namespace velto::trades
