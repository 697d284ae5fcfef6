/*
 * Checks the two examinations of a batch plan. The first, problemsBeforeStart, looks at what the
 * plan itself says, such as dates, file names and the notes folder; the second, missingFiles,
 * looks for the named files on disk and may correct a name in the plan. The tests begin with a
 * filled plan and spoil or complete it step by step.
 */
#include "BatchFakes.h"
#include "batch/BatchChecks.h"
#include "batch/BatchProposal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::batch;

namespace {

// The standard day with trades, closing prices, margins, futures bills,
// margin posting and HTML notes ticked, its files and folder in `folder`.
BatchPlan standardDay(const QDir& folder) {
    BatchPlan p = initialPlan(BatchVariant::Standard);
    p.exchange = QStringLiteral("NSE");
    p.date = QDate(2024, 3, 27);
    // These steps are switched off so that the plan is complete with the files and dates given
    // below.
    p.positions = p.brokerage = p.schemeBrokerage = p.optionBills = p.contractNumbers = false;
    p.tradeFile = folder.filePath(QStringLiteral("FINAL_X_27032024_12345.txt"));
    p.closingFile = folder.filePath(QStringLiteral("X_CN01_27032024_1.CSV"));
    p.marginFile = folder.filePath(QStringLiteral("X_MG13_12345_27032024.LIS"));
    p.billPostingDate = p.marginPostingDate = QDate(2024, 3, 28);
    p.previousDay = QDate(2024, 3, 26);
    p.htmlFolder = folder.path();
    return p;
}

// Creates an empty file. A failed ASSERT leaves just this function, and the calling test goes on.
void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(BatchChecks, ARunWithProblemsListsThemAll) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // The folder is still empty, so the named files do not exist, yet no problem is reported:
    // their presence is left to missingFiles.
    EXPECT_TRUE(problemsBeforeStart(standardDay(dir)).isEmpty());

    BatchPlan p = standardDay(dir);
    p.tradeFile.clear();
    p.billPostingDate = QDate();
    p.marginPostingDate = QDate();
    // The folder is named but not created.
    p.htmlFolder = dir.filePath(QStringLiteral("notes"));
    // Compares the whole list, so the order and the absence of further problems count too.
    EXPECT_EQ(problemsBeforeStart(p),
              (QStringList{QStringLiteral("Importing Trades: no file is named"),
                           QStringLiteral("Bill Posting: the posting date is missing"),
                           QStringLiteral("Margin Posting: the posting date is missing"),
                           QStringLiteral("Generating Contract Note HTML: the folder \"%1\" of the HTML contract notes "
                                          "does not exist")
                               .arg(p.htmlFolder)}));
    // The step is the part before the colon.
    EXPECT_EQ(problemStep(problemsBeforeStart(p).first()), "Importing Trades");

    // The four problems above are still in the plan, but a missing trade date is reported alone.
    p.date = QDate();
    EXPECT_EQ(problemsBeforeStart(p), QStringList{QStringLiteral("Trade Date is Missing")});
}

TEST(BatchChecks, DeleteOnlyNeedsNoFilesButTheReferenceRatesItStillImports) {
    BatchPlan p = batch::fakes::everyStep(BatchVariant::Customer);
    p.deleteOnly = true;
    // All posting dates are filled in, so that a missing file name is the only thing left to
    // report.
    p.billPostingDate = p.optionPostingDate = p.marginPostingDate = p.previousDay = QDate(2024, 3, 28);
    EXPECT_EQ(problemsBeforeStart(p), QStringList{QStringLiteral("Importing Ref File: no file is named")});
    QStringList none;
    EXPECT_EQ(missingFiles(p), none) << "nothing named, nothing looked for";
}

TEST(BatchChecks, AfterTheDownloadsEveryFileIsThereANameDifferingInCaseTakesTheFile) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    BatchPlan p = standardDay(dir);
    touch(p.tradeFile);
    // The exchange's margin file unpacks as ".lis"; the name proposed ends ".LIS".
    const QString unpacked = dir.filePath(QStringLiteral("X_MG13_12345_27032024.lis"));
    touch(unpacked);
    // The trade file exists and the margin file is found despite its ending, which leaves the
    // closing rates.
    EXPECT_EQ(
        missingFiles(p),
        QStringList{QStringLiteral("Importing Closing Rates: the file \"%1\" does not exist").arg(p.closingFile)});
    // The check wrote the name found on disk back into the plan, with native separators, so later
    // steps open the real file.
    EXPECT_EQ(p.marginFile, QDir::toNativeSeparators(unpacked));

    touch(p.closingFile);
    EXPECT_TRUE(missingFiles(p).isEmpty());
}

}  // namespace
