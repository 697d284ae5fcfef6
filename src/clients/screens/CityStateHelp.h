#pragma once

#include "clients/CityStateSearch.h"
#include "common/screens/PickList.h"
#include "common/screens/ScreenRegistry.h"

class QLineEdit;
class QPushButton;

namespace velto::clients {

// "City/State Help (MCX)": picks a city of the MCX client registration's
// list (CITYSTATE) by the beginning of its state, city or code; a double
// click or Enter in the City column picks. One per use: the results are
// empty until a pick. Opened by name too; its answer gives "v_city",
// "v_state" and "v_code".
class CityStateHelp : public PickList, public AnsweringScreen {
    Q_OBJECT
public:
    explicit CityStateHelp(Session& session, QWidget* parent = nullptr);

    QString v_city, v_state, v_code;

    // Lists the cities the search text begins.
    void citystateregister();

    enum Column { CityColumn = kPickColumn, StateColumn, CodeColumn };

    QLineEdit* Text1 = nullptr;  // "Search"
    grid::Grid* Grid2 = nullptr;
    QPushButton* Command1 = nullptr;  // "Close"

    ScreenAnswer answer() const override;

protected:
    void take(int index) override;
    void clearResults() override;

private:
    Session& session_;
    QList<CityState> rows_;
};

}  // namespace velto::clients
