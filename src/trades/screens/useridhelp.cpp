/*
 * Shows user-id rows in a read-only grid and queries them again at each change of the search text.
 * The caller sets v_type and v_ex after construction and before showing the dialog, since both go
 * into every query.
 */
#include "useridhelp.h"

#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"
#include "trades/editing/UserIdMaster.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velto::trades {

namespace {

// Compares the letter with each kind's own recordType. A letter that matches none of the five, the
// empty one included, gives BranchId.
UserIdKind kindOf(const QString& letter) {
    for (UserIdKind k : {UserIdKind::ValidBranch, UserIdKind::Prefix, UserIdKind::ValidCode, UserIdKind::ValidMg13,
                         UserIdKind::ValidCtcl})
        if (recordType(k) == letter)
            return k;
    return UserIdKind::BranchId;
}

}  // namespace

useridhelp::useridhelp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("useridhelp"));
    setWindowTitle(QStringLiteral("Branch UserId List"));
    setModal(true);
    Text1 = new QLineEdit(this);
    DataGrid1 = new grid::Grid(this);
    DataGrid1->setCols(6);
    DataGrid1->setColWidth(0, 0);
    const char* const headings[] = {"UserId", "A/c Code", "Type", "ProClient", "CTCL ID"};
    for (int column = 1; column < 6; ++column)
        DataGrid1->setText(0, column, QString::fromLatin1(headings[column - 1]));
    DataGrid1->setColWidth(2, ui::twips(700));
    DataGrid1->setReadOnly(grid::Range::all(), true);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("User ID"), Text1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(DataGrid1);
    connect(Text1, &QLineEdit::textChanged, this, [this] { ui::guard([this] { ShowList(); }); });
}

// The first load waits for this event because v_type and v_ex are not yet set in the constructor.
void useridhelp::showEvent(QShowEvent* event) {
    ui::guard([this] { ShowList(); });
    QDialog::showEvent(event);
}

void useridhelp::ShowList() {
    QList<QStringList> lines;
    for (const UserIdRow& r : UserIdMaster(session_).lookup(v_ex, kindOf(v_type), Text1->text()))
        lines << QStringList{r.userId, r.clientId, r.recordType, r.proClient, r.ctclId};
    // Keeps the heading row and drops the previous matches; without it each keystroke would add to
    // them.
    DataGrid1->setRows(1);
    DataGrid1->appendRows(lines);
}

}  // namespace velto::trades
