#include "ClientPersonalDetail.h"

#include "clients/PersonalDetails.h"
#include "common/screens/FormHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::clients {

namespace {

// Boxes take what their columns hold: several older boxes took 50
// characters for columns of 30, which the database then refused.
const SatelliteField kFields[] = {
    {"PASSPORT_NO", "Passport Detail", "Passport No.", 50, true},
    {"PASSPORT_PLACE", "Passport Detail", "Place", 20, true},
    {"PASSPORT_DATE_FROM", "Passport Detail", "Date From", 0, true},
    {"PASSPORT_DATE_TO", "Passport Detail", "Date To", 0, true},
    {"DL_NO", "Driving Licence Details", "Licence No.", 50, false},
    {"DL_PLACE", "Driving Licence Details", "Place", 20, true},
    {"DL_DATE_FROM", "Driving Licence Details", "Date From", 0, true},
    {"DL_DATE_TO", "Driving Licence Details", "Date To", 0, true},
    {"VOTER_ID_NO", "Voter ID Detail", "Voter ID No.", 50, false},
    {"VOTER_ID_PLACE", "Voter ID Detail", "Place", 20, false},
    {"VOTER_ID_DATE", "Voter ID Detail", "Date", 0, false},
    {"RATION_CARD_NO", "Ration Card Detail", "Ration Card No.", 50, false},
    {"RATION_CARD_PLACE", "Ration Card Detail", "Place", 20, false},
    {"RATION_CARD_DATE", "Ration Card Detail", "Date", 0, false},
    {"LEASE_REG_NO", "Registered Lease", "Lease Reg. No.", 30, true},
    {"LEASE_REG_PLACE", "Registered Lease", "Place", 20, true},
    {"LEASE_REG_DATE", "Registered Lease", "Date", 0, true},
    {"SALE_AGR_REG_NO", "Sale Agreement of Residence", "Sale Ag. Reg. No.", 30, false},
    {"SALE_AGR_REG_PLACE", "Sale Agreement of Residence", "Place", 20, true},
    {"SALE_AGR_REG_DATE", "Sale Agreement of Residence", "Date", 0, false},
    {"MAIN_BILL_NO", "Flat Maintenance Bill", "Maintenance Bill No", 30, false},
    {"SOCIETY_NAME", "Flat Maintenance Bill", "Society Name", 20, true},
    {"MAIN_BILL_DATE", "Flat Maintenance Bill", "Bill Date", 0, false},
    {"INS_COMP_NAME", "Insurance Copy", "Ins.Company Name", 30, false},
    {"INS_POLICY_NO", "Insurance Copy", "Ins. Policy No.", 20, true},
    {"INS_PREM_DATE", "Insurance Copy", "Premium Date", 0, false},
    {"TEL_PROVIDER", "Telephone Bill", "Service Provider", 30, true},
    {"CONSUMER_NO", "Telephone Bill", "Consumer No.", 20, false},
    {"TEL_BILL_DATE", "Telephone Bill", "Tel. Bill Date", 0, false},
    {"ELE_PROVIDER", "Electricity Bill", "Service Provider", 30, true},
    {"ELE_CONSUMER_NO", "Electricity Bill", "Consumer No.", 20, false},
    {"ELE_BILL_DATE", "Electricity Bill", "Ele. Bill Date", 0, false},
    {"GAS_PROVIDER", "Gas Bill", "Gas Provider", 30, true},
    {"GAS_CONSUMER_NO", "Gas Bill", "Gas Consumer No.", 20, false},
    {"GAS_BILL_DATE", "Gas Bill", "Gas Bill Date", 0, false},
    {"BANK_NAME", "Bank Account Statement", "Bank Name", 30, true},
    {"BANK_ADD", "Bank Account Statement", "Bank Address", 80, true},
    {"BANK_AC_NO", "Bank Account Statement", "A/C No.", 20, true},
    {"BANK_AC_TYPE", "Bank Account Statement", "A/C Type", 20, false, {"Saving", "Current"}},
    {"BANK_ST_DATE", "Bank Account Statement", "Statement Date", 0, false},
    {"NSDL_DP_ID", "Depository Details", "NSDL DP ID", 8, true},
    {"NSDL_BEN_AC_NO", "Depository Details", "NSDL Ben A/C No.", 8, true},
    {"CDSL_DP_ID", "Depository Details", "CDSL DP ID", 8, true},
    {"CDSL_BEN_AC_NO", "Depository Details", "CDSL Ben A/C No.", 8, true},
    {"OTHER_PROOF", "Others", "Other Proof", 30, true},
    {"ISSUE_AUTH", "Others", "Issuing Authority", 30, true},
    {"ISSUE_DATE", "Others", "Issuing date", 0, false},
    {"RISK_CATG", nullptr, "Risk Catagory", 25, false, {"Hight Risk", "Medium Risk", "Low Risk"}},
    {"AADHARNO", nullptr, "Aadhar No.", 12, false},
};

const QString kLowRisk = QStringLiteral("Low Risk");

}  // namespace

ClientPersonalDetail::ClientPersonalDetail(Session& session, QWidget* parent)
    : SatelliteWindow(QStringLiteral("ClientPersonalDetail"), QStringLiteral("Personal Detail"), kFields,
                      PersonalDetails(session), parent) {
    for (const char* selected : {"PASSPORT_NO", "PASSPORT_DATE_FROM"}) {
        auto* box = static_cast<QLineEdit*>(form.field(QLatin1String(selected)));
        onGotFocus(box, [box] { SelectAllText(box); });
    }
    head->addWidget(new QLabel(QStringLiteral("Risk Catagory"), this));
    head->addWidget(riskCategory());
    for (QPushButton* b : {cmdSave, cmdRefresh, cmdExit})
        head->addWidget(b);
    auto* columns = new QGridLayout;
    const QList<QGroupBox*> groups = form.groups();
    for (int i = 0; i < groups.size(); ++i)
        columns->addWidget(groups[i], i % 7, i / 7);
    auto* foot = new QHBoxLayout;
    foot->addWidget(new QLabel(QStringLiteral("Aadhar No."), this));
    foot->addWidget(form.field(QStringLiteral("AADHARNO")));
    foot->addStretch();
    layout->addLayout(columns);
    layout->addLayout(foot);

    // Tab runs down the left column, then the right, then the buttons; the
    // code, the risk category and the Aadhaar number come last.
    QList<QWidget*> order = form.fields();
    order.removeAll(riskCategory());
    order.removeAll(form.field(QStringLiteral("AADHARNO")));
    order << cmdSave << cmdRefresh << cmdExit << Text3 << riskCategory() << form.field(QStringLiteral("AADHARNO"));
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    riskCategory()->setCurrentText(kLowRisk);
}

QComboBox* ClientPersonalDetail::riskCategory() const {
    return static_cast<QComboBox*>(form.field(QStringLiteral("RISK_CATG")));
}

QVariantMap ClientPersonalDetail::shown(QVariantMap row) const {
    for (const char* trimmed : {"RISK_CATG", "AADHARNO"})
        row[QLatin1String(trimmed)] = row.value(QLatin1String(trimmed)).toString().trimmed();
    return row;
}

QVariantMap ClientPersonalDetail::stored(QVariantMap row) const {
    row[QStringLiteral("RISK_CATG")] = row.value(QStringLiteral("RISK_CATG")).toString().trimmed();
    return row;
}

void ClientPersonalDetail::cmdRefresh_Click() {
    SatelliteWindow::cmdRefresh_Click();
    riskCategory()->setCurrentText(QString());
}

}  // namespace velto::clients
