#include "PayCont1.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace velto::reports {

using namespace paycontrol;

PayCont1::PayCont1(Session& session, QWidget* parent)
    : PaymentControlWindow(session, QStringLiteral("Payment Control Report-II"), parent) {
    setObjectName(QStringLiteral("PayCont1"));
    Combo3 = new QComboBox(this);
    Combo3->addItems({QStringLiteral("Code"), QStringLiteral("Name")});
    Combo3->setCurrentText(QStringLiteral("Name"));
    auto* type = new QGroupBox(QStringLiteral("Report Type"), this);
    auto* type1 = new QRadioButton(QStringLiteral("Type1"), type);
    type1->setChecked(true);
    (new QHBoxLayout(type))->addWidget(type1);
    fields()->addRow(QStringLiteral("Order By"), Combo3);
    fields()->addRow(type);
}

void PayCont1::complete(PaymentControlRequest& request) const {
    request.kind = PaymentControlKind::ReportII;
    request.orderByName = Combo3->currentText() == QStringLiteral("Name");
}

}  // namespace velto::reports
