/*
 * Checks how Oracle column declarations become a name, type, default and null rule, and when one
 * type fits in another. Single declarations go through parseColumnDef and bracketed lists through
 * parseColumnList; the widening test builds its types directly.
 */
#include "platform/db/ColumnDef.h"
#include "platform/db/DbError.h"

#include <gtest/gtest.h>

using namespace velto::db;
using K = ColumnType::Kind;

TEST(ColumnDef, ReadsOracleDeclarations) {
    struct Case {
        const char* text;
        const char* name;
        // Written as kind, length, precision, scale, so a number leaves the length 0: NUMBER(14,2)
        // is {K::Number, 0, 14, 2}.
        ColumnType type;
        // Compared as SQL text with its quotes kept, so 'N' stays three characters; empty means no
        // default was declared.
        const char* defaultValue;
        bool notNull;
    } cases[] = {
        {"stax_tax3 VARCHAR2(10)", "STAX_TAX3", {K::Varchar, 10}, "", false},
        {"NOT_CR_CONTRA VARCHAR2(1) DEFAULT 'N'", "NOT_CR_CONTRA", {K::Varchar, 1}, "'N'", false},
        {"SBCTAXPER NUMBER(14,2)", "SBCTAXPER", {K::Number, 0, 14, 2}, "", false},
        {"USEUNLOCKDAYS NUMBER(3) default 0 not null", "USEUNLOCKDAYS", {K::Number, 0, 3, 0}, "0", true},
        {"AMOUNT NUMBER", "AMOUNT", {K::Number}, "", false},
        {"SBCAPPDATE DATE DEFAULT SYSDATE", "SBCAPPDATE", {K::Date}, "SYSDATE", false},
        {"NARR VARCHAR2(100 BYTE) DEFAULT 'It''s'", "NARR", {K::Varchar, 100}, "'It''s'", false},
        {"FLAG CHAR(1)", "FLAG", {K::Char, 1}, "", false},
    };
    for (const auto& c : cases) {
        const ColumnDef def = parseColumnDef(QString::fromLatin1(c.text));
        EXPECT_EQ(def.name, QString::fromLatin1(c.name)) << c.text;
        EXPECT_EQ(def.type, c.type) << c.text;
        EXPECT_EQ(def.defaultValue, QString::fromLatin1(c.defaultValue)) << c.text;
        EXPECT_EQ(def.notNull, c.notNull) << c.text;
    }
}

TEST(ColumnDef, ListsSplitOnTopLevelCommasOnly) {
    // Splitting at all five commas would give six pieces; those inside (14,2) and 'a,b' belong to
    // their columns, which leaves four.
    const auto columns = parseColumnList(
        QStringLiteral("(EXCHANGE VARCHAR2(10), DATEFROM DATE, SBCTAXPER NUMBER(14,2), X VARCHAR2(3) DEFAULT 'a,b')"));
    ASSERT_EQ(columns.size(), 4);
    EXPECT_EQ(columns[2].type, (ColumnType{K::Number, 0, 14, 2}));
    EXPECT_EQ(columns[3].defaultValue, QStringLiteral("'a,b'"));
}

TEST(ColumnDef, RefusesWhatItCannotRead) {
    for (const char* bad : {"X VARCHAR2", "X WIBBLE(3)", "X NUMBER DEFAULT (SELECT 1)", "1X DATE", "X DATE; DROP"})
        EXPECT_ANY_THROW(parseColumnDef(QString::fromLatin1(bad))) << bad;
}

TEST(ColumnDef, WideningKnowsWhatFits) {
    EXPECT_TRUE((ColumnType{K::Varchar, 20}).fitsIn({K::Varchar, 100}));
    EXPECT_FALSE((ColumnType{K::Varchar, 100}).fitsIn({K::Varchar, 20}));
    EXPECT_TRUE((ColumnType{K::Number, 0, 10, 2}).fitsIn({K::Number, 0, 14, 2}));
    // Both hold 14 digits, yet four decimals do not go into two, so precision alone does not
    // decide.
    EXPECT_FALSE((ColumnType{K::Number, 0, 14, 4}).fitsIn({K::Number, 0, 14, 2}));
    EXPECT_TRUE((ColumnType{K::Number, 0, 14, 4}).fitsIn({K::Number}));
    EXPECT_FALSE((ColumnType{K::Number}).fitsIn({K::Number, 0, 14, 2}));
}
