/*
 * Reads dates in the fixed forms that files use and writes them back with English month names.
 * Reading goes through a Scanner, which walks the text once from left to right: each step takes
 * its part or marks the whole reading failed, and no step stops early. The verdict falls in
 * Scanner::date, so readForm can list a form's steps without testing each one. DateForm::Any tries
 * several forms in turn and takes the first that fits. Writing shares the month table with
 * reading.
 */
#include "Files.h"

#include "Blanks.h"

#include <array>

namespace velto::files {

namespace {

// English whatever the workstation's locale: contract names and the
// exchanges' files spell months this way on every machine.
constexpr std::array<const char*, 12> kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Raises a to z only and leaves other characters alone, so no locale rule can change how a month
// compares.
char16_t upper(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u;
}

// Reads a date text part by part; any step that does not fit leaves it failed.
class Scanner {
public:
    // Blanks around the date are dropped here; blanks inside it count as characters that a step
    // must take.
    explicit Scanner(QStringView text) : text_(withoutBlanks(text)) {}

    // A number of `fewest` to `most` digits.
    int number(int fewest, int most) {
        // Takes digits greedily up to `most` and leaves the rest for the next step: with 1 to 2
        // digits, "5-" gives 5, while "123" gives 12 and leaves a 3 on which the separator fails.
        // The calls here ask for four digits at most, so `value` cannot overflow.
        int value = 0;
        int count = 0;
        while (count < most && at_ < text_.size() && text_[at_] >= u'0' && text_[at_] <= u'9') {
            value = value * 10 + (text_[at_].unicode() - u'0');
            ++at_;
            ++count;
        }
        if (count < fewest)
            ok_ = false;
        return value;
    }

    int monthName() {
        // The length is tested before slicing, as sliced() must stay within the text. The position
        // moves on by three even when that passes the end; the other steps compare at_ with the
        // size before they read, so they then take nothing.
        const int month = at_ + 3 <= text_.size() ? monthNumber(text_.sliced(at_, 3)) : 0;
        at_ += 3;
        if (month == 0)
            ok_ = false;
        return month;
    }

    // One of the characters of `marks`.
    void separator(QStringView marks) {
        // Takes exactly one mark, and each separator is judged alone: "5/MAR-2024" is accepted.
        if (at_ < text_.size() && marks.contains(text_[at_]))
            ++at_;
        else
            ok_ = false;
    }

    // Blanks, or one of `marks`, or nothing.
    void looseSeparator(QStringView marks) {
        // One mark or a run of blanks, not both: in "5 - MAR 2024" the blank is taken, the month
        // is looked for at the dash, and the reading fails.
        if (at_ < text_.size() && marks.contains(text_[at_]))
            ++at_;
        else
            blanks();
    }

    void blanks() {
        while (at_ < text_.size() && isBlank(text_[at_]))
            ++at_;
    }

    qsizetype remaining() const { return text_.size() - at_; }

    // A date needs three things: no failed step, no text left over, and a day that exists, so
    // 31-02-2024 fails although its steps all fit. The year is often read in the argument list of
    // this call; arguments are evaluated before the body, so at_ already stands behind the year
    // here.
    Parsed<QDate> date(int year, int month, int day, QStringView original, const char* form) const {
        const QDate date(year, month, day);
        if (ok_ && at_ == text_.size() && date.isValid())
            return date;
        return Failure{QStringLiteral("\"%1\" is no date (%2)").arg(original, QLatin1String(form))};
    }

private:
    QStringView text_;
    qsizetype at_ = 0;
    bool ok_ = true;
};

const QStringView kDashOrSlash = u"-/";

Parsed<QDate> readForm(QStringView text, DateForm form) {
    Scanner s(text);
    switch (form) {
    case DateForm::DdMmYyyy: {
        const int day = s.number(1, 2);
        s.separator(kDashOrSlash);
        const int month = s.number(1, 2);
        s.separator(kDashOrSlash);
        return s.date(s.number(4, 4), month, day, text, "dd-mm-yyyy");
    }
    case DateForm::DdMonYyyy:
    case DateForm::DdMonYy: {
        const int day = s.number(1, 2);
        s.separator(kDashOrSlash);
        const int month = s.monthName();
        s.separator(kDashOrSlash);
        if (form == DateForm::DdMonYyyy)
            return s.date(s.number(4, 4), month, day, text, "DD-MON-YYYY");
        // The two-digit form also takes a full year. Two characters left mean this century, so
        // "05-MAR-24" is 2024 and "05-MAR-99" is 2099; any other length must be four digits.
        if (s.remaining() == 2)
            return s.date(2000 + s.number(2, 2), month, day, text, "DD-MON-YY");
        return s.date(s.number(4, 4), month, day, text, "DD-MON-YY");
    }
    case DateForm::DdMonYyyyCompact: {
        const int day = s.number(1, 2);
        const int month = s.monthName();
        return s.date(s.number(4, 4), month, day, text, "DDMONYYYY");
    }
    case DateForm::DdMonYyyySpaced: {
        const int day = s.number(1, 2);
        s.blanks();
        const int month = s.monthName();
        s.blanks();
        return s.date(s.number(4, 4), month, day, text, "DD MON YYYY");
    }
    case DateForm::DdMonYyyyLoose: {
        const int day = s.number(1, 2);
        s.looseSeparator(kDashOrSlash);
        const int month = s.monthName();
        s.looseSeparator(kDashOrSlash);
        return s.date(s.number(4, 4), month, day, text, "DD MON YYYY");
    }
    case DateForm::MmDdYyyy: {
        const int month = s.number(1, 2);
        s.separator(kDashOrSlash);
        const int day = s.number(1, 2);
        s.separator(kDashOrSlash);
        return s.date(s.number(4, 4), month, day, text, "MM-DD-YYYY");
    }
    case DateForm::YyyyMmDd: {
        const int year = s.number(4, 4);
        const int month = s.number(2, 2);
        return s.date(year, month, s.number(2, 2), text, "YYYYMMDD");
    }
    case DateForm::YyyyMmDdDashed: {
        const int year = s.number(4, 4);
        s.separator(u"-");
        const int month = s.number(2, 2);
        s.separator(u"-");
        return s.date(year, month, s.number(2, 2), text, "YYYY-MM-DD");
    }
    case DateForm::Any:
        break;
    }
    // The order decides nothing by locale: "03-04-2024" is 3 April, as the month-first form is not
    // tried. The dashed year-first form and the loose one are not tried either. Any is not in the
    // list, so the recursion goes one level deep.
    for (const DateForm each : {DateForm::DdMmYyyy, DateForm::DdMonYyyy, DateForm::DdMonYy, DateForm::DdMonYyyyCompact,
                                DateForm::DdMonYyyySpaced, DateForm::YyyyMmDd})
        if (Parsed<QDate> date = readForm(text, each))
            return date;
    return Failure{QStringLiteral("\"%1\" is no date").arg(text)};
}

}  // namespace

Parsed<QDate> readDate(QStringView text, DateForm form) { return readForm(text, form); }

int monthNumber(QStringView abbreviation) {
    if (abbreviation.size() != 3)
        return 0;
    // Letters match in either case, so "Mar" and "MAR" both give 3. Zero stands for no month,
    // which Scanner::monthName turns into a failure.
    for (int month = 1; month <= 12; ++month) {
        const char* name = kMonths[month - 1];
        if (upper(abbreviation[0]) == char16_t(name[0]) && upper(abbreviation[1]) == char16_t(name[1]) &&
            upper(abbreviation[2]) == char16_t(name[2]))
            return month;
    }
    return 0;
}

QString monthAbbreviation(int month) {
    return month >= 1 && month <= 12 ? QString::fromLatin1(kMonths[month - 1]) : QString();
}

QString writeDayMonthYear(const QDate& date, QChar separator, bool monthName) {
    if (!date.isValid())
        return {};
    // Written by hand: every trade line of a day's file names its contract's
    // expiry so, a registration several dates a record, and the general
    // formatting took longer than the line's other values.
    if (const int year = date.year(); year >= 0 && year <= 9999) {
        // The longest text is 11 characters: two for the day, three for a month name, four for the
        // year and two separators. The year test above keeps digits() within its four places.
        QChar text[11];
        qsizetype n = 0;
        // Fills its places from the right, which gives the leading zeros: 5 in two places becomes
        // "05".
        const auto digits = [&](int value, int width) {
            for (int place = width - 1; place >= 0; --place, value /= 10)
                text[n + place] = QChar(u'0' + value % 10);
            n += width;
        };
        const auto separate = [&] {
            if (!separator.isNull())
                text[n++] = separator;
        };
        digits(date.day(), 2);
        separate();
        if (monthName)
            for (const char* letter = kMonths[date.month() - 1]; *letter; ++letter)
                text[n++] = QLatin1Char(*letter);
        else
            digits(date.month(), 2);
        separate();
        digits(year, 4);
        return QString(text, n);
    }
    // Only years outside 0 to 9999 come here, where the text may need more room than the array
    // has.
    const QString between = separator.isNull() ? QString() : QString(separator);
    return QStringLiteral("%1%2%3%4%5")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(between,
             monthName ? monthAbbreviation(date.month())
                       : QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')),
             between, QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
}

QString writeDdMonYyyy(const QDate& date) { return writeDayMonthYear(date, QChar(), true); }

QString writeDdMmYyyy(const QDate& date) { return writeDayMonthYear(date, QLatin1Char('-'), false); }

}  // namespace velto::files
