#include "Batch_Process.h"

#include "Batch_Setting.h"
#include "batch/BatchDayFiles.h"
#include "batch/BatchRun.h"
#include "batch/BatchSettings.h"
#include "common/CompanySwitch.h"
#include "common/DateText.h"
#include "common/Parameters.h"
#include "common/screens/ScreenKit.h"
#include "platform/archive/Archive.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace velto::batch {

namespace {

const std::pair<const char*, DownloadKind> kKinds[] = {{"TradeFile", DownloadKind::Trades},
                                                       {"Closing", DownloadKind::Closing},
                                                       {"Position", DownloadKind::Positions},
                                                       {"Margin", DownloadKind::Margin}};

QLineEdit* shownOnly(QWidget* parent) {
    auto* box = ui::textBox(parent, 10);
    box->setReadOnly(true);
    return box;
}

}  // namespace

Batch_Process::Batch_Process(Session& session, BatchEngines& engines, QWidget* parent)
    : BatchDayScreen(session, engines, BatchVariant::Standard, QStringLiteral("Daily Batch Processing"), parent) {
    setObjectName(QStringLiteral("Batch_Process"));
    Check14->setChecked(false);
    Check13 = new QCheckBox(QStringLiteral("Scheme Brokerage Calculation"), this);
    Check13->setChecked(true);
    Check10 = new QCheckBox(QStringLiteral("Contract Note Generate"), this);
    Check10->setChecked(true);
    Check12 = new QCheckBox(QStringLiteral("Contract Note Generate (HTML)"), this);
    Check12->setChecked(true);
    Check15 = new QCheckBox(QStringLiteral("Advance Brok Process"), this);
    Check16 = new QCheckBox(QStringLiteral("OPTMTM Posting"), this);
    Text13 = shownOnly(this);
    Text14 = shownOnly(this);
    Text15 = shownOnly(this);
    Text16 = ui::textBox(this);
    Label13 = new QLabel(QStringLiteral("Trade File Status"), this);
    Label12 = new QLabel(this);
    LblStatus = new QLabel(this);
    LblStillExecuting = new QLabel(this);
    layOut();
    ui::guard([this] { Form_Load(); });
}

void Batch_Process::layOut() {
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Start"), this, [this] { Command4_Click(); })->setShortcut(Qt::Key_F9);
    options->addAction(QStringLiteral("Exit"), this, &Batch_Process::reject);
    options->addAction(QStringLiteral("Batch Setting"), this, &Batch_Process::BatchSetting_Click);

    auto* top = new QFormLayout;
    top->addRow(QStringLiteral("Exchange"), Combo1);
    top->addRow(QStringLiteral("Trade Date"), Text1);
    auto* imports = new QGroupBox(QStringLiteral("Imports"), this);
    auto* files = new QGridLayout(imports);
    addFileRow(files, Check1, Text2, Command1, Combo3);
    addFileRow(files, Check2, Text3, Command2);
    addFileRow(files, Check9, Text12, Command6);
    addFileRow(files, Check3, Text4, Command3, Combo2);
    auto* processing = new QGroupBox(QStringLiteral("Processing"), this);
    auto* steps = new QGridLayout(processing);
    const auto row = [steps](std::initializer_list<QWidget*> widgets) {
        const int r = steps->rowCount();
        int column = 0;
        for (QWidget* w : widgets)
            steps->addWidget(w, r, column++);
    };
    const auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    row({Check6, Check13, Check14});
    row({Check5, label("Posting Date"), Text6, label("Previous Day"), Text10});
    row({Check8, label("Posting Date"), Text11});
    row({Check4, Combo4, label("Posting Date"), Text5, label("Reversal Date"), Text7});
    row({Check10, label("Trade Date"), Text13, label("Max Cont.No. Date"), Text14});
    row({Check12, label("Trade Date"), Text15, Text16});
    row({Check15, Check16});
    auto* foot = new QGridLayout;
    foot->addWidget(label("Status"), 0, 0);
    foot->addWidget(Text8, 0, 1, 1, 3);
    foot->addWidget(Label13, 1, 0);
    foot->addWidget(Label12, 1, 1);
    foot->addWidget(LblStatus, 1, 2);
    foot->addWidget(LblStillExecuting, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Check7);
    buttons->addStretch(1);
    buttons->addWidget(Command4);
    buttons->addWidget(Command5);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(top);
    layout->addWidget(imports);
    layout->addWidget(processing);
    layout->addLayout(foot);
    layout->addLayout(buttons);
    layout->addWidget(txtReport);
}

void Batch_Process::showPlan(const BatchPlan& p) {
    BatchDayScreen::showPlan(p);
    const std::pair<QCheckBox*, bool> switches[] = {{Check13, p.schemeBrokerage},
                                                    {Check10, p.contractNumbers},
                                                    {Check12, p.htmlNotes},
                                                    {Check15, p.advanceBrokerage},
                                                    {Check16, p.optionMtm}};
    for (const auto& [box, on] : switches)
        box->setChecked(on);
    Text13->setText(dmy(p.date));
    Text14->setText(dmy(p.lastContractNoteDate));
    Text15->setText(dmy(p.date));
    Text16->setText(p.htmlFolder);
}

BatchPlan Batch_Process::plan() const {
    BatchPlan p = BatchDayScreen::plan();
    p.schemeBrokerage = Check13->isChecked();
    p.contractNumbers = Check10->isChecked();
    p.htmlNotes = Check12->isChecked();
    p.htmlFolder = Text16->text();
    p.advanceBrokerage = Check15->isChecked();
    p.optionMtm = Check16->isChecked();
    p.lastContractNoteDate = readDateText(Text14->text());
    return p;
}

QString& Batch_Process::localPath(DownloadKind kind) {
    switch (kind) {
    case DownloadKind::Trades:
        return LocalPath;
    case DownloadKind::Closing:
        return LocalPath_Closing;
    case DownloadKind::Positions:
        return LocalPath_Position;
    case DownloadKind::Margin:
        break;
    }
    return LocalPath_Margin;
}

void Batch_Process::nameDownload(DownloadKind kind, const BatchSettingsRow& settings, const QDate& date) {
    const DownloadNames names =
        downloadNames(kind, dayFolder(settings.path, settings.exchange, date), settings.memberId, date);
    localPath(kind) = names.local;
    RemotePath = names.remote;
}

void Batch_Process::watch(DownloadWatch& w) {
    shownKind_ = -1;
    LblStatus->clear();
    LblStillExecuting->clear();
    const std::optional<BatchSettingsRow> settings = readBatchSettings(session_, Combo1->currentText());
    const QDate date = plan().date;
    // Only changes of phase reach the window: the bytes would flood it.
    auto last = std::make_shared<std::pair<int, int>>(-1, -1);
    w.progress = [this, last, settings, date](DownloadKind kind, transfer::Phase phase, qint64) {
        const std::pair<int, int> now{int(kind), int(phase)};
        if (now == *last)
            return;
        *last = now;
        QMetaObject::invokeMethod(
            this,
            [this, kind, phase, settings, date] {
                if (settings && int(kind) != shownKind_)
                    nameDownload(kind, *settings, date);
                showPhase(kind, int(phase));
            },
            Qt::QueuedConnection);
    };
    // Each unpacking is told before the next begins.
    w.unpacked = [this](DownloadKind, const QString&) {
        QMetaObject::invokeMethod(
            this, [this] { unpacked(); }, Qt::BlockingQueuedConnection);
    };
}

void Batch_Process::showPhase(DownloadKind kind, int phase) {
    if (int(kind) != shownKind_) {
        shownKind_ = int(kind);
        Label13->setText(statusTitle(kind));
        Label12->setText(downloadCaption(kind));
    }
    const auto p = transfer::Phase(phase);
    LblStatus->setText(statusText(p));
    const bool ended = p == transfer::Phase::Completed || p == transfer::Phase::Failed;
    LblStillExecuting->setText(ended ? QStringLiteral("Execution Completed") : QStringLiteral("Still Executing"));
    Label12->repaint();
}

void Batch_Process::unpacked() {
    if (!matchesCompany(session_.vars, {QStringLiteral("YKU*")}))
        ui::inform(QStringLiteral("Message"), QStringLiteral("Success!"), this);
}

void Batch_Process::showFetched(const BatchPlan& p) {
    // The unpacked files are the day's files now.
    Text2->setText(p.tradeFile);
    Text3->setText(p.closingFile);
    Text12->setText(p.positionFile);
    Text4->setText(p.marginFile);
}

void Batch_Process::getfile(const QString& FILE) {
    const auto found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [&](const auto& k) { return FILE == QLatin1String(k.first); });
    if (found == std::end(kKinds) || running_)
        return;
    ui::guard([this, kind = found->second] {
        DownloadRequest request;
        request.exchange = Combo1->currentText();
        request.settings = readBatchSettings(session_, request.exchange);
        // An exchange without settings has nothing to fetch.
        if (!request.settings)
            return;
        request.date = plan().date;
        request.kinds = {kind};
        request.tradingMemberId = GetTradingMemberId(session_, request.exchange);
        nameDownload(kind, *request.settings, request.date);
        DownloadWatch w;
        watch(w);
        cancel_ = false;
        request.cancel = &cancel_;
        request.progress = w.progress;
        request.unpacked = w.unpacked;
        running_ = true;
        const auto ended = qScopeGuard([this] { running_ = false; });
        const DownloadResult result = ui::whileResponsive([&request] { return ExchangeDownloads(request).run(); });
        if (result.failed())
            ui::messageBox(ui::applicationTitle(), result.message, ui::Icon::Critical, ui::Buttons::Ok, this);
    });
    if (closeAfterRun_)
        QDialog::reject();  // NOLINT(bugprone-parent-virtual-call): the day has ended, nothing is left to cancel
}

void Batch_Process::Unzip_Click(const QString& filepath, const QString&) {
    ui::guard([this, filepath] {
        archive::gunzip(filepath, QString(filepath).remove(QStringLiteral(".gz")));
        unpacked();
    });
}

void Batch_Process::BatchSetting_Click() {
    Batch_Setting settings(session_, this);
    ui::runModal(settings);
}

}  // namespace velto::batch
