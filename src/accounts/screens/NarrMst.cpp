#include "NarrMst.h"

#include "accounts/Narrations.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace velto::accounts {

namespace {

constexpr int kOpeningRows = 8;  // the heading and seven empty rows

}  // namespace

NarrMst::NarrMst(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("NarrMst"));
    setWindowTitle(QStringLiteral("Narration Master"));
    Grid1 = new grid::Grid(this);
    Grid1->setCols(2);
    Grid1->setRows(kOpeningRows);
    Grid1->setText(0, 1, QStringLiteral("Narration"));
    Grid1->setColWidth(1, 250);
    Grid1->setColMaxLength(1, kNarrationWidth);
    Command1 = ui::button(QStringLiteral("Save(F9)"), this);
    Command2 = ui::button(QStringLiteral("Delete"), this);
    Command3 = ui::button(QStringLiteral("Exit(Esc)"), this);
    connect(Command1, &QPushButton::clicked, this, &NarrMst::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &NarrMst::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &NarrMst::Command3_Click);
    new QShortcut(QKeySequence(Qt::Key_F9), this, [this] { Command1_Click(); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this, [this] { Command2_Click(); });
    ui::exitOnEscape(*this, [this] { Command3_Click(); });
    auto* all = new QVBoxLayout(this);
    all->addWidget(Grid1, 1);
    all->addLayout(ui::inRow({Command1, Command2, Command3}));

    ui::guard([this] {
        int row = 1;
        for (const QString& text : storedNarrations(session_)) {
            // The last row stays empty for the next text.
            if (row == Grid1->rows() - 1)
                Grid1->setRows(Grid1->rows() + 1);
            Grid1->setText(row++, 1, text);
        }
        Grid1->setCurrent(row, 1);
    });
}

void NarrMst::Command1_Click() {
    ui::guard([this] {
        QStringList texts;
        for (int row = 1; row < Grid1->rows(); ++row)
            texts << Grid1->text(row, 1);
        saveNarrations(session_, texts);
        ui::dialogs().message(
            {QStringLiteral("Message"), QStringLiteral("Narration Saved Successfully"), ui::Icon::Information}, this);
    });
}

void NarrMst::Command2_Click() {
    if (Grid1->row() >= 1)
        Grid1->removeRows(Grid1->row());
}

void NarrMst::Command3_Click() { close(); }

}  // namespace velto::accounts
