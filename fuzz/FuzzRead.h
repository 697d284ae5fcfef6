#pragma once

// What the fuzz targets of the files::Reader families share.
#include "platform/files/Files.h"

#include <QBuffer>
#include <QDate>
#include <QStringList>

namespace velto::fuzz {

// The day a fuzzed file is read for: the first date its first line holds in
// a form the exchanges write, as a run would be asked for the file's own day;
// the seeds are real files of their days, so the readers get past their date
// checks to the lines behind them.

inline QDate firstDay(const QStringList& fields) {
    using files::DateForm;
    for (const QString& field : fields)
        for (const DateForm form : {DateForm::Any, DateForm::DdMonYyyyLoose, DateForm::YyyyMmDdDashed})
            if (const files::Parsed<QDate> day = files::readDate(QStringView(field).left(11), form))
                return *day;
    return {};
}

// The day of the first line of `bytes` that holds one, among its first few.
inline QDate firstDayOf(const QByteArray& bytes) {
    int lines = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        if (++lines > 3)
            break;
        if (const QDate day = firstDay(QString::fromLatin1(line).split(u',')); day.isValid())
            return day;
    }
    return {};
}

// `bytes` read whole by `reader` into `sink`, the bad lines dropped; a line
// past the longest read, or one holding a NUL, is a refused file.
template <typename Record>
void readAll(const files::Reader<Record>& reader, const QByteArray& bytes,
             const typename files::Reader<Record>::Sink& sink) {
    QBuffer buffer;
    buffer.setData(bytes);
    try {
        files::LineReader lines(buffer, QStringLiteral("fuzz.csv"));
        files::BadLines bad;
        reader.read(lines, sink, bad);
    } catch (const files::FileError&) {
    }
}

}  // namespace velto::fuzz
