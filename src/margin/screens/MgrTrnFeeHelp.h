#pragma once

#include "common/Session.h"
#include "common/screens/PickList.h"
#include "margin/risk/MarginFees.h"

namespace velto::margin {

// "Margin & Transaction Fee": the rows of one exchange's margin and fee
// master, to pick one; the master fills its own fields from `picked`.
class MgrTrnFeeHelp : public PickList {
    Q_OBJECT
public:
    MgrTrnFeeHelp(Session& session, const QString& exchange, QWidget* parent = nullptr);

    QString v_exch;
    MarginFeeListing chosen;  // the row picked

protected:
    void take(int index) override { chosen = rows_[index]; }
    void clearResults() override { chosen = {}; }

private:
    QList<MarginFeeListing> rows_;
};

}  // namespace velto::margin
