/*
 * Supplies two levels of a drill-down from groups to ledger. TrialSumm2 lists the sub-groups of
 * v_group and opens TrialSumm3 for the one picked; TrialSumm3 lists the accounts and opens the
 * ledger of the one picked. GroupDetailWindow is their common base, and each class gives it
 * columns, data and the next step.
 */
#include "TrialSumm2.h"

#include "ClFinLed_New.h"

#include <QLineEdit>
#include <QRadioButton>

namespace velto::accounts {

void showGroupDetail(ScreenRegistry& windows, const QString& name, const QVariantMap& inputs) {
    // The cast gives null for a null pointer or another kind of window, and the inputs are then
    // not handed over.
    if (auto* window = qobject_cast<GroupDetailWindow*>(windows.show(name, inputs, Modality::Modeless)))
        window->take(inputs);
}

TrialSumm2::TrialSumm2(Session& session, ScreenRegistry& windows, QWidget* parent)
    : GroupDetailWindow(session, windows,
                        {QStringLiteral("Group Description"), QStringLiteral("Debit"), QStringLiteral("Credit")},
                        {35, 15, 15}, parent) {
    setObjectName(QStringLiteral("TrialSumm2"));
}

GroupDetail TrialSumm2::detail(const Period& period) const { return subGroupsOf(session_, period, v_group); }

void TrialSumm2::drill(const QString& subGroup) {
    showGroupDetail(windows_, QStringLiteral("TrialSumm3"), inputsFor(subGroup));
}

TrialSumm3::TrialSumm3(Session& session, ScreenRegistry& windows, QWidget* parent)
    : GroupDetailWindow(session, windows,
                        {QStringLiteral("Code"), QStringLiteral("Group Description"), QStringLiteral("Debit"),
                         QStringLiteral("Credit")},
                        {10, 25, 15, 15}, parent) {
    setObjectName(QStringLiteral("TrialSumm3"));
}

GroupDetail TrialSumm3::detail(const Period& period) const { return accountsOf(session_, period, v_group, mainGroup_); }

void TrialSumm3::drill(const QString& code) {
    // "As On" opens the ledger from the first day of the year.
    const QString from =
        Option1->isChecked() ? session_.vars.finYrFrom.toString(QStringLiteral("dd-MM-yyyy")) : Text1->text();
    // Text1 is the end date under "As On" but the start date of a range. With a year from
    // 01-04-2024, "As On" 30-09-2024 opens the ledger from 01-04-2024 to 30-09-2024.
    const QString to = Option1->isChecked() ? Text1->text() : Text2->text();
    if (auto* ledger =
            qobject_cast<ClFinLed_New*>(windows_.show(QStringLiteral("ClFinLed_New"), {}, Modality::Modeless)))
        ledger->take({{QStringLiteral("Text1"), code},
                      {QStringLiteral("Text11"), from},
                      {QStringLiteral("Text12"), to},
                      {QStringLiteral("show"), true}});
}

}  // namespace velto::accounts
