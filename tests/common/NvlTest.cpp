/*
 * Checks which variants Nvl replaces: a typed null takes the default, while zero, an empty string
 * and an invalid variant do not.
 */
#include "common/Nvl.h"

#include <gtest/gtest.h>

using velto::Nvl;

TEST(Nvl, OnlyNullTakesTheDefault) {
    const QVariant nullText(QMetaType(QMetaType::QString));
    EXPECT_EQ(Nvl(nullText, QString()).toString(), QString());
    EXPECT_EQ(Nvl(nullText, QStringLiteral("x")).toString(), QStringLiteral("x"));
    EXPECT_EQ(Nvl(QVariant(0), 5).toInt(), 0);
    // In Qt 6 a variant holding a null QString is not null itself.
    EXPECT_EQ(Nvl(QVariant(QString()), QStringLiteral("x")).toString(), QString());
    // An unset value is not NULL.
    EXPECT_FALSE(Nvl(QVariant(), QStringLiteral("x")).isValid());
}
