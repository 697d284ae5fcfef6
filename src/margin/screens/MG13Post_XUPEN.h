#pragma once

#include "PostingForm.h"
#include "common/Session.h"
#include "margin/MarginPostingRequest.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto {
class ScreenRegistry;
}

namespace velto::margin {

// "Margin Posting" of the customer firms: five margin components per client.
// CustomerMarginPosting does the work. The import opens it with the
// exchange and the margin date ("exchange", "marginDate").
class MG13Post_XUPEN : public QDialog {
    Q_OBJECT
public:
    MG13Post_XUPEN(Session& session, ScreenRegistry* registry, const QVariantMap& inputs, QWidget* parent = nullptr);

    MarginPostingRequest request() const;

    void Form_Load();
    void Combo1_Click();
    void Text1_LostFocus();
    void Command1_Click();  // Proceed(F9)
    void Command2_Click();  // Exit(Esc)

    QComboBox* Combo1 = nullptr;  // "Exchange"
    QLineEdit* Text1 = nullptr;   // "Margin Date"
    QLineEdit* Text2 = nullptr;   // "Rev.Margin Date"
    QLineEdit* Text3 = nullptr;   // "Posting Date"
    QLineEdit* Text4 = nullptr;   // "Control A/c"
    QLineEdit* Text5 = nullptr;   // "Status"
    QCheckBox* Check1 = nullptr;  // "Delete"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    PostingBoxes boxes() const;

    Session& session_;
    ScreenRegistry* registry_;
};

}  // namespace velto::margin
