#pragma once

#include "DateRangeText.h"
#include "common/Session.h"

#include <QList>
#include <QPair>
#include <QVariant>
#include <optional>

namespace velto::billing::taxes {

// What a change of a chain answers: whether it wrote, and the message the
// screen shows (text and title, information icon).
struct ChainAnswer {
    bool done = false;
    QString text;
    QString title;
};

// Rate columns written with a range, by column name: TAXPER and, in the tax
// master, the columns of its charge. A null value stores NULL.
using RateColumns = QList<QPair<QString, QVariant>>;

// One chain of date ranges of a rate master: the rows of one exchange and
// tax type of STAXMST, or of one exchange, tax type, code and code type of
// TAXMASTER. The ranges follow each other by first day; a new one starts
// after the latest one's first day, runs to 31-12-2050 and closes the latest
// on the day before. Each change is one transaction holding the chain's lock,
// and checks inside it that the selected range still is what it was shown
// as: two workstations on one chain queue, and neither leaves overlapping
// rows or a gap where the bills would find no rate.
class RateChain {
public:
    static RateChain serviceTax(const QString& exchange, const QString& taxType);
    // A NULL CODETYPE counts as "CLIENT", as every reader of the master takes it.
    static RateChain taxMaster(const QString& exchange, const QString& taxType, const QString& code,
                               const QString& codeType);

    // The ranges by first day; the single "01-01-2000-31-12-2050" while the
    // chain has no row.
    QList<DateRangeText> ranges(const Session& s) const;
    // The stored `columns` of the range's row; none without one.
    std::optional<db::Row> row(const Session& s, const DateRangeText& range, const QString& columns) const;

    // The new range offered after `selected`: from its first day plus one
    // to 31-12-2050; refused unless `selected` is the latest.
    struct Proposal {
        ChainAnswer refusal;  // empty text when proposed
        QDate from, to;
    };
    Proposal proposeNewRange(const Session& s, const DateRangeText& selected) const;

    // Rewrites the selected range's rates, or inserts the range when it has no row.
    ChainAnswer saveRate(const Session& s, const DateRangeText& selected, const RateColumns& columns) const;
    // Closes the selected (latest) range on the day before `from` and inserts
    // `from` to 31-12-2050 with the rates.
    ChainAnswer openRange(const Session& s, const DateRangeText& selected, const QDate& from,
                          const RateColumns& columns) const;
    // Deletes the selected range's row. In the service-tax master only the
    // latest may go, and the one before it runs on to 31-12-2050, so that no
    // day is left without GST; the tax master's default row covers a code's gap.
    ChainAnswer deleteRange(const Session& s, const DateRangeText& selected) const;

private:
    RateChain(const schema::Table& table, QList<QPair<QString, QString>> key);

    QString keyCondition() const;
    db::Params keyValues() const;
    // The latest DATETO of the chain; none without rows.
    QDate latestEnd(const Session& s) const;
    // Under the lock: the refusal when `selected` is not a range of the
    // chain, or (with `latest`) not its latest one.
    std::optional<ChainAnswer> refuseStale(const Session& s, const DateRangeText& selected, bool latest) const;
    // The tax master's audit columns of a write, at the server's time; none in STAXMST.
    RateColumns audit(const Session& s) const;
    bool isServiceTax() const;
    void lockChain(const Session& s) const;

    schema::Table table_;
    QList<QPair<QString, QString>> key_;  // column and value, CODETYPE last in the tax master
};

// The tax types of the service-tax master for an exchange: its parameter
// row's turnover-tax, stamp-duty and TAX1 to TAX3 control accounts, each
// once and in that order, then "CGST", "SGST", "IGST", "UTT".
QStringList serviceTaxTypes(const Session& s, const QString& exchange);

}  // namespace velto::billing::taxes
