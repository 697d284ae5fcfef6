/*
 * Previews the slabs of two slab ids and of a client, then copies the former to the client.
 * Leaving a slab box reads that id's slabs into source_, which Grid1 shows; leaving the client box
 * puts the client's present slabs into Grid2 for comparison. Neither grid is read back: the copy
 * takes the three codes straight from the boxes and hands them to copySlabs, whatever the previews
 * show. The client code is checked on leaving its box and again before the copy, since the box can
 * change in between.
 */
#include "Slab_BrokCopy.h"

#include "SlabBoxes.h"
#include "brokerage/SlabCopy.h"
#include "common/Lookups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/clienthelp.h"
#include "masters/screens/ScreenParts.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace velto::brokerage {

namespace {

// Both grids take this one list, so futures, option and client rows have to arrive in this same
// column order.
const QStringList kHeadings{QStringLiteral("Exchange"),  QStringLiteral("Contract Type"), QStringLiteral("Broktype"),
                            QStringLiteral("Date From"), QStringLiteral("Date to"),       QStringLiteral("Fix BRok"),
                            QStringLiteral("Fix Min")};

QComboBox* slabIdBox(QWidget* parent, const QStringList& ids) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->addItems(ids);
    // Adding items to an empty combo box selects the first one, which would look like the user's
    // choice; the text is blanked after the fill.
    box->setCurrentText(QString());
    UpperCaseBox(box->lineEdit());
    // textEdited fires for typing and not for text set by code, so completing the text can't set
    // off another completion.
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [box] { AutoCompleteCombo(box); });
    return box;
}

}  // namespace

Slab_BrokCopy::Slab_BrokCopy(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Slab_BrokCopy"));
    setWindowTitle(QStringLiteral("Slab Brok Copy"));
    QStringList ids;
    ui::guard([&] { ids = slabIds(session_); });
    Combo1 = slabIdBox(this, ids);
    Combo2 = slabIdBox(this, ids);
    Text2 = masters::entryBox(this, 10);
    Command2 = pictureButton(this, QStyle::SP_FileDialogContentsView, QString());
    Command3 = ui::button(QStringLiteral("&Save"), this);
    Command4 = ui::button(QStringLiteral("&Exit"), this);
    Grid1 = masters::listGrid(kHeadings, this);
    Grid2 = masters::listGrid(kHeadings, this);

    onLostFocus(Combo1, [this] { Combo1_LostFocus(); });
    onLostFocus(Combo2, [this] { Combo2_LostFocus(); });
    onLostFocus(Text2, [this] { Text2_LostFocus(); });
    connect(Command2, &QPushButton::clicked, this, &Slab_BrokCopy::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Slab_BrokCopy::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Slab_BrokCopy::close);

    auto* g = new QGridLayout(this);
    auto* future = new QFormLayout;
    future->addRow(QStringLiteral("Future Slab"), Combo1);
    auto* client = new QHBoxLayout;
    client->addWidget(Text2);
    client->addWidget(Command2);
    future->addRow(QStringLiteral("To Client"), client);
    auto* option = new QFormLayout;
    option->addRow(QStringLiteral("Option Slab"), Combo2);
    g->addLayout(future, 0, 0);
    g->addLayout(option, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addWidget(Command4);
    buttons->addStretch();
    g->addLayout(buttons, 1, 0, 1, 2);
    g->addWidget(Grid1, 2, 0);
    g->addWidget(Grid2, 2, 1);
    resize(900, 420);
}

// Appends one block: a one-cell row with the id, then its slabs. An id with two slabs adds three
// rows. Without slabs there is no heading row either, and the grid isn't redrawn.
void Slab_BrokCopy::addBlock(const QString& slabId, const QList<QStringList>& slabs) {
    if (slabs.isEmpty())
        return;
    source_.append(QStringList{slabId});
    source_ += slabs;
    masters::fillGrid(Grid1, source_);
}

void Slab_BrokCopy::Combo1_LostFocus() {
    // The list starts over here, and the empty list is shown at once: addBlock leaves the grid
    // alone when an id has no slabs, so the rows of the previous id would otherwise stay on
    // screen.
    source_.clear();
    masters::fillGrid(Grid1, source_);
    ui::guard([&] { addBlock(Combo1->currentText(), futureSlabsOf(session_, Combo1->currentText())); });
}

void Slab_BrokCopy::Combo2_LostFocus() {
    ui::guard([&] { addBlock(Combo2->currentText(), optionSlabsOf(session_, Combo2->currentText())); });
}

// An empty box passes, so the user can move on to the look-up or to Exit. A code that is no client
// gets the focus back and leaves Grid2 as it was.
void Slab_BrokCopy::Text2_LostFocus() {
    if (Text2->text().trimmed().isEmpty())
        return;
    ui::guard([&] {
        if (!PartyExists(session_, Text2->text().trimmed())) {
            ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
            Text2->setFocus();
            return;
        }
        masters::fillGrid(Grid2, slabsOfOwner(session_, Text2->text()));
    });
}

void Slab_BrokCopy::Command2_Click() {
    clienthelp help(session_, this);
    if (ui::runModal(help) == QDialog::Accepted && !help.v_client.isEmpty())
        Text2->setText(help.v_client);
}

void Slab_BrokCopy::Command3_Click() {
    // Both slab ids are required, so one kind can't be copied alone. The focus moves if the client
    // is missing; for a slab id there is just the message.
    if (Combo1->currentText().trimmed().isEmpty() || Text2->text().trimmed().isEmpty() ||
        Combo2->currentText().trimmed().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Code is Missing!"), this);
        if (Text2->text().trimmed().isEmpty())
            Text2->setFocus();
        return;
    }
    ui::guard([&] {
        // Slabs copied onto a code that is no client would price nobody.
        if (!PartyExists(session_, Text2->text().trimmed())) {
            ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Client Code!"), this);
            Text2->setFocus();
            return;
        }
        copySlabs(session_, {Combo1->currentText(), Combo2->currentText(), Text2->text()});
        // Reached after copySlabs has returned, so a copy that throws keeps the client code in its
        // box. The slab ids stay either way, ready for the next client.
        Text2->clear();
        Text2->setFocus();
        ui::inform(QStringLiteral("Message"), QStringLiteral("Brokerage Successfully Copied"), this);
    });
}

}  // namespace velto::brokerage
