#pragma once

#include "common/Session.h"
#include "reports/positions/ClientNetPosition.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::reports {

// "Client Net Position": one commodity client's position of a day per
// symbol and expiry with its MTM. The window that opens it hands over
// "exchange", "client", "clientName", "tradeDate", "rateDate" and
// "prevRateDate" (dates as QDate or "dd-mm-yyyy").
class compcr_net : public QDialog {
    Q_OBJECT
public:
    compcr_net(Session& session, const QVariantMap& inputs, QWidget* parent = nullptr);

    QString exch;  // the exchange
    // Refills the grid for these values.
    void showcompcr_net(const QDate& TradeDate, const QDate& ratedate, const QString& client, const QDate& prevRateDate,
                        const QString& EXCHANGE);
    void Check1_Click();  // "Open Position only"

    QLabel *Label2 = nullptr, *Label4 = nullptr, *Label6 = nullptr;  // client code, name, exchange
    QCheckBox* Check1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Close"
    grid::Grid* Grid1 = nullptr;

private:
    Session& session_;
    QString client_;
    QDate tradeDate_, rateDate_, prevRateDate_;
};

}  // namespace velto::reports
