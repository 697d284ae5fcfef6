#include "VoucherRelease.h"

#include "VoucherAudit.h"
#include "VoucherParties.h"
#include "VoucherType.h"

#include "common/Counters.h"
#include "common/LedgerPosting.h"
#include "common/Parameters.h"
#include "common/VoucherNumbers.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QSet>
#include <QUuid>
#include <functional>

namespace velto::accounts {

namespace {

const QString kValidate = QStringLiteral("Validate");

// One stored line of the voucher as release reads it.
struct StoredLine {
    double rowId = 0;
    QString account;
    QString narration;
    QString cheque;
    double debit = 0;
    double credit = 0;
    QString bankCash;
    QString branch;
    QString settlement;
    QDate billDate;
    QDate entryDay;
    QString userId;
    QString reason;
    QString instrumentType;
};

using Numbering = ReleaseNumbering;

// The lines that wait for release: unposted and not cancelled.
const QString kWaiting = QStringLiteral("VOUNO = 'UnPosted' AND (STATUS IS NULL OR STATUS <> 'Cancel')");

// The release's work rows (see ReleaseWork).
constexpr schema::Table kReleaseWork{"VOU_RELEASE_WORK"};

QString lockName(const Session& s, double controlNo) {
    return QStringLiteral("%1/%2").arg(s.table(tables::VOUFILE)).arg(qint64(controlNo));
}

// A release's work rows: the control numbers it reads, then the lines it
// marks with their numbers. Written and removed inside the release's
// transaction under its own run key, so that no other session ever sees
// them and rows a refused release left behind take part in no later one.
class ReleaseWork {
public:
    explicit ReleaseWork(const Session& s)
        : s_(s), table_(s.table(kReleaseWork)), run_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}
    ReleaseWork(const ReleaseWork&) = delete;
    ReleaseWork& operator=(const ReleaseWork&) = delete;
    ~ReleaseWork() {
        try {
            s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE RUNKEY = ?").arg(table_), {run_});
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): its transaction is lost already
            // the transaction is lost already, and its rows with it
        }
    }

    // Every voucher's waiting lines in one read, kept by control number; a
    // line whose date, type or exchange differs from its voucher's key is
    // not the voucher's.
    QHash<qint64, QList<StoredLine>> readLines(const QList<VoucherKey>& vouchers) {
        QHash<qint64, const VoucherKey*> byControl;
        for (const VoucherKey& v : vouchers)
            byControl.insert(qint64(v.controlNo), &v);
        write({QStringLiteral("RUNKEY"), QStringLiteral("CONTROLNO")}, [&](loader::TableWriter& w) {
            for (auto it = byControl.cbegin(); it != byControl.cend(); ++it) {
                w.text(run_);
                w.integer(it.key());
                w.endRow();
            }
        });
        QHash<qint64, QList<StoredLine>> lines;
        auto q = s_.db().query(
            QStringLiteral("SELECT CONTROLNO, VOUDATE, VOUTYPE, EXCHANGE, %1, CLIENTCODE, NARR, CHQNO, DEBIT, CREDIT, "
                           "BANKCASHCD, BRANCHCODE, SETTNO, BILLDATE, ENTRYDATE, USERID, REASON, INSTR_TYPE FROM %2 "
                           "WHERE CONTROLNO IN (SELECT CONTROLNO FROM %3 WHERE RUNKEY = ?) AND %4 ORDER BY %1")
                .arg(QLatin1String(db::kRowIdColumn), s_.table(tables::VOUFILE), table_, kWaiting),
            {run_});
        while (q.next()) {
            const qint64 control = qint64(q.number(0));
            const VoucherKey& key = *byControl.value(control);
            if (q.date(1) != key.date || q.text(2) != key.type || q.text(3) != key.exchange)
                continue;
            lines[control].append({q.number(4), q.text(5), q.text(6),
                                   q.isNull(7) ? QString() : QString::number(q.integer(7)), q.number(8), q.number(9),
                                   q.text(10), q.text(11), q.text(12), q.date(13), q.date(14), q.text(15), q.text(16),
                                   q.text(17)});
        }
        return lines;
    }

    // Marks the released lines, by their rows as read, with their voucher's
    // number and the release time, in one statement.
    void markReleased(const QList<VoucherKey>& vouchers, const QStringList& numbers,
                      const QHash<qint64, QList<StoredLine>>& lines, const QDateTime& now) {
        qint64 marked = 0;
        write({QStringLiteral("RUNKEY"), QStringLiteral("LINEROW"), QStringLiteral("VOUNO")},
              [&](loader::TableWriter& w) {
                  for (qsizetype i = 0; i < vouchers.size(); ++i)
                      for (const StoredLine& line : lines.value(qint64(vouchers[i].controlNo))) {
                          w.text(run_);
                          w.integer(qint64(line.rowId));
                          w.text(numbers[i]);
                          w.endRow();
                          ++marked;
                      }
              });
        const QString ours = QStringLiteral("FROM %1 w WHERE w.RUNKEY = ? AND w.LINEROW").arg(table_);
        const int written =
            s_.db().execute(QStringLiteral("UPDATE %1 SET VOUNO = (SELECT w.VOUNO %2 = %1.%3), RELDATE = ? WHERE %3 IN "
                                           "(SELECT w.LINEROW %2 IS NOT NULL)")
                                .arg(s_.table(tables::VOUFILE), ours, QLatin1String(db::kRowIdColumn)),
                            {run_, now, run_});
        if (written != marked)
            throw std::logic_error("a released voucher's lines changed while it was held");
    }

private:
    void write(const QStringList& columns, const std::function<void(loader::TableWriter&)>& rows) {
        loader::TableWriter w(s_.db(), {s_.owner(kReleaseWork), kReleaseWork.text()}, columns);
        rows(w);
        w.finish();
    }

    const Session& s_;
    const QString table_;
    const QString run_;
};

[[noreturn]] void refuse(const QString& text, const QString& title = kValidate) {
    throw VoucherRefused(ui::Message{title, text, ui::Icon::Information});
}

// The counter a voucher draws from, and the key its number begins with.
struct Counter {
    QString key;
    QString monthlyKey;
    QDate day;  // per type and day the voucher's date; per series its month's first

    bool operator==(const Counter&) const = default;
};

size_t qHash(const Counter& c, size_t seed = 0) { return qHashMulti(seed, c.key, c.monthlyKey, c.day); }

Counter counterOf(const VoucherType& type, const VoucherKey& v, Numbering numbering) {
    if (numbering == Numbering::TypeAndDay)
        return {type.code, {}, v.date};
    // Cash vouchers count under their own key but follow the monthly rule of
    // the series they share with the bank vouchers.
    const QString series = v.series.trimmed();
    return {type.code + series, type.seriesType + series, QDate(v.date.year(), v.date.month(), 1)};
}

// The vouchers' numbers, in their order: each counter advanced once for all
// the vouchers that draw from it, who take its numbers in their order.
QStringList drawNumbers(const Session& s, const QList<VoucherType>& types, const QList<VoucherKey>& vouchers,
                        Numbering numbering) {
    QHash<Counter, int> counts;
    for (qsizetype i = 0; i < vouchers.size(); ++i)
        ++counts[counterOf(types[i], vouchers[i], numbering)];
    QHash<Counter, int> next;
    for (qsizetype i = 0; i < vouchers.size(); ++i) {
        const Counter c = counterOf(types[i], vouchers[i], numbering);
        if (!next.contains(c))
            next.insert(c, numbering == Numbering::TypeAndDay
                               ? NextBillNos(s, c.key, vouchers[i].date, counts.value(c))
                               : NextVoucherNos(s, c.key, vouchers[i].date, counts.value(c), c.monthlyKey));
    }
    QStringList numbers;
    for (qsizetype i = 0; i < vouchers.size(); ++i) {
        const Counter c = counterOf(types[i], vouchers[i], numbering);
        const int n = next[c]++;
        numbers << (numbering == Numbering::TypeAndDay ? journalNumberText(c.key, n, vouchers[i].date)
                                                       : c.key + QStringLiteral("%1").arg(n, 7, 10, QLatin1Char('0')));
    }
    return numbers;
}

LedgerLine ledgerLine(const VoucherKey& v, const StoredLine& stored, const QString& number) {
    LedgerLine l;
    l.account = stored.account;
    l.exchange = v.exchange;
    l.segment = v.exchange + QStringLiteral("-SX");
    l.narration = stored.narration;
    l.billNo = l.secondBillNo = number;
    l.tranType = l.tranFlag = QStringLiteral("V");
    l.posted = QStringLiteral("Y");
    l.userId = stored.userId;
    l.branchCode = stored.branch;
    l.chequeNo = stored.cheque;
    l.debit = stored.debit;
    l.credit = stored.credit;
    return l;
}

// The value date: the bill date, else the voucher date; where `entryDay`
// counts instead, the day of the entry (never its time of day), whatever
// the bill date, and the voucher date only for a line entered without one.
QDate valueDate(const VoucherKey& v, const StoredLine& stored, bool entryDay) {
    if (entryDay)
        return stored.entryDay.isValid() ? stored.entryDay : v.date;
    return stored.billDate.isValid() ? stored.billDate : v.date;
}

// Per type and day: every line of a journal as stored; a payment or receipt
// line's one side on the party and its contra line on the bank or cash account.
QList<LedgerLine> linesPerType(const Session& s, const QHash<QString, VoucherParty>& parties, const VoucherType& type,
                               const VoucherKey& v, const QList<StoredLine>& stored, const QString& number) {
    const bool entryDay = s.vars.compPrefix == QLatin1String("COR") || s.vars.compPrefix == QLatin1String("QOX");
    QList<LedgerLine> out;
    for (const StoredLine& line : stored) {
        LedgerLine party = ledgerLine(v, line, number);
        party.valueDate = valueDate(v, line, entryDay);
        party.zeroTradeColumns = true;
        if (type.isJournal()) {
            out << party;
            continue;
        }
        party.debit = type.isPayment() ? line.debit : 0;
        party.credit = type.isPayment() ? 0 : line.credit;
        party.counterAccount = line.bankCash;
        party.settlement = line.settlement;
        party.reason = line.reason;
        LedgerLine contra = party;
        contra.narration = parties.value(line.account).name;
        contra.account = line.bankCash;
        contra.counterAccount = line.account;
        contra.debit = party.credit;
        contra.credit = party.debit;
        out << party << contra;
    }
    return out;
}

// Per series: a journal's lines valued at their entry day; a payment's or
// receipt's lines with both sides as stored, then one contra line per
// client, cheque and the other grouping values.
QList<LedgerLine> linesPerSeries(const VoucherType& type, const VoucherKey& v, const QList<StoredLine>& stored,
                                 const QString& number) {
    QList<LedgerLine> out, contras;
    QHash<QString, qsizetype> groups;
    for (const StoredLine& line : stored) {
        LedgerLine party = ledgerLine(v, line, number);
        party.valueDate = valueDate(v, line, type.isJournal());
        if (type.isJournal()) {
            party.zeroTradeColumns = true;
            out << party;
            continue;
        }
        party.counterAccount = line.bankCash;
        party.reason = line.reason;
        party.instrumentType = line.instrumentType;
        out << party;
        const QString group =
            QStringList{line.branch, line.cheque,  line.bankCash, party.valueDate.toString(Qt::ISODate),
                        line.userId, line.account, line.reason,   line.instrumentType}
                .join(QChar(0x1f));
        const auto known = groups.constFind(group);
        if (known != groups.cend()) {
            contras[*known].debit += line.credit;
            contras[*known].credit += line.debit;
            continue;
        }
        LedgerLine contra = party;
        contra.narration = type.code;
        contra.account = line.bankCash;
        contra.counterAccount = line.account;
        contra.debit = line.credit;
        contra.credit = line.debit;
        groups.insert(group, contras.size());
        contras << contra;
    }
    return out + contras;
}

// The refusal of one voucher among many names it.
QString named(const QString& text, const VoucherKey& v, bool many) {
    return many ? QStringLiteral("%1 (Control No %2)").arg(text).arg(qint64(v.controlNo)) : text;
}

QStringList release(const Session& s, db::Transaction& transaction, const QList<VoucherKey>& vouchers,
                    Numbering numbering) {
    if (vouchers.isEmpty())
        return {};
    const bool many = vouchers.size() > 1;
    QList<VoucherType> types;
    QStringList lockNames;
    for (const VoucherKey& v : vouchers) {
        const auto type = VoucherType::byCode(v.type);
        if (!type)
            refuse(named(QStringLiteral("Invalid Voucher Type: ") + v.type, v, many));
        types << *type;
        lockNames << lockName(s, v.controlNo);
    }
    lockNames.sort();
    lockNames.removeDuplicates();
    s.db().lockAll(lockNames);

    ReleaseWork work(s);
    QHash<qint64, QList<StoredLine>> lines = work.readLines(vouchers);
    QSet<qint64> taken;
    QStringList accounts;
    for (qsizetype i = 0; i < vouchers.size(); ++i) {
        const VoucherKey& v = vouchers[i];
        // A voucher named twice is released once; the second finds nothing left.
        if (!lines.contains(qint64(v.controlNo)) || taken.contains(qint64(v.controlNo)))
            refuse(named(QStringLiteral("No unposted lines: the voucher was released or cancelled meanwhile"), v, many),
                   QStringLiteral("Message"));
        taken.insert(qint64(v.controlNo));
        for (const StoredLine& line : lines.value(qint64(v.controlNo))) {
            if (line.account.isEmpty())
                refuse(named(QStringLiteral("A line of the voucher has no account: it cannot be released"), v, many));
            if (!types[i].isJournal() && line.bankCash.isEmpty())
                refuse(named(QStringLiteral("Bank/Cash Code is Missing"), v, many), QStringLiteral("Error"));
            if (!types[i].isJournal())
                accounts << line.account;
        }
    }
    const QHash<QString, VoucherParty> parties =
        numbering == Numbering::TypeAndDay ? voucherParties(s, accounts) : QHash<QString, VoucherParty>();

    const QStringList numbers = drawNumbers(s, types, vouchers, numbering);
    LedgerJournal journal(s, transaction, LockRule::Vouchers);
    for (qsizetype i = 0; i < vouchers.size(); ++i) {
        const VoucherKey& v = vouchers[i];
        const QList<StoredLine>& stored = lines[qint64(v.controlNo)];
        LedgerEntry entry;
        entry.key = numbers[i];
        entry.date = v.date;
        entry.numbering = ControlNumbers::Given;
        entry.controlNo = v.controlNo;
        entry.lines = numbering == Numbering::TypeAndDay ? linesPerType(s, parties, types[i], v, stored, numbers[i])
                                                         : linesPerSeries(types[i], v, stored, numbers[i]);
        journal.add(std::move(entry));
    }
    QList<LedgerEntry> posted;
    try {
        posted = journal.close();
    } catch (const UnbalancedEntry& e) {
        refuse(QString::fromStdString(e.what()));
    }
    const QDateTime now = s.db().serverNow();
    work.markReleased(vouchers, numbers, lines, now);
    QList<AuditRow> audit;
    for (const LedgerEntry& entry : posted)
        audit.append(auditRowsOf(entry));
    writeAudit(s, QStringLiteral("ADD"), audit, now);
    return numbers;
}

}  // namespace

VoucherRefused::VoucherRefused(ui::Message message)
    : std::runtime_error(message.text.toStdString()), message_(std::move(message)) {}

void lockVoucher(const Session& s, double controlNo) { s.db().lock(lockName(s, controlNo)); }

QString ReleaseVouchers(const Session& s, db::Transaction& transaction, const VoucherKey& voucher) {
    return release(s, transaction, {voucher}, Numbering::TypeAndDay).front();
}

QString ReleaseVoucherSeries(const Session& s, db::Transaction& transaction, const VoucherKey& voucher,
                             const QString& series) {
    VoucherKey bySeries = voucher;
    bySeries.series = series;
    return release(s, transaction, {bySeries}, Numbering::Series).front();
}

QStringList releaseVouchers(const Session& s, db::Transaction& transaction, const QList<VoucherKey>& vouchers,
                            ReleaseNumbering numbering) {
    return release(s, transaction, vouchers, numbering);
}

QString releaseVoucher(const Session& s, db::Transaction& transaction, const VoucherKey& voucher,
                       const QString& series) {
    if (GetContVouNoFlag(s, voucher.exchange) == QLatin1String("Y"))
        return ReleaseVoucherSeries(s, transaction, voucher, series);
    return ReleaseVouchers(s, transaction, voucher);
}

}  // namespace velto::accounts
