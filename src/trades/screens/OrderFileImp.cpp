/*
 * Loads one day's order file, then saves or deletes that day's log, with OrderFileImport doing
 * each step. A finished import records its date in importedFor_, and Save refuses to run until
 * that is set. Delete needs no import and goes by the date on the form.
 */
#include "OrderFileImp.h"

#include "FrmOrdtrdper.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "trades/positions/OrderFileImport.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::trades {

OrderFileImp::OrderFileImp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("OrderFileImp"));
    setWindowTitle(QStringLiteral("Order File Import"));
    Text1 = new QLineEdit(this);
    Command1 = new QToolButton(this);
    Command1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    DTP1 = new QDateEdit(QDate::currentDate(), this);
    DTP1->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    DTP1->setCalendarPopup(true);
    Text2 = new QLineEdit(this);
    Text2->setReadOnly(true);
    Command2 = ui::button(QStringLiteral("Import(F9)"), this);
    Command4 = ui::button(QStringLiteral("Save"), this);
    Command5 = ui::button(QStringLiteral("Delete"), this);
    Command3 = ui::button(QStringLiteral("Exit(Esc)"), this);
    auto* bar = new QMenuBar(this);
    m_FrmOrdtrdper = bar->addAction(QStringLiteral("Order Summary"), this, &OrderFileImp::m_FrmOrdtrdper_Click);

    connect(Command1, &QToolButton::clicked, this, &OrderFileImp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &OrderFileImp::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &OrderFileImp::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &OrderFileImp::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &OrderFileImp::Command3_Click);
    // The key goes through click(), so it runs the same slot as the mouse and does nothing while
    // the button is disabled.
    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this, [this] { Command2->click(); });

    auto* file = new QHBoxLayout;
    file->addWidget(Text1, 1);
    file->addWidget(Command1);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Order File"), file);
    fields->addRow(QStringLiteral("Trade Date"), DTP1);
    fields->addRow(QStringLiteral("Records"), Text2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command2, Command4, Command5, Command3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    // A plain dialog has no place of its own for a menu bar; handing it to the layout reserves the
    // strip above the fields.
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(560, layout->sizeHint().height());
}

void OrderFileImp::Command1_Click() {
    const QString chosen =
        ChooseImportFile(session_, QStringLiteral("NSE"), QStringLiteral("Open File To Import"),
                         QStringLiteral("Text files (*.txt);; Comma Files (*.csv);;All files (*.*)"), this);
    // An empty result leaves the path already in the box as it was.
    if (!chosen.isEmpty())
        Text1->setText(chosen);
}

void OrderFileImp::Command2_Click() {
    ui::guard([this] {
        ui::BusyPointer busy;
        // An import that does not end replaces the session's log all the same.
        importedFor_.reset();
        // importedFor_ is empty while this runs. If the 3rd was imported and a second import then
        // fails, Save refuses instead of filing what the second one left under the 3rd.
        const OrderImportResult result = OrderFileImport(session_).import({Text1->text(), DTP1->date(), {}});
        // Released by hand so that the busy pointer is gone before a message box waits for the
        // user.
        busy.release();
        if (result.outcome == Outcome::Done) {
            importedFor_ = DTP1->date();
            Text2->setText(QString::number(result.rows));
        } else if (result.message.title == QLatin1String("Validate")) {
            // The refusal is recognised by its message title, so that title must stay the same in
            // OrderFileImport for the cursor to return to the file box.
            Text1->setFocus();
        }
        if (!result.message.text.isEmpty())
            ui::dialogs().message(result.message, this);
    });
}

void OrderFileImp::Command4_Click() {
    ui::guard([this] {
        // Older versions saved whatever any workstation had left in the
        // shared staging table.
        if (!importedFor_) {
            ui::inform(QStringLiteral("Validate"), QStringLiteral("Import the Order File first!"), this);
            return;
        }
        // Both dates go along: with a log loaded for the 3rd and the date box since moved to the
        // 4th, the call is save(3rd, 4th).
        ui::dialogs().message(OrderFileImport(session_).save(*importedFor_, DTP1->date()).message, this);
    });
}

void OrderFileImp::Command5_Click() {
    // Works on the date box, not on importedFor_, so a day imported in an earlier sitting can be
    // removed. importedFor_ stays set, and Save remains open for a log already loaded.
    ui::guard([this] { ui::dialogs().message(OrderFileImport(session_).remove(DTP1->date()).message, this); });
}

void OrderFileImp::Command3_Click() { close(); }

void OrderFileImp::m_FrmOrdtrdper_Click() {
    FrmOrdtrdper report(session_, this);
    ui::runModal(report);
}

}  // namespace velto::trades
