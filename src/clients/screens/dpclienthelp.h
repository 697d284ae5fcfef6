#pragma once

#include "clients/DepositoryParticipants.h"
#include "common/Session.h"
#include "common/screens/PickList.h"

class QLineEdit;
class QPushButton;

namespace velto::clients {

// "DP Client Help": picks a depository participant by the beginning of his
// name, of `v_exchange` or, left empty, of every exchange. A pick gives
// `v_code` and `v_Name`.
class dpclienthelp : public PickList {
    Q_OBJECT
public:
    explicit dpclienthelp(Session& session, QWidget* parent = nullptr);

    QString v_exchange;  // input, set before showing
    QString v_code, v_Name;

    void Text1_Change();

    QLineEdit* Text1 = nullptr;      // "DP Name"
    QPushButton* cmdExit = nullptr;  // "&Exit"

    enum Column { CodeColumn = kPickColumn, NameColumn };

protected:
    void showEvent(QShowEvent* event) override;
    void take(int index) override;
    void clearResults() override;

private:
    Session& session_;
    QList<Participant> rows_;
};

}  // namespace velto::clients
