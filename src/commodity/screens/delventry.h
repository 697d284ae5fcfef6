#pragma once

#include "commodity/delivery/ManualDelivery.h"
#include "common/Session.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace velto {
class ScreenRegistry;
}

namespace velto::commodity {

// " Delivery Entry/Edit": one physical delivery between the member and a
// client, its amounts worked out as it is typed and saved with everything
// it posts by ManualDelivery.
class delventry : public QDialog {
    Q_OBJECT
public:
    explicit delventry(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr);

    QString V_billno;
    QDate v_reportdate;
    QDate v_expirydate;
    QString v_exchange;  // the exchange chosen when "&Delivery Delete" was clicked

    // Whether the bill number has a saved delivery on the date; enables the
    // hidden "&Delete" when it has.
    bool showdata();
    // The simple delivery rate's brokerage and its direction into the boxes.
    void brokcal(const QString& CCODE, const QString& EXCHANGE);
    // A saved delivery is changed by deleting it and entering it again:
    // neither of these rewrites a row.
    void UPDATEDATA() {}
    void UPDATE_PARTYENTRY() {}
    // The service tax, the direction boxes and the net amount from the boxes.
    void NETCAL();
    double staxcal(const QDate& TradeDate, const QString& client, const QString& EXCHANGE,
                   const QString& billtype = {}) const;
    // The brokerage box from the client's delivery slabs.
    void Bcaldl(const QString& client, const QString& ondate, const QString& EXCHANGE);
    QDate NextDate(const QDate& TradeDate, const QString& EXCHANGE, int count) const;

    void Command2_Click();   // "&Save"
    void Command3_Click();   // "&Refresh"
    void Command4_Click();   // "&Delete", hidden
    void Command6_Click();   // the contract look-up
    void Command7_Click();   // the client look-up
    void Command8_Click();   // "&Delivery Delete"
    void Command10_Click();  // the other client's look-up

    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;  // "Recived From Client"
    QRadioButton* Option2 = nullptr;  // "Delivered To Client"
    QPushButton* Command8 = nullptr;
    QComboBox* Combo1 = nullptr;  // "Exchange"
    QCheckBox* Check2 = nullptr;  // "Client To Client"
    QLineEdit* Text3 = nullptr;   // the other client
    QToolButton* Command10 = nullptr;
    QLineEdit* Text1 = nullptr;  // "Delivery Date"
    QLineEdit* Text2 = nullptr;  // "Expiry Date"
    QLineEdit* billno = nullptr;
    QLineEdit* Text4 = nullptr;  // "Contract"
    QToolButton* Command6 = nullptr;
    QLineEdit* orgclientid = nullptr;
    QLineEdit* Text5 = nullptr;  // "Client Code"
    QToolButton* Command7 = nullptr;
    QLineEdit* Text6 = nullptr;  // the client's name
    QLineEdit* qty = nullptr;
    QLineEdit* servicetax = nullptr;
    QComboBox* STAXFLAG = nullptr;
    QCheckBox* Check1 = nullptr;  // "Service Tax Applied"
    QLineEdit* delv_price = nullptr;
    QLineEdit* STAx = nullptr;
    QComboBox* SALETaXFLAG = nullptr;
    QComboBox* staxformno = nullptr;
    QLineEdit* brok = nullptr;
    QComboBox* BROKFLAG = nullptr;
    QLineEdit* premdesc = nullptr;
    QComboBox* PREMDESCFLAG = nullptr;
    QLineEdit* delv_value = nullptr;
    QLineEdit* netamt = nullptr;
    QComboBox* NETAMTFLAG = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;  // "&Exit"
    QPushButton* Command4 = nullptr;

private:
    void build();
    void layOut();
    void connectFields();
    void presetDirections();
    // The request of the boxes as they stand.
    ManualDeliveryRequest request() const;
    void readContract();
    void proposeBillNo();
    void leftClient();
    void leftOtherClient();
    // Recomputes the value, then the brokerage and the net amount.
    void amountsChanged();
    // The checks of a number box the user leaves; false when refused.
    bool checkNumber(QLineEdit* box, double limit);
    bool CHECKDATA();
    void warn(const QString& text, QWidget* focus = nullptr);

    Session& session_;
    ScreenRegistry* registry_;
    ManualDelivery delivery_;
    QString v_symbol, v_insttype;
    double v_comultiplier = 0;
    double v_ctrlno = 0, v_ctrlno2 = 0;
};

}  // namespace velto::commodity
