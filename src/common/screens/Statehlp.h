#pragma once

#include "PickList.h"
#include "common/States.h"

class QLineEdit;
class QPushButton;

namespace velto {

// "State Help": picks a state of STATEMST by the beginning of its name.
// Closed without a pick it leaves the code, name and GST state code empty
// and the union-territory flag "N".
class Statehlp : public PickList {
    Q_OBJECT
public:
    explicit Statehlp(Session& session, QWidget* parent = nullptr);

    QString v_client;  // CODE
    QString v_Name;
    QString v_Ut = QStringLiteral("N");
    QString V_STATEID;

    void Form_Load();
    void txtSearch_Change();

    enum Column { PickColumn = kPickColumn, CodeColumn, NameColumn, UtColumn, StateIdColumn };

    QLineEdit* txtSearch = nullptr;  // "Search"
    QPushButton* cmdClose = nullptr;

protected:
    void take(int index) override;
    void clearResults() override;

private:
    void fill(const QList<StateRow>& rows);

    Session& session_;
    QList<StateRow> rows_;
};

}  // namespace velto
