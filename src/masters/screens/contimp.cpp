/*
 * Runs a contract master import from a dialog: the exchange, the business date, the path and the
 * layout tick are gathered into a request, and ContractMasterImport is run on it. The button, the
 * F9 menu entry and the methods named after a layout all end in runImport, which either passes a
 * fixed layout or leaves the choice to the importer. The path is proposed on opening, on a change
 * of exchange, on leaving the date box with a new valid day, and on showing the window with no
 * path. proposedFor_ holds the date text of the last proposal, so that an unchanged date does not
 * overwrite a path.
 */
#include "contimp.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::masters {

contimp::contimp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("contimp"));
    setWindowTitle(QStringLiteral("Contract Master Import"));

    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("m_option"));
    m_import = options->addAction(QStringLiteral("Import"), this, &contimp::Command2_Click);
    m_import->setShortcut(Qt::Key_F9);
    m_exit = options->addAction(QStringLiteral("Exit"), this, &contimp::Command3_Click);

    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Text1 = new QLineEdit(this);
    Text1->setMaxLength(10);
    Text2 = new QLineEdit(this);
    Command1 = new QToolButton(this);
    Command1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Text3 = new QLineEdit(this);
    Text3->setReadOnly(true);
    Check1 = new QCheckBox(QStringLiteral("X_CN01_BSE_DDMMYYYY_1.CSV"), this);
    Command2 = ui::button(QStringLiteral("Import(F9)"), this);
    Command3 = ui::button(QStringLiteral("Exit(Esc)"), this);

    connect(Command1, &QToolButton::clicked, this, &contimp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &contimp::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &contimp::Command3_Click);
    onLostFocus(Text1, [this] { Text1_LostFocus(); });

    auto* file = new QHBoxLayout;
    file->addWidget(Text2, 1);
    file->addWidget(Command1);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Business Date"), Text1);
    fields->addRow(QStringLiteral("File"), file);
    fields->addRow(QStringLiteral("Records"), Text3);
    fields->addRow(Check1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(520, layout->sizeHint().height());

    // The exchange and the date must be in place before proposeFile reads them. The combo's signal
    // is connected last, because filling and selecting would otherwise run proposeFile on a window
    // still being set up.
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    Text1->setText(files::writeDdMmYyyy(QDate::currentDate()));
    proposeFile();
    connect(Combo1, &QComboBox::currentTextChanged, this, &contimp::Combo1_Click);
}

void contimp::showEvent(QShowEvent* event) {
    // Coming back to the window proposes a file only where none is chosen:
    // a path picked by hand stays.
    if (Text2->text().isEmpty())
        proposeFile();
    QDialog::showEvent(event);
}

void contimp::keyPressEvent(QKeyEvent* event) {
    // Enter walks from the exchange to the date, the path and the browse button. Handling it here
    // keeps it from QDialog, whose own answer to Enter is to click the default button. The
    // isAncestorOf test also counts focus held by a child of a field.
    const QList<std::pair<QWidget*, QWidget*>> next{{Combo1, Text1}, {Text1, Text2}, {Text2, Command1}};
    if (isEnterKey(event->key()))
        for (const auto& [from, to] : next)
            if (focusWidget() == from || from->isAncestorOf(focusWidget())) {
                to->setFocus();
                return;
            }
    QDialog::keyPressEvent(event);
}

void contimp::proposeFile() {
    // Noted before the early return and before the look-up, so a date that gave no file still
    // counts as tried. Text1_LostFocus then leaves the path alone until the date text changes.
    proposedFor_ = Text1->text();
    const QDate day = readDateText(Text1->text());
    const QString exchange = Combo1->currentText();
    // An unreadable date stops only NCDEX here; for another exchange defaultFile is still asked,
    // with an invalid day.
    if (!day.isValid() && exchange == QLatin1String("NCDEX"))
        return;
    ui::guard([&] {
        const QString proposed = ContractMasterImport::defaultFile(session_, exchange, day);
        if (!proposed.isEmpty())
            Text2->setText(proposed);
    });
}

void contimp::Combo1_Click() { proposeFile(); }

void contimp::Text1_LostFocus() {
    CheckDateBox(Text1);
    // Only a new day proposes the file again, so leaving the field as it was
    // keeps a path chosen by hand.
    if (Text1->text() != proposedFor_ && readDateText(Text1->text()).isValid())
        proposeFile();
}

void contimp::Command1_Click() {
    // Cancelling gives an empty path, which keeps the one already in the box.
    const QString chosen = ChooseImportFile(session_, Combo1->currentText(), QStringLiteral("Contract Master File"),
                                            QStringLiteral("All Files (*)"), this);
    if (!chosen.isEmpty())
        Text2->setText(chosen);
}

ContractImportRequest contimp::request() const {
    ContractImportRequest request;
    request.exchange = Combo1->currentText();
    request.newBseLayout = Check1->isChecked();
    request.businessDate = readDateText(Text1->text());
    request.file = Text2->text();
    return request;
}

void contimp::Command2_Click() {
    // Only text that is typed and unreadable stops the import. An empty date passes, and goes into
    // the request as an invalid QDate.
    if (!Text1->text().isEmpty() && !readDateText(Text1->text()).isValid()) {
        CheckDateBox(Text1);
        return;
    }
    runImport(std::nullopt);
}

void contimp::runImport(std::optional<ContractLayout> layout) {
    ContractMasterImport import(session_);
    // repaint() draws the count at once; an update() would wait for the event loop, which does not
    // turn while run() holds this thread.
    const auto progress = [this](qint64 added) {
        Text3->setText(QString::number(added));
        Text3->repaint();
    };
    ui::BusyPointer busy;
    const RunResult result = layout ? import.run(*layout, request(), progress) : import.run(request(), progress);
    // The normal pointer comes back before any message is shown. The count in the result then
    // replaces the last progress figure, so the box is right even when progress was never called.
    busy.release();
    Text3->setText(QString::number(result.rows));
    showResult(result);
}

void contimp::showResult(const RunResult& result) {
    if (!result.message.text.isEmpty())
        ui::dialogs().message(result.message, this);
}

// These go straight to runImport, without the date check of Command2_Click. The layout is fixed by
// the method, while the exchange in the request still comes from Combo1.
void contimp::NSE_import() { runImport(ContractLayout::Nse); }
void contimp::MCXImport() { runImport(ContractLayout::Mcx); }
void contimp::NMCEImport() { runImport(ContractLayout::Nmce); }
void contimp::BSEImport() { runImport(ContractLayout::BseOld); }
void contimp::BSEImport_NEW() { runImport(ContractLayout::BseNew); }
void contimp::NCDEXImport() { runImport(ContractLayout::Ncdex); }

void contimp::Command3_Click() { close(); }

}  // namespace velto::masters
