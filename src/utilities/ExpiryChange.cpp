/*
 * Moves the contracts of one instrument type and exchange to another expiry date and rewrites the
 * contract names that contain the date. A request first passes a chain of read-only tests, where
 * the first failure gives the message. The change itself is then put together as a list of steps,
 * one for each table or ledger, and handed to runRewrite. The tests run again at the start of the
 * change, so a caller need not have made them beforehand.
 */
#include "ExpiryChange.h"

#include "common/DataLock.h"
#include "masters/ContractName.h"

namespace velto::utilities {

namespace {

// The name every contract carries, made as masters::contractName makes it,
// from a row's own type and symbol and the expiry text bound after it.
const char* const kRebuiltName = "UPPER(COALESCE(TRIM(INSTRUMENT_TYPE), '') || COALESCE(TRIM(SYMBOL), '')) || ?";

// The trade book, the custodial clients' book laid out like it and the
// book's summary: a trade left on the old expiry in one of them is listed
// unpriced by the charges that read it.
const schema::Table kTradeBooks[] = {tables::CUTRNMAST, tables::CUCTRNMAST, tables::CUTRNMAST_SUMM};

// Information is the icon for requests that cannot apply as given; closed-out trades and locked
// data pass Critical instead.
ui::Message validate(const char* text, ui::Icon icon = ui::Icon::Information) {
    return {QStringLiteral("Validate"), QString::fromLatin1(text), icon, ui::Buttons::Ok};
}

}  // namespace

// No instrument type is asked for, so a true answer does not mean that check will accept the date:
// it may belong to contracts of another type only.
bool ExpiryChange::expiryExists(const QString& exchange, const QDate& expiry) const {
    return s_.db().exists(
        QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND EXPIRYDATE = ?").arg(s_.table(tables::CUCONTRACTS)),
        {exchange, expiry});
}

// The first day, among trades and closing prices, whose rows carry the old expiry. Closing prices
// have no type column, so the type is compared with the first six characters of their name. MIN
// gives null when nothing matches, so one row with two cells comes back in any case.
QDate ExpiryChange::earliestChangedDay(const ExpiryChangeRequest& r) const {
    const db::Row first = s_.db().singleRow(
        QStringLiteral("SELECT (SELECT MIN(TRADE_DATE) FROM %1 WHERE EXCHANGE = ? AND INSTRUMENT_TYPE = ? AND "
                       "EXPIRYDATE = ?), (SELECT MIN(WDATE) FROM %2 WHERE EXCHANGE = ? AND SUBSTR(CONTNAME, 1, 6) = ? "
                       "AND EXPIRYDATE = ?)")
            .arg(s_.table(tables::CUTRNMAST), s_.table(tables::CUDAILYPRICE)),
        {r.exchange, r.instrumentType, r.oldExpiry, r.exchange, r.instrumentType, r.oldExpiry});
    const QDate trades = first.isNull(0) ? QDate() : first.date(0);
    const QDate prices = first.isNull(1) ? QDate() : first.date(1);
    // With one date missing the other is the answer, and with both missing the result is an
    // invalid date, which check takes as nothing to hold against the lock. With trades from 5
    // March and prices from 3 March, the line below gives 3 March.
    if (!trades.isValid() || !prices.isValid())
        return trades.isValid() ? trades : prices;
    return std::min(trades, prices);
}

// The dates are tested first because the queries after them bind them. Equal old and new dates are
// let through: the clash test leaves them out, since each contract would otherwise clash with
// itself.
RewriteResult ExpiryChange::check(const ExpiryChangeRequest& r) const {
    if (!r.oldExpiry.isValid())
        return refusedWith(validate("Current Expiry Date is Missing!"));
    if (!r.newExpiry.isValid())
        return refusedWith(validate("New Expiry Date is Missing"));
    // A change that matches nothing must not report that it changed the expiry.
    if (!s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND INSTRUMENT_TYPE = ? AND EXPIRYDATE = ?")
                            .arg(s_.table(tables::CUCONTRACTS)),
                        {r.exchange, r.instrumentType, r.oldExpiry}))
        return refusedWith(validate("Given Expiry Date Does not Exist!"));
    // The three books are searched one by one, and a closed-out row (status CL) in a single one of
    // them is enough to refuse.
    for (const schema::Table& book : kTradeBooks)
        if (s_.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXPIRYDATE = ? AND TRADESTATUS = ? AND EXCHANGE = ?")
                               .arg(s_.table(book)),
                           {r.oldExpiry, QStringLiteral("CL"), r.exchange}))
            return refusedWith(validate("Trades already Posted for this Expiry!", ui::Icon::Critical));
    // Moved onto a symbol's existing contract, the master would hold one name twice.
    if (r.oldExpiry != r.newExpiry &&
        s_.db().exists(QStringLiteral("SELECT 1 FROM %1 n WHERE n.EXCHANGE = ? AND n.INSTRUMENT_TYPE = ? AND "
                                      "n.EXPIRYDATE = ? AND EXISTS (SELECT 1 FROM %1 o WHERE o.EXCHANGE = n.EXCHANGE "
                                      "AND o.INSTRUMENT_TYPE = n.INSTRUMENT_TYPE AND o.SYMBOL = n.SYMBOL AND "
                                      "o.EXPIRYDATE = ?)")
                           .arg(s_.table(tables::CUCONTRACTS)),
                       {r.exchange, r.instrumentType, r.newExpiry, r.oldExpiry}))
        return refusedWith(validate("Contracts already Exist for the New Expiry Date!"));
    // The lock covers days before a date, so testing the earliest affected day answers for the
    // later ones too.
    if (const QDate first = earliestChangedDay(r);
        first.isValid() && IsDateLocked(s_, first, s_.vars.loginUserId, r.exchange))
        return refusedWith(validate(kDataLockedMessage, ui::Icon::Critical));
    // An empty result does not count as failed, which is how run knows that it may go on.
    return {};
}

RewriteResult ExpiryChange::run(const ExpiryChangeRequest& r, const std::function<void(const QString&)>& caption) {
    if (RewriteResult refused = check(r); refused.failed())
        return refused;
    // With type and symbol left empty, contractName gives the date part alone. Taking it from
    // there keeps the rebuilt names in the same form as newly made ones.
    const QString dateText = masters::contractName({}, {}, r.newExpiry);
    // The order follows the question marks of the statements that share this list: new expiry,
    // date text, old expiry, exchange, type. A statement that uses it must keep its marks in that
    // order.
    const db::Params byType{r.newExpiry, dateText, r.oldExpiry, r.exchange, r.instrumentType};
    // For tables that have type and symbol columns and call the date EXPIRYDATE. The second mark
    // lies inside kRebuiltName: type ABCDEF with symbol XY becomes ABCDEFXY followed by the date
    // text.
    const auto renamed = [&](const char* step, const schema::Table& t, const char* nameColumn) {
        return RewriteStep{QString::fromLatin1(step), t.text(),
                           QStringLiteral("UPDATE %1 SET EXPIRYDATE = ?, %2 = %3 WHERE EXPIRYDATE = ? AND EXCHANGE = ? "
                                          "AND INSTRUMENT_TYPE = ?")
                               .arg(s_.table(t), QLatin1String(nameColumn), QLatin1String(kRebuiltName)),
                           byType};
    };
    Rewrite rewrite;
    rewrite.exchange = r.exchange;
    rewrite.utility = QStringLiteral("Expiry Date Change");
    rewrite.inputs = QStringLiteral("%1 %2 %3 to %4")
                         .arg(r.exchange, r.instrumentType, r.oldExpiry.toString(QStringLiteral("dd-MM-yyyy")),
                              r.newExpiry.toString(QStringLiteral("dd-MM-yyyy")));
    // Each SQL statement finds its rows by the old expiry in its own table, so none depends on
    // names or dates changed by a step before it. The closing price name loses its last nine
    // characters and gets the date text instead: a name of 20 characters keeps its first 11. The
    // position table calls its date EXPIRY_DATE, so it cannot go through renamed.
    rewrite.steps = {
        renamed(" Updating Contract Master", tables::CUCONTRACTS, "CONTNAME"),
        renamed(" Updating Transaction Master", tables::CUTRNMAST, "SECURITYNAME"),
        renamed(" Updating Custodial Transactions", tables::CUCTRNMAST, "SECURITYNAME"),
        renamed(" Updating Transaction Summary", tables::CUTRNMAST_SUMM, "SECURITYNAME"),
        // The closing prices have no type or symbol of their own: their name
        // keeps all but its date part.
        {QStringLiteral("Updating Closing Rates"), tables::CUDAILYPRICE.text(),
         QStringLiteral("UPDATE %1 SET EXPIRYDATE = ?, CONTNAME = SUBSTR(CONTNAME, 1, LENGTH(CONTNAME) - 9) || ? "
                        "WHERE EXPIRYDATE = ? AND EXCHANGE = ? AND SUBSTR(CONTNAME, 1, 6) = ?")
             .arg(s_.table(tables::CUDAILYPRICE)),
         byType},
        // The stock ledger through the door into the books, which holds each
        // line to the data lock on its own date.
        {QStringLiteral("Updating Stock"),
         {},
         {},
         {},
         RewriteStep::Books{{{},
                             {},
                             QStringLiteral("EXPIRYDATE = ? AND EXCHANGE = ? AND INSTRUMENT_TYPE = ?"),
                             {r.oldExpiry, r.exchange, r.instrumentType}},
                            {{}, {}, QStringLiteral("EXPIRYDATE = ?"), {r.newExpiry}}}},
        {QStringLiteral(" Updating Position"), tables::CUPOSITION.text(),
         QStringLiteral("UPDATE %1 SET EXPIRY_DATE = ?, CONTNAME = %2 WHERE EXPIRY_DATE = ? AND EXCHANGE = ? AND "
                        "INSTRUMENT_TYPE = ?")
             .arg(s_.table(tables::CUPOSITION), QLatin1String(kRebuiltName)),
         byType},
    };
    return runRewrite(s_, rewrite,
                      {QStringLiteral("Message"), QStringLiteral("Expiry Date Changes Successfully"),
                       ui::Icon::Information, ui::Buttons::Ok},
                      caption);
}

}  // namespace velto::utilities
