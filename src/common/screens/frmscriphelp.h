#pragma once

#include "PickList.h"
#include "ScreenRegistry.h"
#include "common/ScripLookup.h"

class QLineEdit;
class QPushButton;

namespace velto {

// "scrip help1": the look-up of the collateral scrip master. The collateral
// screens show it modal and, when `picked()`, read `s_code` and `Scrip`; the
// report screens show it modeless on F2 as a list to browse. Made once per
// use. Its answer gives "s_code", "Scrip", "V_symbol", "v_series" and "v_ISIN".
class frmscriphelp : public PickList, public AnsweringScreen {
    Q_OBJECT
public:
    explicit frmscriphelp(Session& session, QWidget* parent = nullptr);

    // Results of a pick; empty until one is made.
    QString Scrip;   // SH_NAME
    QString s_code;  // SH_CODE
    QString V_symbol, v_series, v_ISIN;

    void Form_Load();
    void Text1_Change();

    enum Column {
        PickColumn = kPickColumn,  // the name: a click anywhere on a row picks it
        CodeColumn,
        SymbolColumn,
        SeriesColumn,
        IsinColumn,
        NoDeliveryFromColumn,
        NoDeliveryToColumn,
        SettlementColumn,
    };

    QLineEdit* Text1 = nullptr;       // "SCRIP NAME"
    QPushButton* Command1 = nullptr;  // "&Exit"

    ScreenAnswer answer() const override;

protected:
    void take(int index) override;
    void clearResults() override;

private:
    Session& session_;
    QList<ScripListing> scrips_;
};

}  // namespace velto
