/*
 * Checks the test harness itself: how DataCase compares a text with a stored file and how
 * lineDifference prints what changed. The failing comparisons run inside EXPECT_NONFATAL_FAILURE,
 * which turns an expected failure into a pass when its message contains the given text.
 */
#include "DataCase.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace velto;

namespace {

// EXPECT_NONFATAL_FAILURE can't use local variables of the test, so the helpers below get the
// folder through this static.
QString& caseFolder() {
    static QString folder;
    return folder;
}

void compareWithAnotherText() {
    test::DataCase(caseFolder()).expectText(QStringLiteral("expected.txt"), QStringLiteral("Line 1\r\nLine 2b\r\n"));
}

void compareWithAMissingFile() {
    test::DataCase(caseFolder()).expectText(QStringLiteral("missing.txt"), QStringLiteral("Some text\r\n"));
}

TEST(DataCase, AMismatchShowsTheDifferenceAndTheCommandThatRewritesTheFile) {
    if (qEnvironmentVariable("VELTO_TEST_REWRITE") == QLatin1String("1"))
        GTEST_SKIP() << "the harness itself is tested without rewriting";
    QTemporaryDir dir;
    caseFolder() = dir.path();
    test::write(dir.filePath(QStringLiteral("expected.txt")), "Line 1\nLine 2\n");
    // Passes although the file has LF and the text CRLF: line ends don't count as a difference.
    test::DataCase(dir.path()).expectText(QStringLiteral("expected.txt"), QStringLiteral("Line 1\r\nLine 2\r\n"));
    EXPECT_NONFATAL_FAILURE(compareWithAnotherText(), "  Line 1\n- Line 2\n+ Line 2b\n");
    EXPECT_NONFATAL_FAILURE(compareWithAnotherText(),
                            "VELTO_TEST_REWRITE=1 VELTO_TEST_ENGINE=sqlite QT_QPA_PLATFORM=offscreen");
    EXPECT_NONFATAL_FAILURE(compareWithAMissingFile(), "missing.txt is missing; the text is:\n+ Some text");
}

TEST(DataCase, LineDifferencesShowTheChangedLinesWithTheirContext) {
    const QStringList expected{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    QStringList actual = expected;
    actual[1] = QStringLiteral("B");
    actual[9] = QStringLiteral("J");
    actual.append(QStringLiteral("\fk"));
    // Each change keeps three unchanged lines on either side. Only "f" lies outside both ranges,
    // so it becomes "...", and the form feed is spelled out as <FF>.
    EXPECT_EQ(test::lineDifference(expected, actual).toStdString(),
              "  a\n- b\n+ B\n  c\n  d\n  e\n  ...\n  g\n  h\n  i\n- j\n+ J\n+ <FF>k\n");
    EXPECT_EQ(test::lineDifference(expected, expected), QString());
}

}  // namespace
