#pragma once

#include "common/Session.h"

#include <QDialog>
#include <QSet>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto::grid {
class Grid;
}

namespace velto::utilities {

// "Data Tuning": the main tables' standard indexes rebuilt and their
// statistics refreshed (see DataTuningRun), and the main window's colour
// chosen for the next log-in.
class DataTuning : public QDialog {
    Q_OBJECT
public:
    // `declaredIndexes`: the indexes the program's own steps make, which a
    // run rebuilds in place.
    DataTuning(Session& session, QSet<QString> declaredIndexes, QWidget* parent = nullptr);

    void Command1_Click();  // "Proceed(F9)"
    void Command3_Click();  // "Save"
    void m_update_Click();  // "Updations"

    // Check1 .. Check16, Option1 .. Option16, Text2 .. Text17 (the codes) and
    // Label3 .. Label18 (the swatches), by their number less the first.
    std::array<QCheckBox*, 16> Check{};
    std::array<QRadioButton*, 16> Option{};
    std::array<QLineEdit*, 16> Code{};
    std::array<QLabel*, 16> Swatch{};
    QLineEdit* Text1 = nullptr;  // "Status"
    grid::Grid* fp1 = nullptr;   // "No Index on Table Name"
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;

private:
    QCheckBox* box(const QString& name) const;
    void showStatus(const QString& caption);

    Session& session_;
    QSet<QString> declared_;
};

}  // namespace velto::utilities
