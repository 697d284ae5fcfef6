#include "FrmSecurityNew.h"

#include "Clntsec.h"
#include "FrmCreateUser.h"
#include "SecurityWidgets.h"
#include "UserRightsReportWindow.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "utilities/security/UserAccounts.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velto::utilities {

namespace {

const QColor kTopMenuShade(187, 210, 221);
constexpr int kPixelsPerGridUnit = 8;  // the width of a character

}  // namespace

FrmSecurityNew::FrmSecurityNew(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FrmSecurityNew"));
    setWindowTitle(QStringLiteral("Security"));

    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    mnuSave = options->addAction(QStringLiteral("Save"), this, &FrmSecurityNew::cmdSave_Click);
    mnuSave->setShortcut(Qt::Key_F9);
    mnuExit = options->addAction(QStringLiteral("Exit"), this, &FrmSecurityNew::cmdExit_Click);
    mnuCreateUser = menuBar->addAction(QStringLiteral("&Create User"), this, &FrmSecurityNew::mnuCreateUser_Click);
    m_clientmstsec =
        menuBar->addAction(QStringLiteral("Client Master Sec."), this, &FrmSecurityNew::m_clientmstsec_Click);
    mnuRightsReport =
        menuBar->addAction(QStringLiteral("Rights &Report"), this, &FrmSecurityNew::mnuRightsReport_Click);
    popupMenu = new QMenu(this);
    mnuLockAll =
        popupMenu->addAction(QStringLiteral("Lock this option for All Users"), this, &FrmSecurityNew::mnuLockAll_Click);
    mnuSaveAll = popupMenu->addAction(QStringLiteral("Save this Settings for All Users"), this,
                                      &FrmSecurityNew::mnuSaveAll_Click);

    cboUserId = new QComboBox(this);
    cboMainMenu = new QComboBox(this);
    cboFromUser = new QComboBox(this);
    cboToUser = new QComboBox(this);
    cmdProceed = ui::button(QStringLiteral("Proceed"), this);
    cmdSave = ui::button(QStringLiteral("SAVE(F9)"), this);
    cmdExit = ui::button(QStringLiteral("EXIT(ESC)"), this);

    Grid1 = new grid::Grid(this);
    Grid1->setCols(ColumnCount);
    Grid1->setRows(2);
    const char* const headings[] = {"Menu ID", "Menu Name", "Full Lock", "View", "ADD", "Edit", "Delete"};
    for (int column = IdColumn; column < TypeColumn; ++column)
        Grid1->setText(0, column, QString::fromLatin1(headings[column - IdColumn]));
    Grid1->setReadOnly(grid::Range::column(IdColumn), true);
    Grid1->setReadOnly(grid::Range::column(NameColumn), true);
    Grid1->setColWidth(NameColumn, 33 * kPixelsPerGridUnit);
    for (int column = FirstFlagColumn; column < TypeColumn; ++column) {
        Grid1->setColKind(column, grid::CellKind::CheckBox);
        Grid1->setColWidth(column, (column == TypeColumn - 1 ? 6 : 5) * kPixelsPerGridUnit + 16);
    }
    Grid1->setColHidden(TypeColumn, true);
    Grid1->setRowHeight(0, 25 * 4 / 3);
    Grid1->setTip(QStringLiteral("Right Click for More Options"));
    Grid1->view()->viewport()->installEventFilter(this);

    connect(cboMainMenu, &QComboBox::activated, this, &FrmSecurityNew::cboMainMenu_Click);
    connect(Grid1, &grid::Grid::cellChanged, this, &FrmSecurityNew::Grid1_ButtonClicked);
    connect(Grid1, &grid::Grid::keyDown, this, [this](int key) {
        if (key == Qt::Key_F10)
            popupMenu->exec(Grid1->mapToGlobal(Grid1->cellCenter(Grid1->row(), Grid1->col())));
    });
    connect(cmdProceed, &QPushButton::clicked, this, &FrmSecurityNew::cmdProceed_Click);
    connect(cmdSave, &QPushButton::clicked, this, &FrmSecurityNew::cmdSave_Click);
    connect(cmdExit, &QPushButton::clicked, this, &FrmSecurityNew::cmdExit_Click);

    auto* choice = new QFormLayout;
    choice->addRow(QStringLiteral("User ID"), cboUserId);
    choice->addRow(QStringLiteral("Main Menu"), cboMainMenu);
    auto* copyFrame = new QGroupBox(QStringLiteral("Copy Security"), this);
    auto* copy = new QFormLayout(copyFrame);
    copy->addRow(QStringLiteral("From User"), cboFromUser);
    copy->addRow(QStringLiteral("To User"), cboToUser);
    copy->addRow(cmdProceed);
    auto* top = new QHBoxLayout;
    top->addLayout(choice);
    top->addWidget(copyFrame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(top);
    layout->addWidget(Grid1);
    layout->addLayout(buttons);
    resize(720, 560);

    ui::guard([&] {
        const QStringList ids = userIds(session_);
        for (QComboBox* box : {cboUserId, cboFromUser, cboToUser})
            box->addItems(ids);
        for (const TopMenu& menu : topMenus(session_))
            cboMainMenu->addItem(menu.id + QLatin1Char('-') + withoutAccessKeys(menu.name), menu.id);
    });
    for (QComboBox* box : {cboUserId, cboMainMenu, cboFromUser, cboToUser})
        box->setCurrentIndex(-1);
    connect(cboUserId, &QComboBox::currentIndexChanged, this, &FrmSecurityNew::cboUserId_Click);
}

void FrmSecurityNew::cboMainMenu_Click() {
    loadedUser_.clear();
    showRights({});
    const QString userId = cboUserId->currentText();
    if (userId.isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("User ID is Mandatory !"), this);
        cboUserId->setFocus();
        return;
    }
    if (cboMainMenu->currentIndex() < 0)
        return;
    ui::guard([&] {
        showRights(menuRights(session_, userId, cboMainMenu->currentData().toString()));
        loadedUser_ = userId;
    });
}

void FrmSecurityNew::cboUserId_Click() {
    if (cboMainMenu->currentIndex() >= 0)
        cboMainMenu_Click();
}

void FrmSecurityNew::showRights(const QList<MenuRight>& rows) {
    Grid1->setRows(1);
    Grid1->setRows(std::max(1, static_cast<int>(rows.size())) + 1);
    for (int r = 1; r <= rows.size(); ++r) {
        const MenuRight& right = rows[r - 1];
        Grid1->setText(r, IdColumn, right.id);
        Grid1->setText(r, NameColumn, withoutAccessKeys(right.name));
        for (int f = 0; f < static_cast<int>(right.flags.size()); ++f)
            setTicked(*Grid1, r, FirstFlagColumn + f, right.flags[f]);
        Grid1->setText(r, TypeColumn, right.type);
        if (right.type == QLatin1String("1"))
            Grid1->setBackColor(grid::Range::row(r), kTopMenuShade);
    }
}

MenuRight FrmSecurityNew::gridRow(int row) const {
    MenuRight right;
    right.id = Grid1->text(row, IdColumn);
    right.name = Grid1->text(row, NameColumn);
    right.type = Grid1->text(row, TypeColumn);
    for (int f = 0; f < static_cast<int>(right.flags.size()); ++f)
        right.flags[f] = isTicked(*Grid1, row, FirstFlagColumn + f);
    return right;
}

void FrmSecurityNew::Grid1_ButtonClicked(int row, int column) {
    if (row != 1 || column < FirstFlagColumn || column >= TypeColumn)
        return;
    const bool ticked = isTicked(*Grid1, 1, column);
    for (int r = 2; r < Grid1->rows(); ++r)
        setTicked(*Grid1, r, column, ticked);
}

void FrmSecurityNew::cmdSave_Click() {
    if (loadedUser_.isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("User ID is Mandatory !"), this);
        return;
    }
    QList<MenuRight> rows;
    for (int r = 1; r < Grid1->rows(); ++r)
        if (!Grid1->text(r, IdColumn).isEmpty())
            rows << gridRow(r);
    ui::guard([&] {
        saveMenuRights(session_, loadedUser_, rows);
        reportSecuritySaved(this);
    });
}

void FrmSecurityNew::cmdProceed_Click() {
    if (!confirmSecurityCopy(QStringLiteral("Are you sure to copy security"), cboFromUser->currentText(),
                             cboToUser->currentText(), this))
        return;
    ui::guard([&] {
        if (copyMenuRights(session_, cboFromUser->currentText(), cboToUser->currentText()) == 0) {
            reportNothingCopied(cboFromUser->currentText(), this);
            return;
        }
        reportSecurityCopied(this);
    });
}

void FrmSecurityNew::cmdExit_Click() { close(); }

void FrmSecurityNew::mnuCreateUser_Click() {
    FrmCreateUser window(session_, this);
    ui::runModal(window);
    // The list follows the users created or deleted there; a grid loaded for
    // a user no longer listed is emptied.
    const QSignalBlocker blocker(cboUserId);
    const QString chosen = cboUserId->currentText();
    cboUserId->clear();
    ui::guard([&] { cboUserId->addItems(userIds(session_)); });
    cboUserId->setCurrentIndex(cboUserId->findText(chosen));
    if (cboUserId->currentText() != loadedUser_) {
        loadedUser_.clear();
        showRights({});
    }
}

void FrmSecurityNew::mnuRightsReport_Click() {
    UserRightsReportWindow window(session_, this);
    ui::runModal(window);
}

void FrmSecurityNew::m_clientmstsec_Click() {
    Clntsec window(session_, this);
    ui::runModal(window);
}

void FrmSecurityNew::mnuLockAll_Click() {
    applyToAllUsers(QStringLiteral("Are You Sure to Lock this option for All Users"), lockForAllUsers);
}

void FrmSecurityNew::mnuSaveAll_Click() {
    applyToAllUsers(QStringLiteral("Are You Sure to save current setting for All Users"), saveForAllUsers);
}

void FrmSecurityNew::applyToAllUsers(const QString& question, void (*apply)(const Session&, const MenuRight&)) {
    const int row = Grid1->row();
    if (row < 1 || Grid1->text(row, IdColumn).isEmpty())
        return;
    if (!ui::askYesNo(QStringLiteral("Confirm"), question, this))
        return;
    ui::guard([&] {
        apply(session_, gridRow(row));
        reportSecuritySaved(this);
    });
}

bool FrmSecurityNew::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grid1->view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const grid::Cell cell = Grid1->cellAt(Grid1->view()->viewport()->mapTo(Grid1, mouse->position().toPoint()));
        if (mouse->button() == Qt::RightButton && cell.valid() && cell.row > 0 && cell.col == NameColumn) {
            Grid1->setCurrent(cell.row, cell.col);
            popupMenu->exec(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace velto::utilities
