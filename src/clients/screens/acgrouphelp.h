#pragma once

#include "common/Session.h"
#include "common/screens/PickList.h"

class QLineEdit;
class QPushButton;

namespace velto::clients {

// "Account Group Help": picks a client group id by the beginning of it. A
// pick gives `group`.
class acgrouphelp : public PickList {
    Q_OBJECT
public:
    explicit acgrouphelp(Session& session, QWidget* parent = nullptr);

    QString group;

    void txtSearch_Change();

    QLineEdit* txtSearch = nullptr;  // "Group"
    QPushButton* cmdExit = nullptr;  // "&Exit"

protected:
    void take(int index) override;
    void clearResults() override { group.clear(); }

private:
    Session& session_;
    QStringList ids_;
};

}  // namespace velto::clients
