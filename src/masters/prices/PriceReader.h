#pragma once

#include "PriceLine.h"

namespace velto::masters {

// The fields of one line as a price layout reads them, numbered from 0 as the
// exchanges' layouts number them. The first conversion that fails is kept,
// naming its field as the clerk counts it, from 1.
class PriceFields {
public:
    explicit PriceFields(const files::Record& record) : record_(record) {}

    QString asIs(int field) const { return record_.field(field); }
    QString trimmed(int field) const { return files::trimmedText(asIs(field)); }
    // A number and nothing else; blank or other text fails.
    double number(int field);
    // The strike of a line of `instrumentType`: a future carries none, and
    // the exchange leaves the field blank on some futures lines, which reads
    // as 0. An option's strike is its identity and must be a number.
    double strike(int field, const QString& instrumentType);
    // A number and nothing else, a blank being 0; other text fails.
    double numberOrBlank(int field);
    QDate date(int field, files::DateForm form);
    void fail(int field, const QString& reason);

    bool ok() const { return reason_.isEmpty(); }
    const QString& reason() const { return reason_; }

private:
    const files::Record& record_;
    QString reason_;
};

// Why a price file is refused whole; the reader's text says it in the
// exchange's words.
enum PriceRefusal {
    OtherDay = 1,   // the file's date is not the trade date
    OtherKind,      // the first line is not of this kind of file
    OtherExchange,  // NCDEX: the first line is no commodity future
    NoPriceLine,    // nothing in the file to read
};

// What sets one price layout apart from the others.
struct PriceLayoutInfo {
    QString name;
    QString accepts;  // delimiter, heading, fields read
    QChar delimiter = u',';
    int headingLines = 0;  // dropped unread
    int fieldsRead = 0;    // the highest field number read, plus one
    bool skipsEmptyLines = false;
    QString otherDay;  // the refusal of a file of another day
};

// The reader of one price layout. Lines come in file order; the first is
// checked for the file as a whole, then each is passed over, refused as a bad
// line, or handed on as a price. A line carrying a date other than the trade
// date is a bad line: it would be stored beside the day it belongs to.
class PriceReader : public files::Reader<PriceLine> {
public:
    PriceReader(PriceLayoutInfo info, QDate tradeDate) : info_(std::move(info)), tradeDate_(tradeDate) {}

    QString name() const final { return info_.name; }
    QString accepts() const final { return info_.accepts; }

    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const override;

protected:
    const QDate& tradeDate() const { return tradeDate_; }
    const PriceLayoutInfo& info() const { return info_; }
    files::ReadOutcome refuse(PriceRefusal why, const QString& text) const {
        return files::ReadOutcome::refused(why, text);
    }
    // The whole file refused on its first line, or nothing.
    virtual std::optional<files::ReadOutcome> checkFirst(const files::Record&, const QString&) const {
        return std::nullopt;
    }
    // Lines the layout passes over without reading them.
    virtual bool passesOver(const files::Record&) const { return false; }
    // Fills `price` from the line's fields; failures go to `fields`.
    virtual void convert(PriceFields& fields, PriceLine& price) const = 0;
    // A line to read: a bad line, or a price handed on.
    void take(const files::LineReader& lines, const files::Line& line, const files::Record& record, const Sink& sink,
              files::BadLines& bad) const;

private:
    PriceLayoutInfo info_;
    QDate tradeDate_;
};

}  // namespace velto::masters

namespace velto::masters {

// Whether the field of a file's first line names `day` in `form`.
bool namesDay(const files::Record& record, int field, files::DateForm form, const QDate& day);

}  // namespace velto::masters
