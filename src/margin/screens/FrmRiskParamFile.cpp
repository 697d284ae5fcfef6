/*
 * Gathers an exchange, a file date and a file path and runs RiskParameterImport on them. Form_Load
 * sets the starting exchange and date, request() reads the boxes, and import() adds the question
 * callback, runs the import and shows its count and message. The count label is also an input: its
 * number goes into the next request as countFrom.
 */
#include "FrmRiskParamFile.h"

#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "margin/risk/RiskParameterImport.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::margin {

// The textChanged connection has to be in place before Form_Load at the end, because the date set
// there is what first enables the import button.
FrmRiskParamFile::FrmRiskParamFile(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FrmRiskParamFile"));
    setWindowTitle(QStringLiteral("Risk Parameter File Import"));
    Combo1 = new QComboBox(this);
    MaskEdBox1 = new QLineEdit(this);
    MaskEdBox1->setInputMask(QStringLiteral("99-99-9999"));
    Text1 = new QLineEdit(this);
    Picture1 = new QToolButton(this);
    Picture1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Label4 = new QLabel(this);
    CmdImport = ui::button(QStringLiteral("Import(F9)"), this);
    CmdImport->setEnabled(false);
    CmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);

    // Any day the calendar has enables the import; the menu's F9 runs it
    // whatever the box holds, and the import then refuses what is no date.
    connect(MaskEdBox1, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The mask lets only digits through but does not know the calendar: 30-02-2024 fits it,
        // yet is no day, so the button stays disabled.
        CmdImport->setEnabled(files::readDate(text, files::DateForm::DdMmYyyy).ok());
    });
    connect(Picture1, &QToolButton::clicked, this, [this] {
        ui::guard([this] {
            const QString file = ui::dialogs().openFile(QString(), QString(), QString(), this);
            // A cancelled dialog gives an empty path and leaves chosen_ alone, so the box goes
            // back to the last file picked, even over a path typed by hand.
            if (!file.isEmpty())
                chosen_ = file;
            Text1->setText(chosen_);
        });
    });
    connect(CmdImport, &QPushButton::clicked, this, &FrmRiskParamFile::CmdImport_Click);
    connect(CmdExit, &QPushButton::clicked, this, &QDialog::close);

    auto* file = new QHBoxLayout;
    file->addWidget(Text1, 1);
    file->addWidget(Picture1);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("File Date"), MaskEdBox1);
    fields->addRow(QStringLiteral("File Name"), file);
    auto* records = new QHBoxLayout;
    records->addWidget(new QLabel(QStringLiteral("Records"), this));
    records->addWidget(Label4, 1);
    records->addWidget(CmdImport);
    records->addWidget(CmdExit);
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Import"), this, &FrmRiskParamFile::CmdImport_Click)->setShortcut(Qt::Key_F9);
    options->addAction(QStringLiteral("Exit"), this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addLayout(records);
    resize(560, 180);
    ui::guard([this] { Form_Load(); });
}

void FrmRiskParamFile::Form_Load() {
    FillExchangeCombo(session_, Combo1);
    Combo1->setCurrentText(session_.currentExchange);
    MaskEdBox1->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")));
}

// The date goes in as typed text, unparsed, which leaves judging it to the import. loadAnotherDay
// is not set here; import() adds it.
RiskParameterImportRequest FrmRiskParamFile::request() const {
    RiskParameterImportRequest r;
    r.exchange = Combo1->currentText();
    r.path = Text1->text();
    r.fileDate = MaskEdBox1->text();
    // A blank label does not read as a number and gives 0. If the last run left 250 on it, the
    // next request carries 250.
    r.countFrom = Label4->text().toLongLong();
    return r;
}

void FrmRiskParamFile::CmdImport_Click() {
    ui::guard([this] { import(); });
}

void FrmRiskParamFile::import() {
    RiskParameterImportRequest r = request();
    // The import calls this back in the middle of its run and waits for the answer; anything but
    // Yes counts as no.
    r.loadAnotherDay = [this](const ui::Message& question) {
        return ui::dialogs().message(question, this) == ui::Answer::Yes;
    };
    const auto shown = [this](qint64 records) {
        Label4->setText(QString::number(records));
        // The import runs inside this window's own event handler, so the label would not repaint
        // without this call. User input is held back meanwhile, so a click or F9 cannot start a
        // second import inside the first.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const RiskParameterImportResult result = RiskParameterImport(session_).run(r, shown);
    // A request refused before the file was read leaves the count as it was.
    if (result.outcome != Outcome::Refused || !result.badLines.isEmpty())
        Label4->setText(QString::number(result.records));
    if (!result.message.text.isEmpty())
        ui::dialogs().message(result.message, this);
    // The focus is set after the message has closed, so the cursor ends up in the empty file box.
    if (r.path.isEmpty())
        Text1->setFocus();
}

}  // namespace velto::margin
