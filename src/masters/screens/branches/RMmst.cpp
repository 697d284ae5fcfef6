/*
 * Edits one RM at a time, keyed by the code in txtCode, above a grid that lists them all. Leaving
 * the code field or using the look-up runs getdata, which fills the entry fields from
 * RmRepository; fields() gathers them again for a save. Save and delete clear the entries and
 * reread the grid only after the repository has done its work, so a refused action leaves the
 * typed values in place. The constructor builds all controls first, then completes the tables, and
 * only then reads branches and RMs.
 */
#include "RMmst.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/RMTLhelp.h"
#include "masters/branches/BranchSteps.h"
#include "masters/branches/RmRepository.h"
#include "masters/screens/ScreenParts.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::masters {

namespace {

// Boxes that keep what is typed and leave Enter alone.
QLineEdit* plainBox(QWidget* parent, int width) { return ui::textBox(parent, width); }

}  // namespace

RMmst::RMmst(Session& session, QWidget* parent) : BranchWindow(session, parent) {
    setObjectName(QStringLiteral("RMmst"));
    setWindowTitle(QStringLiteral("RM Master"));
    for (const auto& [key, handler] :
         {std::pair{Qt::Key_F9, &RMmst::cmdSave_Click}, std::pair{Qt::Key_F2, &RMmst::cmdRefresh_Click}}) {
        // A shortcut works only once its action belongs to a widget, so addAction is needed
        // although no menu or button shows the action.
        auto* action = new QAction(this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    }

    cboBranch = new QComboBox(this);
    txtCode = entryBox(this, 10);
    cmdHelp = button(QStringLiteral("..."), this);
    txtDesc = entryBox(this, 20);
    txtDesig = entryBox(this, 20);
    txtDept = entryBox(this, 20);
    txtMobile = entryBox(this, 10);
    txtSalary = plainBox(this, 10);
    txtJoin = plainBox(this, 10);
    txtTarget = plainBox(this, 10);
    txtEmail = plainBox(this, 100);
    // The address columns hold 25 characters and the pin code 9: the boxes take no more.
    txtAdd1 = plainBox(this, 25);
    txtAdd2 = plainBox(this, 25);
    txtCity = plainBox(this, 10);
    txtPin = plainBox(this, 9);
    txtState = plainBox(this, 10);
    txtClose = plainBox(this, 10);
    txtClose->setStyleSheet(QStringLiteral("QLineEdit { background: #ffc0cb; }"));
    cmdSave = button(QStringLiteral("Save (F9)"), this);
    cmdDelete = button(QStringLiteral("Delete "), this);
    cmdRefresh = button(QStringLiteral("Refresh (F2)"), this);
    cmdExport = button(QStringLiteral("Export"), this);
    cmdExit = button(QStringLiteral("Exit(Esc)"), this);
    connect(cmdHelp, &QPushButton::clicked, this, &RMmst::cmdHelp_Click);
    connect(cmdSave, &QPushButton::clicked, this, &RMmst::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &RMmst::cmdDelete_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &RMmst::cmdRefresh_Click);
    connect(cmdExport, &QPushButton::clicked, this, &RMmst::cmdExport_Click);
    connect(cmdExit, &QPushButton::clicked, this, &RMmst::close);
    onGotFocus(txtCode, [this] { SelectAllText(txtCode); });
    onGotFocus(txtDesc, [this] { SelectAllText(txtDesc); });
    // Leaving a filled code field loads its record over whatever the other fields hold. An empty
    // code is not looked up, so the entries stay.
    onLostFocus(txtCode, [this] {
        if (!txtCode->text().isEmpty())
            getdata();
    });
    onLostFocus(txtJoin, [this] { CheckDateBox(txtJoin); });
    onLostFocus(txtClose, [this] { CheckDateBox(txtClose); });

    auto* code = new QHBoxLayout;
    code->addWidget(txtCode);
    code->addWidget(cmdHelp);
    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Branch Code"), cboBranch);
    left->addRow(QStringLiteral("RM/TL Code"), code);
    left->addRow(QStringLiteral("RM/TL Desc"), txtDesc);
    left->addRow(QStringLiteral("Designation"), txtDesig);
    left->addRow(QStringLiteral("Department"), txtDept);
    left->addRow(QStringLiteral("Mobile  No"), txtMobile);
    left->addRow(QStringLiteral("Joining Date"), txtJoin);
    auto* middle = new QFormLayout;
    middle->addRow(QStringLiteral("Salary"), txtSalary);
    middle->addRow(QStringLiteral("Per Month Target"), txtTarget);
    auto* city = new QHBoxLayout;
    city->addWidget(txtCity);
    city->addWidget(txtPin);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("Email ID"), txtEmail);
    right->addRow(QStringLiteral("Address 1"), txtAdd1);
    right->addRow(QStringLiteral("Address 2"), txtAdd2);
    right->addRow(QStringLiteral("City / Pin Code"), city);
    right->addRow(QStringLiteral("State"), txtState);
    right->addRow(QStringLiteral("Closing Date"), txtClose);
    auto* entry = new QHBoxLayout;
    entry->addLayout(left);
    entry->addLayout(middle);
    entry->addLayout(right);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave, cmdDelete, cmdRefresh, cmdExport, cmdExit})
        buttons->addWidget(b);
    // Created without headings, because the columns are known only when showdata has the query
    // result.
    grdList = listGrid({}, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addLayout(buttons);
    layout->addWidget(grdList, 1);
    // Widgets get their tab order from the order of creation unless told otherwise; cboBranch is
    // created first but is to come after the closing date.
    tabOrder({txtCode, txtDesc, txtDesig, txtDept, txtMobile, txtSalary, txtJoin, txtTarget, txtEmail, txtAdd1, txtAdd2,
              txtCity, txtPin, txtState, txtClose, cboBranch});
    resize(1000, 600);

    // Has to come before the queries below, which rely on the tables. If it fails, the controls
    // exist but stay without data, and showModal does not show the window.
    prepare(rmMasterSteps());
    if (!opened())
        return;
    ui::guard([&] {
        FillBranchCombo(session_, cboBranch);
        // An empty entry goes last and is selected, so that a new RM starts without a branch. With
        // three branches filled in, count() is 4 and index 3 is the empty one.
        cboBranch->addItem(QString());
        cboBranch->setCurrentIndex(cboBranch->count() - 1);
        showdata();
    });
}

// Has no guard of its own; the constructor, save and delete call it inside theirs, so an error
// from the query ends the caller's remaining steps too.
void RMmst::showdata() {
    const RmList list = RmRepository(session_).list();
    // Grid column 0 is left free, so result column c - 1 goes to grid column c: five result
    // columns need six grid columns, and columns[0] heads column 1.
    grdList->setCols(static_cast<int>(list.columns.size()) + 1);
    for (int c = 1; c <= list.columns.size(); ++c) {
        grdList->setText(0, c, list.columns[c - 1]);
        const QString& column = list.columns[c - 1];
        // Matched by the column name in the result, so a renamed column in the query would lose
        // its number format without any error.
        if (column == QLatin1String("SALARY") || column == QLatin1String("OTHER_INCOME"))
            grdList->setColKind(c, grid::CellKind::Number);
    }
    fillGrid(grdList, list.rows);
}

// The values are matched to Rm by position. Each one is a QString, so the compiler would not
// notice two of them swapped; a new member needs its place kept here. Salary and dates go in as
// typed and are judged by refusal() before a save.
Rm RMmst::fields() const {
    return {txtCode->text(),   txtDesc->text(),   txtDesig->text(), txtDept->text(),
            txtMobile->text(), txtSalary->text(), txtJoin->text(),  txtTarget->text(),
            txtEmail->text(),  txtAdd1->text(),   txtAdd2->text(),  txtCity->text(),
            txtPin->text(),    txtState->text(),  txtClose->text(), cboBranch->currentText()};
}

void RMmst::getdata() {
    ui::guard([&] {
        const std::optional<Rm> rm = RmRepository(session_).find(txtCode->text());
        if (!rm) {
            // A code that is not found can be the start of a new RM: it stays in its field, while
            // the details of the record shown before are cleared so that they are not saved under
            // it. The branch selection is not changed.
            ref();
            return;
        }
        txtDesc->setText(rm->name);
        txtDesig->setText(rm->designation);
        txtDept->setText(rm->department);
        txtMobile->setText(rm->mobile);
        txtSalary->setText(rm->salary);
        txtJoin->setText(rm->joinDate);
        txtTarget->setText(rm->target);
        txtEmail->setText(rm->email);
        txtAdd1->setText(rm->add1);
        txtAdd2->setText(rm->add2);
        txtCity->setText(rm->city);
        txtPin->setText(rm->pin);
        txtState->setText(rm->state);
        txtClose->setText(rm->closeDate);
        // A branch no longer listed is shown as stored, so that a save keeps it.
        if (cboBranch->findText(rm->branch) < 0)
            cboBranch->addItem(rm->branch);
        // On a combo box that is not editable, setCurrentText can only select an item that exists,
        // which is why the missing one is added first. findText compares case-sensitively, so a
        // branch stored in other letter case is added as an item of its own.
        cboBranch->setCurrentText(rm->branch);
    });
}

// Leaves the code alone because getdata calls this while the user is entering a new one; clearAll
// empties the code as well.
void RMmst::ref() {
    for (QLineEdit* box : {txtDesc, txtDesig, txtDept, txtMobile, txtSalary, txtJoin, txtTarget, txtEmail, txtAdd1,
                           txtAdd2, txtCity, txtPin, txtState, txtClose})
        box->clear();
}

void RMmst::clearAll() {
    txtCode->clear();
    ref();
}

void RMmst::cmdSave_Click() {
    if (txtCode->text().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("RM/TL Code is Missing"), this);
        txtCode->setFocus();
        return;
    }
    if (txtDesc->text().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("RM/TL Desc is Missing"), this);
        txtDesc->setFocus();
        return;
    }
    ui::guard([&] {
        const Rm rm = fields();
        const RmRepository repository(session_);
        // Asked before anything is written. A refusal names the field at fault, and returning here
        // keeps the entries for correction.
        if (const auto refusal = repository.refusal(rm)) {
            ui::inform(QStringLiteral("Validate"), refusal->message, this);
            // Whatever is neither Salary nor JoinDate puts the cursor in txtClose, so a further
            // RmField value would need its own case here.
            QLineEdit* field = refusal->field == RmField::Salary     ? txtSalary
                               : refusal->field == RmField::JoinDate ? txtJoin
                                                                     : txtClose;
            field->setFocus();
            return;
        }
        repository.save(rm);
        ui::inform(QStringLiteral("Message"), QStringLiteral("RM Master Saved Successfully"), this);
        // Reached only when save has not thrown; otherwise the entries stay for another try. The
        // list is read again because it does not follow the table by itself.
        clearAll();
        showdata();
    });
}

void RMmst::cmdDelete_Click() {
    if (txtCode->text().isEmpty())
        return;
    ui::guard([&] {
        const Deletion deletion = RmRepository(session_).remove(txtCode->text());
        // Every outcome but Deleted brings its own text from refusal(), and the record stays on
        // screen.
        if (deletion.kind != Deletion::Deleted) {
            ui::inform(QStringLiteral("Validate"), deletion.refusal(), this);
            return;
        }
        ui::inform(QStringLiteral("Message"), QStringLiteral("Successfully Deleted"), this);
        clearAll();
        showdata();
    });
}

// Empties the entry fields only: the branch selection stays and the grid is not read again.
void RMmst::cmdRefresh_Click() { clearAll(); }

void RMmst::cmdExport_Click() {
    ui::guard([&] {
        const QString path = grdList->exportWorkbook(QStringLiteral("RMMASTER"), QDate::currentDate(), this);
        // With no path returned there is no file to report, so the handler ends without a message.
        if (path.isEmpty())
            return;
        ui::messageBox(ui::applicationTitle(), QStringLiteral("File ") + path + QStringLiteral(" Exported"),
                       ui::Icon::None, ui::Buttons::Ok, this);
    });
}

void RMmst::cmdHelp_Click() {
    RMTLhelp help(session_, this);
    if (ui::runModal(help) != QDialog::Accepted)
        return;
    // Setting the text does not raise the lost-focus event that normally loads the record, so
    // getdata is called directly. The dialog object outlives its closing, which is why its
    // v_RMcode can still be read.
    txtCode->setText(help.v_RMcode);
    getdata();
}

}  // namespace velto::masters
