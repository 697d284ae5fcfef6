#pragma once

#include "ScreenFixture.h"
#include "clients/screens/AttachScreens.h"

namespace velto::test {

// The client master with the client windows attached, showing client C1
// (first address line filled, bank account 12345) on BSE.
class AuxiliaryFixture : public ScreenFixture {
protected:
    AuxiliaryFixture() {
        clients::attachScreens(windows);
        ClientForm form = newClient(QStringLiteral("C1"));
        form.insert(QStringLiteral("Text3"), QStringLiteral("1 MAIN ROAD"));
        EXPECT_EQ(save(form).kind, clients::Outcome::Kind::Done);
        master = open();
        leaveCode(*master, QStringLiteral("C1"));
        dialogs.messages.clear();
    }

    std::unique_ptr<clients::PartymstNew> master;
};

}  // namespace velto::test
