#pragma once

#include "ContractLine.h"

namespace velto::masters {

// The fields of one line as a contract layout reads them: numbered from 1 as
// the exchanges' layouts number them, each converted the layout's way. The
// first conversion that fails is kept, naming its field.
class ContractFields {
public:
    explicit ContractFields(const files::Record& record) : record_(record) {}

    // The text unchanged, blanks and all.
    QString asIs(int field) const { return record_.field(field - 1); }
    QString trimmed(int field) const { return files::trimmedText(asIs(field)); }
    // A number the column stores: NULL for a blank field, a failure for text
    // that is no number.
    QVariant number(int field);
    // A figure the line computes with (a multiplier): 0 for a blank field;
    // text that is no number fails the line, as `number` does, rather than
    // multiply by its leading digits ("5x" as 5).
    double value(int field) { return number(field).toDouble(); }
    // A date in `form`; a blank field fails as no date.
    QDate date(int field, files::DateForm form);
    // The same, NULL for a blank field.
    QVariant optionalDate(int field, files::DateForm form);
    // Records a failure of the line's own making (a zero denominator).
    void fail(int field, const QString& reason);

    bool ok() const { return reason_.isEmpty(); }
    const QString& reason() const { return reason_; }

private:
    const files::Record& record_;
    QString reason_;
};

// What sets one contract master layout apart from the others.
struct ContractLayoutInfo {
    QString name;
    QString accepts;   // delimiter, heading, fields read
    QString exchange;  // whose contracts the file lists
    QChar delimiter = u',';
    bool heading = false;  // the first line is a heading, dropped unread
    int fieldsRead = 0;    // the highest field number read
};

// The reader of one contract master layout. Lines come in file order; each is
// passed over, refused as a bad line, or handed on as a contract.
class ContractReader : public files::Reader<ContractLine> {
public:
    explicit ContractReader(ContractLayoutInfo info) : info_(std::move(info)) {}

    QString name() const final { return info_.name; }
    QString accepts() const final { return info_.accepts; }
    QString exchange() const { return info_.exchange; }

    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const final;

    enum Refusal { EmptyFile = 1 };

protected:
    // Lines the layout passes over without reading them.
    virtual bool passesOver(const files::Record& /*record*/) const { return false; }
    // Fills `contract` from the line's fields; failures go to `fields`.
    virtual void convert(ContractFields& fields, ContractLine& contract) const = 0;

private:
    ContractLayoutInfo info_;
};

}  // namespace velto::masters
