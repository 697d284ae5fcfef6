#pragma once

#include "accounts/FinalAccounts.h"
#include "common/screens/ScreenRegistry.h"

#include <QDialog>
#include <QVariantMap>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// What the balance sheet and its detail windows hand down a level: the
// period, its mode and the name to list.
QVariantMap periodInputs(bool asOn, const QString& from, const QString& to, const QString& group);

// The two "Group Details" windows of the balance sheet's drill-down: a name,
// a period and the lines of that name with their debit or credit balances.
// One instance each, refilled whenever it is driven again.
class GroupDetailWindow : public QDialog {
    Q_OBJECT
public:
    QString v_group;
    QRadioButton* Option1;  // "As On"
    QRadioButton* Option2;  // "Date Range"
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label3;
    QLineEdit* Text2;
    grid::Grid* Grid1;
    QLineEdit* Text4;  // debit total
    QLineEdit* Text3;  // credit total
    QPushButton* Command1;

    // Takes the period, mode and name from the opener and fills the list.
    void take(const QVariantMap& inputs);
    void ShowTrial();
    void ShowTotal();

protected:
    GroupDetailWindow(Session& session, ScreenRegistry& windows, const QStringList& headings, const QList<int>& widths,
                      QWidget* parent);
    virtual GroupDetail detail(const Period& period) const = 0;
    virtual void drill(const QString& key) = 0;
    // Period and mode as the boxes hold them; an unreadable date lists nothing.
    std::optional<Period> period() const;
    QVariantMap inputsFor(const QString& group) const;

    Session& session_;
    ScreenRegistry& windows_;
    QString mainGroup_;  // the level above, for "(No Sub-group)"
};

}  // namespace velto::accounts
