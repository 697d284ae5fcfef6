#include "Counters.h"

#include "DateText.h"
#include "LikePattern.h"
#include "Parameters.h"
#include "platform/db/Dialect.h"

#include <algorithm>
#include <stdexcept>

namespace velto {

namespace {

const QString kGeneralSequence = QStringLiteral("SYSDBSEQUENCE");
// Voucher series that do not start again every month count under this date.
const QDate kLifelongCounter(2050, 3, 31);

// Advances the counter of a date and key by `count` and returns the first
// new number. The lock makes reading and advancing one step across
// programs, also for the first request of a key, which inserts the row.
int drawCounter(const Session& s, const QDate& date, const QString& key, int count = 1) {
    auto& c = s.db();
    const QString table = s.table(tables::BILLNOFILE);
    db::Transaction work(c);
    c.lock(QStringLiteral("%1/%2/%3").arg(table, date.toString(Qt::ISODate), key));
    int last = count;
    if (c.execute(QStringLiteral("UPDATE %1 SET LASTNO = COALESCE(LASTNO, 0) + ? WHERE BILLDATE = ? AND BILLTYPE = ?")
                      .arg(table),
                  {count, date, key}) == 0)
        c.execute(QStringLiteral("INSERT INTO %1 (BILLDATE, BILLTYPE, LASTNO) VALUES (?, ?, ?)").arg(table),
                  {date, key, count});
    else
        last = static_cast<int>(
            c.scalar(QStringLiteral("SELECT MAX(LASTNO) FROM %1 WHERE BILLDATE = ? AND BILLTYPE = ?").arg(table),
                     {date, key})
                .toLongLong());
    work.commit();
    return last - count + 1;
}

QDate firstOfMonth(const QDate& day) { return QDate(day.year(), day.month(), 1); }

}  // namespace

double NextSysDbSeq(const Session& s) { return static_cast<double>(s.db().nextVal(s.user, kGeneralSequence)); }

QString SysDbSeqValuesSql(const Session& s, qint64 rows) {
    return s.db().dialect().nextValuesSql(s.db(), s.user, kGeneralSequence, rows);
}

std::vector<double> NextSysDbSeqs(const Session& s, qint64 count) {
    if (count < 1)
        return {};
    auto& c = s.db();
    const QString values = SysDbSeqValuesSql(s, count);
    auto q = c.query(QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < ?) "
                                    "SELECT %1 FROM N")
                         .arg(values),
                     {count});
    std::vector<double> drawn;
    while (q.next())
        drawn.push_back(q.number(0));
    std::sort(drawn.begin(), drawn.end());
    return drawn;
}

std::pair<double, double> NextSysDbSeqPair(const Session& s) {
    // A block drawn in one statement: an embedded database reserves it under
    // its write lock; a server draws its values one after another within
    // the statement, where another program's draws fall between two of them
    // seldom, and a larger block holds two neighbours all the same. Drawn
    // one at a time, a pair drawer beside a busy workstation fell into step
    // with it and every second number went to the other. What a block holds
    // besides the pair is left to the sequence's gaps; only a sequence that
    // never counts by one (or runs out, with an error of its own) gives none.
    constexpr int kAttempts = 200;
    constexpr qint64 kLargestBlock = 4096;
    qint64 block = 3;
    for (int i = 0; i < kAttempts; ++i) {
        const std::vector<double> drawn = NextSysDbSeqs(s, block);
        for (size_t n = 1; n < drawn.size(); ++n)
            if (drawn[n] == drawn[n - 1] + 1)
                return {drawn[n - 1], drawn[n]};
        block = std::min(block * 2, kLargestBlock);
    }
    throw std::runtime_error("no two consecutive numbers could be drawn from the general sequence");
}

int NextBillNo(const Session& s, const QString& billType, const QString& dateText) {
    return drawCounter(s, ToDbDate(dateText), billType);
}

int NextBillNos(const Session& s, const QString& billType, const QDate& day, int count) {
    if (count < 1)
        throw std::invalid_argument("a block of numbers holds at least one");
    return drawCounter(s, day, billType, count);
}

int NextVoucherNos(const Session& s, const QString& seriesKey, const QDate& voucherDate, int count,
                   const QString& monthlyKey) {
    if (count < 1)
        throw std::invalid_argument("a block of numbers holds at least one");
    const QString flagKey = monthlyKey.isEmpty() ? seriesKey : monthlyKey;
    const QDate counterDate =
        GetSeriesMonthly(s, flagKey) == QLatin1String("N") ? kLifelongCounter : firstOfMonth(voucherDate);
    return drawCounter(s, counterDate, seriesKey, count);
}

QString NextVoucherNo(const Session& s, const QString& seriesKey, const QString& voucherDateText,
                      const QString& monthlyKey) {
    return QStringLiteral("%1").arg(NextVoucherNos(s, seriesKey, ToDbDate(voucherDateText), 1, monthlyKey), 7, 10,
                                    QLatin1Char('0'));
}

bool BillExists(const Session& s, const QString& dateText) {
    return s.db().exists(QStringLiteral("SELECT CLIENTID FROM %1 WHERE BDATE = ?").arg(s.table(tables::CUBILL)),
                         {ToDbDate(dateText)});
}

double NextGstBillNo(const Session& s, const QString& prefix, const QString& stateCode, const QString& dateText) {
    auto& c = s.db();
    // The serial is only reserved while the caller's transaction that posts
    // the invoice holds the lock.
    if (!c.inTransaction())
        throw std::logic_error("a GST invoice serial is drawn inside the transaction that posts the invoice");
    const QDate month = firstOfMonth(ToDbDate(dateText));
    const QString table = s.table(tables::PARTYTRN);
    db::Transaction work(c);
    c.lock(QStringLiteral("%1/GSTNO/%2/%3/%4").arg(table, month.toString(Qt::ISODate), stateCode, prefix));
    // Lines without a dealing state number their invoices among themselves:
    // compared with "=" they never matched, and every one was serial 1.
    db::Params params{month, month.addMonths(1)};
    QString state = QStringLiteral("DEALING_STATECD IS NULL");
    if (!stateCode.isEmpty()) {
        state = QStringLiteral("DEALING_STATECD = ?");
        params.add(stateCode);
    }
    params.add(beginsWith(prefix));
    const QVariant last = c.scalar(QStringLiteral("SELECT MAX(GSTNO) FROM %1 WHERE WDATE >= ? AND WDATE < ? "
                                                  "AND %2 AND GSTBILLNO LIKE ? ESCAPE '\\'")
                                       .arg(table, state),
                                   params);
    work.commit();
    return (last.isNull() ? 0.0 : last.toDouble()) + 1;
}

}  // namespace velto
