#pragma once

#include "common/screens/ScreenRegistry.h"
#include "utilities/ExpiryChange.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::utilities {

// "Expiry Update": an instrument type's contracts of an exchange moved from
// one expiry to another (see ExpiryChange).
class expupdate : public QDialog {
    Q_OBJECT
public:
    expupdate(Session& session, ScreenRegistry& registry, QWidget* parent = nullptr);

    void Command1_Click();  // "&Update"
    void Command3_Click();  // "Click here for Backup"
    // Leaving "Old Expiry Date": the date checked, then whether it exists.
    void Text5_LostFocus();

    ExpiryChangeRequest request() const;

    QLabel *Label4 = nullptr, *Label11 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;  // "Exchange", "Index"
    QLineEdit *Text5 = nullptr, *Text6 = nullptr;    // old and new expiry, dd-mm-yyyy
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

private:
    Session& session_;
    ScreenRegistry& registry_;
};

}  // namespace velto::utilities
