/*
 * Collects a price file, its kind, a trade date and two options, and has ClosingRateImport import
 * the file or delete the day's rates. Form_Load presets the date and kind once the widgets exist.
 * Proceed reads the form through request(), runs the import and shows its count and message. The
 * delete box also decides the caption beside the count and whether a count is shown.
 */
#include "SecPriceImp.h"

#include "common/DateText.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::margin {

namespace {

// The kinds in the order the list has always shown them.
const std::pair<const char*, PriceFile> kKinds[] = {
    {"MD File(Cash Mkt)", PriceFile::Md},
    {"PD File(NSE)", PriceFile::Pd},
    {"CP File", PriceFile::Cp},
};

// The whole path is selected when the box takes the focus, for typing over.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    // The selection is put off to the next pass of the event loop. Done at once, it would be lost
    // again when the focus came from a mouse click, because the press that follows sets the
    // cursor. The box is the timer's context, so nothing is called if it is destroyed first.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
        // The event goes on to the box, which needs it to take the focus as usual.
        return false;
    }
};

}  // namespace

SecPriceImp::SecPriceImp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("SecPriceImp"));
    setWindowTitle(QStringLiteral("Closing Rate Import"));
    Combo1 = new QComboBox(this);
    // The kind travels with its caption as an int, and request() turns it back into a PriceFile.
    // The captions and their order can therefore change without touching request(), though
    // Form_Load selects by caption.
    for (const auto& [caption, kind] : kKinds)
        Combo1->addItem(QLatin1String(caption), int(kind));
    DTPicker1 = new QDateEdit(this);
    DTPicker1->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    DTPicker1->setCalendarPopup(true);
    Text1 = new QLineEdit(this);
    // The filter is a child of the box it watches and is deleted with it.
    Text1->installEventFilter(new SelectOnFocus(Text1));
    Picture1 = new QToolButton(this);
    Picture1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Check1 = new QCheckBox(QStringLiteral("Merge BE into EQ"), this);
    Check2 = new QCheckBox(QStringLiteral("Delete For The Day"), this);
    Label3 = new QLabel(QStringLiteral("Rec. Coppied"), this);
    Text2 = new QLineEdit(this);
    Text2->setReadOnly(true);
    Proceed = ui::button(QStringLiteral("&Proceed"), this);
    CmdExit = ui::button(QStringLiteral("&Exit"), this);

    connect(Picture1, &QToolButton::clicked, this, [this] {
        ui::guard([this] {
            const QString file = ui::dialogs().openFile(QString(), QString(), QString(), this);
            if (!file.isEmpty())
                Text1->setText(file);
        });
    });
    // The clicked signal answers to the user, not to setChecked(), so code that sets the box must
    // also see to the caption.
    connect(Check2, &QCheckBox::clicked, this, &SecPriceImp::Check2_Click);
    connect(Proceed, &QPushButton::clicked, this, &SecPriceImp::Proceed_Click);
    connect(CmdExit, &QPushButton::clicked, this, &QDialog::close);

    auto* file = new QHBoxLayout;
    file->addWidget(Text1, 1);
    file->addWidget(Picture1);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Fiile Type"), Combo1);
    fields->addRow(QStringLiteral("Trade Date"), DTPicker1);
    fields->addRow(QStringLiteral("File Name"), file);
    fields->addRow(ui::inRow({Check1, Check2}));
    fields->addRow(Label3, Text2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(ui::inRow({Proceed, CmdExit}));
    resize(520, 220);
    ui::guard([this] { Form_Load(); });
}

void SecPriceImp::Form_Load() {
    // The trade date starts from the server's day and not from this machine's clock.
    DTPicker1->setDate(GetServerDate(session_));
    // Must match a caption in kKinds to the letter. With no match the combo box would stay on its
    // first entry, the MD file.
    Combo1->setCurrentText(QStringLiteral("PD File(NSE)"));
}

void SecPriceImp::Check2_Click() {
    Label3->setText(Check2->isChecked() ? QStringLiteral("Rec. Deleted") : QStringLiteral("Rec. Imported"));
}

ClosingRateRequest SecPriceImp::request() const {
    ClosingRateRequest r;
    // Picking "CP File" gives the int stored for PriceFile::Cp, so the cast only ever meets values
    // that came from kKinds.
    r.file = PriceFile(Combo1->currentData().toInt());
    r.tradeDate = DTPicker1->date();
    r.path = Text1->text();
    r.mergeBeIntoEq = Check1->isChecked();
    r.deleteForTheDay = Check2->isChecked();
    r.compPrefix = session_.vars.compPrefix;
    return r;
}

void SecPriceImp::Proceed_Click() {
    ui::guard([this] {
        // Emptied first, so that a run without a count does not show the one from the run before.
        Text2->clear();
        // The import runs to its end before the screen takes input again,
        // so a second Proceed cannot start one beside it.
        Proceed->setEnabled(false);
        const RunResult result = ClosingRateImport(session_).run(request());
        Proceed->setEnabled(true);
        // The count appears only for a finished import. A deletion leaves the box empty and
        // reports through the message alone.
        if (result.outcome == Outcome::Done && !Check2->isChecked())
            Text2->setText(QString::number(result.rows));
        // Shown for any outcome, a failure included, as long as the run has something to say.
        if (!result.message.text.isEmpty())
            ui::dialogs().message(result.message, this);
    });
}

}  // namespace velto::margin
