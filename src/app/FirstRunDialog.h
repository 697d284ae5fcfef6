#pragma once

#include "DemoCompany.h"

#include <QDialog>

class QLineEdit;

namespace velto::app {

// Asks the person installing for the demo company's first administrator.
class FirstRunDialog : public QDialog {
    Q_OBJECT
public:
    explicit FirstRunDialog(QWidget* parent = nullptr);
    DemoAdministrator administrator() const;

    void accept() override;

private:
    QLineEdit* userId_;
    QLineEdit* name_;
    QLineEdit* password_;
    QLineEdit* confirm_;
};

}  // namespace velto::app
