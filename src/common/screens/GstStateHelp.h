#pragma once

#include "PickList.h"
#include "common/States.h"

class QPushButton;

namespace velto {

// "GST State Help": picks a GST state of GSTSTATEMST (code, name and
// union-territory flag), by code.
class GstStateHelp : public PickList {
    Q_OBJECT
public:
    explicit GstStateHelp(Session& session, QWidget* parent = nullptr);

    QString v_code, v_name, v_ut;

    void Form_Load();

    enum Column { PickColumn = kPickColumn, CodeColumn, NameColumn, UtColumn };

    QPushButton* cmdClose = nullptr;

protected:
    void take(int index) override;
    void clearResults() override;

private:
    Session& session_;
    QList<GstStateRow> rows_;
};

}  // namespace velto
