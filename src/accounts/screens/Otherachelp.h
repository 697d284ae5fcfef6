#pragma once

#include "common/Session.h"
#include "common/screens/ScreenRegistry.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace velto::grid {
class Grid;
}

namespace velto::accounts {

// "Other Account Help": the account heads (accounts outside the clients'
// group), narrowed by the beginning of a name or by a sub-group; one click
// picks. Made once per use: ACCODE and ACDES stay empty unless picked.
class Otherachelp : public QDialog, public AnsweringScreen {
    Q_OBJECT
public:
    explicit Otherachelp(Session& session, QWidget* parent = nullptr);

    QString ACCODE, ACDES;
    QLineEdit* Text1;   // "A/c Search"
    QComboBox* Combo1;  // "Groups"
    grid::Grid* grid;

    void fill(const QString& condition, const QVariantList& values, const QString& order);
    void Text1_Change();
    void Combo1_Click();
    void grid_Click(int row);

    ScreenAnswer answer() const override;

private:
    Session& session_;
};

}  // namespace velto::accounts
