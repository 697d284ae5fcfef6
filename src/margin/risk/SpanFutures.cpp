/*
 * Reads a future's element and makes two rows of it. futureChild picks the children to read,
 * readFutureValue keeps their values in contract_ in whatever order they come, and endFuture
 * checks them and hands the rows to the portfolio once the element is complete.
 */
#include "SpanWalk.h"

#include <utility>

namespace velto::margin::spanfile {

At Walk::futureChild(std::string_view name) {
    if (name == "p" || name == "setlDate" || name == "pe" || name == "cId")
        return At::Value;
    if (name == "undC")
        return underlyingContract();
    return name == "ra" ? At::FutureRiskArray : At::Skipped;
}

void Walk::readFutureValue(std::string_view name, std::string_view text) {
    if (name == "p" && !contract_.hasPrice) {
        contract_.hasPrice = true;
        contract_.price = price(name, text);
    } else if (name == "setlDate" && !contract_.hasExpiry) {
        contract_.hasExpiry = true;
        contract_.expiry = expiry(name, text, contract_.refused);
    } else if (name == "cId" && !contract_.hasId) {
        contract_.hasId = true;
        contract_.id = unicode(text).trimmed();
    } else if (name == "pe" && !contract_.hasPeriod) {
        contract_.hasPeriod = true;
        // Kept as text and read as a date only in endFuture, as setlDate may still follow: a pe
        // that is no date does no harm to a future with a setlDate.
        contract_.period = unicode(text);
    }
}

// A future's price row and its risk-array row, at its settlement date; a
// file without one dates it by its period.
void Walk::endFuture(At) {
    // Listed before the refusal check, so that an option naming a refused future is not reported
    // as well for a contract missing from the file.
    listContract();
    if (contract_.refused)
        return;
    if (!contract_.hasPrice)
        return refuse(QString(), QStringLiteral("a futures contract without its price (p)"));
    if (!contract_.hasExpiry) {
        const files::Parsed<QDate> period = files::readDate(contract_.period, files::DateForm::YyyyMmDd);
        if (!period) {
            refuse(QString(), contract_.hasPeriod ? QStringLiteral("a futures contract without setlDate whose pe "
                                                                   "\"%1\" is no date (YYYYMMDD)")
                                                        .arg(contract_.period)
                                                  : QStringLiteral("a futures contract without setlDate"));
            return;
        }
        contract_.expiry = *period;
    }
    if (refusedWithoutRiskArray(QStringLiteral("a futures contract")))
        return;
    // The "C" row goes first and takes the price; the second, with an empty instrument type, takes
    // the 16 values.
    for (const bool riskArray : {false, true}) {
        RiskParameterRow row = rowOf(riskArray ? QString() : QStringLiteral("C"), QStringLiteral("FUT"), QString());
        row.expiry = contract_.expiry;
        if (riskArray)
            row.riskArray = contract_.riskArray;
        else
            row.price = contract_.price;
        row.delta = 1;
        row.strike = 0;
        toPortfolio(std::move(row));
    }
}

}  // namespace velto::margin::spanfile
