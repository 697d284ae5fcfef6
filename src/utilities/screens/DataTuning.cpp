#include "DataTuning.h"

#include "Updations.h"
#include "common/screens/Colours.h"
#include "common/screens/ScreenKit.h"
#include "platform/db/DbError.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"
#include "utilities/DataTuningRun.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::utilities {

namespace {

// The box of each index step, as the screen numbers its boxes, with the
// statistics' box last.
constexpr const char* kStatisticsBox = "Check5";
constexpr const char* kStatisticsCaption = "Analyze tables";

}  // namespace

DataTuning::DataTuning(Session& session, QSet<QString> declaredIndexes, QWidget* parent)
    : QDialog(parent), session_(session), declared_(std::move(declaredIndexes)) {
    setObjectName(QStringLiteral("DataTuning"));
    setWindowTitle(QStringLiteral("Data Tuning"));
    auto* boxes = new QGridLayout;
    for (int i = 0; i < 16; ++i) {
        Check[i] = new QCheckBox(this);
        Check[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        boxes->addWidget(Check[i], i / 2, i % 2);
    }
    for (const TuningTable& t : tuningTables())
        box(t.box)->setText(t.boxCaption);
    box(QString::fromLatin1(kStatisticsBox))->setText(QString::fromLatin1(kStatisticsCaption));

    auto* palette = new QGridLayout;
    for (int i = 0; i < 16; ++i) {
        Option[i] = new QRadioButton(this);
        Code[i] = ui::textBox(this);
        Code[i]->setText(colourPalette().at(i));
        Swatch[i] = new QLabel(QStringLiteral("C%1").arg(i + 1), this);
        Swatch[i]->setAutoFillBackground(true);
        QPalette looks = Swatch[i]->palette();
        looks.setColor(QPalette::Window, colourOf(Code[i]->text()));
        Swatch[i]->setPalette(looks);
        palette->addWidget(Option[i], i, 0);
        palette->addWidget(Swatch[i], i, 1);
        palette->addWidget(Code[i], i, 2);
    }
    Text1 = ui::textBox(this);
    Text1->setReadOnly(true);
    fp1 = new grid::Grid(this);
    fp1->setCols(2);
    fp1->setText(0, 1, QStringLiteral("Table Name"));
    fp1->setReadOnly(grid::Range::all(), true);
    Command1 = ui::button(QStringLiteral("Proceed(F9)"), this);
    Command1->setShortcut(QKeySequence(Qt::Key_F9));
    Command3 = ui::button(QStringLiteral("Save"), this);
    Command2 = ui::button(QStringLiteral("Exit(Esc)"), this);

    auto* menu = new QMenuBar(this);
    menu->addAction(QStringLiteral("Updations"), this, [this] { m_update_Click(); });
    auto* left = new QVBoxLayout;
    left->addLayout(boxes);
    left->addWidget(new QLabel(QStringLiteral("Status"), this));
    left->addWidget(Text1);
    left->addWidget(new QLabel(QStringLiteral("No Index on Table Name"), this));
    left->addWidget(fp1);
    auto* sides = new QHBoxLayout;
    sides->addLayout(left, 2);
    sides->addLayout(palette, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(sides);
    layout->addLayout(ui::inRow({Command1, Command3, Command2}));
    connect(Command1, &QPushButton::clicked, this, &DataTuning::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &DataTuning::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    ui::guard([this] {
        const int stored = int(colourPalette().indexOf(storedColourCode(session_)));
        if (stored >= 0)
            Option[stored]->setChecked(true);
        QList<QStringList> rows;
        for (const QString& table : DataTuningRun(session_, declared_).tablesWithoutIndex())
            rows << QStringList{table};
        fp1->appendRows(rows);
    });
}

QCheckBox* DataTuning::box(const QString& name) const { return Check[name.mid(5).toInt() - 1]; }

void DataTuning::showStatus(const QString& caption) {
    Text1->setText(caption);
    Text1->repaint();
}

void DataTuning::Command1_Click() {
    ui::guard([this] {
        QStringList ticked;
        for (const TuningTable& t : tuningTables())
            if (box(t.box)->isChecked())
                ticked << t.table.text();
        try {
            DataTuningRun(session_, declared_)
                .run(ticked, box(QString::fromLatin1(kStatisticsBox))->isChecked(),
                     [this](const QString& caption) { showStatus(caption); });
        } catch (const db::DbError& e) {
            // The database's own text tells where the run stopped; the status
            // box still shows the caption of the step that failed.
            ui::dialogs().resetPointer();
            ui::messageBox(ui::applicationTitle(), e.message(), ui::Icon::None, ui::Buttons::Ok, this);
            return;
        }
        ui::dialogs().resetPointer();
        ui::messageBox(QStringLiteral("Message"), QStringLiteral("Data Tuned Successfully"), ui::Icon::Information,
                       ui::Buttons::Ok, this);
    });
}

void DataTuning::Command3_Click() {
    ui::guard([this] {
        for (int i = 0; i < 16; ++i) {
            if (!Option[i]->isChecked())
                continue;
            storeColour(session_, Code[i]->text());
            ui::inform(QStringLiteral("Information"), QStringLiteral("Color successfully updated"), this);
            return;
        }
        // No colour chosen: there is nothing to store.
        ui::inform(QStringLiteral("Information"), QStringLiteral("Select a Color"), this);
    });
}

void DataTuning::m_update_Click() {
    Updations window(this);
    ui::runModal(window);
}

}  // namespace velto::utilities
