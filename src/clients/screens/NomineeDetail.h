#pragma once

#include "SatelliteWindow.h"

namespace velto::clients {

// "Nominee Detail": the nominee a client names and the nominee's guardian.
class NomineeDetail : public SatelliteWindow {
    Q_OBJECT
public:
    explicit NomineeDetail(Session& session, QWidget* parent = nullptr);

    // Leaving either "Pan No.": an empty box passes, else the PAN test.
    void panBox_LostFocus(QLineEdit* box);
};

}  // namespace velto::clients
