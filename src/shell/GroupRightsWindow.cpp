/*
 * Shows the top-level account groups with a tick at those granted to one user for one kind of
 * right, and saves the ticked set. The base window does the loading, ticking and saving; the
 * derived windows supply the right, the captions and their own key handling. The user id comes
 * from a callable that is asked when the grid is filled and again at saving, so the rights are
 * saved for the id it gives at that moment.
 */
#include "GroupRightsWindow.h"

#include "SecurityWidgets.h"
#include "common/ErrorReporter.h"
#include "platform/dialogs/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velto::shell {

namespace {
constexpr int kFirstRows = 14;  // the grid grows beyond these as groups need
}

GroupRightsWindow::GroupRightsWindow(Session& session, GroupRight right, UserIdSource userId, const QString& caption,
                                     const QString& saveCaption, QWidget* parent)
    : QDialog(parent), session_(session), right_(right), userId_(std::move(userId)) {
    setWindowTitle(caption);
    setModal(true);

    Grid1 = new QTableWidget(kFirstRows, 3, this);
    Grid1->setHorizontalHeaderLabels({QString(), QStringLiteral("Group Code"), QStringLiteral("Group Description")});
    Grid1->horizontalHeader()->setStretchLastSection(true);
    Grid1->setColumnWidth(TickColumn, 30);
    chkSelectAll = new QCheckBox(QStringLiteral("Select All"), this);
    connect(chkSelectAll, &QCheckBox::toggled, this, &GroupRightsWindow::chkSelectAll_Click);
    cmdSave = new QPushButton(saveCaption, this);
    cmdExit = new QPushButton(QStringLiteral("Exit(Esc)"), this);
    // Push buttons in a dialog are auto-default, so without this Enter could press Save or Exit.
    cmdSave->setAutoDefault(false);
    cmdExit->setAutoDefault(false);
    connect(cmdSave, &QPushButton::clicked, this, &GroupRightsWindow::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &GroupRightsWindow::cmdExit_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkSelectAll);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    layout_ = new QVBoxLayout(this);
    layout_->addWidget(Grid1);
    layout_->addLayout(buttons);
    resize(520, 420);
    // Comes last because it fills the grid created above.
    loadGroups();
}

void GroupRightsWindow::loadGroups() {
    try {
        // Both reads are finished before the grid is touched, so a failure in either leaves the
        // grid as it was.
        const QList<AccountGroup> groups = topLevelGroups(session_);
        const QSet<QString> granted = grantedGroupCodes(session_, right_, userId_());
        // Nine groups give 14 rows, five of them padding; twenty groups give 20 rows.
        Grid1->setRowCount(std::max(kFirstRows, static_cast<int>(groups.size())));
        for (int row = 0; row < Grid1->rowCount(); ++row) {
            // Padding rows lie past the end of groups, so this test must come before each access
            // by row; they get an empty code and no tick.
            const bool hasGroup = row < groups.size();
            const QString code = hasGroup ? groups[row].code : QString();
            Grid1->setItem(row, TickColumn, newCheckCell(hasGroup && granted.contains(code)));
            Grid1->setItem(row, CodeColumn, newReadOnlyCell(code));
            Grid1->setItem(row, DescriptionColumn, newReadOnlyCell(hasGroup ? groups[row].description : QString()));
        }
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void GroupRightsWindow::chkSelectAll_Click() {
    tickRowsWithCode(Grid1, TickColumn, CodeColumn, chkSelectAll->isChecked());
}

void GroupRightsWindow::cmdSave_Click() {
    const QString userId = userId_();
    // Spaces count as blank in this test, but the id itself is passed on untrimmed.
    if (userId.trimmed().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Userid cannot be Blank!"), this);
        return;
    }
    QList<AccountGroup> granted;
    for (int row = 0; row < Grid1->rowCount(); ++row) {
        const QTableWidgetItem* code = Grid1->item(row, CodeColumn);
        // The item is null where no cell was ever set, and padding rows have an empty code;
        // neither can become a grant, even when ticked.
        if (code && !code->text().isEmpty() && isTicked(Grid1, row, TickColumn))
            granted.append({code->text(), Grid1->item(row, DescriptionColumn)->text()});
    }
    try {
        // The list is the complete set of ticked groups, possibly empty, not the changes since
        // loading.
        saveGroupRights(session_, right_, userId, granted);
    } catch (const std::exception& e) {
        ShowError(e);
        // After a failed save the window stays open with its ticks, so the user can try again.
        return;
    }
    accept();
}

void GroupRightsWindow::cmdExit_Click() { reject(); }

GroupHelpNew::GroupHelpNew(Session& session, UserIdSource userId, QWidget* parent)
    : GroupRightsWindow(session, GroupRight::Voucher, std::move(userId), QStringLiteral("Group Help"),
                        QStringLiteral("Save"), parent) {
    setObjectName(QStringLiteral("GroupHelpNew"));
}

void GroupHelpNew::keyPressEvent(QKeyEvent* event) {
    // QDialog turns Escape into a reject; returning here keeps the key from closing this window.
    if (event->key() == Qt::Key_Escape)
        return;
    GroupRightsWindow::keyPressEvent(event);
}

GroupHelp_Opbal::GroupHelp_Opbal(Session& session, UserIdSource userId, QWidget* parent)
    : GroupRightsWindow(session, GroupRight::OpeningBalance, std::move(userId),
                        QStringLiteral("Active Balance Sheet Heads for Opening Balance"), QStringLiteral("Save(F9)"),
                        parent) {
    setObjectName(QStringLiteral("GroupHelp_Opbal"));
    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("Options"));
    // Menu and button share one slot, so F9 goes through the same check of the user id.
    mnuSave = options->addAction(QStringLiteral("Save"), this, &GroupRightsWindow::cmdSave_Click);
    mnuSave->setShortcut(Qt::Key_F9);
    mnuExit = options->addAction(QStringLiteral("Exit"), this, &GroupRightsWindow::cmdExit_Click);
    // The base constructor has already created the layout, which places the menu bar above the
    // grid.
    layout_->setMenuBar(menuBar);
}

}  // namespace velto::shell
