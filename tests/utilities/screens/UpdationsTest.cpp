#include "utilities/screens/Updations.h"

#include <QTableWidget>
#include <gtest/gtest.h>

using namespace velto::utilities;

namespace {

TEST(SmallDialogs, RecentUpdationsListsTheChange) {
    Updations list;
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Recent Updations"));
    ASSERT_EQ(list.Grid1->rowCount(), 1);
    EXPECT_EQ(list.Grid1->item(0, 0)->text(), QStringLiteral("02-04-2015"));
    EXPECT_EQ(list.Grid1->item(0, 1)->text(), QStringLiteral("Trx. Tax Applied on Passive side (FUT & OPT)"));
    list.resize(800, 600);
    list.Form_Resize();
    EXPECT_EQ(list.Grid1->width(), 800 - 500 / 15);
    EXPECT_EQ(list.Grid1->height(), 600 - 2000 / 15);
    list.resize(800, 100);
    list.Form_Resize();
    EXPECT_EQ(list.Grid1->height(), 600 - 2000 / 15) << "too low: the grid keeps its height";
}

}  // namespace
