#include "McxLineReaders.h"

#include "TradeLines.h"

#include "trades/McxMappingRules.h"

namespace velto::trades {

LineLayout MCXIMPORT_CORVEX::layout() {
    LineLayout l = mcxLineLayout("MCXIMPORT_CORVEX");
    l.fieldsRead = 26;
    l.quantityRule = NumberRule::NumberOrBlank;
    l.strike = -1;  // read below, as the back office holds it
    l.optionType = 7;
    l.tmId = 21;
    l.orderNo = 25;
    l.orderTime = 24;
    // The back office writes strike and option type as it holds them: an
    // empty pair stays empty, with no "FX" or 0 in its place.
    l.finishTrade = [](StagedTrade& t, const QStringList& fields) -> std::optional<files::Failure> {
        t.tmId = files::trimmedText(fields.value(21));
        const QString strike = fields.value(6);
        t.strikePrice.reset();
        if (!files::trimmedText(strike).isEmpty()) {
            const files::Parsed<double> value = files::strictNumber(files::trimmedText(strike));
            if (!value)
                return badField(6, value.reason());
            t.strikePrice = *value;
        }
        t.optionType = fields.value(7);
        t.tradeStatus = QStringLiteral("11");
        return std::nullopt;
    };
    return l;
}

MCXIMPORT_CORVEX::MCXIMPORT_CORVEX() : McxLineReader(layout(), {mcxBackOfficeRules()}, UnnamedFile::MissingOrInvalid) {}

}  // namespace velto::trades
