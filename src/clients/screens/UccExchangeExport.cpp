#include "UccExchangeExport.h"

#include "clients/ucc/BseUccLayout.h"
#include "clients/ucc/McxUccLayouts.h"
#include "clients/ucc/UseUccLayout.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/FileNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::clients {

const UccScreen kUseUccScreen{"FRMUSE_UCC_EXP",  "UCC Export", ucc::useRegistration, 0, false,
                              ucc::useUccLayout, nullptr};
const UccScreen kMcxUccScreen{"FRMCOM_UCC_EXP",     "UCC Export",        ucc::mcxRegistration, 2, true,
                              ucc::mcxUccNewLayout, ucc::mcxUccOldLayout};
const UccScreen kBseUccScreen{"FrmUcc_Bse",      "Bse Ucc Export", ucc::bseRegistration, 4, true,
                              ucc::bseUccLayout, nullptr};

namespace {

QGroupBox* frame(const QString& caption, QWidget* first, QWidget* second, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    auto* row = new QHBoxLayout(box);
    row->addWidget(first);
    row->addWidget(second);
    return box;
}

}  // namespace

UccExchangeExport::UccExchangeExport(Session& session, const UccScreen& screen, QWidget* parent)
    : QDialog(parent), session_(session), screen_(screen) {
    setObjectName(QLatin1String(screen.form));
    setWindowTitle(QLatin1String(screen.caption));
    Combo1 = new QComboBox(this);
    Combo1->addItem(screen.exchange().code);
    Option1 = new QRadioButton(QStringLiteral("Full"), this);
    Option2 = new QRadioButton(QStringLiteral("Incremental"), this);
    Option3 = new QRadioButton(QStringLiteral("Actual Code"), this);
    Option4 = new QRadioButton(QStringLiteral("Short Code"), this);
    Text3 = ui::textBox(this);
    Text3->setText(session_.applicationFolder.isEmpty() ? QDir::currentPath() : session_.applicationFolder);
    Text1 = ui::textBox(this, 10);
    Text2 = ui::textBox(this, 10);
    Text4 = ui::textBox(this);
    Text4->setReadOnly(true);
    Text5 = ui::textBox(this);
    Text5->setReadOnly(true);
    Command1 = ui::button(QStringLiteral("Export"), this);
    Command2 = ui::button(QStringLiteral("Exit"), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exchange"), Combo1);
    form->addRow(frame(QStringLiteral("Export Type"), Option1, Option2, this));
    form->addRow(frame(QStringLiteral("Code Type"), Option3, Option4, this));
    form->addRow(QStringLiteral("Export Path"), Text3);
    form->addRow(QStringLiteral("Date"), ui::inRow({Text1, new QLabel(QStringLiteral("To"), this), Text2}));
    form->addRow(QStringLiteral("File Name"), Text4);
    form->addRow(QStringLiteral("Client Exported"), Text5);
    if (screen.olderLayout) {
        Check1 = new QCheckBox(QStringLiteral("New UCC Format (MCX)"), this);
        Check1->setChecked(true);
        form->addRow(QString(), Check1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ui::inRow({Command1, Command2}));

    connect(Option1, &QRadioButton::clicked, this, &UccExchangeExport::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &UccExchangeExport::Option2_Click);
    connect(Command1, &QPushButton::clicked, this, &UccExchangeExport::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &UccExchangeExport::reject);
    for (QLineEdit* box : {Text1, Text2})
        onLostFocus(box, [box] { CheckDateBox(box); });

    ui::guard([&] {
        const QString today = GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy"));
        Text1->setText(today);
        Text2->setText(today);
    });
    Option1->setChecked(true);
    Option3->setChecked(true);
    Option1_Click();
    showFileName();
}

void UccExchangeExport::Option1_Click() {
    Text1->setEnabled(false);
    Text2->setEnabled(false);
}

void UccExchangeExport::Option2_Click() {
    Text1->setEnabled(true);
    Text2->setEnabled(true);
}

void UccExchangeExport::showFileName() {
    ui::guard([&] {
        const ucc::RegistrationExport engine(session_);
        const ucc::RegistrationExchange& exchange = screen_.exchange();
        const std::optional<QString> member = engine.tradingMember(exchange.code);
        // Only a preview: the export draws its number when it runs.
        Text4->setText(member ? exchange.fileName(session_.db().serverDate(), *member, engine.nextNumber(exchange))
                              : QString());
    });
}

void UccExchangeExport::Command1_Click() {
    if (!QDir(Text3->text()).exists() || Text3->text().trimmed().isEmpty()) {
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("Given Path Doesn't Exist"), ui::Icon::Warning,
                       ui::Buttons::Ok, this);
        Text3->setFocus();
        return;
    }
    ucc::ScreenFilters filters;
    filters.incremental = Option2->isChecked();
    filters.shortCode = Option4->isChecked();
    filters.openedFrom = readDateText(Text1->text().trimmed());
    filters.openedTo = readDateText(Text2->text().trimmed());
    filters.activePosition = screen_.activePosition;
    filters.alwaysUnexported = screen_.alwaysUnexported;
    ucc::RegistrationRequest request;
    request.exchange = &screen_.exchange();
    request.layout = Check1 && !Check1->isChecked() ? &screen_.olderLayout() : &screen_.layout();
    request.shortCode = filters.shortCode;
    request.selection = ucc::screenSelection(filters);
    request.marksWritten = true;
    request.folder = Text3->text();
    Text5->clear();
    ucc::RegistrationResult result;
    const bool ran = ui::guard([&] { result = ucc::RegistrationExport(session_).run(request); });
    showFileName();
    if (!ran)
        return;
    if (result.outcome == velto::Outcome::Refused) {
        ui::messageBox(QStringLiteral("Validate"), result.refusal, ui::Icon::Warning, ui::Buttons::Ok, this);
        return;
    }
    Text5->setText(QString::number(result.clients));
    ui::messageBox(QStringLiteral("Message"),
                   QStringLiteral("File Exported At : ") + result.path +
                       ucc::leftOutNote(screen_.exchange().code, result.withoutSettings, result.failedChecks),
                   ui::Icon::Information, ui::Buttons::Ok, this);
}

}  // namespace velto::clients
