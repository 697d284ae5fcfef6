/*
 * Packs a margin statement through ZipMarginPdf inside a temporary folder and inspects the archive
 * with the unzip program, which has to be installed. The statement is expected in a subfolder
 * named by the day's digits, 05042019 for 05-04-2019. ScriptedDialogs records the messages, so a
 * test can tell a silent result from a reported one.
 */
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "margin/ZipMarginPdf.h"

#include <QTemporaryDir>

using namespace velto;
using namespace velto::test;

TEST(MarginPdfArchive, PacksTheDaysStatementBesideIt) {
    test::ScriptedDialogs dialogs;
    QTemporaryDir base;
    const QByteArray pdf = bytes(70000, 1);
    const QString day = base.filePath(QStringLiteral("05042019"));
    write(day + QStringLiteral("/MGN_C1_05042019_FO.Pdf"), pdf);
    EXPECT_TRUE(
        margin::ZipMarginPdf(QStringLiteral("C1"), QStringLiteral("C1"), QStringLiteral("05-04-2019"), base.path()));
    const QString zip = day + QStringLiteral("/MGN_C1_05042019_FO.zip");
    // With -t unzip checks the entry's checksum, -Z1 prints bare entry names, so a folder path
    // stored with the entry would show, and -p gives the raw contents to compare with the original
    // bytes.
    EXPECT_EQ(run(QStringLiteral("unzip"), {QStringLiteral("-tq"), zip}).code, 0);
    const Outcome listed = run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
    EXPECT_EQ(listed.out.trimmed(), QByteArray("MGN_C1_05042019_FO.Pdf"));
    EXPECT_EQ(run(QStringLiteral("unzip"), {QStringLiteral("-p"), zip}).out, pdf);
    EXPECT_TRUE(QFile::exists(day + QStringLiteral("/MGN_C1_05042019_FO.Pdf")));  // the statement stays
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(MarginPdfArchive, WithoutAStatementNothingIsWrittenOrShown) {
    test::ScriptedDialogs dialogs;
    QTemporaryDir base;
    EXPECT_FALSE(
        margin::ZipMarginPdf(QStringLiteral("C9"), QStringLiteral("C9"), QStringLiteral("05-04-2019"), base.path()));
    // Not even the day folder may be created.
    EXPECT_TRUE(entries(base.path()).isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(MarginPdfArchive, AFailedWriteShowsItsReasonUnderTheApplicationsTitle) {
    test::ScriptedDialogs dialogs;
    QTemporaryDir base;
    const QString day = base.filePath(QStringLiteral("05042019"));
    write(day + QStringLiteral("/MGN_C1_05042019_FO.Pdf"), "%PDF");
    QDir().mkpath(day + QStringLiteral("/MGN_C1_05042019_FO.zip"));  // a folder where the archive should go
    EXPECT_FALSE(margin::ZipMarginPdf(QStringLiteral("C1"), QString(), QStringLiteral("05-04-2019"), base.path()));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, ui::applicationTitle());
    EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::None);
    EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::Ok);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("MGN_C1_05042019_FO.zip")));
    // The two entries are the statement and the blocking folder made above.
    EXPECT_EQ(entries(day).size(), 2);  // no temporary file left behind
}
