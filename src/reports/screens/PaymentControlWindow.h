#pragma once

#include "common/Session.h"
#include "reports/paycontrol/PaymentReport.h"

#include <QDialog>
#include <memory>
#include <optional>

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace velto::reports {

// What both payment control windows share: the selection (exchange or
// "All", trade and financial dates, branch, group, client) and the report
// outputs "&View", "&Dos Print" and "E&xport", each computed afresh.
class PaymentControlWindow : public QDialog {
    Q_OBJECT
public:
    QComboBox* Combo1 = nullptr;      // "Exchange", with "All"
    QLineEdit* DTP1 = nullptr;        // "Trade Date"
    QLineEdit* DTP2 = nullptr;        // "Financial Date"
    QLineEdit* Text1 = nullptr;       // "Branch"
    QPushButton* Command1 = nullptr;  // "Branch Help"
    QComboBox* Combo2 = nullptr;      // "Group"
    QLineEdit* Text2 = nullptr;       // "Client"
    QPushButton* Command2 = nullptr;  // "Client Help"
    QPushButton* Command3 = nullptr;  // "&View"
    QPushButton* Command4 = nullptr;  // "&Dos Print"
    QPushButton* Command5 = nullptr;  // "E&xport"
    QPushButton* Command6 = nullptr;  // "&Exit"

    // The selection of the fields; none (after "Invalid Date") when a date
    // cannot be read.
    std::optional<paycontrol::PaymentControlRequest> request() const;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    // The client box left: "Invalid Client Code!" and back into it for a
    // code that is no client.
    void Text2_LostFocus();

protected:
    PaymentControlWindow(Session& session, const QString& caption, QWidget* parent);

    // The window's own part of the request, and the layout it prints.
    virtual void complete(paycontrol::PaymentControlRequest& request) const = 0;
    virtual paycontrol::PaymentLayout printedLayout() const { return paycontrol::PaymentLayout::Default; }
    // A client code accepted on leaving the box.
    virtual void clientChosen(const QString& code, const QString& name);

    QFormLayout* fields() const { return fields_; }
    QHBoxLayout* buttons() const { return buttons_; }
    Session& session_;

private:
    // A new report of the selection on the window's printer.
    const report::Report& prepared(const paycontrol::PaymentControlRequest& request);

    QFormLayout* fields_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::reports
