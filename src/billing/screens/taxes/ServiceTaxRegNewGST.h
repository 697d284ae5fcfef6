#pragma once

#include "billing/taxes/GstRegister.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace velto::grid {
class Grid;
}

namespace velto::billing {

// "GST Tax Register": brokerage and the charges billed to the clients with
// their GST by head and by tax, by date, month or client, exported for the
// return; and the two corrections of the bills' GST data.
class ServiceTaxRegNewGST : public QDialog {
    Q_OBJECT
public:
    explicit ServiceTaxRegNewGST(Session& session, QWidget* parent = nullptr);

    // The register's choices as they stand.
    taxes::GstRegisterRequest request() const;
    // The register's statement and its values.
    taxes::GstRegisterQuery DELVFO() const;
    // The empty register: title, company block and the 66 captions.
    void GridHeader();
    // The totals row: the shown amounts of each column added to the paisa.
    void ShowGridTotal();

    void Command8_Click();  // Show
    void Command2_Click();  // "Update GST Flag Cubill"
    void Command3_Click();  // "Update GSTBILLNO"
    void Picture2_Click();  // Export to Excel

    QRadioButton* Option1 = nullptr;  // "Date "
    QRadioButton* Option2 = nullptr;  // "Client"
    QRadioButton* Option4 = nullptr;  // "Posting Date"
    QRadioButton* Option3 = nullptr;  // "Trade Date"
    QCheckBox* Check3 = nullptr;      // "Exchange wise Breakup"
    QCheckBox* Check5 = nullptr;      // "Monthwise Report"
    QCheckBox* Check4 = nullptr;      // "Branchwise Report"
    QCheckBox* Check1 = nullptr;      // "Statewise Report"
    QComboBox* Combo1 = nullptr;      // "Exchange"
    QLineEdit* Text1 = nullptr;       // "Client"
    QLabel* Label8 = nullptr;         // the client's name
    QComboBox* Combo2 = nullptr;      // "Branch"
    QComboBox* Combo3 = nullptr;      // "Sub Branch"
    QComboBox* Combo4 = nullptr;      // "Dealing State"
    QLineEdit* Text3 = nullptr;       // "Financial Fr"
    QLineEdit* Text4 = nullptr;       // "To"
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command4 = nullptr;
    QToolButton* Picture2 = nullptr;
    grid::Grid* Grid3 = nullptr;

private:
    void checkClient();
    // A correction's end: its own text, or the database's refusal, with no title or icon.
    void say(const QString& text);

    Session& session_;
    taxes::GstRegisterTexts texts_;
};

// The service-tax register's window: in this version only the door to the
// GST tax register on its menu bar.
class ServiceTaxRegNew : public QDialog {
    Q_OBJECT
public:
    explicit ServiceTaxRegNew(Session& session, QWidget* parent = nullptr);

    void m_gstreg_Click();

private:
    Session& session_;
};

}  // namespace velto::billing
