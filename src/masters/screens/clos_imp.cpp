/*
 * Collects what a closing price import needs (exchange, trade date, file and kind of file) and
 * runs ClosingPriceImport with it. Changing the exchange decides which kinds are enabled, picks a
 * default kind and then proposes a file name; leaving the date box proposes again. Proceeding
 * turns the form into a ClosingPriceRequest, runs it while showing the count of records, and asks
 * before replacing an earlier import. The outcome is left in IMPFLAG, the count box and a message.
 */
#include "clos_imp.h"

#include "ScreenParts.h"
#include "common/DateText.h"
#include "common/ErrorReporter.h"
#include "common/ParameterRow.h"
#include "common/screens/FormHelpers.h"
#include "platform/dialogs/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::masters {

clos_imp::clos_imp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("clos_imp"));
    setWindowTitle(QStringLiteral("Closing Price Import"));

    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("m_option"));
    m_proceed = options->addAction(QStringLiteral("Proceed"), this, &clos_imp::Command2_Click);
    m_proceed->setShortcut(Qt::Key_F9);
    m_exit = options->addAction(QStringLiteral("Exit"), this, &clos_imp::Command3_Click);

    Combo1 = new QComboBox(this);
    Text4 = ui::textBox(this, 10);
    Text2 = ui::textBox(this);
    Command1 = new QToolButton(this);
    Command1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Frame1 = new QGroupBox(QStringLiteral("File"), this);
    // Frame1 as the common parent is what makes the options exclude one another: checking one
    // unchecks its siblings.
    const auto option = [this](const char* caption) { return new QRadioButton(QString::fromLatin1(caption), Frame1); };
    Option1 = option("MS/BC");
    Option2 = option("CP");
    Option3 = option("PS03/PS04");
    Option4 = option("CN File");
    Option5 = option("MD");
    Option6 = option("CSV(FUT)");
    Option7 = option("CSV(OPT)");
    Option8 = option("SETT");
    Check1 = new QCheckBox(QStringLiteral("Delete Previous Import"), this);
    Text3 = ui::textBox(this);
    Text3->setReadOnly(true);
    Command2 = button(QStringLiteral("Proceed(F9)"), this);
    Command3 = button(QStringLiteral("&Exit(Esc)"), this);

    connect(Command1, &QToolButton::clicked, this, &clos_imp::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &clos_imp::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &clos_imp::Command3_Click);
    onLostFocus(Text4, [this] { Text4_LostFocus(); });
    EnterMovesOn(Combo1);
    EnterMovesOn(Text2);

    auto* kinds = new QGridLayout(Frame1);
    const QList<QRadioButton*> all{Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8};
    // Four options to a row: Option6 has index 5 and lands in row 1, column 1, counted from 0.
    for (int i = 0; i < all.size(); ++i)
        kinds->addWidget(all[i], i / 4, i % 4);
    auto* file = new QHBoxLayout;
    file->addWidget(Text2, 1);
    file->addWidget(Command1);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), Text4);
    fields->addRow(QStringLiteral("File Name"), file);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("No Of Records"), this));
    buttons->addWidget(Text3);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(fields);
    layout->addWidget(Frame1);
    layout->addWidget(Check1);
    layout->addLayout(buttons);
    resize(560, layout->sizeHint().height());

    // Makes sure that a kind is checked from the start, before request() is first called.
    Option4->setChecked(true);
    Option3->setEnabled(false);
    // Has to precede the first Combo1_Click, as proposeFile gives up without a valid date.
    Text4->setText(files::writeDdMmYyyy(QDate::currentDate()));
    FillExchangeCombo(session_, Combo1);
    // Connected after the combo is filled, so that adding the exchanges does not set off a
    // proposal for each change.
    connect(Combo1, &QComboBox::currentTextChanged, this, &clos_imp::Combo1_Click);
    Combo1->setCurrentText(session_.currentExchange);
    // Called explicitly because setCurrentText sends no signal when the session's exchange is
    // already the current one. If the signal did fire, the second pass just works out the same
    // choices again.
    Combo1_Click();
}

void clos_imp::Combo1_Click() {
    const QString exchange = Combo1->currentText();
    // Each exchange's full row of kinds: nothing depends on the exchange chosen before.
    const QList<QRadioButton*> all{Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8};
    QList<QRadioButton*> enabled;
    if (exchange == QLatin1String("NSE"))
        enabled = {Option4, Option3, Option5, Option6, Option7};
    else if (exchange == QLatin1String("MCX"))
        enabled = {Option1};
    else if (exchange == QLatin1String("BSE"))
        enabled = {Option1, Option8};
    else if (exchange == QLatin1String("USE"))
        enabled = {Option1, Option2};
    // Disabling an option does not uncheck it, so the default kind has to be selected after this
    // step. An exchange outside the four above leaves every option disabled.
    for (QRadioButton* o : all)
        o->setEnabled(enabled.contains(o));
    selectDefaultKind(exchange);
    // After the kind: NSE's proposal is the file of the kind its parameters name.
    proposeFile();
}

void clos_imp::selectDefaultKind(const QString& exchange) {
    // Option1 is enabled for MCX, BSE and USE alike, so it serves as their common default.
    if (exchange != QLatin1String("NSE")) {
        Option1->setChecked(true);
        return;
    }
    ui::guard([&] {
        const std::optional<ParameterRow> nse =
            ParameterRow::of(session_, QStringLiteral("NSE"), {QStringLiteral("DEFCLOSPRICETYPE")});
        // A missing row and an empty value both give an empty string and count as C, the CN file;
        // P selects PS03/PS04.
        const QString kind = nse ? nse->text(QStringLiteral("DEFCLOSPRICETYPE")) : QString();
        if (kind.isEmpty() || kind == QLatin1String("C"))
            Option4->setChecked(true);
        else if (kind == QLatin1String("P"))
            Option3->setChecked(true);
    });
}

// Needs the checked kind and the date to be up to date. An empty proposal leaves the name alone,
// but any other one replaces the text in the box, even one typed or browsed for.
void clos_imp::proposeFile() {
    const QDate day = readDateText(Text4->text());
    if (!day.isValid())
        return;
    ui::guard([&] {
        const QString proposed = ClosingPriceImport::defaultFile(session_, Combo1->currentText(), request().kind, day);
        if (!proposed.isEmpty())
            Text2->setText(proposed);
    });
}

void clos_imp::Text4_LostFocus() {
    CheckDateBox(Text4);
    proposeFile();
}

void clos_imp::Command1_Click() {
    const QString chosen = ChooseImportFile(session_, Combo1->currentText(), QStringLiteral("Closing Price File"),
                                            QStringLiteral("Price Files (*.csv *.txt *.log);;All Files (*)"), this);
    // A cancelled dialog leaves the name as it was.
    if (!chosen.isEmpty())
        Text2->setText(chosen);
}

// Takes a snapshot of the form and the session; later changes on the screen do not reach a request
// already made. Since the options exclude one another, at most one entry of the table sets the
// kind. An unreadable date is passed on as it is.
ClosingPriceRequest clos_imp::request() const {
    ClosingPriceRequest r;
    r.exchange = Combo1->currentText();
    r.tradeDate = readDateText(Text4->text());
    r.file = Text2->text();
    const std::pair<QRadioButton*, PriceFileKind> kinds[] = {
        {Option1, PriceFileKind::MsBc},   {Option2, PriceFileKind::Cp},  {Option3, PriceFileKind::Ps0304},
        {Option4, PriceFileKind::CnFile}, {Option5, PriceFileKind::Md},  {Option6, PriceFileKind::CsvFut},
        {Option7, PriceFileKind::CsvOpt}, {Option8, PriceFileKind::Sett}};
    for (const auto& [option, kind] : kinds)
        if (option->isChecked())
            r.kind = kind;
    r.deletePrevious = Check1->isChecked();
    r.userId = session_.vars.loginUserId;
    r.companyName = session_.vars.companyName;
    r.batchMode = session_.vars.batchMode;
    return r;
}

void clos_imp::Command2_Click() { run(std::nullopt); }

// Without a layout the import runs by the request alone; with one, the layout is passed along. The
// first run may come back with a question instead of a result, and a Yes leads to a second run.
void clos_imp::run(std::optional<PriceLayout> layout) {
    ClosingPriceImport import(session_);
    const auto progress = [this](qint64 written) {
        Text3->setText(QString::number(written));
        // Paints the count at once; setText alone would wait for the event loop, which gets no
        // turn while the import is running in this call.
        Text3->repaint();
    };
    ClosingPriceRequest r = request();
    // Holds the request by reference, so the second call sees whenImported changed to Replace
    // below.
    const auto once = [&] { return layout ? import.run(*layout, r, progress) : import.run(r, progress); };
    ui::BusyPointer busy;
    RunResult result = once();
    // Gives the pointer back before the question is shown; the one for the second run ends with
    // its block, before the closing message.
    busy.release();
    // Only a Yes/No message is a question. AlreadyDone with other buttons falls through and is
    // shown as an ordinary message at the end. Any answer but Yes leaves here, with IMPFLAG
    // unchanged.
    if (result.outcome == Outcome::AlreadyDone && result.message.buttons == ui::Buttons::YesNo) {
        if (ui::dialogs().message(result.message, this) != ui::Answer::Yes)
            return;
        r.whenImported = WhenImported::Replace;
        ui::BusyPointer again;
        result = once();
    }
    // Judges the last run made, so after a confirmed replacement the first result no longer
    // counts. The flag is raised here but not lowered by a later success.
    if (result.failed())
        IMPFLAG = true;
    // Replaces the running count with the final one, which also covers a run that never reported
    // progress.
    Text3->setText(QString::number(result.rows));
    if (!result.message.text.isEmpty())
        ui::dialogs().message(result.message, this);
    // Sends the user back to the file name when a run was refused and that file does not exist;
    // for other refusals the focus stays put, as it does when the window is not visible.
    if (result.outcome == Outcome::Refused && isVisible() && !QFileInfo::exists(r.file))
        Text2->setFocus();
}

void clos_imp::Command3_Click() { close(); }

}  // namespace velto::masters
