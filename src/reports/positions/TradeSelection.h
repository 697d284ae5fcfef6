#pragma once

#include "SqlText.h"

#include <QDate>
#include <QString>

namespace velto {
struct Session;
}

namespace velto::reports::positions {

// Which trade statuses count, besides the ordinary ones.
enum class Statuses {
    Booked,              // "11", "12" and "CL" only
    NotCarried,          // all but "BF" and "CF"
    NotCarriedOrClosed,  // all but "BF", "CF" and "CL"
    NotClosed,           // all but "CL"
    Any,
};

// Futures, options or both, by the first three letters of the instrument.
enum class InstrumentKind { Both, Future, Option };

// The conditions that choose a position report's trades from a trade book,
// every value bound. Each call adds one condition, or none where its box is
// empty; `conditions()` is the text to write after a WHERE that holds at
// least one condition of its own.
class TradeSelection {
public:
    explicit TradeSelection(const Session& session, QString trade = QStringLiteral("T"));

    // One exchange; "All" (in any case) or nothing: every exchange.
    TradeSelection& exchange(const QString& code);
    // The position held on `day`: trades up to it in contracts that expire on
    // or after it (strictly after it where `expiringToo` is false).
    TradeSelection& asOn(const QDate& day, bool expiringToo = true);
    // The trades of a period, both days included; an empty day matches nothing.
    TradeSelection& range(const QDate& from, const QDate& to);
    TradeSelection& statuses(Statuses which);
    TradeSelection& instrument(InstrumentKind kind);
    // A client range, compared as the codes' bytes, where `from` is filled
    // in; an empty upper end then matches nothing.
    TradeSelection& clients(const QString& from, const QString& to);
    // `column` = `value`, where `value` is filled in.
    TradeSelection& equals(const QString& column, const QString& value);
    TradeSelection& equals(const QString& column, const QDate& day);
    // `column` begins with `prefix`, its wildcards taken literally.
    TradeSelection& beginsWith(const QString& column, const QString& prefix);
    // The client's branch, where filled in; with `emptyIsHo` a client without
    // a branch belongs to the head office "HO".
    TradeSelection& branch(const QString& column, const QString& code, bool emptyIsHo);
    // Leaves out the member's own account: the trades whose client is the
    // clearing-member code of their exchange. An exchange without one keeps
    // all its trades.
    TradeSelection& withoutOwnCode();

    const SqlText& conditions() const { return sql_; }

private:
    QString column(const char* name) const;

    const Session& session_;
    QString trade_;
    SqlText sql_;
};

}  // namespace velto::reports::positions
