/*
 * Covers the path from an error to the message box a user sees: first the choice of text, title
 * and duplicate flag by errorMessageFor, then the display through ShowError and ShowErrNumber. The
 * display tests create a ScriptedDialogs before the first error is shown and read the recorded
 * messages back from it. The duplicate window is a callback held outside the test, so the test
 * that installs one also clears it.
 */
#include "ScriptedDialogs.h"
#include "common/ErrorReporter.h"
#include "platform/db/DbError.h"
#include "platform/reports/Report.h"

#include <gtest/gtest.h>

using namespace velto;

// The first row names both Crystal and ORA-01427 and gets the report message without the duplicate
// flag, so the report test must come before the database codes. The word crystal is found in
// either case, while an ORA code counts in upper case and at the start of the text. A text that
// meets none of the tests, the empty one included, is shown unchanged under the title Error.
TEST(ErrorReporter, ChoosesTheMessageByTheFirstTestThatHolds) {
    struct Case {
        const char* description;
        const char* text;
        const char* title;
        bool duplicates;
    } cases[] = {
        {"Crystal report failed; ORA-01427: many rows", "Error occured while collecting data!", "Error", false},
        {"the crystal engine", "Error occured while collecting data!", "Error", false},
        {"No Data Necessary for report", "Error occured while collecting data!", "Error", false},
        {"ORA-12500: TNS listener failed", "Database Service Not Started!", "Validate", false},
        {"ORA-01427: single-row subquery returns more than one row", "Duplicate Entry Exist in Data!", "Validate",
         true},
        {"ora-01427: lower case", "ora-01427: lower case", "Error", false},
        {"Provider: ORA-12500", "Provider: ORA-12500", "Error", false},
        {"", "", "Error", false},
    };
    for (const auto& c : cases) {
        const ErrorMessage m = errorMessageFor(QString::fromLatin1(c.description));
        EXPECT_EQ(m.text, QString::fromLatin1(c.text)) << c.description;
        EXPECT_EQ(m.title, QString::fromLatin1(c.title)) << c.description;
        EXPECT_EQ(m.duplicates, c.duplicates) << c.description;
    }
}

// The report engine's mistakes, whatever their detail, are the program's:
// the clerk is told the data could not be collected.
TEST(ErrorReporter, AReportEnginesErrorIsShownAsCollectingData) {
    const ErrorMessage m = errorMessageFor(report::ReportError(QStringLiteral("no field AMT in the data")));
    EXPECT_EQ(m.text, QStringLiteral("Error occured while collecting data!"));
    EXPECT_EQ(m.title, QStringLiteral("Error"));
}

TEST(ErrorReporter, ShowsTheMessageThenTheDuplicateWindow) {
    test::ScriptedDialogs dialogs;
    // Two nested busy states are open when the error arrives, and ShowError must bring the depth
    // to zero, not just one lower.
    dialogs.busyDepth = 2;
    int opened = 0;
    setDuplicateWindow([&] {
        EXPECT_EQ(dialogs.messages.size(), 1u) << "the message comes first";
        ++opened;
    });
    ShowError(db::DbError(db::ora::SubqueryManyRows, QStringLiteral("more than one row returned")));
    // The callback refers to dialogs and opened on this stack, so it is removed before they go out
    // of scope.
    setDuplicateWindow({});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(dialogs.busyDepth, 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Duplicate Entry Exist in Data!"));
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Information);

    // Told by its code, which its words no longer carry.
    ShowError(db::DbError(db::ora::ServiceNotStarted, QStringLiteral("no listener")));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Database Service Not Started!"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Validate"));

    ShowError(std::runtime_error("disk full"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("disk full"));
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Error"));
}

TEST(ErrorReporter, ShowErrNumberJoinsNumberAndDescription) {
    test::ScriptedDialogs dialogs;
    ShowErrNumber(3021, QStringLiteral("Either BOF or EOF is True"));
    ShowErrNumber(db::DbError(db::ora::NoDataFound, QStringLiteral("no data found")));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    // Number and text are joined without a separator, so 3021 runs straight into the first word.
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("3021Either BOF or EOF is True"));
    EXPECT_EQ(dialogs.messages[0].title, ui::applicationTitle());
    EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::None);
    EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::Ok);
    // For a DbError the number is its code, 1403, and a sentence for that code precedes the text
    // given to the constructor.
    EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("1403A row the work needs is missing: no data found"));
}
