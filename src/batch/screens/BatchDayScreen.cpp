#include "BatchDayScreen.h"

#include "batch/BatchProposal.h"
#include "batch/BatchRun.h"
#include "common/DateText.h"
#include "common/Parameters.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace velto::batch {

namespace {

const QString kActualCode = QStringLiteral("Actual Code");
const QString kFileFilter = QStringLiteral("Csv Files(*.csv);;All Files (*.*)");

QCheckBox* ticked(const char* caption, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setChecked(true);
    return box;
}

QComboBox* list(const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->addItems(items);
    return box;
}

QDate dateIn(const QLineEdit* box) { return readDateText(box->text()); }

// An attended run asks the user; what engines only tell goes to the step's
// notes and the report, so the run does not wait on it.
class ScreenPrompts : public BatchPrompts {
public:
    explicit ScreenPrompts(QWidget* window) : window_(window) {}
    bool attended() const override { return true; }
    bool ask(const QString& question) override {
        return ui::messageBox(ui::applicationTitle(), question, ui::Icon::Question, ui::Buttons::YesNo, window_) ==
               ui::Answer::Yes;
    }
    void tell(const QString&) override {}

private:
    QWidget* window_;
};

// The running step's caption in the status box.
class StatusBox : public BatchProgress {
public:
    explicit StatusBox(QLineEdit* box) : box_(box) {}
    void stepStarted(const BatchStep& step) override {
        box_->setText(step.caption);
        box_->repaint();
    }

private:
    QLineEdit* box_;
};

}  // namespace

BatchDayScreen::BatchDayScreen(Session& session, BatchEngines& engines, BatchVariant variant, const QString& caption,
                               QWidget* parent)
    : QDialog(parent), session_(session), engines_(engines), variant_(variant) {
    setWindowTitle(caption);
    Combo1 = new QComboBox(this);
    Text1 = ui::textBox(this, 10);
    Check1 = ticked("Trade Import", this);
    Combo3 = list({kActualCode, QStringLiteral("Short Name")}, this);
    Check2 = ticked("Closing Rate", this);
    Check9 = ticked("Position File Import", this);
    Check3 = ticked("Margin File Import", this);
    Combo2 = list({QStringLiteral("ACTUAL"), QStringLiteral("SHORT")}, this);
    Check6 = ticked("Brokerage Calculation", this);
    Check14 = ticked("New Brok/Bill System", this);
    Check5 = ticked("Daily MTM Posting", this);
    Check8 = ticked("Option Bill Posting", this);
    Check4 = ticked("Margin Posting", this);
    Combo4 = list({QStringLiteral("MG13"), QStringLiteral("RS13")}, this);
    Check7 = new QCheckBox(QStringLiteral("Delete Only"), this);
    Check7->setStyleSheet(QStringLiteral("QCheckBox { color: red; font-weight: bold; }"));
    for (QLineEdit** box : {&Text2, &Text3, &Text12, &Text4})
        *box = ui::textBox(this);
    for (QLineEdit** box : {&Text6, &Text10, &Text11, &Text5, &Text7})
        *box = ui::textBox(this, 10);
    Text8 = ui::textBox(this);
    Text8->setReadOnly(true);
    Command1 = fileButton(Text2);
    Command2 = fileButton(Text3);
    Command3 = fileButton(Text4);
    Command6 = fileButton(Text12);
    Command4 = ui::button(QStringLiteral("START(F9)"), this);
    Command5 = ui::button(QStringLiteral("Exit(Esc)"), this);
    txtReport = new QPlainTextEdit(this);
    txtReport->setReadOnly(true);
    txtReport->hide();

    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7})
        onGotFocus(box, [box] { SelectAllText(box); });
    onLostFocus(Text1, [this] { Text1_LostFocus(); });
    connect(Combo1, &QComboBox::activated, this, &BatchDayScreen::Combo1_Click);
    connect(Command4, &QPushButton::clicked, this, &BatchDayScreen::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &BatchDayScreen::reject);
}

QPushButton* BatchDayScreen::fileButton(QLineEdit* box) {
    auto* button = ui::button(QStringLiteral("..."), this);
    button->setToolTip(QStringLiteral("Select Trade File"));
    connect(button, &QPushButton::clicked, this, [this, box] { chooseFile(box); });
    return button;
}

void BatchDayScreen::Form_Load() {
    Text1->setText(dmy(GetServerDate(session_)));
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    SetImpPath();
    Combo2->setCurrentText(QStringLiteral("ACTUAL"));
    Combo4->setCurrentText(QStringLiteral("MG13"));
}

void BatchDayScreen::Combo1_Click() {
    ui::guard([this] { SetImpPath(); });
}

void BatchDayScreen::Text1_LostFocus() {
    ui::guard([this] {
        QString text = Text1->text();
        if (text.isEmpty())
            return;
        if (!CheckDateText(session_, text)) {
            // The names and dates of the previous date stay.
            ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid Date"), this);
            Text1->setFocus();
            return;
        }
        Text1->setText(session_.vars.validDateText);
        SetImpPath();
    });
}

void BatchDayScreen::chooseFile(QLineEdit* box) {
    ui::guard([this, box] {
        const QString folder = GetImportFolder(session_, Combo1->currentText());
        const QString path = ui::dialogs().openFile(QString(), folder, kFileFilter, this);
        if (!path.isEmpty())
            box->setText(path);
    });
}

void BatchDayScreen::addFileRow(QGridLayout* grid, QCheckBox* check, QLineEdit* box, QPushButton* button,
                                QWidget* extra) {
    const int row = grid->rowCount();
    grid->addWidget(check, row, 0);
    if (extra)
        grid->addWidget(extra, row, 1);
    grid->addWidget(box, row, 2);
    grid->addWidget(button, row, 3);
}

void BatchDayScreen::SetImpPath() {
    // Without a date there is no day to name.
    const QDate date = dateIn(Text1);
    if (!date.isValid())
        return;
    BatchPlan p = proposeOver(session_, plan(), Combo1->currentText(), date, variant_);
    // A default run does not stop on a step this version cannot run.
    untickUnavailable(p, engines_);
    showPlan(p);
}

void BatchDayScreen::Command4_Click() {
    if (running_)
        return;
    if (Text1->text().isEmpty()) {
        ui::inform(QStringLiteral("Validate"), QStringLiteral("Trade Date is Missing"), this);
        Text1->setFocus();
        return;
    }
    batchprocess();
}

void BatchDayScreen::batchprocess() {
    if (running_)
        return;
    ui::guard([this] {
        BatchRun batch(session_, engines_, plan(), session_.applicationFolder);
        running_ = true;
        cancel_ = false;
        {
            const auto ended = qScopeGuard([this] { running_ = false; });
            try {
                run(batch);
            } catch (...) {
                // The run's row ends and its lock is released whatever stopped it.
                batch.finish();
                throw;
            }
        }
        txtReport->setPlainText(batch.report());
        txtReport->show();
        const ui::Message& end = batch.message();
        ui::messageBox(end.title, end.text, end.icon, ui::Buttons::Ok, this);
    });
    if (closeAfterRun_)
        QDialog::reject();
}

void BatchDayScreen::run(BatchRun& batch) {
    if (batch.prepare()) {
        DownloadWatch downloads;
        downloads.cancel = &cancel_;
        watch(downloads);
        // The transfers wait on the exchange's server: the window stays
        // responsive meanwhile, and Exit cancels them.
        const bool fetched = ui::whileResponsive([&batch, &downloads] { return batch.download(downloads); });
        showFetched(batch.plan());
        if (fetched) {
            ScreenPrompts prompts(this);
            StatusBox status(Text8);
            batch.chain(prompts, status);
        }
    }
    batch.finish();
}

void BatchDayScreen::watch(DownloadWatch&) {}

void BatchDayScreen::showFetched(const BatchPlan&) {}

void BatchDayScreen::reject() {
    if (!running_) {
        QDialog::reject();
        return;
    }
    cancel_ = true;
    closeAfterRun_ = true;
}

void BatchDayScreen::closeEvent(QCloseEvent* event) {
    if (!running_) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    reject();
}

QString BatchDayScreen::dmy(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

void BatchDayScreen::showPlan(const BatchPlan& p) {
    Combo1->setCurrentText(p.exchange);
    Text1->setText(dmy(p.date));
    const std::pair<QCheckBox*, bool> switches[] = {
        {Check1, p.trades},        {Check2, p.closingPrices},  {Check9, p.positions},    {Check3, p.margins},
        {Check6, p.brokerage},     {Check14, p.newBillSystem}, {Check5, p.futuresBills}, {Check8, p.optionBills},
        {Check4, p.marginPosting}, {Check7, p.deleteOnly}};
    for (const auto& [box, on] : switches)
        box->setChecked(on);
    Combo3->setCurrentText(p.tradeBasis);
    Combo2->setCurrentText(p.marginBasis);
    Combo4->setCurrentText(p.marginFileType);
    Text2->setText(p.tradeFile);
    Text3->setText(p.closingFile);
    Text12->setText(p.positionFile);
    Text4->setText(p.marginFile);
    Text6->setText(dmy(p.billPostingDate));
    Text10->setText(dmy(p.previousDay));
    Text11->setText(dmy(p.optionPostingDate));
    Text5->setText(dmy(p.marginPostingDate));
    Text7->setText(dmy(p.reversalDate));
}

BatchPlan BatchDayScreen::plan() const {
    BatchPlan p;
    p.exchange = Combo1->currentText();
    p.date = dateIn(Text1);
    p.variant = variant_;
    p.startedBy = StartedBy::Menu;
    p.userId = session_.vars.loginUserId;
    p.trades = Check1->isChecked();
    p.tradeBasis = Combo3->currentText();
    p.tradeFile = Text2->text();
    p.closingPrices = Check2->isChecked();
    p.closingFile = Text3->text();
    p.positions = Check9->isChecked();
    p.positionFile = Text12->text();
    p.margins = Check3->isChecked();
    p.marginBasis = Combo2->currentText();
    p.marginFile = Text4->text();
    p.brokerage = Check6->isChecked();
    p.newBillSystem = Check14->isChecked();
    p.futuresBills = Check5->isChecked();
    p.billPostingDate = dateIn(Text6);
    p.previousDay = dateIn(Text10);
    p.optionBills = Check8->isChecked();
    p.optionPostingDate = dateIn(Text11);
    p.marginPosting = Check4->isChecked();
    p.marginFileType = Combo4->currentText();
    p.marginPostingDate = dateIn(Text5);
    p.reversalDate = dateIn(Text7);
    p.deleteOnly = Check7->isChecked();
    return p;
}

}  // namespace velto::batch
