/*
 * Gathers an exchange, a date, a file path, two codes and two ticks into an OpenPositionRequest
 * and hands it to OpenPositionImport. The Import button, MCXImport and NCDEXImport all end in
 * press(), and they differ only in the exchange the request carries. While the import runs it
 * calls back into the window, to ask a yes or no question and to show its progress in Text2. The
 * messages it returns are shown one after another when it has finished.
 */
#include "PS03_OpnPos.h"

#include "DatePicker.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::trades {

PS03_OpnPos::PS03_OpnPos(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("PS03_OpnPos"));
    setWindowTitle(QStringLiteral("Generate Open Position"));
    Combo1 = new QComboBox(this);
    DTP1 = datePicker(this);
    Text1 = ui::textBox(this);
    Command1 = new QToolButton(this);
    Command1->setText(QStringLiteral("..."));
    Command1->setToolTip(QStringLiteral("File To Import"));
    Text3 = ui::textBox(this, 10);
    Text4 = ui::textBox(this, 10);
    Check1 = new QCheckBox(QStringLiteral("Delete Only"), this);
    Check2 = new QCheckBox(QStringLiteral("Generate Client Open Position"), this);
    Text2 = ui::textBox(this);
    Text2->setReadOnly(true);
    Command2 = ui::button(QStringLiteral("&Import"), this);
    Command3 = ui::button(QStringLiteral("&Exit"), this);
    connect(Command1, &QToolButton::clicked, this, &PS03_OpnPos::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PS03_OpnPos::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    // Text2 is left out because it is read-only and shows progress that press() writes.
    for (QWidget* field : std::initializer_list<QWidget*>{Combo1, DTP1, Text1, Text3, Text4, Check1, Check2})
        EnterMovesOn(field);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Date"), DTP1);
    fields->addRow(QStringLiteral("File"), ui::inRow({Text1, Command1}));
    fields->addRow(QStringLiteral("PRO Code"), Text3);
    fields->addRow(QStringLiteral("Exch. Code"), Text4);
    fields->addRow(QString(), Check1);
    fields->addRow(QString(), Check2);
    fields->addRow(QString(), Text2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    ui::guard([this] {
        // The list has to be filled before the current exchange is set: on a combo box that cannot
        // be edited, setCurrentText picks an entry already in the list and otherwise changes
        // nothing.
        FillExchangeCombo(session_, Combo1);
        Combo1->setCurrentText(session_.currentExchange);
    });
}

// Copies the fields as they stand now, so edits made later do not reach a request already built.
// Nothing is checked here: a path of blanks is trimmed to an empty one and passed on like that.
OpenPositionRequest PS03_OpnPos::request() const {
    OpenPositionRequest r;
    r.exchange = Combo1->currentText();
    r.date = DTP1->date();
    r.path = Text1->text().trimmed();
    r.proCode = Text3->text().trimmed();
    r.exchangeCode = Text4->text().trimmed();
    r.deleteOnly = Check1->isChecked();
    r.generate = Check2->isChecked();
    return r;
}

void PS03_OpnPos::Command1_Click() {
    const QString chosen = ChooseImportFile(session_, Combo1->currentText(), QStringLiteral("Open File To Import"),
                                            QStringLiteral("CSV Files (*.csv);;All Files (*.*)"), this);
    // A chooser closed without a file gives an empty string, and the path already in the box
    // stays.
    if (!chosen.isEmpty())
        Text1->setText(chosen);
}

void PS03_OpnPos::Command2_Click() { press(request()); }

// The exchange is replaced in the copy, not in the list. With "NCDEX" chosen on the window this
// still sends "MCX", and the list goes on showing "NCDEX".
void PS03_OpnPos::MCXImport() {
    OpenPositionRequest r = request();
    r.exchange = QStringLiteral("MCX");
    press(r);
}

void PS03_OpnPos::NCDEXImport() {
    OpenPositionRequest r = request();
    r.exchange = QStringLiteral("NCDEX");
    press(r);
}

// Runs the import to its end before returning, so the callbacks may refer to this window and to
// local variables.
void PS03_OpnPos::press(const OpenPositionRequest& r) {
    ui::guard([&] {
        ui::BusyPointer busy;
        const OpenPositionResult result = OpenPositionImport(session_).run(
            r,
            [&] {
                // Only a clear Yes goes on; an answer of any other kind counts as no.
                return ui::dialogs().message(
                           {ui::applicationTitle(), QStringLiteral("Position File Already Imported for this Date!"),
                            ui::Icon::None, ui::Buttons::YesNo},
                           this) == ui::Answer::Yes;
            },
            [this](const QString& text) {
                Text2->setText(text);
                // setText merely schedules painting, which would wait until the import returns to
                // the event loop; repaint draws the text at once.
                Text2->repaint();
            });
        // The busy pointer goes before the message boxes open, as they wait for the user.
        busy.release();
        Text2->clear();
        for (const ui::Message& m : result.messages)
            ui::dialogs().message(m, this);
    });
}

}  // namespace velto::trades
