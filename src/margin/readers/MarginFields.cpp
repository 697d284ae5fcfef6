/*
 * Turns single text fields of a margin line into numbers and dates, or into a reason that can be
 * given for a bad line. No state is kept between calls: a function returns either its value or a
 * Failure. The results that hold an optional have three outcomes, a number, no value for a blank
 * field, and a failure, so callers must test for the failure before they look into the optional.
 */
#include "MarginFields.h"

#include "platform/files/ValueSense.h"

namespace velto::margin {

files::Parsed<std::optional<double>> textNumber(QStringView field) {
    if (files::trimmedText(field).isEmpty())
        return std::optional<double>{};
    const files::Parsed<double> number = files::strictNumber(field);
    if (!number)
        return files::Failure{number.reason()};
    return std::optional<double>{*number};
}

files::Parsed<std::optional<double>> percentageNumber(QStringView field) {
    files::Parsed<std::optional<double>> number = textNumber(field);
    // A failure and a blank field both go back as they are, so the range check sees only real
    // numbers and the inner optional is never read while empty.
    if (!number || !*number)
        return number;
    // The check only decides; the number goes back as it was read, so 12.5 stays 12.5.
    const files::Parsed<double> percentage = files::sensiblePercentage(**number);
    if (!percentage)
        return files::Failure{percentage.reason()};
    return number;
}

files::Parsed<double> literalNumber(QStringView field) {
    const files::Parsed<double> number = files::strictNumber(field);
    if (!number)
        return files::Failure{field.trimmed().isEmpty() ? QStringLiteral("is empty where a number is needed")
                                                        : number.reason()};
    return *number;
}

namespace {

// "DD-MM-YY" as the database's YY mask read it in this century; four digits
// are taken as they stand.
files::Parsed<QDate> ddMmYy(QStringView field) {
    const QStringList parts = files::trimmedText(field).split(u'-');
    bool dayOk = false, monthOk = false, yearOk = false;
    if (parts.size() == 3) {
        const int day = parts[0].toInt(&dayOk);
        const int month = parts[1].toInt(&monthOk);
        int year = parts[2].toInt(&yearOk);
        // Only a year of one or two characters gets the century: 26 becomes 2026 and 99 becomes
        // 2099, while 2026 stays as it is. A year of three characters is refused below.
        if (dayOk && monthOk && yearOk && parts[2].size() <= 2)
            year += 2000;
        const QDate date(year, month, day);
        if (dayOk && monthOk && yearOk && (parts[2].size() <= 2 || parts[2].size() == 4) && date.isValid())
            return date;
    }
    return files::Failure{QStringLiteral("\"%1\" is no date (DD-MM-YY)").arg(field)};
}

}  // namespace

files::Parsed<QDate> marginDate(QStringView field, MarginDateForm form) {
    switch (form) {
    case MarginDateForm::DdMmYy:
        return ddMmYy(field);
    case MarginDateForm::DdMonYyyy:
        return files::readDate(field, files::DateForm::DdMonYyyyCompact);
    case MarginDateForm::DdMonYyyySp:
        return files::readDate(field, files::DateForm::DdMonYyyySpaced);
    case MarginDateForm::DayFirstAny:
        return files::readDate(field, files::DateForm::Any);
    default:
        return files::readDate(field, files::DateForm::DdMmYyyy);
    }
}

QString tooWide(QStringView value, qsizetype width) {
    if (value.size() <= width)
        return {};
    return QStringLiteral("longer than %1 characters (%2)").arg(width).arg(value.size());
}

}  // namespace velto::margin
