#pragma once

#include "GroupDetailWindow.h"

namespace velto::accounts {

// "Group Details": the sub-groups of a main group; a double-click opens the
// accounts of one (TrialSumm3).
class TrialSumm2 : public GroupDetailWindow {
    Q_OBJECT
public:
    TrialSumm2(Session& session, ScreenRegistry& windows, QWidget* parent = nullptr);

protected:
    GroupDetail detail(const Period& period) const override;
    void drill(const QString& subGroup) override;
};

// "Group Details": the accounts of a sub-group; a double-click opens the
// account's ledger (ClFinLed_New).
class TrialSumm3 : public GroupDetailWindow {
    Q_OBJECT
public:
    TrialSumm3(Session& session, ScreenRegistry& windows, QWidget* parent = nullptr);

protected:
    GroupDetail detail(const Period& period) const override;
    void drill(const QString& code) override;
};

// Shows the one window `name` of the drill-down, refilled from `inputs`.
void showGroupDetail(ScreenRegistry& windows, const QString& name, const QVariantMap& inputs);

}  // namespace velto::accounts
