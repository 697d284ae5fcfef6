/*
 * Reads the header date and the detail records of a comma-separated margin rate file, one line per
 * call and without any state between calls. varRecord first decides whether a line concerns the
 * import, then whether it is complete, and then has rateOf check its two rates. A fault comes back
 * as a reason, so that the caller can gather those of the whole file.
 */
#include "VarFile.h"

#include "platform/files/ValueSense.h"

namespace velto::margin {

namespace {

constexpr int kVarFields = 10;
// Fields are counted from 0 here and from 1 in the messages. This is the last field read, so a
// record needs kVarFields of them.
constexpr int kRateField = 9;
constexpr int kNoElmField = 6;

QStringList fieldsOf(const QString& text) { return *files::splitFields(text, u',', files::Quoting::None); }

// Older versions took the number a rate began with, and 0 for a blank or
// text: "3x000" stored a percentage of 97, a blank one 100.
files::Parsed<double> rateOf(const QStringList& fields, int field, const char* what) {
    const QString& text = fields[field];
    if (files::trimmedText(text).isEmpty())
        return files::Failure{QStringLiteral("field %1: no %2").arg(field + 1).arg(QLatin1String(what))};
    files::Parsed<double> rate = files::strictNumber(text);
    // A rate outside 0 to 100 counted the scrip at more than its value, or
    // against the client.
    if (rate)
        rate = files::sensiblePercentage(*rate);
    if (!rate)
        return files::Failure{QStringLiteral("field %1: %2").arg(field + 1).arg(rate.reason())};
    return *rate;
}

}  // namespace

files::Parsed<QDate> varFileDate(const QString& header) {
    // value gives an empty text where the header has no second field, which is then refused as a
    // date.
    const QString text = fieldsOf(header).value(1);
    files::Parsed<QDate> date = files::readDate(text, files::DateForm::DdMmYyyy);
    if (!date)
        return files::Failure{QStringLiteral("field 2: the file date \"%1\" is no dd-mm-yyyy date").arg(text)};
    return date;
}

std::optional<files::Parsed<VarRecord>> varRecord(const QString& line) {
    const QStringList fields = fieldsOf(files::trimmedText(line));
    // value also lets short lines through to the test below, where they are passed over.
    // "20,ABC,EQ" is a detail record, though, and fails with 3 fields where 10 are wanted.
    const QString series = files::trimmedText(fields.value(2));
    if (files::trimmedText(fields.value(0)) != QLatin1String("20") ||
        (series != QLatin1String("EQ") && series != QLatin1String("BE")))
        return std::nullopt;
    if (fields.size() < kVarFields)
        return files::Failure{
            QStringLiteral("a VaR record has %1 fields, %2 wanted").arg(fields.size()).arg(kVarFields)};
    const files::Parsed<double> rate = rateOf(fields, kRateField, "applicable margin rate");
    if (!rate)
        return files::Failure{rate.reason()};
    const files::Parsed<double> noElmRate = rateOf(fields, kNoElmField, "VaR margin rate");
    if (!noElmRate)
        return files::Failure{noElmRate.reason()};
    return VarRecord{files::trimmedText(fields[1]), series, files::trimmedText(fields[3]), *rate, *noElmRate};
}

}  // namespace velto::margin
