#pragma once

#include "common/Session.h"
#include "contracts/DigitalLog.h"

#include <QDialog>

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace velto::contracts {

// The fields both windows over the mail screen's dispatch log share: the
// period, the document type, the exchange and the client.
class DigitalLogForm : public QDialog {
    Q_OBJECT
public:
    // The request the fields hold; nothing, after the message, when a date is
    // missing or is no date.
    std::optional<DigitalLogRequest> request();

    QLineEdit* Text1 = nullptr;   // "Date From"
    QLineEdit* Text2 = nullptr;   // "Date To"
    QComboBox* Combo3 = nullptr;  // "Doc. Type"
    QComboBox* Combo1 = nullptr;  // "Exchange"; a window without one lists every exchange
    QLineEdit* Text3 = nullptr;   // "Client Code"
    QLabel* dateBasis = nullptr;  // which of the log's dates the period is of

protected:
    DigitalLogForm(Session& session, const QStringList& docTypes, QWidget* parent, bool exchangeBox = true);
    // The buttons go below the fields.
    QHBoxLayout* buttons() const { return buttons_; }
    // The period is of the day each document was sent rather than its date.
    void periodOfSending();
    Session& session_;
    bool bySendDate_ = false;  // the request's days are of SENDDATE

private:
    QHBoxLayout* buttons_;
};

}  // namespace velto::contracts
