/*
 * Edits the parameters of one exchange in controls generated from parameterFields(). The map
 * fields_ ties each control name to its widget, and loading, reading back, saving and placing the
 * focus all go through those names. buildFields therefore has to run before Form_Load, which sets
 * the text lengths, fills the exchange list and loads the first row through Combo4_Click and
 * showTexts. A save goes the other way: texts() collects the controls and saveParameters either
 * stores them or returns a refusal that names the control at fault.
 */
#include "PARAM1.h"

#include "ReportMsg.h"
#include "ScreenParts.h"
#include "SetupGstStates.h"
#include "common/ParameterColumns.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "masters/ParameterFields.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velto::masters {

namespace {

// A list shows a stored value among its items, a lower-case "y" as "Y";
// one it does not offer is shown as an extra item, so that a save without
// edits writes back what was stored.
void select(QComboBox* box, const QStringList& items, const QString& value) {
    // The list is rebuilt for each value, so an extra item added for an earlier row does not
    // linger.
    box->clear();
    box->addItems(items);
    // An exact match goes before one that ignores case, in case two items differ only in case.
    // With the items "Y" and "N", "y" fails here and finds index 0 below, and "X" is appended as
    // index 2. An empty value keeps -1, which shows nothing and reads back as empty text.
    int index = value.isEmpty() ? -1 : box->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 && !value.isEmpty())
        index = box->findText(value, Qt::MatchFixedString);
    if (index < 0 && !value.isEmpty()) {
        box->addItem(value);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

}  // namespace

PARAM1::PARAM1(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("PARAM1"));
    setWindowTitle(QStringLiteral("Parameters"));

    auto* menuBar = new QMenuBar(this);
    QMenu* options = menuBar->addMenu(QStringLiteral("&Options"));
    mnuSave = options->addAction(QStringLiteral("Save"), this, &PARAM1::Command1_Click);
    mnuSave->setShortcut(Qt::Key_F9);
    mnuExit = options->addAction(QStringLiteral("Exit"), this, &PARAM1::Command2_Click);
    rptmsg = options->addAction(QStringLiteral("Report Message"), this, &PARAM1::rptmsg_Click);

    Combo4 = new QComboBox(this);
    // Enter does not save here: no button is the default.
    Command1 = button(QStringLiteral("Save(F9)"), this);
    Command2 = button(QStringLiteral("Exit(Esc)"), this);
    Command3 = button(QStringLiteral("Update GSTStateCode"), this);
    SSTab1 = new QTabWidget(this);
    buildFields();

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Exchange"), this));
    top->addWidget(Combo4);
    top->addStretch();
    top->addWidget(Command1);
    top->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(top);
    layout->addWidget(SSTab1);

    connect(Command1, &QPushButton::clicked, this, &PARAM1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PARAM1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &PARAM1::Command3_Click);
    connect(Combo4, &QComboBox::currentIndexChanged, this, &PARAM1::Combo4_Click);
    Form_Load();
}

void PARAM1::buildFields() {
    QGridLayout* grids[3];
    for (int tab = 0; tab < 3; ++tab) {
        auto* page = new QWidget(SSTab1);
        grids[tab] = new QGridLayout(page);
        SSTab1->addTab(page, QStringLiteral("Parameter Group%1").arg(tab + 1));
    }
    grids[0]->addWidget(Command3, 0, 0, 1, 2);
    // The first tab starts at cell 2, the left half of row 1, because Command3 takes row 0.
    int cells[3] = {2, 0, 0};   // the next free cell of each tab, two to a row
    QStringList storedOnly[3];  // each tab's captions of the fields nothing acts on
    const QString storedOnlyTip = QStringLiteral("No effect: kept as older installations stored it.");
    for (const ParameterField& field : parameterFields()) {
        // field.tab counts from 1 and the pages and arrays from 0, so a field must name tab 1, 2
        // or 3; another number would index outside the arrays.
        QWidget* page = SSTab1->widget(field.tab - 1);
        QWidget* control = nullptr;
        if (field.kind == FieldKind::List) {
            auto* box = new QComboBox(page);
            box->addItems(field.listItems());
            // Adding items to an empty list selects the first one; this takes the selection back,
            // so that an unloaded field reads as empty.
            box->setCurrentIndex(-1);
            control = box;
        } else {
            auto* box = new QLineEdit(page);
            if (field.upperCase)
                UpperCaseBox(box);
            if (field.kind == FieldKind::Date)
                onLostFocus(box, [box] { CheckDateBox(box); });
            if (field.selectAllOnEntry)
                onGotFocus(box, [box] { SelectAllText(box); });
            control = box;
        }
        control->setObjectName(field.name());
        // Names must be unique in the field table: a second insert under the same name would
        // replace the first widget in the map, and that one would no longer be loaded or saved.
        fields_.insert(field.name(), control);
        QGridLayout* grid = grids[field.tab - 1];
        int& cell = cells[field.tab - 1];
        // A wide field needs both halves of a row. From cell 3 it moves on to cell 4, the start of
        // row 2, and leaves the right half of row 1 empty.
        if (field.wide && cell % 2)
            ++cell;
        auto* caption = new QLabel(QString::fromLatin1(field.caption), page);
        if (field.storedOnly) {
            caption->setToolTip(storedOnlyTip);
            control->setToolTip(storedOnlyTip);
            storedOnly[field.tab - 1] << u'"' + QString::fromLatin1(field.caption) + u'"';
        }
        // Each cell is two grid columns, caption then control: cell 5 gives row 2, caption in
        // column 2, control in column 3. A wide control spans columns 1 to 3 and uses up two
        // cells.
        grid->addWidget(caption, cell / 2, (cell % 2) * 2);
        grid->addWidget(control, cell / 2, (cell % 2) * 2 + 1, 1, field.wide ? 3 : 1);
        cell += field.wide ? 2 : 1;
    }
    for (int tab = 0; tab < 3; ++tab) {
        if (storedOnly[tab].isEmpty())
            continue;
        auto* note = new QLabel(QStringLiteral("No effect in this program, kept as older installations stored them: ") +
                                    storedOnly[tab].join(QStringLiteral(", ")) + u'.',
                                SSTab1->widget(tab));
        note->setObjectName(QStringLiteral("noEffect%1").arg(tab + 1));
        note->setWordWrap(true);
        // Rounds up to the first row below the fields: with the next free cell at 5 or at 6, rows
        // 0 to 2 are in use and the note goes to row 3.
        grids[tab]->addWidget(note, (cells[tab] + 1) / 2, 0, 1, 4);
    }
    // Until a row is shown, these two say what an empty one would store.
    for (const char* control : {"Combo21", "Combo16"})
        list(QString::fromLatin1(control))->setCurrentText(QStringLiteral("N"));
}

void PARAM1::Form_Load() {
    SSTab1->setCurrentIndex(0);
    ui::guard([this] {
        // The columns must be there before the lengths are read and before Combo4_Click loads a
        // row.
        ensureParameterColumns(session_, parameterScreenColumns());
        for (auto [control, length] : parameterFieldLengths(session_).asKeyValueRange())
            if (QLineEdit* box = textBox(control))
                box->setMaxLength(length);
    });
    {
        // Filling and selecting would emit currentIndexChanged and load rows along the way. The
        // blocker ends with this block, and the call after it loads the selected row once.
        const QSignalBlocker quiet(Combo4);
        FillExchangeCombo(session_, Combo4);
        // An exchange the list does not hold shows the first one.
        const int current = Combo4->findText(session_.currentExchange);
        Combo4->setCurrentIndex(current >= 0 ? current : 0);
    }
    Combo4_Click();
}

void PARAM1::Combo4_Click() {
    ui::guard([this] {
        // Without a result the fields keep what they showed.
        if (auto texts = loadParameters(session_, Combo4->currentText()))
            showTexts(*texts);
    });
}

void PARAM1::showTexts(const FieldTexts& texts) {
    // A name that is not in fields_ is passed over, and a control that `texts` does not mention
    // keeps its content.
    for (auto [control, text] : texts.asKeyValueRange()) {
        if (QComboBox* box = list(control))
            select(box, parameterField(control).listItems(), text);
        else if (QLineEdit* edit = textBox(control))
            edit->setText(text);
    }
}

FieldTexts PARAM1::texts() const {
    FieldTexts texts;
    for (auto [control, widget] : fields_.asKeyValueRange()) {
        // buildFields creates only combo boxes and line edits, which is what the static_cast below
        // relies on; a third kind of control needs its own branch here.
        if (auto* box = qobject_cast<QComboBox*>(widget))
            texts.insert(control, box->currentText());
        else
            texts.insert(control, static_cast<QLineEdit*>(widget)->text());
    }
    return texts;
}

void PARAM1::Command1_Click() {
    ui::guard([this] {
        FieldTexts typed = texts();
        const auto refusal = saveParameters(session_, Combo4->currentText(), typed);
        // The texts are compared after the call, refused or not, so that changes saveParameters
        // made to them show on screen. Boxes that already agree are left alone, which keeps their
        // cursor where it was.
        for (auto [control, text] : typed.asKeyValueRange())
            if (QLineEdit* box = textBox(control); box && box->text() != text)
                box->setText(text);
        if (refusal) {
            ui::messageBox(refusal->title, refusal->text, refusal->icon, ui::Buttons::Ok, this);
            // Combo4 is not in fields_ and is matched by name; for another unknown name value()
            // gives null and the focus stays put.
            if (QWidget* field = refusal->control == QLatin1String("Combo4") ? Combo4 : fields_.value(refusal->control))
                focus(field);
            return;
        }
        ui::inform(QStringLiteral("Information"), QStringLiteral("Parameters successfully updated"), this);
    });
}

void PARAM1::focus(QWidget* field) {
    // The page has to show first, as a widget on a hidden page gets the focus only once it becomes
    // visible. Combo4 lies on no tab, so for it the loop changes nothing.
    for (int tab = 0; tab < SSTab1->count(); ++tab)
        if (SSTab1->widget(tab)->isAncestorOf(field))
            SSTab1->setCurrentIndex(tab);
    field->setFocus();
}

void PARAM1::Command2_Click() { close(); }

void PARAM1::Command3_Click() {
    ui::guard([this] { SetupGstStates(session_, this); });
}

void PARAM1::rptmsg_Click() {
    ReportMsg window(session_);
    window.exec();
}

// The cast gives null for a list as well as for an unknown name, and showTexts uses that to tell
// the two kinds of control apart.
QLineEdit* PARAM1::textBox(const QString& control) const { return qobject_cast<QLineEdit*>(fields_.value(control)); }

QComboBox* PARAM1::list(const QString& control) const { return qobject_cast<QComboBox*>(fields_.value(control)); }

}  // namespace velto::masters
