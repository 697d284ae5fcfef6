#pragma once

#include "common/Session.h"
#include "masters/ParameterEditing.h"

#include <QDialog>
#include <QHash>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace velto::masters {

// "Parameters": the row of one exchange of the parameter table on three
// tabs, and the company-wide values every row carries. Its fields are
// those of the parameter field table, each under its control's name.
class PARAM1 : public QDialog {
    Q_OBJECT
public:
    // Opens on the main window's current exchange, first adding the columns
    // an older company lacks.
    explicit PARAM1(Session& session, QWidget* parent = nullptr);

    void Combo4_Click();    // loads the chosen exchange's row
    void Command1_Click();  // "Save(F9)"
    void Command2_Click();  // "Exit(Esc)"
    void Command3_Click();  // "Update GSTStateCode"
    void rptmsg_Click();    // menu "Report Message"

    // The field of a control of the table ("Text13", "Combo23"); null for another name.
    QLineEdit* textBox(const QString& control) const;
    QComboBox* list(const QString& control) const;

    QComboBox* Combo4 = nullptr;  // "Exchange"
    QTabWidget* SSTab1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuExit = nullptr;
    QAction* rptmsg = nullptr;

private:
    void buildFields();
    void Form_Load();
    void showTexts(const FieldTexts& texts);
    FieldTexts texts() const;
    // Brings the field's tab to the front first.
    void focus(QWidget* field);

    Session& session_;
    QHash<QString, QWidget*> fields_;
};

}  // namespace velto::masters
