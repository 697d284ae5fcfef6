/*
 * Fills the delivery-gain work table from a request, in steps whose order matters. The chosen
 * trades first go into a selection table, numbered by SEQ and grouped into positions by POS. They
 * are read back in chunks of whole positions, classified by the matcher and written to the work
 * with their flags. Rows the matcher splits off wait in a remainder table until one statement
 * copies them into the work. Last, the request and the previous closing date are stored.
 * Everything from clearing the tables onward sits in one transaction, committed at the end.
 */
#include "DeliveryGainRun.h"

#include "DeliveryGainSelection.h"
#include "DeliveryGainTables.h"
#include "DeliveryGainWork.h"
#include "common/Counters.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

namespace velto::reports::fifo {

namespace {

const QString kDone = QStringLiteral("Brokerage Flag Successfully Updated");
const QString kBadRange = QStringLiteral("Missing or Invalid Date Range!");

// A row of the selection, held while its chunk is matched.
struct HeldRow {
    QVariantList values;  // the work's trade columns, in order
    QDate tradeDate;
    QString tradeTime, client, contract;
    // seq is the row's number in the whole selection, pos the number shared by the rows that are
    // matched together.
    qint64 qty = 0, seq = 0, pos = 0;
};

// A name missing from the work's trade columns gives -1, so the names asked for below must stay in
// that list.
int columnOf(const QString& name) { return int(workTradeColumns().indexOf(name)); }

QVariant orNull(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

}  // namespace

// A chunk is at least one row: with 0 the read would find nothing and the matching would end
// before it began.
DeliveryGainRun::DeliveryGainRun(const Session& s, DeliveryGainRequest request, Progress progress, qint64 chunkRows)
    : s_(s), request_(std::move(request)), progress_(std::move(progress)), chunkRows_(qMax<qint64>(chunkRows, 1)) {}

std::optional<ui::Message> DeliveryGainRun::refusal(const DeliveryGainRequest& r) {
    // Half a range built an empty work that reported success: a range needs
    // both ends, in order; the expiry floor alone needs none.
    const bool anyDate = r.dateFrom.isValid() || r.dateTo.isValid();
    const bool range = r.dateFrom.isValid() && r.dateTo.isValid() && r.dateFrom <= r.dateTo;
    // One date alone is refused even with an expiry floor, and so is a request with neither dates
    // nor floor. A range of a single day passes.
    if (anyDate ? !range : !r.expiryFloor.isValid())
        return ui::Message{QStringLiteral("Validate"), kBadRange, ui::Icon::Information};
    return std::nullopt;
}

void DeliveryGainRun::prepare() { prepareDeliveryGainWork(s_); }

QDate DeliveryGainRun::previousClosingDate() const {
    // An unset date means that no positions are brought in.
    if (!request_.firstBf || !request_.dateFrom.isValid())
        return {};
    // The price must be from before the range: for a range starting on Monday with Friday's prices
    // the latest, this is Friday; with no earlier price at all it is Sunday.
    const QDate latest = s_.db()
                             .scalar(QStringLiteral("SELECT MAX(WDATE) FROM %1 WHERE EXCHANGE = ? AND WDATE < ?")
                                         .arg(s_.table(tables::CUDAILYPRICE)),
                                     {request_.exchange, request_.dateFrom})
                             .toDate();
    // Without a closing price before the range the positions still come in,
    // dated the day before it and valued at 0.
    return latest.isValid() ? latest : request_.dateFrom.addDays(-1);
}

qint64 DeliveryGainRun::select(const QDate& previousClose) {
    db::Params params;
    const QString sql = selectionSql(s_, request_, previousClose, params);
    // The returned row count also serves matchChunks as the last SEQ, so the selection has to
    // number its rows from 1 without gaps.
    return s_.db().execute(sql, params);
}

void DeliveryGainRun::matchChunks(qint64 selected, DeliveryGainResult& result) {
    db::Connection& c = s_.db();
    const QStringList& columns = workTradeColumns();
    const int qtyColumn = columnOf(QStringLiteral("TRN_QTY")), dateColumn = columnOf(QStringLiteral("TRADE_DATE")),
              timeColumn = columnOf(QStringLiteral("TRADE_TIME")),
              clientColumn = columnOf(QStringLiteral("CLIENTCODE")),
              contractColumn = columnOf(QStringLiteral("SECURITYNAME"));
    QStringList workColumns = columns;
    workColumns << QStringLiteral("JDFLAG1") << QStringLiteral("ROW_ID");
    // The upper bound is the position of the chunk's last row, not the row itself, so no position
    // is torn between two chunks. With chunks of 1,000, if row 1,000 lies in a position ending at
    // row 1,012, then 1,012 rows are read and the next chunk begins at 1,013.
    const QString read = QStringLiteral(
                             "SELECT %1, SEQ, POS FROM %2 WHERE SEQ > ? AND POS <= (SELECT POS FROM %2 "
                             "WHERE SEQ = ?) ORDER BY SEQ")
                             .arg(columns.join(QStringLiteral(", ")), db::sqlIdentifier(kSelectionTable));
    // Selected rows keep their SEQ as ROW_ID, so new keys have to begin past the last one: with
    // 500 rows selected the matcher is given 501. One matcher serves all chunks.
    FifoMatcher matcher(request_.method, selected + 1);
    qint64 done = 0;
    while (done < selected) {
        std::vector<HeldRow> held;
        {
            // The inner block ends the read before the writers below use the same connection.
            db::Query q = c.query(read, {done, qMin(selected, done + chunkRows_)});
            while (q.next()) {
                HeldRow row;
                for (int i = 0; i < columns.size(); ++i)
                    row.values << q.rawValue(i);
                row.tradeDate = q.date(dateColumn);
                row.tradeTime = q.text(timeColumn);
                row.client = q.text(clientColumn);
                row.contract = q.text(contractColumn);
                row.qty = q.integer(qtyColumn);
                row.seq = q.integer(int(columns.size()));
                row.pos = q.integer(int(columns.size()) + 1);
                held.push_back(std::move(row));
            }
        }
        if (held.empty())
            break;
        // The rows come sorted by SEQ and lie above the old mark, so the mark rises with each
        // chunk and the loop comes to an end.
        done = held.back().seq;

        std::vector<MatchRow> remainders;
        loader::TableWriter work(c, {{}, kWorkTable}, workColumns);
        for (size_t first = 0; first < held.size();) {
            size_t end = first;
            std::vector<MatchRow> position;
            for (; end < held.size() && held[end].pos == held[first].pos; ++end) {
                MatchRow m;
                // The source key stays with a remainder and later leads back to the selection row
                // it was cut from.
                m.key = m.sourceKey = m.walkPlace = held[end].seq;
                m.tradeDate = held[end].tradeDate;
                m.tradeTime = held[end].tradeTime;
                m.qty = held[end].qty;
                position.push_back(m);
            }
            matcher.match(position);
            for (size_t i = 0; i < position.size(); ++i) {
                if (position[i].remainder) {
                    remainders.push_back(position[i]);
                    continue;
                }
                // Rows are paired by place, which needs the matcher to leave the position's own
                // rows in their order at the front, with the remainders behind them.
                const HeldRow& row = held[first + i];
                for (int col = 0; col < columns.size(); ++col) {
                    // Only the quantity comes from the matcher, as it may have cut the row; the
                    // other columns pass through as they were read.
                    if (col == qtyColumn)
                        work.integer(position[i].qty);
                    else
                        work.value(row.values[col]);
                }
                work.text(position[i].flag);
                work.integer(row.seq);
                work.endRow();
            }
            first = end;
        }
        work.finish();
        // If the matcher leaves 60 on row 8 and splits off 40, the work has row 8 with 60 by now,
        // and this table gets the 40 with source 8.
        if (!remainders.empty()) {
            loader::TableWriter rest(c, {{}, kRemainderTable},
                                     {QStringLiteral("ROW_ID"), QStringLiteral("SOURCE_SEQ"), QStringLiteral("TRN_QTY"),
                                      QStringLiteral("JDFLAG1")});
            for (const MatchRow& m : remainders) {
                rest.integer(m.key);
                rest.integer(m.sourceKey);
                rest.integer(m.qty);
                rest.text(m.flag);
                rest.endRow();
            }
            rest.finish();
            result.remainders += qint64(remainders.size());
        }
        if (progress_)
            progress_(held.back().client, held.back().contract);
    }
}

void DeliveryGainRun::moveRemainders(qint64 remainders) {
    if (remainders == 0)
        return;
    // A remainder is its cut row's copy with its own quantity and serial,
    // and neither the trade time nor the user id of the trade it was cut from.
    QStringList from;
    // The expressions are built in the order of the work's columns because the INSERT pairs them
    // by position.
    for (const QString& column : workTradeColumns()) {
        if (column == QLatin1String("TRN_SLNO"))
            from << SysDbSeqValuesSql(s_, remainders);
        else if (column == QLatin1String("TRN_QTY"))
            from << QStringLiteral("r.TRN_QTY");
        else if (column == QLatin1String("USERID") || column == QLatin1String("TRADE_TIME"))
            from << QStringLiteral("NULL");
        else
            from << QStringLiteral("s.") + column;
    }
    s_.db().execute(QStringLiteral("INSERT INTO %1 (%2, JDFLAG1, ROW_ID) SELECT %3, r.JDFLAG1, r.ROW_ID FROM %4 r "
                                   "JOIN %5 s ON s.SEQ = r.SOURCE_SEQ")
                        .arg(db::sqlIdentifier(kWorkTable), workTradeColumns().join(QStringLiteral(", ")),
                             from.join(QStringLiteral(", ")), db::sqlIdentifier(kRemainderTable),
                             db::sqlIdentifier(kSelectionTable)));
}

void DeliveryGainRun::keepRequest(const QDate& previousClose) {
    const DeliveryGainRequest& r = request_;
    // The twelve values follow the column list one by one. Instrument and method are stored as
    // their enum numbers, so reordering those enums would change what a stored run means.
    s_.db().execute(
        QStringLiteral("INSERT INTO %1 (EXCHANGE, DATE_FROM, DATE_TO, EXPIRY_FLOOR, CLIENTCODE, BRANCH, "
                       "GROUPCLIENT, INSTRUMENT, SUMMARY, FIRST_BF, METHOD, PREV_CLOSE) VALUES (%2)")
            .arg(db::sqlIdentifier(kRunTable), db::placeholders(12)),
        {orNull(r.exchange), r.dateFrom, r.dateTo, r.expiryFloor, orNull(r.client), orNull(r.branch),
         orNull(r.groupClient), int(r.instrument), r.summary ? 1 : 0, r.firstBf ? 1 : 0, int(r.method), previousClose});
}

DeliveryGainResult DeliveryGainRun::proceed() {
    DeliveryGainResult result;
    if (const auto refused = refusal(request_)) {
        result.outcome = Outcome::Refused;
        result.message = *refused;
        return result;
    }
    prepare();
    db::Connection& c = s_.db();
    const QDate previousClose = previousClosingDate();
    db::Transaction t(c);
    // Rows left from an earlier run would carry the same SEQ numbers as the new ones and be
    // matched and joined along with them.
    for (const QString& table : {kWorkTable, kSelectionTable, kRemainderTable, kRunTable})
        c.execute(QStringLiteral("DELETE FROM %1").arg(db::sqlIdentifier(table)));
    const qint64 selected = select(previousClose);
    // The selection has just been refilled, so it is analyzed before the chunk reads and the
    // remainder join query it.
    c.dialect().analyzeWorkTable(c, kSelectionTable);
    matchChunks(selected, result);
    moveRemainders(result.remainders);
    keepRequest(previousClose);
    c.dialect().analyzeWorkTable(c, kWorkTable);
    t.commit();
    result.outcome = Outcome::Done;
    // A cut row stays in the work with its smaller quantity, so each remainder adds one row: 500
    // selected and 3 remainders make 503.
    result.rows = selected + result.remainders;
    result.previousClosingDate = previousClose;
    result.message = ui::Message{QStringLiteral("Message"), kDone, ui::Icon::Information};
    return result;
}

}  // namespace velto::reports::fifo
