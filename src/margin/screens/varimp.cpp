/*
 * Collects a file path and import options, passes them to VarianceImport and reports the result.
 * The exchange picks between two imports on the main button, while the valid scrip import has its
 * own button and needs only the path. Both handlers end in the same reporting step, which shows
 * the message and, for the main import only, the number of rows.
 */
#include "varimp.h"

#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::margin {

varimp::varimp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("varimp"));
    setWindowTitle(QStringLiteral("Variance Updation"));
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("NSE"), QStringLiteral("BSE")});
    Text1 = new QLineEdit(this);
    Picture1 = new QToolButton(this);
    Picture1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Option1 = new QRadioButton(QStringLiteral("ISIN"), this);
    Option2 = new QRadioButton(QStringLiteral("Nse Symbol"), this);
    Option1->setChecked(true);
    Check1 = new QCheckBox(QStringLiteral("Merge BE into EQ"), this);
    Check1->setChecked(true);
    // Set by hand to match the ISIN default: the link to Option2 is made further down and acts
    // only on later changes. The box starts ticked but cannot be changed until "Nse Symbol" is
    // chosen.
    Check1->setEnabled(false);
    Text2 = new QLineEdit(this);
    Text2->setReadOnly(true);
    Command1 = ui::button(QStringLiteral("&Import"), this);
    Command3 = ui::button(QStringLiteral("Valid Margin Scrips Import"), this);
    Command2 = ui::button(QStringLiteral("E&xit"), this);

    connect(Picture1, &QToolButton::clicked, this, [this] {
        ui::guard([this] {
            const QString file = ui::dialogs().openFile(QString(), QString(), QString(), this);
            // A cancelled file dialog gives an empty name, and the path already in the box is
            // kept.
            if (!file.isEmpty())
                Text1->setText(file);
        });
    });
    // The tick only counts on the symbol basis; on ISIN it stays as it was.
    connect(Option2, &QRadioButton::toggled, Check1, &QCheckBox::setEnabled);
    connect(Command1, &QPushButton::clicked, this, &varimp::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &varimp::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);

    auto* basis = new QGroupBox(QStringLiteral("Import basis :"), this);
    // The layout belongs to the group box, so adding the two radio buttons makes them its
    // children; sharing a parent is what makes them exclude each other.
    auto* options = new QHBoxLayout(basis);
    options->addWidget(Option1);
    options->addWidget(Option2);
    auto* file = new QHBoxLayout;
    file->addWidget(Text1, 1);
    file->addWidget(Picture1);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo1);
    fields->addRow(QStringLiteral("File Name"), file);
    fields->addRow(basis);
    fields->addRow(Check1);
    fields->addRow(QStringLiteral("Update Scrip"), Text2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(ui::inRow({Command1, Command3, Command2}));
    resize(520, 240);
}

// The tick is passed on as it stands, even while disabled: with the opening settings the request
// carries the ISIN basis and mergeBeIntoEq true.
NseVarianceRequest varimp::nseRequest() const {
    NseVarianceRequest r;
    r.path = Text1->text();
    r.basis = Option2->isChecked() ? VarianceBasis::NseSymbol : VarianceBasis::Isin;
    r.mergeBeIntoEq = Check1->isChecked();
    return r;
}

void varimp::Command1_Click() {
    ui::guard([this] {
        // Emptied before the import starts, so a refused or failed run does not leave the previous
        // count on show.
        Text2->clear();
        const VarianceImport import(session_);
        const bool nse = Combo1->currentText() == QLatin1String("NSE");
        // The basis and the merge tick go only to the NSE import; the BSE one is given the path
        // alone.
        const RunResult result = nse ? import.nse(nseRequest()) : import.bse(Text1->text());
        shown(result, true);
        // Puts the user back in the file box when an NSE import is refused without listing bad
        // lines. This follows shown(), so the message has already been displayed.
        if (nse && result.outcome == Outcome::Refused && result.badLines.isEmpty())
            Text1->setFocus();
    });
}

void varimp::Command3_Click() {
    // Passing false keeps this import's row count out of "Update Scrip", where the last main
    // import's count stays.
    ui::guard([this] { shown(VarianceImport(session_).validScrips(Text1->text()), false); });
}

void varimp::shown(const RunResult& result, bool counted) {
    // A finished import that changed nothing shows "0", which sets it apart from the blank left by
    // one that did not finish.
    if (counted && result.outcome == Outcome::Done)
        Text2->setText(QString::number(result.rows));
    if (!result.message.text.isEmpty())
        ui::dialogs().message(result.message, this);
}

}  // namespace velto::margin
