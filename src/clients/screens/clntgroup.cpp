#include "clntgroup.h"

#include "acgrouphelp.h"
#include "clients/ClientGroups.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velto::clients {

clntgroup::clntgroup(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("clntgroup"));
    setWindowTitle(QStringLiteral("Client- Group Detail"));

    txtGroup = ui::textBox(this, 20);
    UpperCaseBox(txtGroup);
    onGotFocus(txtGroup, [this] { SelectAllText(txtGroup); });
    cmdGroupHelp = ui::button(QString(), this);
    cmdGroupHelp->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Grid1 = new grid::Grid(this);
    Grid1->setCols(NameColumn + 1);
    Grid1->setColWidth(0, 0);
    Grid1->setText(0, CodeColumn, QStringLiteral("A/c Code"));
    Grid1->setText(0, NameColumn, QStringLiteral("Account Name"));
    Grid1->setColWidth(NameColumn, 25 * Grid1->fontMetrics().averageCharWidth());
    Grid1->setColMaxLength(CodeColumn, 10);
    Grid1->setReadOnly(grid::Range::column(NameColumn), true);
    cmdAdd = ui::button(QStringLiteral("Add"), this);
    cmdDelete = ui::button(QStringLiteral("Delete"), this);
    cmdSave = ui::button(QStringLiteral("Save(F9)"), this);
    cmdRefresh = ui::button(QStringLiteral("Refresh(F2)"), this);
    cmdShow = ui::button(QStringLiteral("Show(F8)"), this);
    cmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);

    connect(txtGroup, &QLineEdit::textChanged, this, &clntgroup::showgroup);
    connect(cmdGroupHelp, &QPushButton::clicked, this, &clntgroup::cmdGroupHelp_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &clntgroup::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &clntgroup::cmdDelete_Click);
    connect(cmdSave, &QPushButton::clicked, this, &clntgroup::cmdSave_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &clntgroup::cmdRefresh_Click);
    connect(cmdShow, &QPushButton::clicked, this, &clntgroup::cmdShow_Click);
    connect(cmdExit, &QPushButton::clicked, this, &clntgroup::close);
    connect(Grid1, &grid::Grid::keyPress, this, [](QChar& c) { c = c.toUpper(); });
    connect(Grid1, &grid::Grid::leaveCell, this,
            [this](int row, int col, int, int, bool& cancel) { Grid_LeaveCell(row, col, cancel); });

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Show"), QKeySequence(Qt::Key_F8), this, &clntgroup::cmdShow_Click);
    options->addAction(QStringLiteral("Save"), QKeySequence(Qt::Key_F9), this, &clntgroup::cmdSave_Click);
    options->addAction(QStringLiteral("Refresh"), QKeySequence(Qt::Key_F2), this, &clntgroup::cmdRefresh_Click);
    options->addAction(QStringLiteral("Exit"), this, &clntgroup::close);

    auto* group = new QHBoxLayout;
    group->addWidget(new QLabel(QStringLiteral("Group"), this));
    group->addWidget(txtGroup);
    group->addWidget(cmdGroupHelp);
    group->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdDelete, cmdSave, cmdRefresh, cmdShow, cmdExit})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(group);
    layout->addWidget(Grid1);
    layout->addLayout(buttons);
    emptyGrid();
}

void clntgroup::emptyGrid() {
    Grid1->setRows(1);
    Grid1->setRows(2);
}

void clntgroup::showgroup() {
    ui::guard([&] {
        const QList<GroupMember> members = ClientGroups(session_).members(txtGroup->text());
        emptyGrid();
        for (int i = 0; i < members.size(); ++i) {
            if (i + 1 >= Grid1->rows())
                Grid1->setRows(i + 2);
            Grid1->setText(i + 1, CodeColumn, members[i].code);
            Grid1->setText(i + 1, NameColumn, members[i].name);
        }
    });
}

void clntgroup::cmdGroupHelp_Click() {
    acgrouphelp help(session_, this);
    ui::runModal(help);
    // Closed without a pick, the group on the screen stays.
    if (help.picked())
        txtGroup->setText(help.group);
}

void clntgroup::Grid_LeaveCell(int row, int col, bool& cancel) {
    if (col != CodeColumn || row < 1)
        return;
    const QString code = Grid1->text(row, CodeColumn);
    if (code.isEmpty())
        return;
    ui::guard([&] {
        if (PartyExists(session_, code)) {
            Grid1->setText(row, NameColumn, GetPartyName(session_, code));
            return;
        }
        Grid1->setCurrent(row, CodeColumn);
        Grid1->setText(row, CodeColumn, QString());
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
        cancel = true;
    });
}

void clntgroup::cmdAdd_Click() {
    Grid1->setRows(Grid1->rows() + 1);
    Grid1->setCurrent(Grid1->rows() - 1, CodeColumn);
    Grid1->setFocus();
}

void clntgroup::cmdDelete_Click() {
    const int row = Grid1->row();
    if (row < 1)
        return;
    // The rows below move up; the grid keeps its number of rows.
    Grid1->removeRows(row);
    Grid1->setRows(Grid1->rows() + 1);
}

QStringList clntgroup::codes() const {
    QStringList all;
    for (int row = 1; row < Grid1->rows(); ++row)
        all << Grid1->text(row, CodeColumn);
    return all;
}

void clntgroup::cmdSave_Click() {
    if (txtGroup->text().isEmpty())
        return;
    if (!ui::guard([&] { ClientGroups(session_).save(txtGroup->text(), codes()); }))
        return;
    ui::inform(QStringLiteral("Message"), QStringLiteral("Client Group Successfully Updated"), this);
    cmdRefresh_Click();
}

void clntgroup::cmdRefresh_Click() {
    txtGroup->clear();
    emptyGrid();
}

void clntgroup::cmdShow_Click() {
    if (!txtGroup->text().isEmpty())
        showgroup();
}

}  // namespace velto::clients
