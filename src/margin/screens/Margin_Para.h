#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace velto::margin {

// "Posting Parameters": per exchange, whether the margin edit window presets
// "Exclude ELM Variance Apply" in place of "Variance Apply".
class Margin_Para : public QDialog {
    Q_OBJECT
public:
    explicit Margin_Para(Session& session, QWidget* parent = nullptr);

    void Form_Load();
    void Combo5_Click();    // shows the chosen exchange's value
    void Command1_Click();  // Save

    QComboBox* Combo5 = nullptr;  // "Exchange"
    QComboBox* Combo2 = nullptr;  // "Exclude ELM Variance Apply"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    Session& session_;
};

}  // namespace velto::margin
