/*
 * Checks the text that goes onto a cheque: the amount in words and figures, and the layout a
 * section of CHEQUE.SET gives for a bank code. amountLines() is tested alone first, because the
 * layout test then uses its result as part of the expected page.
 */
#include "DataCase.h"
#include "accounts/cheques/ChequeLayoutFile.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::accounts;

namespace {

const QString kCr = QStringLiteral("\r\n");

TEST(ChequeLayoutFile, WordsBeyondOneLineAreCutAndTheFiguresStandInColumn142) {
    // The words are cut after 41 characters, even inside THOUSAND, and " -" marks the cut; the
    // rest follows on the second line after ten blanks. The text ends in a line break, so the
    // split gives an empty third piece.
    const QStringList long_ = amountLines(QStringLiteral("87654321.90")).split(kCr);
    ASSERT_EQ(long_.size(), 3);
    EXPECT_EQ(long_[0], QStringLiteral("EIGHT CRORE SEVENTY SIX LAKH FIFTY FOUR T -"));
    EXPECT_EQ(long_[1].left(10), QString(10, QLatin1Char(' ')));
    EXPECT_TRUE(
        long_[1].mid(10).startsWith(QStringLiteral("HOUSAND THREE HUNDRED TWENTY ONE AND NINETY PAISA  ONLY ")));
    // indexOf counts from 0, so 141 is column 142. Short words leave the second line blank up to
    // the same column.
    EXPECT_EQ(long_[1].indexOf(QStringLiteral("***")), 141);
    EXPECT_TRUE(long_[1].endsWith(QStringLiteral(" ***87654321.90***")));
    const QStringList short_ = amountLines(QStringLiteral("1500.00")).split(kCr);
    ASSERT_EQ(short_.size(), 3);
    EXPECT_EQ(short_[0], QStringLiteral(" ONE THOUSAND FIVE HUNDRED ONLY "));
    EXPECT_EQ(short_[1], QString(141, QLatin1Char(' ')) + QStringLiteral("***1500.00***"));
    EXPECT_TRUE(short_[2].isEmpty());
}

TEST(ChequeLayoutFile, OnlyTheExactFirstSectionOfACodeLaysItOut) {
    const test::DataCase c(QStringLiteral("accounts/cheques/cheque-set"));
    const auto layout = ChequeLayoutFile::read(c.path(QStringLiteral("CHEQUE.SET")));
    ASSERT_TRUE(layout);
    // Only the bank code varies, so any difference between the results comes from the section.
    const auto face = [](const char* bank) {
        return ChequeFace{QString::fromLatin1(bank), QStringLiteral("05-04-2024"),
                          QStringLiteral("Client One (A/c 0012)"), QStringLiteral("1500.00")};
    };
    // The blank-led and lower-case lines start nothing; the second B01 is ignored; BL and SP
    // without a count write nothing; the payee keeps its suffix once.
    EXPECT_EQ(layout->layOut(face("B01")), kCr + kCr + QString(10, QLatin1Char(' ')) + QStringLiteral("05-04-2024") +
                                               kCr + QStringLiteral("     Client One (A/c 0012)") + kCr +
                                               amountLines(QStringLiteral("1500.00")));
    EXPECT_EQ(layout->layOut(face("b01")), kCr.repeated(9)) << "a lower-case code is a code of its own";
    EXPECT_EQ(layout->layOut(face("EMPTY")), QString());
    EXPECT_EQ(layout->layOut(face("OPEN")), QStringLiteral("   05-04-2024")) << "a missing } ends at the file's end";
    EXPECT_EQ(layout->layOut(face("B02")), QString());
    // A missing file gives no layout at all, whereas a code without output still gives an empty
    // string.
    EXPECT_FALSE(ChequeLayoutFile::read(c.path(QStringLiteral("MISSING.SET"))));
}

}  // namespace
