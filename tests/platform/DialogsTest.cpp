#include "ScriptedDialogs.h"
#include "platform/dialogs/Dialogs.h"

#include <gtest/gtest.h>

using namespace velto;

TEST(Dialogs, MessagesAndQuestionsGoThroughTheInstalledProvider) {
    test::ScriptedDialogs dialogs;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"));
    dialogs.answers.push_back(ui::Answer::Yes);
    EXPECT_TRUE(ui::askYesNo(QStringLiteral("Message"), QStringLiteral("Delete?")));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Validate"));
    EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Information);
    EXPECT_EQ(dialogs.messages[1].icon, ui::Icon::Question);
    EXPECT_EQ(dialogs.messages[1].buttons, ui::Buttons::YesNo);
}

TEST(Dialogs, TheHourglassNestsAndIsReleasedOnce) {
    test::ScriptedDialogs dialogs;
    {
        ui::BusyPointer outer;
        {
            ui::BusyPointer inner;
            EXPECT_EQ(dialogs.busyDepth, 2);
            inner.release();
            EXPECT_EQ(dialogs.busyDepth, 1);
        }
        EXPECT_EQ(dialogs.busyDepth, 1);
    }
    EXPECT_EQ(dialogs.busyDepth, 0);
}
