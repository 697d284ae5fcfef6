#pragma once

#include "SatelliteForm.h"
#include "clients/ClientSatellite.h"

#include <QDialog>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace velto::clients {

// A window that keeps one client's one-row record: the client master
// writes the client's code into Text3 and calls showdata before showing it
// modal. Save writes the row and empties the window, so that a second Save
// does nothing until the client master opens it again.
class SatelliteWindow : public QDialog {
    Q_OBJECT
public:
    void showdata();
    void cmdSave_Click();             // "Save(F9)", F9
    virtual void cmdRefresh_Click();  // "Refresh(F2)": empties, reads nothing

    QLineEdit* Text3 = nullptr;  // "Code", the opener's
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdExit = nullptr;
    SatelliteForm form;

protected:
    SatelliteWindow(const QString& name, const QString& caption, std::span<const SatelliteField> fields,
                    ClientSatellite store, QWidget* parent);

    // The stored row as the fields show it, the fields' row as it is stored.
    virtual QVariantMap shown(QVariantMap row) const { return row; }
    virtual QVariantMap stored(QVariantMap row) const { return row; }

    // The head row (code and buttons) and the window's layout, for the
    // fields to be placed.
    QHBoxLayout* head = nullptr;
    QVBoxLayout* layout = nullptr;

private:
    ClientSatellite store_;
};

}  // namespace velto::clients
