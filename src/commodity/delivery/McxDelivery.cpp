/*
 * Lists, saves, rewrites and deletes the delivery lines of a grid, together with their trade rows
 * and any ledger and stock entries. A write first checks its lines, then opens one transaction in
 * which trade rows are written directly and the books go through a LedgerJournal. The serial
 * number ties it all together: the client's trade row carries it, the contra row carries the next
 * number, and the postings reuse both as control numbers, which is how update and remove find them
 * again. Refusals are returned before the transaction opens, and exceptions are turned into
 * results by stoppedBy.
 */
#include "McxDelivery.h"

#include "DeliveryResults.h"
#include "McxDeliveryRows.h"
#include "common/Counters.h"
#include "common/DataLock.h"
#include "common/ParameterRow.h"
#include "platform/db/Dialect.h"

#include <algorithm>
#include <variant>

namespace velto::commodity {

namespace {

// Narrows a lookup by serial number to delivery trades. The columns carry no table alias, so it
// suits statements on the trade table alone; list() joins another table and spells the condition
// out with its alias.
const QString kTrades = QStringLiteral("TRADESTATUS = 'CL' AND BOOKTYPE = 'DL'");

// A missing parameter row gives empty accounts, not an error. The callers test for that: list()
// drops its member filter, save() and update() refuse through parametersRefusal().
McxAccounts accountsOf(const Session& s, const QString& exchange) {
    const auto row = ParameterRow::of(s, exchange, {QStringLiteral("COMCMID"), QStringLiteral("COMCLGBANK")});
    if (!row)
        return {};
    return {row->text(QStringLiteral("COMCMID")).trimmed(), row->text(QStringLiteral("COMCLGBANK")).trimmed()};
}

// The lines with their contracts, from grid row 1 on; `saved` keeps only
// the saved ones. Older versions skipped a line without a contract and
// still said the work was done.
std::variant<QList<McxLineRows>, RunResult> linesOf(const Session& s, const McxDeliveryRequest& r, bool saved) {
    const ManualDelivery contracts(s);
    QList<McxLineRows> lines;
    for (qsizetype i = 0; i < r.lines.size(); ++i) {
        McxLineRows l;
        l.line = r.lines[i];
        // Taken from the position in the request, before any line is skipped, so that messages
        // name the grid row: if row 1 is skipped as unsaved, the next line still reports row 2.
        l.row = int(i) + 1;
        l.line.client = l.line.client.trimmed();
        l.line.contract = l.line.contract.trimmed();
        l.line.originalClient = l.line.originalClient.trimmed();
        // Skipped before the contract lookup, so a wrong contract on an unsaved row cannot stop an
        // update of the saved ones.
        if (saved && l.line.serial == 0)
            continue;
        const std::optional<DeliveryContract> contract = contracts.contract(r.exchange, l.line.contract);
        if (!contract)
            return refusal(QStringLiteral("Invalid Contract Name in Row: %1").arg(i + 1));
        l.contract = *contract;
        // Rebuilds the contra number of a saved line, e.g. 121 for serial 120. save() replaces
        // both numbers with newly drawn ones.
        if (!l.line.tagged() && l.line.serial != 0)
            l.contraSerial = l.line.serial + 1;
        lines << l;
    }
    return lines;
}

// Why the parameters cannot carry the lines, or empty.
QString parametersRefusal(const QList<McxLineRows>& lines, const McxAccounts& a, bool posting,
                          const QDate& postingDate) {
    // Tagged lines use neither the member's code nor the bank, so a batch of tagged lines alone
    // passes with both parameters empty.
    const bool contras =
        std::any_of(lines.cbegin(), lines.cend(), [](const McxLineRows& l) { return !l.line.tagged(); });
    if (contras && a.member.isEmpty())
        return QStringLiteral("Clearing Member Code is Missing in Parameters!");
    // The member's code is needed even without posting, because the contra trade row carries it.
    // The date and the bank matter only to the books, hence the early return between the checks.
    if (!posting || lines.isEmpty())
        return {};
    if (!postingDate.isValid())
        return QStringLiteral("Posting Date Missing!");
    if (contras && a.bank.isEmpty())
        return QStringLiteral("Clearing Bank A/c is Missing in Parameters!");
    return {};
}

// The refusal of postings into a locked date, as every posting gives it.
std::optional<RunResult> lockedPosting(const Session& s, const McxDeliveryRequest& r) {
    // Tests the posting date, not the delivery date; nullopt means the work may go on.
    if (!IsDateLocked(s, r.postingDate, s.vars.loginUserId, r.exchange))
        return std::nullopt;
    return refusal(QString::fromLatin1(kDataLockedMessage), ui::Icon::Critical);
}

// A saved line's client trade row.
struct SavedLine {
    QString contract;
    bool tagged = false;
    double quantity = 0;
    QDate tradeDate;
};

// Reads the line as the database holds it, not as the grid shows it. Nullopt means that no
// delivery trade has this serial on the exchange, for instance after it was deleted.
std::optional<SavedLine> savedLine(const Session& s, const QString& exchange, double serial) {
    const auto row = s.db().queryRow(QStringLiteral("SELECT SECURITYNAME, BOOKTYPENAME, TRN_QTY, TRADE_DATE FROM %1 "
                                                    "WHERE TRN_SLNO = ? AND EXCHANGE = ? AND %2")
                                         .arg(s.table(tables::COTRNMAST), kTrades),
                                     {serial, exchange});
    if (!row)
        return std::nullopt;
    return SavedLine{row->text(0), row->text(1) == QLatin1String("C"), row->number(2), row->date(3)};
}

// Whether the rows under s + 1 are the line's own contra: one trade row of
// the same day and contract with the quantity the other way. Lines of older
// versions drew s + 1 apart from s, and another delivery may hold it.
bool contraIsOwn(const Session& s, const QString& exchange, double serial, const SavedLine& saved) {
    // The count takes in whatever stands under the number, on any exchange; the sum takes only
    // rows that mirror the client's. Both must be 1: a client row 120 with quantity 4 needs a
    // single row 121 with -4. A second row under 121 makes the count 2 and fails. The comparison
    // uses the stored quantity, so it has to run before the trades are rewritten.
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN EXCHANGE = ? AND %2 AND TRADE_DATE = ? AND SECURITYNAME = ? AND "
                       "TRN_QTY = ? THEN 1 ELSE 0 END) FROM %1 WHERE TRN_SLNO = ?")
            .arg(s.table(tables::COTRNMAST), kTrades),
        {exchange, saved.tradeDate, saved.contract, -saved.quantity, serial + 1});
    return row && row->number(0) == 1 && row->number(1) == 1;
}

QString notOwnContra(int row) {
    return QStringLiteral("The contra entry of Row: %1 belongs to another delivery! Nothing is changed.").arg(row);
}

// Either a ledger line or a stock line is enough. The client's serial alone is looked up, as an
// ordinary line's contra entries are posted along with it. update() goes by this answer and not by
// the request's posting flag.
bool posted(const Session& s, double serial) {
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE CONTROLNO = ? AND BILLNO = 'Delv'")
                             .arg(s.table(tables::PARTYTRN)),
                         {serial}) ||
           s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE CONTROLNO = ? AND TRXTYPE = 'Delv'")
                             .arg(s.table(tables::CUSTOCKTRN)),
                         {serial});
}

// The books of the lines numbered `numbers`, whole.
BookRows booksOf(const QList<double>& numbers) {
    // One condition for the ledger and one for the stock, each with its own copy of the numbers.
    // The 'Delv' mark must stay the same as the one postingOf() writes, or the old entries would
    // not be found.
    db::Params p;
    for (double n : numbers)
        p.add(n);
    const QString in = db::placeholders(numbers.size());
    return {QStringLiteral("BILLNO = 'Delv' AND CONTROLNO IN (%1)").arg(in), p,
            QStringLiteral("TRXTYPE = 'Delv' AND CONTROLNO IN (%1)").arg(in), p};
}

}  // namespace

QList<McxDeliveryLine> McxDelivery::list(const McxDeliveryFilter& f) const {
    QString sql = QStringLiteral(
                      "SELECT DISTINCT t.CLIENTCODE, p.PAR_NAME, t.SECURITYNAME, t.TRN_QTY, t.TRADEPRICE, "
                      "t.TRN_BROK, t.ORGCLIENTID, t.BOOKTYPENAME, t.TRN_SLNO FROM %1 t JOIN %2 p ON "
                      "p.PAR_CODE = t.CLIENTCODE WHERE t.TRADE_DATE = ? AND t.EXPIRYDATE = ? AND "
                      "t.POSTINGFLAG IS NULL AND t.EXCHANGE = ? AND t.TRADESTATUS = 'CL' AND "
                      "t.BOOKTYPE = 'DL'")
                      .arg(s_.table(tables::COTRNMAST), s_.table(tables::CUPARTYMST));
    // Values bind in the order of the question marks, so each optional filter below adds its SQL
    // and its value together.
    db::Params p{f.deliveryDate, f.expiryDate, f.exchange};
    // The member's own contra rows stay out of the list.
    if (const QString member = accountsOf(s_, f.exchange).member; !member.isEmpty()) {
        sql += QStringLiteral(" AND t.CLIENTCODE <> ?");
        p.add(member);
    }
    if (!f.contract.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND t.SECURITYNAME = ?");
        p.add(f.contract.trimmed());
    }
    if (!f.client.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND t.CLIENTCODE = ?");
        p.add(f.client.trimmed());
    }
    auto q = s_.db().query(sql + QStringLiteral(" ORDER BY t.TRN_SLNO"), p);
    QList<McxDeliveryLine> lines;
    while (q.next()) {
        McxDeliveryLine l;
        l.client = q.text(0);
        l.clientName = q.text(1);
        l.contract = q.text(2);
        // Read ahead of the quantity because tagged() depends on it: a stored -4 tagged "C" is
        // listed as 4, an untagged -4 stays -4.
        l.tag = q.text(7);
        // A tagged line's trade row holds the keyed quantity negated.
        l.quantity = l.tagged() ? -q.number(3) : q.number(3);
        // The typed texts are rebuilt from the stored numbers, e.g. "4" and, for the price,
        // "250.50". An update that posts again puts them into the ledger narration.
        l.quantityText = QString::number(l.quantity, 'g', 15);
        l.price = q.number(4);
        l.priceText = QString::number(l.price, 'f', 2);
        l.brokerage = q.number(5);
        l.originalClient = q.text(6);
        l.serial = q.number(8);
        lines << l;
    }
    return lines;
}

RunResult McxDelivery::save(const McxDeliveryRequest& r) const {
    try {
        auto found = linesOf(s_, r, false);
        if (auto* stop = std::get_if<RunResult>(&found))
            return *stop;
        // A reference, since the numbers drawn below must reach both the trade rows and the
        // postings.
        QList<McxLineRows>& lines = std::get<QList<McxLineRows>>(found);
        const McxAccounts accounts = accountsOf(s_, r.exchange);
        if (const QString why = parametersRefusal(lines, accounts, r.posting, r.postingDate); !why.isEmpty())
            return refusal(why);
        if (r.posting && !lines.isEmpty())
            if (std::optional<RunResult> locked = lockedPosting(s_, r))
                return *locked;

        db::Transaction work(s_.db());
        // A tagged line has one trade row and takes one number. Other lines need two adjacent
        // numbers, because later calls work out the contra's as serial + 1.
        for (McxLineRows& l : lines) {
            if (l.line.tagged()) {
                l.line.serial = NextSysDbSeq(s_);
                continue;
            }
            std::tie(l.line.serial, l.contraSerial) = NextSysDbSeqPair(s_);
        }
        insertTrades(s_, r, lines, accounts);
        if (r.posting) {
            LedgerJournal journal(s_, work);
            for (const McxLineRows& l : lines)
                journal.add(postingOf(r, l, accounts));
            journal.close();
        }
        work.commit();
        RunResult done = resultWith(Outcome::Done, ui::applicationTitle(),
                                    QStringLiteral("Transctiom completed successfully "), ui::Icon::Information);
        done.rows = lines.size();
        return done;
    } catch (const std::exception& e) {
        return stoppedBy(e);
    }
}

RunResult McxDelivery::update(const McxDeliveryRequest& r) const {
    try {
        auto found = linesOf(s_, r, true);
        if (auto* stop = std::get_if<RunResult>(&found))
            return *stop;
        const McxAccounts accounts = accountsOf(s_, r.exchange);
        // Only lines still saved are rewritten, each as it was saved: with
        // or without its contra rows.
        QList<McxLineRows> lines, booked;
        for (const McxLineRows& l : std::get<QList<McxLineRows>>(found)) {
            const std::optional<SavedLine> saved = savedLine(s_, r.exchange, l.line.serial);
            if (!saved)
                continue;
            // The tag decides whether a contra row exists and which sign the client's quantity
            // has, and an update neither adds nor deletes trade rows.
            if (saved->tagged != l.line.tagged())
                return refusal(QStringLiteral("The Tag of Row: %1 can not be changed! Delete the line and enter it "
                                              "again.")
                                   .arg(l.row));
            if (!l.line.tagged() && !contraIsOwn(s_, r.exchange, l.line.serial, *saved))
                return refusal(notOwnContra(l.row));
            lines << l;
            if (posted(s_, l.line.serial))
                booked << l;
        }
        // Two rounds of checks: lines that are not posted need only the member's code, while the
        // booked ones also need a posting date and the bank. An update without booked lines
        // therefore passes with no posting date.
        if (const QString why = parametersRefusal(lines, accounts, false, {}); !why.isEmpty())
            return refusal(why);
        if (const QString why = parametersRefusal(booked, accounts, true, r.postingDate); !why.isEmpty())
            return refusal(why);
        if (!booked.isEmpty())
            if (std::optional<RunResult> locked = lockedPosting(s_, r))
                return *locked;

        db::Transaction work(s_.db());
        LedgerJournal journal(s_, work);
        for (const McxLineRows& l : lines)
            updateTrades(s_, r, l, accounts);
        for (const McxLineRows& l : booked) {
            // The new entries reuse the control numbers by which the old ones are found, so the
            // removal comes first.
            journal.remove(
                booksOf(l.line.tagged() ? QList<double>{l.line.serial} : QList<double>{l.line.serial, l.contraSerial}));
            journal.add(postingOf(r, l, accounts));
        }
        journal.close();
        work.commit();
        RunResult done = resultWith(Outcome::Done, ui::applicationTitle(),
                                    QStringLiteral("Update completed successfully "), ui::Icon::Information);
        // Counts the lines rewritten; lines whose trade row was no longer found are left out.
        done.rows = lines.size();
        return done;
    } catch (const std::exception& e) {
        return stoppedBy(e);
    }
}

RunResult McxDelivery::remove(const QString& exchange, double serial) const {
    // A line not saved yet has nothing to delete.
    if (serial == 0)
        return {};
    try {
        // The stored tag, not the grid's, decides whether there is a contra row to delete too.
        const std::optional<SavedLine> saved = savedLine(s_, exchange, serial);
        if (!saved)
            return {};
        QList<double> numbers{serial};
        if (!saved->tagged) {
            if (!contraIsOwn(s_, exchange, serial, *saved))
                return refusal(
                    QStringLiteral("The contra entry of this line belongs to another delivery! Nothing "
                                   "is deleted."));
            numbers << serial + 1;
        }
        db::Transaction work(s_.db());
        LedgerJournal journal(s_, work);
        // Called for unposted lines as well; the conditions then simply match nothing.
        journal.remove(booksOf(numbers));
        // The exchange goes first to match the first placeholder of the DELETE, followed by one or
        // two serials.
        db::Params p{exchange};
        for (double n : numbers)
            p.add(n);
        s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = ? AND %2 AND TRN_SLNO IN (%3)")
                            .arg(s_.table(tables::COTRNMAST), kTrades, db::placeholders(numbers.size())),
                        p);
        work.commit();
        RunResult done;
        done.outcome = Outcome::Done;
        // Counts grid lines, so it is 1 even when the client's and the contra row both go.
        done.rows = 1;
        return done;
    } catch (const std::exception& e) {
        return stoppedBy(e);
    }
}

}  // namespace velto::commodity
