/*
 * Carries out one press of the open-position import for a commodity exchange. run() checks the
 * request, then opens a transaction, takes a lock for the exchange and has a Press delete the
 * day's rows, load the file, map NCDEX's codes and write the carried-forward trades. The steps
 * hand data on through the position table, not in memory, so loading and mapping must be done
 * before the trades are generated. A step that refuses returns a message, and run() leaves without
 * committing; database and file errors thrown on the way end as a failed result.
 */
#include "OpenPositionImport.h"

#include "OpenPositionTables.h"
#include "PositionLayout.h"
#include "PositionReader.h"
#include "PositionRowWriter.h"
#include "common/DataLock.h"
#include "common/Parameters.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/dialogs/ImportDone.h"
#include "trades/TradeMultipliers.h"

#include <QFileInfo>

namespace velto::trades {

namespace {

ui::Message shown(const char* title, const QString& text, ui::Icon icon = ui::Icon::Information) {
    return {QString::fromLatin1(title), text, icon, ui::Buttons::Ok};
}

OpenPositionResult refused(const ui::Message& message) {
    OpenPositionResult r;
    r.outcome = Outcome::Refused;
    r.message = message;
    r.messages = {message};
    return r;
}

// An error stopped the press; the transaction took back what it wrote.
OpenPositionResult failed(const ui::Message& message) {
    OpenPositionResult r = refused(message);
    r.outcome = Outcome::Failed;
    return r;
}

// The generated trades of a date and exchange, which a new import or
// generation replaces.
const QString kGenerated = QStringLiteral("TRADE_DATE = ? AND EXCHANGE = ? AND TRADESTATUS = 'CF' AND REMARK = 'PS03'");

// Keeps references to the session and the request, so it must not outlive them, and works on the
// session's connection, the one run() opens its transaction on.
class Press {
public:
    Press(const Session& s, const OpenPositionRequest& r)
        : s_(s), c_(s.db()), r_(r), positions_(s.table(kPosOpn)), trades_(s.table(tables::COTRNMAST)) {}

    bool imported() {
        return c_.exists(QStringLiteral("SELECT 1 FROM %1 WHERE PDATE = ? AND EXCHANGE = ?").arg(positions_),
                         {r_.date, r_.exchange});
    }
    bool generated() {
        return c_.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(trades_, kGenerated), {r_.date, r_.exchange});
    }
    // The generated trades were made from these positions, so both go together; other trades of
    // the day in the same table do not match kGenerated and stay.
    void removeDay() {
        c_.execute(QStringLiteral("DELETE FROM %1 WHERE PDATE = ? AND EXCHANGE = ?").arg(positions_),
                   {r_.date, r_.exchange});
        c_.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(trades_, kGenerated), {r_.date, r_.exchange});
    }
    // The file's lines, or the refusal that loads none of them.
    std::optional<ui::Message> load(const PositionLayout& layout, qint64& lines,
                                    const std::function<void(const QString&)>& status);
    std::optional<ui::Message> mapNcdexCodes();
    qint64 generate(const QString& ownCode, const std::function<void(const QString&)>& status);

private:
    const Session& s_;
    db::Connection& c_;
    const OpenPositionRequest& r_;
    const QString positions_, trades_;
};

// Rows are written as they are read, before the file is known to be good. A refusal can therefore
// leave rows behind in the open transaction, and the caller must not commit it.
std::optional<ui::Message> Press::load(const PositionLayout& layout, qint64& lines,
                                       const std::function<void(const QString&)>& status) {
    const PositionReader reader(layout, r_.date);
    files::LineReader file(r_.path);
    files::BadLines bad;
    PositionRowWriter writer(s_, layout.table, reader.columns());
    const files::ReadOutcome outcome = reader.read(
        file,
        [&](PositionRecord&& row) {
            // A row the writer refuses joins the reader's own bad lines and reading goes on, so
            // the summary covers the whole file and not just its first fault.
            if (const std::optional<QString> refusal = writer.write(row)) {
                bad.add({file.fileName(), row.line, row.text.toString(), *refusal});
                return;
            }
            // The increment stands first so that rows are counted even without a callback. 2500
            // good rows report 1000 and 2000 here, and 2500 once the file is read.
            if (++lines % 1000 == 0 && status)
                status(QStringLiteral("%1 Records").arg(lines));
        },
        bad);
    if (outcome.wasRefused())
        return shown("Validate", outcome.text);
    if (!bad.isEmpty())
        return shown("Validate", QStringLiteral("Nothing was imported: %1 has %2 faulty line(s).\n\n%3")
                                     .arg(r_.path)
                                     .arg(bad.count())
                                     .arg(bad.summary()));
    writer.finish();
    if (status)
        status(QStringLiteral("%1 Records").arg(lines));
    return std::nullopt;
}

// NCDEX writes its own codes: the member's own account ("P") becomes the
// PRO code, a known short code its client; any other code stays.
std::optional<ui::Message> Press::mapNcdexCodes() {
    const QString fixes = s_.table(tables::CUPARTYMST_FIXES);
    const db::Params day{r_.date};
    c_.execute(QStringLiteral("UPDATE %1 SET CLIENTCD = ? WHERE PDATE = ? AND EXCHANGE = 'NCDEX' AND ACTYPE = 'P'")
                   .arg(positions_),
               {r_.proCode, r_.date});
    // A short code of two clients has no one client to map to.
    const QString doubled =
        c_.scalar(QStringLiteral("SELECT MIN(SHORTCODE) FROM (SELECT SHORTCODE FROM %1 WHERE EXCHANGE = 'NCDEX' AND "
                                 "SHORTCODE IN (SELECT CLIENTCD FROM %2 WHERE PDATE = ? AND EXCHANGE = 'NCDEX') "
                                 "GROUP BY SHORTCODE HAVING COUNT(*) > 1) d")
                      .arg(fixes, positions_),
                  day)
            .toString();
    // Only short codes found among the day's positions can stop the import. MIN names one of them,
    // and with none doubled it yields NULL, an empty string here. The test has to come before the
    // UPDATE below, whose subquery may give only one PARTY_CD for each row.
    if (!doubled.isEmpty())
        return shown("Validate",
                     QStringLiteral("Short Code %1 belongs to more than one client of NCDEX!").arg(doubled));
    // The IN condition keeps codes without a match out of the UPDATE; for them the subquery would
    // find nothing and set CLIENTCD to NULL.
    c_.execute(QStringLiteral("UPDATE %1 SET CLIENTCD = (SELECT f.PARTY_CD FROM %2 f WHERE f.EXCHANGE = 'NCDEX' AND "
                              "f.SHORTCODE = %1.CLIENTCD) WHERE PDATE = ? AND EXCHANGE = 'NCDEX' AND CLIENTCD IN "
                              "(SELECT SHORTCODE FROM %2 WHERE EXCHANGE = 'NCDEX')")
                   .arg(positions_, fixes),
               day);
    return std::nullopt;
}

// Each open position of the day at its closing price: the client's trade
// and its reverse on the member's own code, every row its own serial.
qint64 Press::generate(const QString& ownCode, const std::function<void(const QString&)>& status) {
    // removeDay() has not run when the user kept the imported positions, so the earlier trades are
    // deleted here too; otherwise a second generation would double them.
    c_.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(trades_, kGenerated), {r_.date, r_.exchange});
    // The count and both inserts share this text, so they work on the same rows. A position whose
    // contract is not in the contracts table is left out by the join, and one with a net quantity
    // of 0 by the last condition.
    const QString source = QStringLiteral(
                               "FROM %1 p JOIN %2 k ON k.CONTNAME = p.CONTNAME AND k.EXCHANGE = p.EXCHANGE "
                               "WHERE p.PDATE = ? AND p.EXCHANGE = ? AND p.NETQTY <> 0")
                               .arg(positions_, s_.table(tables::COCONTRACTS));
    // Counted beforehand because nextValuesSql is given the number of rows that need serials.
    const qint64 rows =
        c_.scalar(QStringLiteral("SELECT COUNT(*) %1").arg(source), {r_.date, r_.exchange}).toLongLong();
    if (rows == 0)
        return 0;
    // `side`, `quantity` and `client` are SQL expressions, not values. `params` holds the values
    // of any placeholders inside them and goes before the date and exchange, because the SELECT
    // list stands ahead of the WHERE clause.
    const auto insert = [&](const QString& side, const QString& quantity, const QString& client, db::Params params) {
        c_.execute(QStringLiteral(
                       "INSERT INTO %1 (TRADE_DATE, TRADENO, TRADESTATUS, INSTRUMENT_TYPE, SYMBOL, EXPIRYDATE, "
                       "OPTIONTYPE, SECURITYNAME, BOOKTYPE, BOOKTYPENAME, MKT_TYPE, BUYSELLIND, TRN_QTY, TRADEPRICE, "
                       "NETPRICE, CLIENTCODE, OPENCLOSFLAG, TRN_SLNO, ORGCLIENTID, EXCHANGE, REMARK, MULTIPLIER) "
                       "SELECT p.PDATE, 0, 'CF', 'FUTCOM', p.SYMBOL, p.EXPIRY_DATE, 'FF', p.CONTNAME, 'RL', 'RL', "
                       "'01', %2, %3, p.CLOSPRICE, p.CLOSPRICE, %4, 'OPEN', %5, %4, p.EXCHANGE, 'PS03', "
                       "%6 %7")
                       .arg(trades_, side, quantity, client,
                            c_.dialect().nextValuesSql(c_, s_.user, QStringLiteral("SYSDBSEQUENCE"), rows),
                            storedMultiplierSql(QStringLiteral("k.COMULTIPLIER")), source),
                   params.append(db::Params{r_.date, r_.exchange}));
    };
    if (status)
        status(QStringLiteral("Generating Client Open Position"));
    // The quantity takes the opposite sign of the position: a NETQTY of 50 gives side 1 and
    // quantity -50, one of -30 gives side 2 and quantity 30.
    insert(QStringLiteral("CASE WHEN p.NETQTY > 0 THEN 1 ELSE 2 END"), QStringLiteral("0 - p.NETQTY"),
           QStringLiteral("p.CLIENTCD"), {});
    if (status)
        status(QStringLiteral("Generating Reverse Trades"));
    // The mirror image: 50 gives side 2 and quantity 50, so both trades of a position add up to 0.
    // The code is bound twice because the client expression is used for CLIENTCODE and for
    // ORGCLIENTID; the CAST gives the bare placeholder a type.
    insert(QStringLiteral("CASE WHEN p.NETQTY > 0 THEN 2 ELSE 1 END"), QStringLiteral("p.NETQTY"),
           QStringLiteral("CAST(? AS VARCHAR(20))"), {ownCode, ownCode});
    return 2 * rows;
}

}  // namespace

OpenPositionResult OpenPositionImport::run(const OpenPositionRequest& r, const OpenPositionQuestion& reimport,
                                           const std::function<void(const QString&)>& status) const {
    try {
        if (r.proCode.trimmed().isEmpty() || r.exchangeCode.trimmed().isEmpty())
            return refused(shown("Validate", QStringLiteral("PRO Code or Exchange Code is Missing!")));
        // Reverse trades without a client would leave the own account's
        // side of every position nowhere.
        const QString ownCode = r.generate ? GetOwnCmId(s_, r.exchange) : QString();
        if (r.generate && ownCode.isEmpty())
            return refused(
                shown("Validate", QStringLiteral("Own Clearing Member Code of %1 is Missing!").arg(r.exchange)));
        // The generated trades are the day's book: a locked day's are neither
        // written nor taken away.
        const auto lockedDay = [&] { return IsDateLocked(s_, r.date, s_.vars.loginUserId, r.exchange); };
        OpenPositionResult locked =
            refused(shown("Validate", QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical));
        if (r.generate && lockedDay())
            return locked;
        // An exchange without a layout has no file to read, which leaves only the generation from
        // positions already stored.
        const std::optional<PositionLayout> layout =
            r.exchange == QLatin1String("MCX")     ? std::optional(mcxOpenPositionLayout())
            : r.exchange == QLatin1String("NCDEX") ? std::optional(ncdexOpenPositionLayout())
                                                   : std::nullopt;
        Press press(s_, r);
        // Declined, the file is not read; a ticked generation still
        // replaces the day's trades from the positions kept.
        const bool reading = layout && (!press.imported() || reimport());
        if (reading && !r.deleteOnly && (r.path.isEmpty() || !QFileInfo(r.path).isFile()))
            return refused(shown("Validate", QStringLiteral("Invalid or Missing File!")));
        if (!reading && !r.generate)
            return {};
        // The import would take away generated trades even with generation unticked, so the lock
        // is asked about again. With no such trades, positions alone may be loaded for a locked
        // day.
        if (reading && press.generated() && lockedDay())
            return locked;

        db::Connection& c = s_.db();
        // Opened only after the checks and the user's answer, so no transaction waits on a
        // question. Each return before commit() drops the whole work, deletions included.
        db::Transaction work(c);
        if (!c.dialect().tryLock(c, QStringLiteral("open-positions:") + r.exchange))
            return refused(shown("Validate",
                                 QStringLiteral("Open Position Generation of %1 is in progress on another workstation!")
                                     .arg(r.exchange)));
        OpenPositionResult result;
        if (reading) {
            press.removeDay();
            if (r.deleteOnly) {
                result.messages << shown("Message", QStringLiteral("Import Cancelled Successfully"));
            } else {
                if (std::optional<ui::Message> refusal = press.load(*layout, result.rows, status))
                    return refused(*refusal);
                if (r.exchange == QLatin1String("NCDEX"))
                    if (std::optional<ui::Message> refusal = press.mapNcdexCodes())
                        return refused(*refusal);
            }
        }
        if (r.generate)
            result.trades = press.generate(ownCode, status);
        work.commit();
        if (r.generate || (reading && !r.deleteOnly))
            result.messages << ui::importDone(QStringLiteral("Open Position Generated Successfully"));
        result.outcome = Outcome::Done;
        // The list cannot be empty: without reading, generate must be set or run() has returned
        // above, and with reading either the cancel message or the completion was added.
        result.message = result.messages.last();
        return result;
    } catch (const files::FileError& error) {
        // `work` is destroyed before a handler runs, so nothing uncommitted survives the error.
        return failed(shown("Error", error.message(), ui::Icon::Critical));
    } catch (const db::DbError& error) {
        return failed(shown("Error", error.text(), ui::Icon::Critical));
    }
}

}  // namespace velto::trades
