/*
 * Loads the states once, while the dialog is constructed, and lists them in the grid of PickList.
 * rows_ and the grid must stay in step: grid row r shows rows_[r - 1], since row 0 is the heading,
 * and take copies the fields of a zero-based index into the v_ results.
 */
#include "GstStateHelp.h"

#include "common/ErrorReporter.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto {

GstStateHelp::GstStateHelp(Session& session, QWidget* parent)
    : PickList({QString(), QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("UT")}, {300, 800, 3000, 500},
               parent),
      session_(session) {
    setObjectName(QStringLiteral("GstStateHelp"));
    setWindowTitle(QStringLiteral("GST State Help"));

    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    // Buttons in a dialog are auto-default, so without this Enter could press Close.
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &GstStateHelp::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid());
    layout->addLayout(buttons);
    resize(420, 480);
    Form_Load();
}

void GstStateHelp::Form_Load() {
    try {
        rows_ = gstStates(session_);
    } catch (const std::exception& e) {
        // An error while reading is reported here and leaves an empty list, so the constructor
        // still completes.
        rows_.clear();
        ShowError(e);
    }
    list(static_cast<int>(rows_.size()));
    for (int r = 1; r <= rows_.size(); ++r) {
        grid()->setText(r, CodeColumn, rows_[r - 1].code);
        grid()->setText(r, NameColumn, rows_[r - 1].name);
        grid()->setText(r, UtColumn, rows_[r - 1].ut);
    }
}

// The index must lie within rows_; it counts records, not grid rows.
void GstStateHelp::take(int index) {
    v_code = rows_[index].code;
    v_name = rows_[index].name;
    v_ut = rows_[index].ut;
}

void GstStateHelp::clearResults() {
    v_code.clear();
    v_name.clear();
    v_ut.clear();
}

}  // namespace velto
