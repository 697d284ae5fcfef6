#include "GroupRightsWindow.h"

#include "SecurityWidgets.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::utilities {

namespace {
constexpr int kFirstRows = 15;  // the headings and fourteen groups; more rows as groups need
}

GroupRightsWindow::GroupRightsWindow(Session& session, GroupRight right, UserIdSource userId, const QString& caption,
                                     const QString& saveCaption, QWidget* parent)
    : QDialog(parent), session_(session), right_(right), userId_(std::move(userId)) {
    setWindowTitle(caption);
    setModal(true);

    Grid1 = new grid::Grid(this);
    Grid1->setCols(ColumnCount);
    Grid1->setRows(kFirstRows);
    Grid1->setColKind(TickColumn, grid::CellKind::CheckBox);
    Grid1->setText(0, CodeColumn, QStringLiteral("Group Code"));
    Grid1->setText(0, DescriptionColumn, QStringLiteral("Group Description"));
    Grid1->setReadOnly(grid::Range::column(CodeColumn), true);
    Grid1->setReadOnly(grid::Range::column(DescriptionColumn), true);
    Grid1->setColWidth(TickColumn, 30);
    Grid1->setColWidth(CodeColumn, 90);
    Grid1->setColWidth(DescriptionColumn, 300);
    chkSelectAll = new QCheckBox(QStringLiteral("Select All"), this);
    connect(chkSelectAll, &QCheckBox::toggled, this, &GroupRightsWindow::chkSelectAll_Click);
    cmdSave = ui::button(saveCaption, this);
    cmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);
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
    loadGroups();
}

void GroupRightsWindow::loadGroups() {
    ui::guard([&] {
        const QList<AccountGroup> groups = topLevelGroups(session_);
        const QSet<QString> granted = grantedGroupCodes(session_, right_, userId_());
        for (int row = 1; row <= groups.size(); ++row) {
            // The last row never holds a group, so the grid always ends in a blank row.
            if (row == Grid1->rows() - 1)
                Grid1->setRows(Grid1->rows() + 1);
            const AccountGroup& group = groups[row - 1];
            Grid1->setText(row, CodeColumn, group.code);
            Grid1->setText(row, DescriptionColumn, group.description);
            setTicked(*Grid1, row, TickColumn, granted.contains(group.code));
        }
    });
}

void GroupRightsWindow::chkSelectAll_Click() {
    tickRowsWithCode(*Grid1, TickColumn, CodeColumn, chkSelectAll->isChecked());
}

void GroupRightsWindow::cmdSave_Click() {
    const QString userId = userId_();
    if (userId.trimmed().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Userid cannot be Blank!"), this);
        return;
    }
    QList<AccountGroup> granted;
    for (int row = 1; row < Grid1->rows(); ++row)
        if (!Grid1->text(row, CodeColumn).isEmpty() && isTicked(*Grid1, row, TickColumn))
            granted.append({Grid1->text(row, CodeColumn), Grid1->text(row, DescriptionColumn)});
    if (ui::guard([&] { saveGroupRights(session_, right_, userId, granted); }))
        accept();
}

void GroupRightsWindow::cmdExit_Click() { reject(); }

GroupHelpNew::GroupHelpNew(Session& session, UserIdSource userId, QWidget* parent)
    : GroupRightsWindow(session, GroupRight::Voucher, std::move(userId), QStringLiteral("Group Help"),
                        QStringLiteral("Save"), parent) {
    setObjectName(QStringLiteral("GroupHelpNew"));
}

void GroupHelpNew::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape)
        GroupRightsWindow::keyPressEvent(event);
}

GroupHelp_Opbal::GroupHelp_Opbal(Session& session, UserIdSource userId, QWidget* parent)
    : GroupRightsWindow(session, GroupRight::OpeningBalance, std::move(userId),
                        QStringLiteral("Active Balance Sheet Heads for Opening Balance"), QStringLiteral("Save(F9)"),
                        parent) {
    setObjectName(QStringLiteral("GroupHelp_Opbal"));
    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("Options"));
    mnuSave = options->addAction(QStringLiteral("Save"), this, &GroupRightsWindow::cmdSave_Click);
    mnuSave->setShortcut(Qt::Key_F9);
    mnuExit = options->addAction(QStringLiteral("Exit"), this, &GroupRightsWindow::cmdExit_Click);
    layout_->setMenuBar(menuBar);
}

}  // namespace velto::utilities
