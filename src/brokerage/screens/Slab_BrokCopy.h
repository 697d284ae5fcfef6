#pragma once

#include "common/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::grid {
class Grid;
}

namespace velto::brokerage {

// "Slab Brok Copy": gives a client the futures slabs of one slab id and the
// option slabs of another.
class Slab_BrokCopy : public QDialog {
    Q_OBJECT
public:
    explicit Slab_BrokCopy(Session& session, QWidget* parent = nullptr);

    void Combo1_LostFocus();  // the futures slabs into the source grid
    void Combo2_LostFocus();  // the option slabs below them
    void Text2_LostFocus();   // the client's slabs
    void Command2_Click();    // client look-up
    void Command3_Click();    // "&Save": the copy

    QComboBox* Combo1 = nullptr;  // "Future Slab"
    QComboBox* Combo2 = nullptr;  // "Option Slab"
    QLineEdit* Text2 = nullptr;   // "To Client"
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    grid::Grid* Grid1 = nullptr;
    grid::Grid* Grid2 = nullptr;

private:
    void addBlock(const QString& slabId, const QList<QStringList>& slabs);

    Session& session_;
    QList<QStringList> source_;  // the source grid's rows, heading rows included
};

}  // namespace velto::brokerage
