#pragma once

#include "billing/ClientBillView.h"
#include "common/Session.h"

#include <QDialog>
#include <QMap>
#include <QVariant>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::billing {

// "Client MTM/Difference Bill": one bill of one client, opened from a bill
// line of the client's ledger: the bill's trades with their values, and
// below them its totals, charges, taxes and net amount. It only reads.
class clfinled_MTMEXP : public QDialog {
    Q_OBJECT
public:
    // The ledger's keys: v_exch, v_client, V_billno, v_BillDate
    // ("dd-mm-yyyy") and caption (empty: the bill type's own). A bill that
    // cannot be read throws, for the ledger's guard to report.
    clfinled_MTMEXP(Session& session, const QVariantMap& inputs, QWidget* parent = nullptr);

    QVariant v_exch, v_BillDate, v_client;
    QString V_billno;

    QLineEdit* txtClient = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtExchange = nullptr;
    QLineEdit* txtBillNo = nullptr;
    QLineEdit* txtBillDate = nullptr;
    grid::Grid* MSHFlexGrid1 = nullptr;
    QPushButton* cmdClose = nullptr;

    // Fills the grid and the panel.
    void ShowClientBill(const QString& EXCHANGE, const QString& BillDate, const QString& billno, const QString& client);

    // The panel's boxes and labels by their design captions ("Net Value",
    // "Tax1", "CGST"...).
    QLineEdit* amount(const QString& caption) const { return amounts_.value(caption); }
    QLabel* label(const QString& caption) const { return labels_.value(caption); }

private:
    Session& session_;
    QMap<QString, QLineEdit*> amounts_;
    QMap<QString, QLabel*> labels_;
};

}  // namespace velto::billing
