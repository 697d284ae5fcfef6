#include "demo/files/NseTradeFile.h"

#include <gtest/gtest.h>

namespace velto::test {
namespace {

// The generated day's NSE trade file is read by the same readers as the
// exchange's own: each field where the exchange puts it, in its forms.
TEST(NseTradeFileTest, WritesTheExchangesLayout) {
    demo::NseTradeLine t;
    t.tradeNo = 4711;
    t.expiry = QDate(2012, 3, 28);
    t.userId = QStringLiteral("777");
    t.buy = false;
    t.quantity = 3;
    t.price = 51.2575;
    t.clientCode = QStringLiteral("CL001");
    t.tmId = QStringLiteral("12345");
    t.tradeTime = QDateTime(QDate(2012, 3, 26), QTime(10, 15, 1));
    t.orderNo = QStringLiteral("1100000000004711");
    t.orderTime = QDateTime(QDate(2012, 3, 26), QTime(9, 5, 0));
    t.ctclId = QStringLiteral("111122223333");
    EXPECT_EQ(demo::nseTradeLine(t),
              QByteArray("4711,11,USDINR,FUTCUR,28 MAR 2012,0.0000,XX,,,,777,,2,3,51.2575,,CL001,12345,,"
                         "26 Mar 2012 10:15:01,26 Mar 2012 10:15:01,1100000000004711,,26 Mar 2012 09:05:00,"
                         "111122223333"));

    t.expiry = QDate(2012, 10, 5);
    t.buy = true;
    t.optionType = QStringLiteral("CE");
    t.strikePrice = 52.5;
    const QList<QByteArray> fields = demo::nseTradeLine(t).split(',');
    ASSERT_EQ(fields.size(), 25);
    EXPECT_EQ(fields[4], "05 OCT 2012");
    EXPECT_EQ(fields[5], "52.5000");
    EXPECT_EQ(fields[6], "CE");
    EXPECT_EQ(fields[12], "1");
}

}  // namespace
}  // namespace velto::test
