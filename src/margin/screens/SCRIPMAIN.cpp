/*
 * Edits one scrip at a time, with the code box as the key. Leaving that box or choosing from the
 * help runs showscrip, which loads the stored details or blanks the text boxes. Save gathers the
 * whole screen through fields(), while Delete needs the code alone. Both pass their result to
 * shown(), which clears the screen only after success.
 */
#include "SCRIPMAIN.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/ScreenRegistry.h"
#include "common/screens/frmscriphelp.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::margin {

SCRIPMAIN::SCRIPMAIN(Session& session, ScreenRegistry* registry, QWidget* parent)
    : QDialog(parent), session_(session), registry_(registry) {
    setObjectName(QStringLiteral("SCRIPMAIN"));
    setWindowTitle(QStringLiteral("Scrip Maintenance Detail "));
    // The loop runs over addresses of the members so that it can assign them, and must come before
    // their first use. The order of creation is also the Tab order, which follows the rows of the
    // grid below.
    for (QLineEdit** box : {&Text1, &Text2, &Text3, &Text7, &Text8, &Text4, &Text5, &Text6})
        *box = new QLineEdit(this);
    // The limit also cuts text set by the program, so a stored series "EQX" would show as "EQ".
    Text5->setMaxLength(2);
    UpperCaseBox(Text1);
    EnterMovesOn(Text1);
    Combo1 = new QComboBox(this);
    Combo1->addItems({QString(), QStringLiteral("Y"), QStringLiteral("N")});
    CmdHelp = ui::button(QStringLiteral("F4"), this);
    CmdSave = ui::button(QStringLiteral("Save(F9)"), this);
    CmdDelete = ui::button(QStringLiteral("Delete(Ctrl+D)"), this);
    CmdRefresh = ui::button(QStringLiteral("Refresh(F2)"), this);
    CmdExit = ui::button(QStringLiteral("Exit(Esc)"), this);
    onLostFocus(Text1, [this] { ui::guard([this] { showscrip(); }); });
    connect(CmdHelp, &QPushButton::clicked, this, &SCRIPMAIN::ScripHelp_Click);
    connect(CmdSave, &QPushButton::clicked, this, &SCRIPMAIN::Save_Click);
    connect(CmdDelete, &QPushButton::clicked, this, &SCRIPMAIN::Delete_Click);
    connect(CmdRefresh, &QPushButton::clicked, this, &SCRIPMAIN::Refresh_Click);
    connect(CmdExit, &QPushButton::clicked, this, &QDialog::close);

    auto* fields = new QGridLayout;
    // Puts the caption in the given column and the field in the next one: add(1, 2, "Limit",
    // Text7) uses columns 2 and 3 of row 1. A null caption adds the field alone.
    const auto add = [&](int row, int column, const char* caption, QWidget* field) {
        if (caption)
            fields->addWidget(new QLabel(QLatin1String(caption), this), row, column);
        fields->addWidget(field, row, column + 1);
    };
    add(0, 0, "Scrip Code", Text1);
    fields->addWidget(CmdHelp, 0, 2);
    // The name spans columns 3 to 5, after the help button in column 2.
    fields->addWidget(Text2, 0, 3, 1, 3);
    add(1, 0, "NSE Symbol", Text3);
    add(1, 2, "Limit", Text7);
    add(1, 4, "BSE Symbol", Text8);
    add(2, 0, "ISIN Code", Text4);
    add(2, 2, "Series", Text5);
    add(3, 0, "Variance %", Text6);
    add(3, 2, "Iliquid", Combo1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {CmdSave, CmdDelete, CmdRefresh, CmdExit})
        buttons->addWidget(button);
    auto* bar = new QMenuBar(this);
    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    // The keys written on the buttons work through these menu entries; the button captions are
    // plain text. Esc needs no entry because QDialog handles it.
    options->addAction(QStringLiteral("Scrip Help"), this, &SCRIPMAIN::ScripHelp_Click)->setShortcut(Qt::Key_F4);
    options->addAction(QStringLiteral("Save"), this, &SCRIPMAIN::Save_Click)->setShortcut(Qt::Key_F9);
    options->addAction(QStringLiteral("Delete"), this, &SCRIPMAIN::Delete_Click)->setShortcut(Qt::CTRL | Qt::Key_D);
    options->addAction(QStringLiteral("Refresh"), this, &SCRIPMAIN::Refresh_Click)->setShortcut(Qt::Key_F2);
    options->addAction(QStringLiteral("Var File Import"), this, [this] {
        ui::guard([this] {
            // The registry is optional, and without one this entry does nothing.
            if (registry_)
                registry_->open(QStringLiteral("varimp"));
        });
    });
    options->addAction(QStringLiteral("Exit"), this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(640, 220);
    Refresh_Click();
}

// Leaves the code alone, because showscrip calls this for a code it does not find and the user may
// want to enter that code as a new scrip.
void SCRIPMAIN::ref() {
    for (QLineEdit* box : {Text2, Text3, Text5, Text4, Text6, Text7, Text8})
        box->clear();
}

void SCRIPMAIN::Refresh_Click() {
    ref();
    Text1->clear();
}

void SCRIPMAIN::showscrip() {
    const std::optional<ScripFields> scrip = scripOf(session_, Text1->text());
    if (!scrip) {
        // Clears the text of the scrip shown before, so that its name and symbols do not stay
        // under the new code.
        ref();
        return;
    }
    Text2->setText(scrip->name);
    Text3->setText(scrip->symbol);
    Text5->setText(scrip->series);
    Text4->setText(scrip->isin);
    Text6->setText(scrip->variance);
    Combo1->setCurrentText(scrip->iliquid);
    Text7->setText(scrip->limit);
    Text8->setText(scrip->bseSymbol);
}

void SCRIPMAIN::ScripHelp_Click() {
    ui::guard([this] {
        frmscriphelp help(session_, this);
        help.exec();
        Text1->setText(help.s_code);
        Text2->setText(help.Scrip);
        // Called directly because setting the code from the program does not move the focus, which
        // is what otherwise starts the lookup.
        showscrip();
    });
}

// The order is that of ScripFields, where the series (Text5) comes before the ISIN (Text4). The
// values are all strings, so a swap would compile and save them in each other's place. showscrip
// is the reverse of this and must change with it.
ScripFields SCRIPMAIN::fields() const {
    return {Text1->text(), Text2->text(),         Text3->text(), Text5->text(), Text4->text(),
            Text6->text(), Combo1->currentText(), Text7->text(), Text8->text()};
}

void SCRIPMAIN::Save_Click() {
    ui::guard([this] { shown(saveScrip(session_, fields())); });
}

void SCRIPMAIN::Delete_Click() {
    ui::guard([this] { shown(deleteScrip(session_, Text1->text())); });
}

// An outcome other than Done keeps the entries, so the user can correct them and try again. An
// empty message shows no box.
void SCRIPMAIN::shown(const RunResult& result) {
    if (!result.message.text.isEmpty())
        ui::dialogs().message(result.message, this);
    if (result.outcome == Outcome::Done)
        Refresh_Click();
}

}  // namespace velto::margin
