#pragma once

#include "PickList.h"
#include "ScreenRegistry.h"
#include "common/BranchLists.h"

class QLineEdit;
class QPushButton;

namespace velto {

// The frame of the four look-ups of the branch organisation (BRHELP,
// subbranchhelp, RMTLhelp, Rhelp): a search box that narrows the list as the
// user types, a close button and the list. A caller makes one per use; the
// results are empty until a pick, and a window closed without one (its
// button, Esc, the close box) has picked nothing.
class BranchUnitHelp : public PickList, public AnsweringScreen {
    Q_OBJECT
public:
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdClose = nullptr;

    // Lists every row, as at opening.
    void Form_Load();
    // Lists the rows the search text begins.
    void txtSearch_Change();

protected:
    enum class EnterInSearch { Nothing, ToClose, ToGrid };
    struct Look {
        BranchList list;
        QString caption, searchLabel;
        QStringList headings;  // from the pick column on
        QList<int> widthsTwips;
        // A blank first column picks its row on a click; without it a click
        // anywhere or Enter on the list picks.
        bool blankPickColumn = true;
        bool upperCase = true;  // typed letters go in upper case
        EnterInSearch enter = EnterInSearch::ToGrid;
        bool focusOnSearch = false;  // when shown; otherwise on the close button
        QString closeCaption, closeTip;
    };
    BranchUnitHelp(Session& session, Look look, QWidget* parent, QString branch = {});

    // The listed row `index` (from 0).
    const BranchListRow& listed(int index) const { return rows_[index]; }
    // The first grid column holding a code: after the blank pick column, if any.
    int codeColumn() const { return look_.blankPickColumn ? kPickColumn + 1 : kPickColumn; }

    void showEvent(QShowEvent* event) override;

private:
    void fill(const std::optional<QString>& search);

    Session& session_;
    Look look_;
    QString branch_;
    QList<BranchListRow> rows_;
};

}  // namespace velto
