#include "frmsendmail.h"
#include "platform/files/FileModes.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "contracts/screens/FrmDelDigitalLOg.h"
#include "contracts/screens/FrmRirContLog.h"
#include "mail/DocumentCollector.h"
#include "mail/MailSettings.h"
#include "mail/SigningFolder.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "platform/mail/Signing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace velto::mail {

namespace {

const QStringList kHeadings{QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Date/Time"),
                            QStringLiteral("File Path"), QStringLiteral("Upload Path")};

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }

void tell(const ui::Message& message, QWidget* parent) { ui::dialogs().message(message, parent); }

}  // namespace

frmsendmail::frmsendmail(Session& session, ScreenRegistry* registry, const QVariantMap& inputs, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("frmsendmail"));
    setWindowTitle(QStringLiteral("Sending Mails"));
    auto* layout = new QVBoxLayout(this);
    buildMenu();

    auto* form = new QFormLayout;
    Combo4 = new QComboBox(this);
    form->addRow(QStringLiteral("Exchange"), Combo4);
    auto* frame2 = new QGroupBox(QStringLiteral("Mail Type"), this);
    Option4 = new QRadioButton(QStringLiteral("MS Outlook"), frame2);
    Option5 = new QRadioButton(QStringLiteral("Using SMTP Server"), frame2);
    Option1 = new QRadioButton(QStringLiteral("Outlook Express"), frame2);
    auto* types = new QHBoxLayout(frame2);
    for (QRadioButton* b : {Option4, Option5, Option1})
        types->addWidget(b);
    form->addRow(frame2);
    Combo2 = new QComboBox(this);
    Label7 = new QLabel(this);
    form->addRow(QStringLiteral("Digital Id"), ui::inRow({Combo2, Label7}));
    Combo3 = new QComboBox(this);
    Check1 = new QCheckBox(QStringLiteral("Exclude Cert."), this);
    form->addRow(QStringLiteral("File Type"), ui::inRow({Combo3, Check1}));
    Text2 = ui::textBox(this);
    Text2->setReadOnly(true);
    form->addRow(QStringLiteral("File Name"), Text2);
    Text3 = ui::textBox(this, 10);
    form->addRow(QStringLiteral("Date"), Text3);
    Text5 = ui::textBox(this, 10);
    Text6 = ui::textBox(this, 10);
    form->addRow(QStringLiteral("Client Code From "),
                 ui::inRow({Text5, new QLabel(QStringLiteral("Client Code To"), this), Text6}));
    Dir1 = new QTreeView(this);
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders_->setRootPath(QDir::rootPath());
    Dir1->setModel(folders_);
    for (int c = 1; c < folders_->columnCount(); ++c)
        Dir1->hideColumn(c);
    form->addRow(QStringLiteral("Data Folder"), Dir1);
    // Typed or picked in the tree above: a long path is quicker typed or
    // pasted than walked from the root of the file system.
    Text1 = ui::textBox(this);
    form->addRow(QStringLiteral("Data Path"), Text1);
    Text7 = ui::textBox(this);
    Text7->setReadOnly(true);
    form->addRow(QStringLiteral("Files Uploaded"), Text7);
    layout->addLayout(form);
    pb1 = ui::progressBar(this);
    layout->addWidget(pb1);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(6);
    Grid1->setRows(1);
    Grid1->setColWidth(0, 0);
    layout->addWidget(Grid1, 1);
    Command3 = ui::button(QStringLiteral("Get Data"), this);
    Command1 = ui::button(QStringLiteral("Proceed"), this);
    Command4 = ui::button(QStringLiteral("Exit"), this);
    layout->addLayout(ui::inRow({Command3, Command1, Command4}));

    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { ui::guard([this] { Combo3_Click(); }); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { ui::guard([this] { Combo2_Click(); }); });
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { Text1->setText(QDir::toNativeSeparators(folders_->filePath(index))); });
    connect(Text1, &QLineEdit::editingFinished, this,
            [this] { setFolder(QDir::fromNativeSeparators(Text1->text().trimmed())); });
    onLostFocus(Text3, [this] { CheckDateBox(Text3); });
    UpperCaseBox(Text5);
    UpperCaseBox(Text6);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command4, &QPushButton::clicked, this, &QDialog::close);
    Form_Load(inputs);
}

void frmsendmail::buildMenu() {
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    const auto registered = [this, bar](const QString& caption, const QString& window) {
        QAction* item = bar->addAction(caption);
        item->setEnabled(registry_ && registry_->hasWindow(window));
        connect(item, &QAction::triggered, this, [this, window] { registry_->open(window); });
    };
    registered(QStringLiteral("Mail Setting"), QStringLiteral("FrmMailSetting"));
    registered(QStringLiteral("Bounce Mail"), QStringLiteral("FrmBouncmail"));
    connect(bar->addAction(QStringLiteral("Log Report")), &QAction::triggered, this, [this] {
        contracts::FrmRirContLog window(session_, this);
        ui::runModal(window);
    });
    registered(QStringLiteral("Bounce Log Report"), QStringLiteral("FrmBounceLog"));
    connect(bar->addAction(QStringLiteral("Delete Log")), &QAction::triggered, this, [this] {
        contracts::FrmDelDigitalLOg window(session_, this);
        ui::runModal(window);
    });
}

void frmsendmail::Form_Load(const QVariantMap& inputs) {
    ui::guard([&] {
        Text3->setText(dmy(inputs.value(QStringLiteral("date"), GetServerDate(session_)).toDate()));
        Text5->setText(inputs.value(QStringLiteral("firstCode"), QStringLiteral("0")).toString());
        Text6->setText(inputs.value(QStringLiteral("lastCode"), QStringLiteral("Z")).toString());
        setFolder(inputs.value(QStringLiteral("folder"), session_.applicationFolder).toString());
        certificates_ = certificatesFolder(session_.applicationFolder);
        Get_Digital();
        for (const DocumentType& type : documentTypes())
            Combo3->addItem(type.name);
        for (int c = 0; c < kHeadings.size(); ++c)
            Grid1->setText(0, c + 1, kHeadings[c]);
        // Every exchange of the parameter table, as the database returns them.
        auto exchanges =
            session_.db().query(QStringLiteral("SELECT EXCHANGE FROM %1").arg(session_.table(tables::CUPARA)));
        while (exchanges.next())
            Combo4->addItem(exchanges.text(0));
        if (const QString exchange = inputs.value(QStringLiteral("exchange")).toString(); !exchange.isEmpty())
            Combo4->setCurrentText(exchange);
        if (const QString type = inputs.value(QStringLiteral("documentType")).toString(); !type.isEmpty())
            Combo3->setCurrentText(type);
        Option4->setChecked(true);
    });
}

void frmsendmail::setFolder(const QString& path) {
    const QModelIndex index = folders_->index(path);
    if (index.isValid()) {
        Dir1->setCurrentIndex(index);
        Dir1->scrollTo(index);
    }
    Text1->setText(QDir::toNativeSeparators(path));
}

void frmsendmail::Get_Digital() {
    Combo2->clear();
    const IdentityList list = listIdentities(certificates_);
    for (const SigningIdentity& id : list.identities)
        Combo2->addItem(id.entry);
    if (!list.problems.isEmpty())
        ui::messageBox(QString(), list.problems.join(QLatin1Char('\n')), ui::Icon::None, ui::Buttons::Ok, this);
    if (Combo2->count() == 0)
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("No Digital Certificate Found!"),
                       ui::Icon::Information, ui::Buttons::Ok, this);
}

void frmsendmail::Combo2_Click() {
    if (Combo2->currentText().isEmpty())
        return;
    QString error;
    if (const auto id = findIdentity(certificates_, Combo2->currentText().section(QLatin1Char('|'), 0, 0), &error))
        Label7->setText(id->email);
    else
        ui::messageBox(QString(), error, ui::Icon::None, ui::Buttons::Ok, this);
}

namespace {

// The certificate of a key, or nothing with the reason shown.
std::optional<SigningIdentity> identityOf(const QString& folder, const QString& key, QWidget* parent) {
    QString error;
    auto id = findIdentity(folder, key, &error);
    if (!id)
        ui::messageBox(QString(), error, ui::Icon::None, ui::Buttons::Ok, parent);
    return id;
}

QString made(const Signed& result, QWidget* parent) {
    if (!result)
        ui::messageBox(QString(), result.error, ui::Icon::None, ui::Buttons::Ok, parent);
    return result.path;
}

}  // namespace

QString frmsendmail::Get_Certfile(const QString& Docfile, const QString& cert_name) {
    const auto id = identityOf(certificates_, cert_name, this);
    return id ? made(signDetached(*id, Docfile), this) : QString();
}

QString frmsendmail::Get_Encfile(const QString& Docfile, const QString& cert_name) {
    QString error;
    const auto id = findIdentity(certificates_, cert_name, &error);
    // With "Exclude Cert." a missing certificate is no obstacle: the copy holds the document alone.
    if (!id && !Check1->isChecked()) {
        ui::messageBox(QString(), error, ui::Icon::None, ui::Buttons::Ok, this);
        return {};
    }
    const auto company =
        session_.db().queryRow(QStringLiteral("SELECT COMPANY FROM %1").arg(session_.table(tables::CUPARA)));
    return made(makeSignedCopy(id ? &*id : nullptr, Docfile, company ? company->text(0) : QString()), this);
}

QString frmsendmail::Get_DecFile(const QString& Docfile, const QString& cert_name) {
    if (!identityOf(certificates_, cert_name, this))
        return {};
    QString target = Docfile;
    target.replace(QStringLiteral("_SIGNATURE"), QStringLiteral("1"));
    return made(restoreSignedCopy(Docfile, restorePassphrase(session_.applicationFolder), target), this);
}

void frmsendmail::Combo3_Click() {
    const DocumentType* type = documentType(Combo3->currentText());
    if (!type)
        return;
    // Read each time: "Mail Setting" may have changed it since the window opened.
    const QString folder = QDir(uploadFolder(session_)).filePath(type->name);
    if (!files::makePrivateFolder(folder))
        tell({QStringLiteral("Validate"),
              QStringLiteral("The folder %1 cannot be made").arg(QDir::toNativeSeparators(folder)), ui::Icon::Warning},
             this);
    Text2->setText(type->hint);
    mailText_ = mailText(session_, *type);
}

void frmsendmail::focus(const QString& field) {
    const QHash<QString, QWidget*> fields{{QStringLiteral("Combo2"), Combo2},
                                          {QStringLiteral("Combo3"), Combo3},
                                          {QStringLiteral("Text3"), Text3},
                                          {QStringLiteral("Text1"), Text1},
                                          {QStringLiteral("Text5"), Text5}};
    if (QWidget* w = fields.value(field))
        w->setFocus();
}

Transport frmsendmail::transport() const {
    if (Option5->isChecked())
        return Transport::Smtp;
    return Option1->isChecked() ? Transport::OutlookExpress : Transport::Outlook;
}

void frmsendmail::Command3_Click() {
    ui::guard([this] {
        CollectRequest r;
        r.type = Combo3->currentText();
        r.date = readDateText(Text3->text());
        r.dataFolder = QDir::fromNativeSeparators(Text1->text());
        r.firstCode = Text5->text();
        r.lastCode = Text6->text();
        r.exchange = Combo4->currentText();
        r.uploadFolder = uploadFolder(session_);
        r.applicationFolder = session_.applicationFolder;
        r.signingEntry = Combo2->currentText();
        r.userId = session_.vars.loginName;
        const CollectResult result = collectDocuments(session_, r);
        if (result.refusal) {
            tell(*result.refusal, this);
            focus(result.focus);
            return;
        }
        // "BILL_FILE" has no collector: the grid keeps what it held.
        if (const DocumentType* type = documentType(r.type); !type || !type->collects())
            return;
        Grid1->setRows(int(result.rows.size()) + 2);
        int row = 1;
        for (const CollectedRow& c : result.rows) {
            Grid1->setText(row, 1, c.code);
            Grid1->setText(row, 2, c.known ? c.name : QStringLiteral("Client Not Exist"));
            Grid1->setText(row, 3, c.when);
            Grid1->setText(row, 4, QDir::toNativeSeparators(c.source));
            Grid1->setText(row, 5, QDir::toNativeSeparators(c.copy));
            if (!c.known)
                Grid1->setForeColor(grid::Range::row(row), QColor(255, 0, 0));
            ++row;
        }
        Text7->setText(QString::number(result.rows.size()));
        tell(collectMessage(result), this);
        if (const auto passed = passedOverMessage(result))
            tell(*passed, this);
    });
}

void frmsendmail::Command1_Click() {
    ui::guard([this] {
        DispatchRequest r;
        for (int row = 1; row < Grid1->rows(); ++row)
            if (!Grid1->text(row, 5).isEmpty())
                r.items.push_back({Grid1->text(row, 1), QDir::fromNativeSeparators(Grid1->text(row, 5)),
                                   QDir::fromNativeSeparators(Grid1->text(row, 4))});
        r.signingEntry = Combo2->currentText();
        r.certificatesFolder = certificates_;
        r.type = Combo3->currentText();
        r.date = readDateText(Text3->text());
        r.dataFolder = Text1->text();
        r.exchange = Combo4->currentText();
        r.excludeCertificate = Check1->isChecked();
        r.transport = transport();
        r.mailText = mailText_;
        r.userId = session_.vars.loginName;
        pb1->setRange(0, int(r.items.size()));
        pb1->setValue(0);
        pb1->show();
        DispatchPrompts prompts;
        prompts.confirm = [this](const ui::Message& m) { return ui::dialogs().message(m, this) == ui::Answer::Yes; };
        prompts.progress = [this](int done) { pb1->setValue(done); };
        prompts.resendUncertain = prompts.confirm;
        const DispatchResult result = runDispatch(session_, r, prompts);
        pb1->hide();
        if (result.refusal) {
            tell(*result.refusal, this);
            focus(result.focus);
            return;
        }
        if (result.stopped)
            return;
        if (!result.signingProblems.isEmpty())
            ui::messageBox(QString(), result.signingProblems.join(QLatin1Char('\n')), ui::Icon::None, ui::Buttons::Ok,
                           this);
        tell(dispatchMessage(result), this);
    });
}

}  // namespace velto::mail
