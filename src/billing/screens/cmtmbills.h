#pragma once

#include "BillWindow.h"
#include "billing/GstInvoice.h"

class QComboBox;
class QRadioButton;

namespace velto::billing {

// "Daily MTM Bills": the posted daily bills of a date range, a bill a page,
// viewed, printed on the site's dot-matrix printer, exported as text and
// mailed to the clients as text or PDF.
class cmtmbills : public BillWindow {
    Q_OBJECT
public:
    explicit cmtmbills(Session& session, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;      // "Exchange"
    QLineEdit* Text1 = nullptr;       // "Trade Date": the first day
    QLineEdit* Text4 = nullptr;       // the last day
    QRadioButton* Option1 = nullptr;  // "Future MTM"
    QRadioButton* Option2 = nullptr;  // "Option Premium"
    QRadioButton* Option3 = nullptr;  // "All Bill"
    QComboBox* Combo2 = nullptr;      // "Branch"
    QComboBox* Combo3 = nullptr;      // "Group"
    QPushButton* Command7 = nullptr;  // "E-&Mail (PDF)"
    // The frame "Bill Invoice".
    QComboBox* Combo4 = nullptr;       // "Exchange"
    QLineEdit* Text10 = nullptr;       // "Trade Date"
    QLineEdit* Text12 = nullptr;       // "Client Code"
    QPushButton* Command12 = nullptr;  // its client look-up
    QPushButton* Command13 = nullptr;  // "View"
    QPushButton* Command14 = nullptr;  // "Export"

    // The GST invoices of the frame's fields, the window's current ones;
    // false (after its message) when they cannot be made.
    bool ShowInvoice();
    void Command7_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Text1_LostFocus();
    void Text4_LostFocus();

    std::optional<BillReportRequest> request() const override;

    const std::shared_ptr<report::Report>& invoiceReport() const { return invoice_; }

protected:
    bool dayGiven(bool focus) override;

private:
    std::optional<GstInvoiceRequest> invoiceRequest() const;

    std::shared_ptr<report::Report> invoice_;
};

}  // namespace velto::billing
