/*
 * Runs a window with two halves: on the left, remarks recorded against a client; on the right, the
 * catalogue of numbered standard remarks that the left half draws its wording from. Leaving a
 * field looks up its value and fills its companions, and the save and delete buttons then work
 * from what the fields hold. After a successful change the list is reloaded first and the fields
 * are cleared last, because the left reload still needs the client code. Database work passes
 * through ui::guard, whose false result ends a save or delete before any success message.
 */
#include "Remark.h"

#include "common/DateText.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "masters/screens/ScreenParts.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace velto::clients {

namespace {

// Used for each date this window writes, in the box and in the list. Capital MM is the month in
// Qt; lower-case mm would print minutes.
const QString kDay = QStringLiteral("dd-MM-yyyy");

// The buttons carry a picture and no caption, so the tip is the only wording a user can get. An
// empty tip shows nothing.
QPushButton* pictureButton(QWidget* parent, QStyle::StandardPixmap picture, const QString& tip) {
    QPushButton* b = ui::button(QString(), parent);
    b->setIcon(parent->style()->standardIcon(picture));
    b->setToolTip(tip);
    return b;
}

// Remark numbers are whole numbers: nothing else can be typed.
QLineEdit* numberBox(QWidget* parent) {
    QLineEdit* box = ui::textBox(parent, 9);
    // The pattern also accepts no digits at all, so the box can be emptied again. The validator
    // filters typing and pasting but not setText, so values loaded by code are not checked by it.
    // The box owns it.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), box));
    return box;
}

void validate(QWidget* parent, const QString& text) { ui::inform(QStringLiteral("Validate"), text, parent); }
void message(QWidget* parent, const QString& text) { ui::inform(QStringLiteral("Message"), text, parent); }

}  // namespace

// Both stores work on the caller's session, which is held by reference here and must outlive the
// window.
Remark::Remark(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), catalogue_(session), remarks_(session) {
    setObjectName(QStringLiteral("Remark"));
    setWindowTitle(QStringLiteral("Remark Master"));

    txtCode = ui::textBox(this, 10);
    UpperCaseBox(txtCode);
    cmdClientHelp = pictureButton(this, QStyle::SP_FileDialogContentsView, QString());
    txtName = ui::textBox(this, 200);
    UpperCaseBox(txtName);
    txtDate = ui::textBox(this, 10);
    txtRemarkNo = numberBox(this);
    txtNote = new QPlainTextEdit(this);
    txtRemarkNarr = ui::textBox(this);
    txtRemarkNarr->setReadOnly(true);
    cmdSave = pictureButton(this, QStyle::SP_DialogSaveButton, QStringLiteral("Save"));
    cmdDelete = pictureButton(this, QStyle::SP_TrashIcon, QStringLiteral("Delete"));
    cmdRefresh = pictureButton(this, QStyle::SP_BrowserReload, QStringLiteral("Refresh"));
    Grid1 = masters::listGrid({QStringLiteral("Date"), QStringLiteral("Remark No."), QStringLiteral("Note"),
                               QStringLiteral("Code"), QString()},
                              this);
    // The id column is hidden but still filled: Grid1_Click reads it to find the record behind a
    // row.
    Grid1->setColHidden(IdColumn, true);

    txtSrNo = numberBox(this);
    txtNarr = ui::textBox(this, 2000);
    cmdMstSave = pictureButton(this, QStyle::SP_DialogSaveButton, QStringLiteral("Save"));
    cmdMstDelete = pictureButton(this, QStyle::SP_TrashIcon, QStringLiteral("Delete"));
    cmdMstRefresh = pictureButton(this, QStyle::SP_BrowserReload, QStringLiteral("Refresh"));
    cmdExit = pictureButton(this, QStyle::SP_DialogCloseButton, QString());
    txtSearch = numberBox(this);
    Grid2 = masters::listGrid({QStringLiteral("Sr. No."), QStringLiteral("Remark")}, this);

    onLostFocus(txtCode, [this] { txtCode_LostFocus(); });
    onLostFocus(txtDate, [this] { CheckDateBox(txtDate); });
    onLostFocus(txtRemarkNo, [this] { txtRemarkNo_LostFocus(); });
    onLostFocus(txtSrNo, [this] { txtSrNo_LostFocus(); });
    connect(cmdClientHelp, &QPushButton::clicked, this, &Remark::cmdClientHelp_Click);
    connect(cmdSave, &QPushButton::clicked, this, &Remark::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &Remark::cmdDelete_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &Remark::cmdRefresh_Click);
    connect(Grid1, &grid::Grid::cellClicked, this, [this](int row, int) { Grid1_Click(row); });
    connect(cmdMstSave, &QPushButton::clicked, this, &Remark::cmdMstSave_Click);
    connect(cmdMstDelete, &QPushButton::clicked, this, &Remark::cmdMstDelete_Click);
    connect(cmdMstRefresh, &QPushButton::clicked, this, &Remark::cmdMstRefresh_Click);
    connect(cmdExit, &QPushButton::clicked, this, &Remark::reject);
    // Fires at each change of the text, so the catalogue list narrows as the user types, at the
    // price of one read per keystroke.
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { ShowRemarkDetail(); });

    auto* left = new QGroupBox(QStringLiteral("Remark Maintenance"), this);
    auto* code = new QHBoxLayout;
    code->addWidget(txtCode);
    code->addWidget(cmdClientHelp);
    auto* leftForm = new QFormLayout;
    leftForm->addRow(QStringLiteral("Client Code"), code);
    leftForm->addRow(QStringLiteral("Client Name"), txtName);
    leftForm->addRow(QStringLiteral("Rec. Date"), txtDate);
    leftForm->addRow(QStringLiteral("Remark"), txtRemarkNo);
    leftForm->addRow(QStringLiteral("Note"), txtNote);
    leftForm->addRow(QStringLiteral("Remark Narr"), txtRemarkNarr);
    auto* leftButtons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave, cmdDelete, cmdRefresh})
        leftButtons->addWidget(b);
    leftButtons->addStretch();
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addLayout(leftForm);
    leftLayout->addLayout(leftButtons);
    leftLayout->addWidget(Grid1);

    auto* right = new QGroupBox(QStringLiteral("Remark Master"), this);
    auto* rightForm = new QFormLayout;
    rightForm->addRow(QStringLiteral("Remark No."), txtSrNo);
    rightForm->addRow(QStringLiteral("Narr."), txtNarr);
    auto* rightButtons = new QHBoxLayout;
    for (QPushButton* b : {cmdMstSave, cmdMstDelete, cmdMstRefresh, cmdExit})
        rightButtons->addWidget(b);
    rightButtons->addStretch();
    auto* search = new QGroupBox(QStringLiteral("Remark Search"), right);
    auto* searchForm = new QFormLayout(search);
    searchForm->addRow(QStringLiteral("Search Sr."), txtSearch);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addLayout(rightForm);
    rightLayout->addLayout(rightButtons);
    rightLayout->addWidget(search);
    rightLayout->addWidget(Grid2);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(left);
    layout->addWidget(right);
    resize(900, 480);

    // The receipt date starts as the server's today. If the server cannot be asked, the box stays
    // empty and the window still opens.
    ui::guard([&] { txtDate->setText(GetServerDate(session_).toString(kDay)); });
    // The client list starts with blank rows because no client is chosen yet, while the catalogue
    // is loaded at once.
    sizeList(Grid1, 0);
    ShowRemarkDetail();
}

void Remark::sizeList(grid::Grid* list, qsizetype entries) {
    // Cutting down to the heading row first throws away the old texts. Without it, a shorter list
    // would leave rows of the previous one below its end.
    list->setRows(1);
    // One row for the heading, then at least ten rows, with a blank one after the last entry. No
    // entries give 11 rows, 9 also give 11, and 25 give 27. The type is spelled out because
    // std::max needs both arguments alike.
    list->setRows(static_cast<int>(std::max<qsizetype>(10, entries + 1)) + 1);
}

void Remark::ShowRemarkDetail() {
    ui::guard([&] {
        // Read before the grid is resized, so a failed read leaves the old list standing. Entry 0
        // goes to row 1, as row 0 is the heading.
        const QList<StandardRemark> entries = catalogue_.list(txtSearch->text());
        sizeList(Grid2, entries.size());
        for (int i = 0; i < entries.size(); ++i) {
            Grid2->setText(i + 1, SrNoColumn, entries[i].number);
            Grid2->setText(i + 1, NarrColumn, entries[i].text);
        }
    });
}

void Remark::ShowRemarkData(const QString& client) {
    ui::guard([&] {
        // The list is read first here as well, before any old row is dropped. The code is a
        // parameter and not read from the box, so each caller decides whose remarks are shown.
        const QList<ClientRemark> entries = remarks_.list(client);
        sizeList(Grid1, entries.size());
        for (int i = 0; i < entries.size(); ++i) {
            const ClientRemark& r = entries[i];
            Grid1->setText(i + 1, DateColumn, r.day.toString(kDay));
            Grid1->setText(i + 1, NumberColumn, r.number);
            Grid1->setText(i + 1, NoteColumn, r.note);
            Grid1->setText(i + 1, CodeColumn, r.client);
            // The id travels as text in the hidden column and is turned back into a number on a
            // click.
            Grid1->setText(i + 1, IdColumn, QString::number(r.id));
        }
    });
}

void Remark::txtCode_LostFocus() {
    if (txtCode->text().isEmpty())
        return;
    // Upper-cased before the look-ups so that the name, the check and the list all use one
    // spelling: "ab1" is looked up as "AB1".
    txtCode->setText(txtCode->text().toUpper());
    ui::guard([&] {
        txtName->setText(GetPartyName(session_, txtCode->text()));
        if (PartyExists(session_, txtCode->text())) {
            ShowRemarkData(txtCode->text());
            return;
        }
        // Reached only for a code that is not known. The typed code stays in the box, with the
        // focus back on it for correction.
        validate(this, QStringLiteral("Invalid Client Code!"));
        txtCode->setFocus();
    });
}

void Remark::cmdClientHelp_Click() {
    clienthelp help(session_, this);
    ui::runModal(help);
    if (help.v_client.isEmpty())
        return;
    // A pick fills the code and name but does not load the client's remarks; that is the work of
    // txtCode_LostFocus. A close without a pick leaves both boxes as they were.
    txtCode->setText(help.v_client);
    txtName->setText(help.v_clname);
}

void Remark::txtRemarkNo_LostFocus() {
    ui::guard([&] {
        if (const auto found = catalogue_.find(txtRemarkNo->text())) {
            txtRemarkNarr->setText(found->text);
            return;
        }
        validate(this, QStringLiteral("Remark Record Not Exist!"));
        // The old wording must go, since cmdSave_Click stores whatever this read-only box holds
        // beside the number. Left in place, it would pair a wrong number with another remark's
        // text.
        txtRemarkNarr->clear();
        txtRemarkNo->setFocus();
    });
}

// Save and delete both take the day from here, so a remark is deleted under the same reading of
// the box as it was saved.
QDate Remark::recordDay() const { return ToDbDate(txtDate->text()); }

void Remark::cmdSave_Click() {
    if (txtCode->text().isEmpty()) {
        message(this, QStringLiteral("Client Code is Missing!"));
        txtCode->setFocus();
        return;
    }
    if (txtRemarkNo->text().isEmpty()) {
        validate(this, QStringLiteral("Remark No. is Missing!"));
        txtRemarkNo->setFocus();
        return;
    }
    bool added = false;
    if (!ui::guard([&] {
            // The values are matched by position, and most are strings, so the compiler would not
            // notice two of them swapped. The leading 0 is there because a new remark has no id
            // yet.
            added = remarks_.add({0, txtCode->text(), txtName->text(), recordDay(), txtRemarkNo->text(),
                                  txtRemarkNarr->text(), txtNote->toPlainText()});
        }))
        return;
    // Two failures are kept apart: the guard's false means the call itself did not complete, while
    // this one means it ran and refused the remark as already recorded.
    if (!added) {
        validate(this, QStringLiteral("Remark Record Exist!"));
        return;
    }
    message(this, QStringLiteral("Remark Details Successfully Saved"));
    // Must come before the refresh, which empties txtCode. The list then goes on showing the
    // client's remarks while the fields are ready for the next entry.
    ShowRemarkData(txtCode->text());
    cmdRefresh_Click();
}

void Remark::cmdDelete_Click() {
    bool removed = false;
    // The remark is identified by client, day and number as they stand in the fields, not by the
    // row last clicked. Changing one of them after a click therefore aims the delete at another
    // remark.
    if (!ui::guard([&] { removed = remarks_.remove(txtCode->text(), recordDay(), txtRemarkNo->text()); }))
        return;
    // A delete that found nothing says so: a mistyped number or day is not
    // reported as gone.
    if (!removed) {
        validate(this, QStringLiteral("Record Not Found!"));
        return;
    }
    message(this, QStringLiteral("Successfully Deleted"));
    ShowRemarkData(txtCode->text());
    cmdRefresh_Click();
}

void Remark::cmdRefresh_Click() {
    for (QLineEdit* box : {txtCode, txtName, txtRemarkNo, txtRemarkNarr})
        box->clear();
    txtNote->clear();
    // The day goes back to the server's today instead of being blanked. Grid1 is left alone, which
    // is why save and delete can reload it just before calling this.
    ui::guard([&] { txtDate->setText(GetServerDate(session_).toString(kDay)); });
}

void Remark::Grid1_Click(int row) {
    // Row 0 is the heading and has no record behind it.
    if (row < 1)
        return;
    ui::guard([&] {
        // The blank rows added by sizeList have no id text, which converts to 0. When nothing is
        // found for an id, an empty ClientRemark is shown, so the fields are cleared; its null day
        // prints as an empty text.
        const auto found = remarks_.find(Grid1->text(row, IdColumn).toLongLong());
        const ClientRemark r = found.value_or(ClientRemark{});
        txtCode->setText(r.client);
        txtName->setText(r.clientName);
        txtDate->setText(r.day.toString(kDay));
        txtRemarkNo->setText(r.number);
        txtRemarkNarr->setText(r.text);
        txtNote->setPlainText(r.note);
    });
}

void Remark::txtSrNo_LostFocus() {
    ui::guard([&] {
        const auto found = catalogue_.find(txtSrNo->text());
        // The number is rewritten in the catalogue's own form. An unknown number is no error here,
        // unlike on the left, because typing a new number is how an entry is added; just the
        // wording is cleared.
        if (found)
            txtSrNo->setText(found->number);
        txtNarr->setText(found ? found->text : QString());
    });
}

void Remark::cmdMstSave_Click() {
    if (txtSrNo->text().isEmpty()) {
        message(this, QStringLiteral("Remark Series Cannot be Blank!"));
        txtSrNo->setFocus();
        return;
    }
    if (txtNarr->text().isEmpty()) {
        validate(this, QStringLiteral("Remark Narr Cannot be Blank!"));
        txtNarr->setFocus();
        return;
    }
    bool added = false;
    // The number and wording go in as one new entry. A refusal is reported below as an existing
    // record, and both boxes keep their text so the number can be changed.
    if (!ui::guard([&] { added = catalogue_.add({txtSrNo->text(), txtNarr->text()}); }))
        return;
    if (!added) {
        validate(this, QStringLiteral("Remark Record Exist!"));
        return;
    }
    message(this, QStringLiteral("Remark Details Successfully Saved"));
    // The reload still applies the text in txtSearch, so the list stays narrowed after a save.
    ShowRemarkDetail();
    cmdMstRefresh_Click();
}

void Remark::cmdMstDelete_Click() {
    bool removed = false;
    // The number alone identifies the entry; the wording in txtNarr plays no part. A number that
    // matches nothing is reported and the boxes are kept.
    if (!ui::guard([&] { removed = catalogue_.remove(txtSrNo->text()); }))
        return;
    if (!removed) {
        validate(this, QStringLiteral("Record Not Found!"));
        return;
    }
    message(this, QStringLiteral("Successfully Deleted"));
    ShowRemarkDetail();
    cmdMstRefresh_Click();
}

// Clears the entry boxes but not txtSearch, so the search and the list it produced stay in place.
void Remark::cmdMstRefresh_Click() {
    txtSrNo->clear();
    txtNarr->clear();
}

}  // namespace velto::clients
