/*
 * A small reader for a made-up holiday layout shows how a class derived from Reader works with
 * LineReader, BadLines and ReadOutcome. Lines are pulled one at a time: the heading decides
 * whether the file is refused, then a record goes to the sink or its line to the bad lines.
 * readHolidays() gathers these results into one HolidayRun for the tests to examine.
 */
#include "platform/files/Files.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace velto::files;

namespace {

struct Holiday {
    QDate date;
    QString name;
};

// A layout in the manner of the exchanges' files: a heading carrying the
// year, then "date,name" lines.
class HolidayReader : public Reader<Holiday> {
public:
    // Codes of this reader's own, returned in ReadOutcome::code so that a caller can tell the
    // refusals apart without comparing texts.
    enum Refusal { NoHeading = 1, AnotherYear };
    explicit HolidayReader(int year) : year_(year) {}

    QString name() const override { return QStringLiteral("Holidays"); }
    QString accepts() const override { return QStringLiteral("\",\"; heading \"HOLIDAYS <year>\"; fields 1, 2"); }

    // The heading is settled before any record is read, so a refused file has sent nothing to the
    // sink. After that a bad line never ends the reading; it is noted and skipped.
    ReadOutcome read(LineReader& lines, const Sink& sink, BadLines& bad) const override {
        Line line;
        // An empty file ends here as well: next() returns false and the text is not looked at.
        if (!lines.next(line) || !line.text.startsWith(QStringLiteral("HOLIDAYS ")))
            return ReadOutcome::refused(NoHeading, QStringLiteral("Not a holiday file"));
        // "HOLIDAYS " is 9 characters long, so mid(9) is the year. toInt() gives 0 for text that
        // is no number, which a reader for 2024 refuses as another year.
        if (line.text.mid(9).toInt() != year_)
            return ReadOutcome::refused(AnotherYear, QStringLiteral("File of another year"));
        while (lines.next(line)) {
            const Record record = *splitRecord(line, u',', Quoting::None);
            // An empty text means there are enough fields. The check stands before field(0) and
            // field(1) are used: "Holi" has one field and is reported as "2 fields needed, 1
            // found".
            if (const QString missing = record.tooFewFields(2); !missing.isEmpty()) {
                bad.add(lines, line, missing);
                continue;
            }
            const Parsed<QDate> date = readDate(record.field(0), DateForm::DdMmYyyy);
            if (!date) {
                bad.add(lines, line, date.reason());
                continue;
            }
            // Trimming takes off the blank after the comma, so ", Republic Day" gives "Republic
            // Day".
            sink(Holiday{*date, trimmedText(record.field(1))});
        }
        // An outcome that is no refusal, even if some lines were bad; callers have to look at the
        // bad lines separately.
        return {};
    }

private:
    int year_;
};

struct HolidayRun {
    ReadOutcome outcome;
    QList<Holiday> holidays;
    BadLines bad;
};

HolidayRun readHolidays(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    LineReader lines(buffer, QStringLiteral("holidays.csv"));
    // Must exist before read() is called, as the sink appends to its list by reference.
    HolidayRun run;
    run.outcome = HolidayReader(2024).read(
        lines, [&](Holiday&& h) { run.holidays.append(std::move(h)); }, run.bad);
    return run;
}

}  // namespace

TEST(Readers, GoodRecordsGoToTheSinkInOrderAndBadLinesToTheList) {
    const HolidayRun run = readHolidays(
        "HOLIDAYS 2024\r\n26-01-2024, Republic Day\r\n30-02-2024,Nothing\r\nHoli\r\n"
        "15-08-2024,Independence Day\r\n");
    EXPECT_FALSE(run.outcome.wasRefused());
    ASSERT_EQ(run.holidays.size(), 2);
    EXPECT_EQ(run.holidays[0].date, QDate(2024, 1, 26));
    EXPECT_EQ(run.holidays[0].name, QStringLiteral("Republic Day"));
    EXPECT_EQ(run.holidays[1].name, QStringLiteral("Independence Day"));

    ASSERT_EQ(run.bad.count(), 2);
    const BadLine& first = run.bad.kept().front();
    EXPECT_EQ(first.file, QStringLiteral("holidays.csv"));
    EXPECT_EQ(first.line, 3);
    EXPECT_EQ(first.text, QStringLiteral("30-02-2024,Nothing"));
    EXPECT_EQ(run.bad.summary(), QStringLiteral("Line 3: \"30-02-2024\" is no date (dd-mm-yyyy)\n"
                                                "    30-02-2024,Nothing\n"
                                                "Line 4: 2 fields needed, 1 found\n"
                                                "    Holi"));
}

TEST(Readers, ARefusalCarriesTheReadersCodeAndText) {
    const HolidayRun other = readHolidays("HOLIDAYS 2023\n26-01-2023,Republic Day\n");
    EXPECT_TRUE(other.outcome.wasRefused());
    EXPECT_EQ(other.outcome.code, HolidayReader::AnotherYear);
    EXPECT_EQ(other.outcome.text, QStringLiteral("File of another year"));
    // The record below the wrong heading is well formed, yet it must not reach the sink.
    EXPECT_TRUE(other.holidays.isEmpty());

    EXPECT_EQ(readHolidays("").outcome.code, HolidayReader::NoHeading);
}

TEST(Readers, BadLinesKeepTheFirstThousandCountAllAndShowTen) {
    BadLines bad;
    for (int i = 1; i <= 1500; ++i)
        bad.add(BadLine{QStringLiteral("f.csv"), i, QString(i == 1 ? 300 : 5, u'x'), QStringLiteral("bad")});
    EXPECT_EQ(bad.count(), 1500);
    EXPECT_EQ(bad.kept().size(), BadLines::kKept);
    EXPECT_EQ(bad.kept().back().line, 1000);

    const QStringList shown = bad.summary().split(u'\n');
    ASSERT_EQ(shown.size(), 21);
    EXPECT_EQ(shown[0], QStringLiteral("Line 1: bad"));
    // The text of 300 characters is cut to 200 and marked with dots.
    EXPECT_EQ(shown[1], QStringLiteral("    ") + QString(200, u'x') + QStringLiteral("..."));
    EXPECT_EQ(shown[18], QStringLiteral("Line 10: bad"));
    // Counted from all 1500 and not from the 1000 kept, which would give 990.
    EXPECT_EQ(shown[20], QStringLiteral("and 1490 more"));
    EXPECT_EQ(BadLines().summary(), QString());
}
