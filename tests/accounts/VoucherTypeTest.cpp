#include "TestDatabase.h"
#include "accounts/VoucherAmounts.h"
#include "accounts/VoucherType.h"

using namespace velto;
using namespace velto::accounts;

TEST(VoucherTypeTest, EachTypeIsDecidedByItsCode) {
    const struct {
        const char* code;
        const char* description;
        VoucherKind kind;
        Book book;
        const char* seriesType;
    } types[] = {
        {"JV", "Journal Voucher", VoucherKind::Journal, Book::None, "JV"},
        {"BPV", "Bank Payment Voucher", VoucherKind::Payment, Book::Bank, "BPV"},
        {"CPV", "Cash Payment Voucher", VoucherKind::Payment, Book::Cash, "BPV"},
        {"BRV", "Bank Receipt Voucher", VoucherKind::Receipt, Book::Bank, "BRV"},
        {"CRV", "Cash Receipt Voucher", VoucherKind::Receipt, Book::Cash, "BRV"},
    };
    ASSERT_EQ(VoucherType::all().size(), 5);
    for (const auto& t : types) {
        const auto type = VoucherType::byCode(QString::fromLatin1(t.code).toLower());
        ASSERT_TRUE(type) << t.code;
        EXPECT_EQ(type->description, QString::fromLatin1(t.description));
        EXPECT_EQ(type->kind, t.kind) << t.code;
        EXPECT_EQ(type->book, t.book) << t.code;
        EXPECT_EQ(type->seriesType, QString::fromLatin1(t.seriesType));
        EXPECT_EQ(VoucherType::byDescription(type->description)->code, type->code);
    }
    EXPECT_FALSE(VoucherType::byCode(QStringLiteral("PV")));
    EXPECT_FALSE(VoucherType::byDescription(QStringLiteral("journal voucher")));
}

TEST(VoucherTypeTest, AmountCellsArePlainNumbersOfAtMostTwoDecimals) {
    const struct {
        const char* cell;
        std::optional<qint64> paise;
    } cells[] = {
        {"", 0},       {"1500", 150000},  {" 1500.5 ", 150050}, {"1500.50", 150050},
        {"0.01", 1},   {"1500.", 150000}, {"1,500", 150000},    {"1,50,000.5", 15000050},
        {"15,00", {}}, {"abc", {}},       {"12abc", {}},        {"-5", {}},
        {"1.005", {}}, {"1e3", {}},
    };
    for (const auto& c : cells)
        EXPECT_EQ(paiseOf(QString::fromLatin1(c.cell)), c.paise) << c.cell;
    EXPECT_EQ(chequeOf(QStringLiteral("")), 0);
    EXPECT_EQ(chequeOf(QStringLiteral("0000101")), 101);
    EXPECT_FALSE(chequeOf(QStringLiteral("12345678")));
    EXPECT_FALSE(chequeOf(QStringLiteral("10a")));
}

class VoucherTypeRowsTest : public test::DatabaseTest {};

TEST_F(VoucherTypeRowsTest, AFreshCompanyHasTheFiveTypes) {
    EXPECT_EQ(rows(QStringLiteral("SELECT VOU_TYPE, VOU_DES FROM %1 ORDER BY VOU_TYPE").arg(table(tables::VOUTYPE))),
              (QStringList{"BPV|Bank Payment Voucher", "BRV|Bank Receipt Voucher", "CPV|Cash Payment Voucher",
                           "CRV|Cash Receipt Voucher", "JV|Journal Voucher"}));
}
