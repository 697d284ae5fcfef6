/*
 * Checks the path of a typed date: normaliseDateText puts in the dashes, readDateText turns the
 * text into a day, and CheckDateText joins the two and keeps the last accepted text in the
 * session. ToDbDate is the strict end, which throws where the reader returns a null date. No
 * database is used.
 */
#include "common/DateText.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

TEST(DateText, NormalisesWhatTheUserTypes) {
    // Dashes go in after the second and fourth characters whatever these are, so "31/12/2024" is
    // cut into "31", "/1" and "2/2024". Six characters get "20" before the year; seven don't,
    // which leaves "31-12-202".
    const struct {
        const char* typed;
        const char* normalised;
    } cases[] = {
        {"311224", "31-12-2024"},  // a two-digit year lands in the 2000s
        {"010199", "01-01-2099"},
        {"31122024", "31-12-2024"},
        {"31-12-2024", "31-12-2024"},
        {"31-2", "31-2"},  // third character "-": left alone
        {"3112202", "31-12-202"},
        {"31/12/2024", "31-/1-2/2024"},
        {"1/1/2024", "1/-1/-2024"},
        {"   ", "  - -"},
        {"1", "1--"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normaliseDateText(QString::fromLatin1(c.typed)), QString::fromLatin1(c.normalised)) << c.typed;
}

TEST(DateText, ReadsCalendarDaysOnly) {
    // A null QDate stands for text that names no day. Slashes and English month names in any case
    // are read, but the year needs four digits and nothing may follow it.
    const struct {
        const char* text;
        QDate day;
    } cases[] = {
        {"31-12-2024", QDate(2024, 12, 31)},
        {"1-1-2024", QDate(2024, 1, 1)},
        {"29-02-2024", QDate(2024, 2, 29)},
        {"31/12/2024", QDate(2024, 12, 31)},
        {"31-Dec-2024", QDate(2024, 12, 31)},
        {"01-JAN-2025", QDate(2025, 1, 1)},
        {" 31-12-2024 ", QDate(2024, 12, 31)},
        {"29-02-2023", QDate()},
        {"31-02-2024", QDate()},
        {"00-01-2024", QDate()},
        {"01-13-2024", QDate()},
        {"31-12-202", QDate()},  // no four-digit year
        {"01-01-99", QDate()},
        {"31-/1-2/2024", QDate()},
        {"1/-1/-2024", QDate()},
        {"31-Dez-2024", QDate()},
        {"31-12-2024 10:00", QDate()},
        {"  - -", QDate()},
        {"", QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readDateText(QString::fromLatin1(c.text)), c.day) << c.text;
}

TEST(DateText, CheckDateTextKeepsTheLastAcceptedText) {
    Session s;
    s.vars.validDateText = QStringLiteral("earlier");
    // The steps share one session and must stay in this order. A refused text is still rewritten
    // for the user, as "le-tt-ers" shows, but the accepted text stays at "01-01-2024". Empty text
    // is accepted and clears it.
    const struct {
        const char* text;
        bool accepted;
        const char* after;
        const char* validDateText;
    } steps[] = {
        {"010124", true, "01-01-2024", "01-01-2024"},      {"letters", false, "le-tt-ers", "01-01-2024"},
        {"31-02-2024", false, "31-02-2024", "01-01-2024"}, {"", true, "", ""},
        {"31122024", true, "31-12-2024", "31-12-2024"},
    };
    for (const auto& step : steps) {
        QString text = QString::fromLatin1(step.text);
        EXPECT_EQ(CheckDateText(s, text), step.accepted) << step.text;
        EXPECT_EQ(text, QString::fromLatin1(step.after)) << step.text;
        EXPECT_EQ(s.vars.validDateText, QString::fromLatin1(step.validDateText)) << step.text;
    }
}

TEST(DateText, ToDbDateRefusesWhatNamesNoDay) {
    EXPECT_EQ(ToDbDate(QStringLiteral("31-03-2025")), QDate(2025, 3, 31));
    try {
        ToDbDate(QStringLiteral("31-02-2024"));
        ADD_FAILURE();
    } catch (const db::DbError& e) {
        // The error carries an Oracle-style code although no database was asked.
        EXPECT_TRUE(e.code().startsWith(QStringLiteral("ORA-"))) << e.what();
    }
    // Empty text is refused here, while CheckDateText accepts it.
    EXPECT_THROW(ToDbDate(QString()), std::exception);
}

}  // namespace
