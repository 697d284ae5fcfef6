/*
 * Sets the shared MCX line reader up for lines of 35 fields, replacing some positions of the
 * common layout.
 */
#include "McxLineReaders.h"

#include "trades/McxMappingRules.h"

namespace velto::trades {

LineLayout mcximportCSV::layout() {
    LineLayout l = mcxLineLayout("mcximportCSV");
    l.fieldsRead = 35;
    l.status = 1;
    l.trimmedFields = {1};
    l.tmId = 22;
    l.orderNo = 26;
    l.orderTime = 29;
    l.ctcl = 34;
    // A line too short for field 22 yields an empty member id here, not a failure.
    l.finishTrade = [](StagedTrade& t, const QStringList& fields) -> std::optional<files::Failure> {
        t.tmId = files::trimmedText(fields.value(22));
        return std::nullopt;
    };
    return l;
}

mcximportCSV::mcximportCSV() : McxLineReader(layout(), {mcxExchangeRules(), true}, UnnamedFile::MissingOrInvalid) {}

}  // namespace velto::trades
