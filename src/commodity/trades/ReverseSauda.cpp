/*
 * Mirrors one day's trades of an exchange onto its own clearing-member code by inserting negated
 * copies into the same trade table. The own code and the date lock are checked before the
 * transaction opens, the import lock inside it. The insert and the update that marks the rows
 * share one condition, so they have to run in that order and commit together.
 */
#include "TradeChecks.h"

#include "common/DataLock.h"
#include "common/Parameters.h"
#include "platform/db/Dialect.h"
#include "trades/TradeImportRun.h"
#include "trades/TradeMultipliers.h"

namespace velto::commodity {

namespace {
// The day's trades still to mirror: unposted and unprocessed.
const char* const kWaiting = "TRADE_DATE = ? AND EXCHANGE = ? AND POSTINGFLAG IS NULL AND IMP_FLAG IS NULL";
// A plain NOT IN is unknown for a null status and would drop such trades, so null is let through
// by name.
const char* const kMirrored = " AND (TRADESTATUS IS NULL OR TRADESTATUS NOT IN ('BF', 'CF', 'CL'))";

ui::Message shown(const char* title, const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {QString::fromLatin1(title), text, icon, ui::Buttons::Ok};
}
}  // namespace

ReverseSaudaResult generateReverseSauda(Session& s, const ReverseSaudaRequest& r) {
    ReverseSaudaResult result;
    const auto refuse = [&](ui::Message message) {
        result.outcome = Outcome::Refused;
        result.message = std::move(message);
        return result;
    };
    // Reverse trades on no code would be trades of nobody.
    const QString ownCode = GetOwnCmId(s, r.exchange).trimmed();
    if (ownCode.isEmpty())
        return refuse(shown("Message", QStringLiteral("Invalid Code!")));
    if (IsDateLocked(s, r.tradeDate, s.vars.loginUserId, r.exchange))
        return refuse(shown("Validate", QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical));

    db::Connection& c = s.db();
    db::Transaction work(c);
    // The import books the day's trades: the mirror waits for it to end.
    if (!c.dialect().tryLock(c, QStringLiteral("cotrades:") + r.exchange))
        return refuse(shown("Validate", trades::TradeImportRun::busyMessage(r.exchange)));
    const QString book = s.table(tables::COTRNMAST);
    const db::Params day{r.tradeDate, r.exchange};
    // Tested without the status condition: a day holding only BF, CF or CL trades gets past this
    // and ends as done with 0 transferred, while a day with nothing waiting keeps the NotRun
    // outcome.
    if (!c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(book, QLatin1String(kWaiting)), day)) {
        result.message = shown("Information", QStringLiteral(" No Trades Found For This Date"));
        return result;
    }
    const QString mirrored = QLatin1String(kWaiting) + QLatin1String(kMirrored);
    const qint64 rows =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(book, mirrored), day).toLongLong();
    if (rows > 0) {
        const QString copied = QStringLiteral(
            "TRADENO, TRADE_DATE, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE, TRADEPRICE, "
            "TRADE_TIME, BRANCHID, USERID, ORDERNO, ORGCLIENTID, SECURITYNAME, BOOKTYPE, BOOKTYPENAME, MKT_TYPE, "
            "OPENCLOSFLAG, EXCHANGE, NETPRICE, IMP_FLAG, TRADESTATUS, BROKROUND");
        // A quantity of 10 is copied as -10. IMP_FLAG is copied while still null, which lets the
        // update below find the new rows too. The own code is bound first because its placeholder
        // stands in the select list, ahead of the WHERE.
        result.written = c.execute(
            QStringLiteral("INSERT INTO %1 (%2, MULTIPLIER, TRN_QTY, CLIENTCODE, TRN_BROK, TRN_SLNO) SELECT %2, %5, "
                           "-TRN_QTY, ?, 0, %3 FROM %1 WHERE %4")
                .arg(book, copied, c.dialect().nextValuesSql(c, s.user, QStringLiteral("SYSDBSEQUENCE"), rows),
                     mirrored, trades::storedMultiplierSql(QStringLiteral("MULTIPLIER"))),
            {ownCode, r.tradeDate, r.exchange});
        // Marking before the insert would leave the SELECT no rows to copy.
        c.execute(QStringLiteral("UPDATE %1 SET IMP_FLAG = 'Y' WHERE %2").arg(book, mirrored), day);
    }
    work.commit();
    result.outcome = Outcome::Done;
    result.message = shown("Information", QStringLiteral("%1 Trade Transferred Successfully").arg(result.written));
    return result;
}

}  // namespace velto::commodity
