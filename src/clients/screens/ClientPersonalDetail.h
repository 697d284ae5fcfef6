#pragma once

#include "SatelliteWindow.h"

class QComboBox;

namespace velto::clients {

// "Personal Detail": one client's KYC proofs, depository accounts, risk
// category and Aadhaar number.
class ClientPersonalDetail : public SatelliteWindow {
    Q_OBJECT
public:
    explicit ClientPersonalDetail(Session& session, QWidget* parent = nullptr);

    // Empties the boxes and the risk category; the account type keeps its text.
    void cmdRefresh_Click() override;

    // "Risk Catagory", at the head of the window.
    QComboBox* riskCategory() const;

protected:
    QVariantMap shown(QVariantMap row) const override;
    QVariantMap stored(QVariantMap row) const override;
};

}  // namespace velto::clients
