/*
 * Reads the outer elements of the file and checks that its day, clearing house and exchange are
 * those the import was asked for. An element's opening, text and end arrive in fileChild,
 * readFileValue and endOfFileElement, by way of the walk's kFile reader. Flags raised while
 * children are read are tested at the end of the element around them, which is how a child that
 * never came is noticed.
 */
#include "SpanWalk.h"

namespace velto::margin::spanfile {

At Walk::fileChild(std::string_view name) {
    switch (parent()) {
    case At::Root:
        if (name != "pointInTime")
            return At::Skipped;
        // Each pointInTime must bring its own date, so one read under an earlier pointInTime does
        // not count for this one.
        dated_ = false;
        pointInTime_ = true;
        return At::PointInTime;
    case At::PointInTime:
        if (name == "date")
            return At::Value;
        if (name != "clearingOrg")
            return At::Skipped;
        clearingHouseNamed_ = false;
        return At::ClearingOrg;
    case At::ClearingOrg:
        if (name == "ec")
            return At::Value;
        if (name == "exchange")
            return At::Exchange;
        if (name == "ccDef") {
            // Clears the symbol, values and rows of the ccDef before, which would otherwise pass
            // into this one.
            commodity_ = {};
            return At::CombinedCommodity;
        }
        return At::Skipped;
    case At::Exchange:
        if (name == "exch")
            return At::Value;
        return portfolioOf(name);
    default:
        return At::Skipped;
    }
}

void Walk::readFileValue(std::string_view name, std::string_view text) {
    if (parent() == At::PointInTime) {
        if (!dated_) {
            // Raised before the text is read, so an unreadable date is refused once and not named
            // again as missing; later dates are passed over.
            dated_ = true;
            dayOfFile(name, text);
        }
    } else if (parent() == At::ClearingOrg) {
        clearingHouseOfFile(name, text);
    } else if (parent() == At::Exchange) {
        exchangeOfFile(name, text);
    }
}

void Walk::endOfFileElement(At at) {
    if (at == At::Root) {
        // Without one the import would empty the exchange's rows and call it done.
        if (!pointInTime_)
            return refuse(QString(), QStringLiteral("a file without pointInTime, so it holds no risk parameters"));
        if (!exchangeNamed_)
            refuse(QString(), QStringLiteral("a file that names no exchange (exch), so it cannot be told to be "
                                             "of %1")
                                  .arg(exchange_.stored()));
        listedByTheFile();
    } else if (at == At::PointInTime) {
        // With no File Date to compare with, a pointInTime may lack its date.
        if (fileDay_.isValid() && !dated_)
            refuse(QString(), QStringLiteral("a pointInTime without its date, so the file's day is not known"));
    } else if (at == At::ClearingOrg) {
        if (!clearingHouseNamed_)
            refuse(QString(), QStringLiteral("a clearingOrg without its ec, so its clearing house is not known"));
    }
}

// A file of another day would be stored as the day typed, and the margin
// run's warning of a stale file would never show.
void Walk::dayOfFile(std::string_view name, std::string_view raw) {
    bool refused = false;
    // The date is parsed even when fileDay_ is invalid, so a malformed one is refused in either
    // case.
    const QDate day = expiry(name, raw, refused);
    if (refused || !fileDay_.isValid() || day == fileDay_)
        return;
    const QString form = QStringLiteral("dd-MM-yyyy");
    refuse(
        name,
        QStringLiteral("the file is of %1, not of the File Date %2").arg(day.toString(form), fileDay_.toString(form)),
        unicode(raw));
}

// Every row is stored under the exchange chosen: a file of another one would
// replace the chosen exchange's risk parameters with rows its margin run
// never reads.
void Walk::exchangeOfFile(std::string_view name, std::string_view raw) {
    exchangeNamed_ = true;
    checkExchange(name, raw);
}

void Walk::checkExchange(std::string_view name, std::string_view raw) {
    // code() has already refused a text wider than kExchangeWidth and gives none, so it is not
    // refused a second time here.
    const std::optional<QString> exch = code(name, raw, kExchangeWidth);
    if (exch && !exchange_.isOwnCode(*exch))
        refuse(name, QStringLiteral("a file of %1, not of %2, the exchange chosen").arg(*exch, exchange_.stored()),
               *exch);
}

void Walk::clearingHouseOfFile(std::string_view name, std::string_view raw) {
    clearingHouseNamed_ = true;
    const QString ec = unicode(raw).trimmed();
    if (!exchange_.isOwnClearingHouse(ec))
        refuse(name, QStringLiteral("a file of the clearing house %1, not of %2's").arg(ec, exchange_.stored()), ec);
}

}  // namespace velto::margin::spanfile
