#include "UCC_EXPORT.h"

#include "clients/ucc/RegistrationExport.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/reports/ReportSite.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::clients {

namespace {

QGroupBox* frame(const QString& caption, const QList<QWidget*>& widgets, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    auto* row = new QHBoxLayout(box);
    for (QWidget* w : widgets)
        row->addWidget(w);
    return box;
}

QCheckBox* tick(const QString& caption, bool ticked, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setChecked(ticked);
    return box;
}

}  // namespace

UCC_EXPORT::UCC_EXPORT(Session& session, ScreenRegistry* windows, QWidget* parent)
    : UCC_EXPORT(session, windows, false, parent) {}

UCC_EXPORT_NEW_NSE::UCC_EXPORT_NEW_NSE(Session& session, QWidget* parent) : UCC_EXPORT(session, nullptr, true, parent) {
    setObjectName(QStringLiteral("UCC_EXPORT_NEW_NSE"));
    setWindowTitle(QStringLiteral("Export New NSE UCC"));
}

UCC_EXPORT::UCC_EXPORT(Session& session, ScreenRegistry* windows, bool newLayout, QWidget* parent)
    : QDialog(parent), session_(session), windows_(windows), export_(session), newLayout_(newLayout) {
    setObjectName(QStringLiteral("UCC_EXPORT"));
    setWindowTitle(QStringLiteral("Export"));

    optFull = new QRadioButton(QStringLiteral("Full"), this);
    optIncremental = new QRadioButton(QStringLiteral("Incremental"), this);
    optActualCode = new QRadioButton(QStringLiteral("Actual Code"), this);
    optShortName = new QRadioButton(QStringLiteral("Short Name"), this);
    optActive = new QRadioButton(QStringLiteral("Active"), this);
    optInactive = new QRadioButton(QStringLiteral("In-Active"), this);
    txtOpenFrom = ui::textBox(this, 10);
    txtOpenTo = ui::textBox(this, 10);
    txtClient = ui::textBox(this, 10);
    txtTradeFrom = ui::textBox(this, 10);
    txtTradeTo = ui::textBox(this, 10);
    chkMissing = tick(QStringLiteral("Missing Pan No && Address only"), false, this);
    chkPan = tick(QStringLiteral("Pan No"), true, this);
    chkPin = tick(QStringLiteral("Pin Code"), true, this);
    chkAdd1 = tick(QStringLiteral("Address1"), true, this);
    chkAdd2 = tick(QStringLiteral("Address2"), true, this);
    chkAdd3 = tick(QStringLiteral("Address3"), false, this);
    // Paths keep their letters as typed: folders here tell case apart.
    txtFile = ui::textBox(this);
    EnterMovesOn(txtFile);
    txtRecords = ui::textBox(this);
    txtRecords->setReadOnly(true);
    txtFolder = ui::textBox(this);
    txtFolder->setReadOnly(true);
    txtFolder->setText(session_.applicationFolder.isEmpty() ? QDir::currentPath() : session_.applicationFolder);
    cmdFolder = ui::button(QStringLiteral("..."), this);
    cmdExport = ui::button(QStringLiteral("Export(F7)"), this);
    cmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);
    cmdNewFormat = ui::button(QStringLiteral("NEW UCC FORMAT (01-JUL-2013)"), this);
    cmdNewFormat->setEnabled(windows_ && windows_->hasWindow(QStringLiteral("UCC_EXPORT_NEW_NSE")));
    cmdNewFormat->setVisible(!newLayout_);

    connect(optFull, &QRadioButton::clicked, this, &UCC_EXPORT::optFull_Click);
    connect(optIncremental, &QRadioButton::clicked, this, &UCC_EXPORT::optIncremental_Click);
    connect(chkMissing, &QCheckBox::clicked, this, &UCC_EXPORT::chkMissing_Click);
    connect(cmdFolder, &QPushButton::clicked, this, &UCC_EXPORT::cmdFolder_Click);
    connect(cmdExport, &QPushButton::clicked, this, &UCC_EXPORT::cmdExport_Click);
    connect(cmdExit, &QPushButton::clicked, this, &UCC_EXPORT::reject);
    connect(cmdNewFormat, &QPushButton::clicked, this, &UCC_EXPORT::cmdNewFormat_Click);
    for (auto [first, second] : {std::pair{txtOpenFrom, txtOpenTo}, std::pair{txtTradeFrom, txtTradeTo}}) {
        onLostFocus(first, [first = first, second = second] {
            setdateformat(first);
            second->setText(first->text());
        });
        onLostFocus(second, [second = second] { setdateformat(second); });
    }
    EnterMovesOn(txtOpenFrom);
    EnterMovesOn(txtOpenTo);

    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Export"), QKeySequence(Qt::Key_F7), this, &UCC_EXPORT::cmdExport_Click);
    options->addAction(QStringLiteral("Exit"), this, &UCC_EXPORT::reject);

    auto* opened = new QHBoxLayout;
    opened->addWidget(txtOpenFrom);
    opened->addWidget(txtOpenTo);
    auto* traded = new QHBoxLayout;
    traded->addWidget(frame(QString(), {optActive, optInactive}, this));
    traded->addWidget(txtTradeFrom);
    traded->addWidget(txtTradeTo);
    auto* folder = new QHBoxLayout;
    folder->addWidget(txtFolder);
    folder->addWidget(cmdFolder);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("A/c Open Date Fr"), opened);
    form->addRow(QStringLiteral("Client Code"), txtClient);
    form->addRow(QString(), traded);
    form->addRow(QString(), chkMissing);
    form->addRow(frame(QStringLiteral("Mandatory Fields"), {chkPan, chkPin, chkAdd1, chkAdd2, chkAdd3}, this));
    form->addRow(QStringLiteral("File(full path)"), txtFile);
    form->addRow(QStringLiteral("Records"), txtRecords);
    form->addRow(QStringLiteral("File Location"), folder);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(frame(QString(), {optFull, optIncremental}, this));
    kinds->addWidget(frame(QString(), {optActualCode, optShortName}, this));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdExport, cmdExit, cmdNewFormat})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(kinds);
    layout->addLayout(form);
    layout->addLayout(buttons);

    optIncremental->setChecked(true);
    optActualCode->setChecked(true);
    optActive->setChecked(true);
    optIncremental_Click();
    GETFILENAME();
}

bool UCC_EXPORT::event(QEvent* event) {
    // Back from the new-format export, or from another window: the day's
    // next number may have moved.
    if (event->type() == QEvent::WindowActivate)
        GETFILENAME();
    return QDialog::event(event);
}

void UCC_EXPORT::GETFILENAME() {
    ui::guard([&] {
        preview_ = UccExport::fileName(txtFolder->text(), session_.db().serverDate(), export_.nextFileNumber());
        txtFile->setText(preview_);
    });
}

void UCC_EXPORT::cmdFolder_Click() {
    const QString chosen = ui::dialogs().folder(QStringLiteral("File Location"), txtFolder->text(), this);
    if (chosen.isEmpty())
        return;
    txtFolder->setText(chosen);
    GETFILENAME();
}

void UCC_EXPORT::setdateformat(QLineEdit* box) { box->setText(normaliseDateText(box->text())); }

void UCC_EXPORT::optIncremental_Click() {
    // The opening days still apply while greyed, as they always did.
    txtOpenFrom->setEnabled(false);
    txtOpenTo->setEnabled(false);
}

void UCC_EXPORT::optFull_Click() {
    txtOpenFrom->setEnabled(true);
    txtOpenTo->setEnabled(true);
}

void UCC_EXPORT::chkMissing_Click() {
    const bool all = !chkMissing->isChecked();
    for (QCheckBox* box : {chkPan, chkAdd1, chkAdd2})
        box->setChecked(all);
}

UccFilters UCC_EXPORT::filters() const {
    UccFilters f;
    f.incremental = optIncremental->isChecked();
    f.shortName = optShortName->isChecked();
    f.openedFrom = readDateText(txtOpenFrom->text());
    f.openedTo = readDateText(txtOpenTo->text());
    f.clientCode = txtClient->text();
    f.active = optActive->isChecked();
    f.tradedFrom = readDateText(txtTradeFrom->text());
    f.tradedTo = readDateText(txtTradeTo->text());
    f.missingOnly = chkMissing->isChecked();
    f.needPan = chkPan->isChecked();
    f.needPin = chkPin->isChecked();
    f.needAddress1 = chkAdd1->isChecked();
    f.needAddress2 = chkAdd2->isChecked();
    f.needAddress3 = chkAdd3->isChecked();
    return f;
}

void UCC_EXPORT::cmdExport_Click() {
    UccExportRequest request;
    request.filters = filters();
    request.folder = txtFolder->text();
    // Another workstation may have taken the proposed number meanwhile: the
    // file then takes the number drawn, and only a name of the user's own
    // is kept as typed.
    if (txtFile->text() != preview_) {
        const std::optional<QString> file = report::typedExportFile(txtFile->text(), QString(), this);
        if (!file)
            return;
        request.path = *file;
    }
    request.newLayout = newLayout_;
    UccExportResult result;
    if (!ui::guard([&] { result = export_.exportFile(request); }))
        return;
    if (!result.refusal.isEmpty()) {
        ui::inform(QStringLiteral("Validate"), result.refusal, this);
        return;
    }
    txtRecords->setText(QString::number(result.clients));
    if (request.filters.incremental) {
        // Exactly the clients written are marked, whoever began to match since.
        if (ui::askYesNo(ui::applicationTitle(),
                         QStringLiteral("Database successufully exported.") +
                             ucc::leftOutNote(QStringLiteral("NSE"), result.withoutSettings, result.failedChecks),
                         this))
            ui::guard([&] { export_.markExported(); });
    } else {
        ui::messageBox(QStringLiteral("Export"),
                       QStringLiteral("Data Exported to ") + result.path +
                           ucc::leftOutNote(QStringLiteral("NSE"), result.withoutSettings, result.failedChecks),
                       ui::Icon::None, ui::Buttons::Ok, this);
    }
    GETFILENAME();
}

void UCC_EXPORT::cmdNewFormat_Click() {
    if (windows_)
        ui::guard([&] { windows_->open(QStringLiteral("UCC_EXPORT_NEW_NSE")); });
}

}  // namespace velto::clients
