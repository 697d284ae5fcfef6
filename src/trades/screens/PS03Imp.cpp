/*
 * Turns the chosen exchange and clearing box into a file layout, builds a request from the fields
 * and runs PositionImport with it, showing the line count as it goes and the message at the end.
 * If the message reports duplicates, the Dup_Check window follows. The report buttons are a
 * separate path: each rebuilds report_ from the current fields before showing or printing it. The
 * exchange and date handlers keep a caption and a proposed file name in step with the choice.
 */
#include "PS03Imp.h"

#include "common/Parameters.h"
#include "common/screens/Dup_Check.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/FrmMG13.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/FileNames.h"
#include "platform/reports/ReportSite.h"
#include "trades/positions/PositionReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::trades {

namespace {

// Compared letter by letter with the import's message in runImport, so it must equal the text
// PositionImport returns or the duplicates window will not open.
const QString kDuplicates = QStringLiteral("Duplicate Entry Exist in Data!");

// The shortcut belongs to the window, so it works whichever field has the focus, and both it and
// the connection end with the window.
void onKey(QWidget* window, Qt::Key key, const std::function<void()>& press) {
    QObject::connect(new QShortcut(QKeySequence(key), window), &QShortcut::activated, window, press);
}

}  // namespace

PS03Imp::PS03Imp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("PS03Imp"));
    setWindowTitle(QStringLiteral("Position File Import"));
    Combo1 = new QComboBox(this);
    FillExchangeCombo(session_, Combo1);
    // Must follow the filling: a combo box that cannot be edited ignores a text that is not in its
    // list.
    Combo1->setCurrentText(session_.currentExchange);
    DTP1 = new QDateEdit(QDate::currentDate(), this);
    DTP1->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    DTP1->setCalendarPopup(true);
    Text1 = new QLineEdit(this);
    Command1 = new QToolButton(this);
    Command1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Command1->setToolTip(QStringLiteral("File To Import"));
    Check3 = new QCheckBox(QStringLiteral("NCL"), this);
    Check5 = new QCheckBox(QStringLiteral("NSE Interest Future Index"), this);
    Check1 = new QCheckBox(QStringLiteral("Delete Only"), this);
    Text2 = new QLineEdit(this);
    Text2->setReadOnly(true);
    Command2 = ui::button(QStringLiteral("Import(F9)"), this);
    Command3 = ui::button(QStringLiteral("Exit(Esc)"), this);
    Check2 = new QCheckBox(QStringLiteral("MTM Summary"), this);
    Command5 = ui::button(QStringLiteral("VIEW(F11)"), this);
    Command4 = ui::button(QStringLiteral("DOS PRINT(F12)"), this);
    // Called by hand because the first exchange was set before the signal is connected below;
    // without it the clearing box would have no caption until the user changed the exchange.
    Combo1_Click();

    connect(Combo1, &QComboBox::currentTextChanged, this, &PS03Imp::Combo1_Click);
    onLostFocus(DTP1, [this] { DTP1_LostFocus(); });
    connect(Command1, &QToolButton::clicked, this, &PS03Imp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PS03Imp::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &PS03Imp::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &PS03Imp::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &PS03Imp::Command4_Click);
    // The captions name the keys; older versions left them unbound.
    onKey(this, Qt::Key_F9, [this] { Command2->click(); });
    onKey(this, Qt::Key_F11, [this] { Command5->click(); });
    onKey(this, Qt::Key_F12, [this] { Command4->click(); });
    // The casts give the braced list a single element type; pointers to different widget classes
    // would not compile in this loop.
    for (QWidget* field : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(DTP1), static_cast<QWidget*>(Text1),
                           static_cast<QWidget*>(Check1), static_cast<QWidget*>(Command2)})
        EnterMovesOn(field);

    auto* file = new QHBoxLayout;
    file->addWidget(Text1, 1);
    file->addWidget(Command1);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Date"), DTP1);
    fields->addRow(QStringLiteral("File"), file);
    auto* checks = new QHBoxLayout;
    checks->addWidget(Check3);
    checks->addWidget(Check5);
    checks->addWidget(Check1);
    fields->addRow(checks);
    fields->addRow(QStringLiteral("Records"), Text2);
    auto* import = new QGroupBox(QStringLiteral("Import"), this);
    import->setLayout(fields);
    auto* reportButtons = new QHBoxLayout;
    reportButtons->addWidget(Check2);
    reportButtons->addStretch();
    reportButtons->addWidget(Command5);
    reportButtons->addWidget(Command4);
    auto* reportFrame = new QGroupBox(QStringLiteral("Report"), this);
    reportFrame->setLayout(reportButtons);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(import);
    layout->addWidget(reportFrame);
    layout->addLayout(buttons);
    resize(560, layout->sizeHint().height());
}

// The layout comes from the caller and the rest from the fields and the session, so every reader
// works on the date, path and check boxes as they stand at the call.
PositionImportRequest PS03Imp::request(const PositionLayout& layout) const {
    PositionImportRequest r;
    r.layout = layout;
    r.date = DTP1->date();
    r.path = Text1->text();
    r.deleteOnly = Check1->isChecked();
    r.interestFutures = Check5->isChecked();
    r.batchMode = session_.vars.batchMode;
    r.companyName = session_.vars.companyName;
    r.userId = session_.vars.loginUserId;
    return r;
}

void PS03Imp::Command2_Click() {
    // Another exchange has no position file: nothing happens.
    if (const std::optional<PositionLayout> layout = positionLayoutFor(Combo1->currentText(), Check3->isChecked()))
        runImport(*layout);
}

void PS03Imp::runImport(const PositionLayout& layout) {
    ui::guard([&] {
        // Emptied first, so that a run that stops early does not leave the previous file's count
        // on show.
        Text2->clear();
        // setText alone only schedules a redraw, which would wait for the event loop while the
        // import holds it; repaint() draws the count at once.
        const auto progress = [this](qint64 lines) {
            Text2->setText(QString::number(lines));
            Text2->repaint();
        };
        // Passed as a callback so that the import decides whether the question comes up at all. An
        // answer other than Yes counts as no.
        const auto reimport = [this] {
            return ui::messageBox(ui::applicationTitle(),
                                  QStringLiteral("Position File Already Imported for this Date!"), ui::Icon::None,
                                  ui::Buttons::YesNo, this) == ui::Answer::Yes;
        };
        const PositionImportResult result = PositionImport(session_).run(request(layout), reimport, progress);
        if (result.failed())
            IMPFLAG = true;
        if (!result.message.text.isEmpty())
            ui::dialogs().message(result.message, this);
        // Comes after the message box, so the user reads the reason before the list opens. The
        // exchange is taken from the layout because the named readers below can run with one that
        // Combo1 does not show.
        if (result.message.text == kDuplicates) {
            Dup_Check duplicates(session_, this);
            duplicates.cboExchange->setCurrentText(layout.exchange);
            ui::runModal(duplicates);
        }
    });
}

// These readers pass over Combo1 and Check3: NSE_import() uses the NSE layout even while the combo
// box shows MCX, with the path and date still taken from the form.
void PS03Imp::MCXImport() { runImport(mcxPositionLayout()); }
void PS03Imp::NCDEXImport() { runImport(ncdexPositionLayout()); }
void PS03Imp::NSE_import() { runImport(nsePositionLayout()); }
void PS03Imp::USE_import() { runImport(usePositionLayout()); }
void PS03Imp::BSE_import() { runImport(bsePositionLayout()); }
void PS03Imp::NCLNSE_Import() { runImport(nclNsePositionLayout()); }
void PS03Imp::ICCL_import() { runImport(icclPositionLayout()); }

void PS03Imp::showstaxL() {
    // The new report replaces the one held; a viewer that shares the old one is not affected, as
    // the pointer is shared.
    report_ = positionReport(session_, {Combo1->currentText(), DTP1->date(), Check2->isChecked()});
}

// Changes the caption alone. The tick stays as it was when the exchange changes, and
// Command2_Click passes it on together with the new exchange.
void PS03Imp::Combo1_Click() {
    Check3->setText(Combo1->currentText() == QLatin1String("BSE") ? QStringLiteral("ICCL") : QStringLiteral("NCL"));
}

// For member id 12345 and 5 March 2024, NSE gives RIR_PS03_12345_05032024.CSV and MCX gives
// MCX-SX_POSITION_12345_20240305.CSV; note the different order of day and year. It runs on leaving
// the date box, so changing the exchange alone does not renew the name.
void PS03Imp::DTP1_LostFocus() {
    ui::guard([this] {
        const QString exchange = Combo1->currentText();
        const QDate day = DTP1->date();
        QString name;
        if (exchange == QLatin1String("NSE"))
            name = QStringLiteral("RIR_PS03_%1_%2.CSV")
                       .arg(GetTradingMemberId(session_, exchange), day.toString(QStringLiteral("ddMMyyyy")));
        else if (exchange == QLatin1String("MCX"))
            name = QStringLiteral("MCX-SX_POSITION_%1_%2.CSV")
                       .arg(GetTradingMemberId(session_, exchange), day.toString(QStringLiteral("yyyyMMdd")));
        // Other exchanges have no proposed name and keep the path in the box. For NSE and MCX the
        // proposal replaces whatever is there, a file picked by hand included.
        if (!name.isEmpty())
            Text1->setText(files::joinPath(GetImportFolder(session_, exchange), {name}));
    });
}

void PS03Imp::Command1_Click() {
    const QString chosen = ChooseImportFile(session_, Combo1->currentText(), QStringLiteral("Open File To Import"),
                                            QStringLiteral("CSV Files (*.csv);;All Files (*.*)"), this);
    if (!chosen.isEmpty())
        Text1->setText(chosen);
}

void PS03Imp::Command3_Click() { close(); }

void PS03Imp::Command5_Click() {
    ui::guard([this] {
        {
            // The inner block ends the busy pointer before the viewer opens; otherwise it would
            // last as long as the viewer does.
            ui::BusyPointer busy;
            showstaxL();
        }
        viewReportModal(report_, QStringLiteral("Position Report(PS03)"), this);
    });
}

void PS03Imp::Command4_Click() {
    ui::guard([this] {
        // Built again rather than taken from the last View, so the print follows the fields as
        // they are now and works without a View before it.
        showstaxL();
        report::dosPrint(*report_, kPositionReportText.charactersPerInch, kPositionReportText.linesPerPage);
    });
}

}  // namespace velto::trades
