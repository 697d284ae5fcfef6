#pragma once

#include "common/Session.h"
#include "margin/reports/CommodityDailyMargin.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velto::report {
class ReportViewer;
}

namespace velto::margin {

// "Daily Margin Report(Commodity)": the report shown in the window's own
// viewer, and exported as text for the site's printer.
class codlymargin : public QWidget {
    Q_OBJECT
public:
    explicit codlymargin(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1;  // "Exchange"
    QLineEdit* Text1;   // "Date"
    QLineEdit* Text4;   // "Prev. Date"
    QLineEdit* Text2;   // "Client"
    QLineEdit* Text3;
    QToolButton* Command5;  // "Client Help"
    QPushButton* Command1;  // "&View"
    QPushButton* Command3;  // "E&xport"
    QPushButton* Command4;  // "&Exit"
    report::ReportViewer* crv;

    void showdlymargin();
    void dlymargin_export();
    void Command5_Click();
    // The latest margin day before the report date, into "Prev. Date".
    void lookUpPreviousDay();

    // The fields as a request; none without a date or an exchange, which
    // leave View and Export doing nothing.
    std::optional<CommodityDailyMarginRequest> request() const;

private:
    Session& session_;
};

}  // namespace velto::margin
