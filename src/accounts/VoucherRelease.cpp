#include "VoucherRelease.h"

#include "VoucherAudit.h"
#include "VoucherParties.h"
#include "VoucherType.h"

#include "common/Counters.h"
#include "common/LedgerPosting.h"
#include "common/Parameters.h"
#include "common/VoucherNumbers.h"
#include "platform/db/Dialect.h"

namespace velto::accounts {

namespace {

const QString kValidate = QStringLiteral("Validate");

// One stored line of the voucher as release reads it.
struct StoredLine {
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

// The voucher's lines that wait for release, named as the marking names them.
const QString kUnreleased = QStringLiteral(
    "VOUDATE = ? AND VOUTYPE = ? AND EXCHANGE = ? AND CONTROLNO = ? AND VOUNO = 'UnPosted' "
    "AND (STATUS IS NULL OR STATUS <> 'Cancel')");

db::Params keyParams(const VoucherKey& v) { return {v.date, v.type, v.exchange, v.controlNo}; }

QList<StoredLine> readLines(const Session& s, const VoucherKey& v) {
    QList<StoredLine> lines;
    auto q = s.db().query(QStringLiteral("SELECT CLIENTCODE, NARR, CHQNO, DEBIT, CREDIT, BANKCASHCD, BRANCHCODE, "
                                         "SETTNO, BILLDATE, ENTRYDATE, USERID, REASON, INSTR_TYPE FROM %1 WHERE %2 "
                                         "ORDER BY %3")
                              .arg(s.table(tables::VOUFILE), kUnreleased, QLatin1String(db::kRowIdColumn)),
                          keyParams(v));
    while (q.next())
        lines.append({q.text(0), q.text(1), q.isNull(2) ? QString() : QString::number(q.integer(2)), q.number(3),
                      q.number(4), q.text(5), q.text(6), q.text(7), q.date(8), q.date(9), q.text(10), q.text(11),
                      q.text(12)});
    return lines;
}

[[noreturn]] void refuse(const QString& text, const QString& title = kValidate) {
    throw VoucherRefused(ui::Message{title, text, ui::Icon::Information});
}

QString drawNumber(const Session& s, const VoucherType& type, const VoucherKey& v, Numbering numbering,
                   const QString& series) {
    const QString dateText = v.date.toString(QStringLiteral("dd-MM-yyyy"));
    if (numbering == Numbering::TypeAndDay)
        return journalNumberText(type.code, NextBillNo(s, type.code, dateText), v.date);
    // Cash vouchers count under their own key but follow the monthly rule of
    // the series they share with the bank vouchers.
    const QString key = type.code + series;
    return key + NextVoucherNo(s, key, dateText, type.seriesType + series);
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
// counts instead, the day of the entry (never its time of day).
QDate valueDate(const VoucherKey& v, const StoredLine& stored, bool entryDay) {
    if (stored.billDate.isValid())
        return stored.billDate;
    return entryDay && stored.entryDay.isValid() ? stored.entryDay : v.date;
}

// Per type and day: every line of a journal as stored; a payment or receipt
// line's one side on the party and its contra line on the bank or cash account.
QList<LedgerLine> linesPerType(const Session& s, const VoucherType& type, const VoucherKey& v,
                               const QList<StoredLine>& stored, const QString& number) {
    const bool entryDay = s.vars.compPrefix == QLatin1String("COR") || s.vars.compPrefix == QLatin1String("QOX");
    QStringList accounts;
    if (!type.isJournal())
        for (const StoredLine& line : stored)
            accounts << line.account;
    const QHash<QString, VoucherParty> parties = voucherParties(s, accounts);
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

QString release(const Session& s, db::Transaction& transaction, const VoucherKey& v, Numbering numbering,
                const QString& series) {
    const auto type = VoucherType::byCode(v.type);
    if (!type)
        refuse(QStringLiteral("Invalid Voucher Type: ") + v.type);
    lockVoucher(s, v.controlNo);
    const QList<StoredLine> stored = readLines(s, v);
    if (stored.isEmpty())
        refuse(QStringLiteral("No unposted lines: the voucher was released or cancelled meanwhile"),
               QStringLiteral("Message"));
    for (const StoredLine& line : stored) {
        if (line.account.isEmpty())
            refuse(QStringLiteral("A line of the voucher has no account: it cannot be released"));
        if (!type->isJournal() && line.bankCash.isEmpty())
            refuse(QStringLiteral("Bank/Cash Code is Missing"), QStringLiteral("Error"));
    }

    const QString number = drawNumber(s, *type, v, numbering, series);
    LedgerEntry entry;
    entry.key = number;
    entry.date = v.date;
    entry.numbering = ControlNumbers::Given;
    entry.controlNo = v.controlNo;
    entry.lines = numbering == Numbering::TypeAndDay ? linesPerType(s, *type, v, stored, number)
                                                     : linesPerSeries(*type, v, stored, number);
    LedgerEntry posted;
    try {
        posted = postLedgerEntry(s, transaction, entry);
    } catch (const UnbalancedEntry& e) {
        refuse(QString::fromStdString(e.what()));
    }
    const QDateTime now = s.db().serverNow();
    db::Params marks{number, now};
    s.db().execute(
        QStringLiteral("UPDATE %1 SET VOUNO = ?, RELDATE = ? WHERE %2").arg(s.table(tables::VOUFILE), kUnreleased),
        marks.append(keyParams(v)));
    writeAudit(s, QStringLiteral("ADD"), auditRowsOf(posted), now);
    return number;
}

}  // namespace

VoucherRefused::VoucherRefused(ui::Message message)
    : std::runtime_error(message.text.toStdString()), message_(std::move(message)) {}

void lockVoucher(const Session& s, double controlNo) {
    s.db().lock(QStringLiteral("%1/%2").arg(s.table(tables::VOUFILE)).arg(qint64(controlNo)));
}

QString ReleaseVouchers(const Session& s, db::Transaction& transaction, const VoucherKey& voucher) {
    return release(s, transaction, voucher, Numbering::TypeAndDay, QString());
}

QString ReleaseVoucherSeries(const Session& s, db::Transaction& transaction, const VoucherKey& voucher,
                             const QString& series) {
    return release(s, transaction, voucher, Numbering::Series, series.trimmed());
}

QStringList releaseVouchers(const Session& s, db::Transaction& transaction, const QList<VoucherKey>& vouchers,
                            ReleaseNumbering numbering) {
    QStringList numbers;
    for (const VoucherKey& v : vouchers)
        numbers << release(s, transaction, v, numbering, v.series.trimmed());
    return numbers;
}

QString releaseVoucher(const Session& s, db::Transaction& transaction, const VoucherKey& voucher,
                       const QString& series) {
    if (GetContVouNoFlag(s, voucher.exchange) == QLatin1String("Y"))
        return ReleaseVoucherSeries(s, transaction, voucher, series);
    return ReleaseVouchers(s, transaction, voucher);
}

}  // namespace velto::accounts
