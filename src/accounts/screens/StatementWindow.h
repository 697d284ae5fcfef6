#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::accounts {

// The statements of one exchange as on a date ("Balance Sheet", "Profit and
// Loss Account"): View, Dos Print and Export of one report. Each action
// checks the date first.
class StatementWindow : public QWidget {
    Q_OBJECT
public:
    QComboBox* Combo1;  // "Exchange"
    QLineEdit* Text1;   // "Date as on"
    QPushButton *Command1, *Command2, *Command3, *Command4;

    void Command1_Click();  // View
    void Command2_Click();  // Dos Print
    void Command3_Click();  // Export
    // The file Export writes, asked for (the report and its date in the
    // user's export folder); empty when the user cancels.
    QString exportFile();

protected:
    StatementWindow(Session& session, const QString& name, const QString& caption, const QString& viewerCaption,
                    const QString& exitCaption, QWidget* parent);
    virtual std::shared_ptr<report::Report> prepare(const QString& exchange, const QDate& asOn) const = 0;
    // The report of the boxes; none, after the message, when the date is no date.
    std::shared_ptr<report::Report> checkedReport();

    Session& session_;
    QString viewerCaption_;
};

class BalSheet : public StatementWindow {
    Q_OBJECT
public:
    explicit BalSheet(Session& session, QWidget* parent = nullptr);

protected:
    std::shared_ptr<report::Report> prepare(const QString& exchange, const QDate& asOn) const override;
};

class ProfitLossAc : public StatementWindow {
    Q_OBJECT
public:
    explicit ProfitLossAc(Session& session, QWidget* parent = nullptr);

protected:
    std::shared_ptr<report::Report> prepare(const QString& exchange, const QDate& asOn) const override;
};

}  // namespace velto::accounts
