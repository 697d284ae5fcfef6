#pragma once

#include "PaymentControlWindow.h"

namespace velto::reports {

// "Payment Control Report-II": the shorter report with each client's
// additional margin of the day, in the layout "PCR_JUV" only.
class PayCont1 : public PaymentControlWindow {
    Q_OBJECT
public:
    explicit PayCont1(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo3 = nullptr;  // "Order By": "Code" or "Name"

protected:
    void complete(paycontrol::PaymentControlRequest& request) const override;
};

}  // namespace velto::reports
