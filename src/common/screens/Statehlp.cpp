/*
 * Searches the states once while the dialog is built and again whenever the search text changes.
 * Each result goes through fill(), which keeps the rows in rows_ and writes them to the grid in
 * the same order. A pick arrives in take() as an index into rows_, which it copies into the public
 * result fields.
 */
#include "Statehlp.h"

#include "FormHelpers.h"
#include "common/ErrorReporter.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

// UT and STATEID get zero width: the grid carries them without showing them, and take() reads both
// from rows_.
Statehlp::Statehlp(Session& session, QWidget* parent)
    : PickList(
          {QString(), QStringLiteral("CODE"), QStringLiteral("NAME"), QStringLiteral("UT"), QStringLiteral("STATEID")},
          {500, 1800, 2800, 0, 0}, parent),
      session_(session) {
    setObjectName(QStringLiteral("Statehlp"));
    setWindowTitle(QStringLiteral("State Help"));

    txtSearch = new QLineEdit(this);
    UpperCaseBox(txtSearch);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setAutoDefault(false);
    connect(txtSearch, &QLineEdit::textChanged, this, &Statehlp::txtSearch_Change);
    connect(cmdClose, &QPushButton::clicked, this, &Statehlp::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(txtSearch);
    top->addStretch();
    top->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid());
    resize(620, 420);
    Form_Load();
}

void Statehlp::Form_Load() {
    try {
        fill(searchStates(session_, {}));
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void Statehlp::txtSearch_Change() {
    try {
        // The search runs before fill() is entered, so if it throws, rows_ and the grid both keep
        // the previous result and still match.
        fill(searchStates(session_, txtSearch->text()));
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void Statehlp::fill(const QList<StateRow>& rows) {
    rows_ = rows;
    list(static_cast<int>(rows.size()));
    for (int r = 1; r <= rows.size(); ++r) {
        // Row 0 holds the headings, so grid row 1 shows rows_[0] and row 3 shows rows_[2].
        const StateRow& state = rows[r - 1];
        grid()->setText(r, CodeColumn, state.code);
        grid()->setText(r, NameColumn, state.name);
        grid()->setText(r, UtColumn, state.ut);
        grid()->setText(r, StateIdColumn, state.stateId);
    }
}

void Statehlp::take(int index) {
    const StateRow& state = rows_[index];
    v_client = state.code;
    v_Name = state.name;
    v_Ut = state.ut;
    V_STATEID = state.stateId;
}

void Statehlp::clearResults() {
    v_client.clear();
    v_Name.clear();
    v_Ut = QStringLiteral("N");
    V_STATEID.clear();
}

}  // namespace velto
