#pragma once

#include "Files.h"

#include <QSet>

namespace velto::files {

// The letters an export could not put into its file's code page, by the
// record and the field they stand in: an exchange's register or an
// inspector's file is not to hold a "?" where a client's name had a letter,
// so the export names them and writes nothing rather.
class UnwrittenLetters {
public:
    explicit UnwrittenLetters(Encoding encoding) : encoding_(encoding) {}

    // Whether the code page has a byte for every letter of `text`.
    bool holds(QStringView text) const;
    // Notes the letters of `text` the code page lacks, as `field` of `record`;
    // a record's field is named once, however many of the file's lines
    // carry it (a client's name on each of his trades).
    void note(const QString& record, const QString& field, QStringView text);
    // Both at once: true when `text` holds, else noted.
    bool check(const QString& record, const QString& field, QStringView text);
    bool any() const { return !found_.isEmpty(); }
    // Why nothing was written: the first ten records and fields with their
    // letters, and how many more.
    QString refusal() const;

private:
    Encoding encoding_;
    QStringList found_;
    QSet<std::pair<QString, QString>> noted_;
};

}  // namespace velto::files
