/*
 * Describes the nominee and guardian fields in one table and lets the SatelliteWindow base build
 * its form from it. The constructor then looks fields up by the column names of that table, hooks
 * focus handlers to them and lays out the base's buttons and groups. Leaving a PAN box runs
 * panBox_LostFocus.
 */
#include "NomineeDetail.h"

#include "clients/PersonalDetails.h"
#include "common/Pan.h"
#include "common/screens/FormHelpers.h"
#include "platform/dialogs/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace velto::clients {

namespace {

// The second entry of each row in kFields, telling nominee boxes from guardian boxes that share a
// caption such as "First Name".
const char* const kNominee = "Nominee Detail";
const char* const kGuardian = "Nominee's Guardian";

// Boxes take what their columns hold; the guardian's third address line
// always took ten characters only.
const SatelliteField kFields[] = {
    {"NOM_FNAME", kNominee, "First Name", 50, true},
    {"NOM_MNAME", kNominee, "Middle Name", 50, true},
    {"NOM_LNAME", kNominee, "Last Name", 50, true},
    {"NOM_FHNAME", kNominee, "F/H Name", 50, true},
    {"NOM_RELATIONSHIP", kNominee, "Relationship", 50, true},
    {"NOM_PANNO", kNominee, "Pan No.", 10, true},
    {"NOM_DOB", kNominee, "Date of Birth", 0, true},
    {"NOM_ADD1", kNominee, "Address1", 100, false},
    {"NOM_ADD2", kNominee, "Address2", 100, true},
    {"NOM_ADD3", kNominee, "Address3", 100, false},
    {"NOM_CITY", kNominee, "City", 30, false},
    {"NOM_STATE", kNominee, "State", 30, false},
    {"NOM_COUNTRY", kNominee, "Country", 30, true},
    {"NOM_PINCODE", kNominee, "Pin Code", 6, false},
    {"NOM_PHNOS", kNominee, "Phone No.", 30, false},
    {"NOM_GUR_FNAME", kGuardian, "First Name", 50, false},
    {"NOM_GUR_MNAME", kGuardian, "Middle Name", 50, true},
    {"NOM_GUR_LNAME", kGuardian, "Last Name", 50, false},
    {"NOM_GUR_FHNAME", kGuardian, "F/H Name", 50, true},
    {"NOM_GUR_RELATIONSHIP", kGuardian, "Relationship", 50, false},
    {"NOM_GUR_PANNO", kGuardian, "Pan No.", 10, false},
    {"NOM_GUR_ADD1", kGuardian, "Address1", 100, true},
    {"NOM_GUR_ADD2", kGuardian, "Address2", 100, false},
    {"NOM_GUR_ADD3", kGuardian, "Address3", 10, true},
    {"NOM_GUR_CITY", kGuardian, "City", 30, false},
    {"NOM_GUR_STATE", kGuardian, "State", 30, true},
    {"NOM_GUR_COUNTRY", kGuardian, "Country", 30, false},
    {"NOM_GUR_PINCODE", kGuardian, "Pin Code", 6, false},
    {"NOM_GUR_PHNOS", kGuardian, "Phone No.", 30, false},
};

}  // namespace

// The base must have built form, the buttons, head and layout before this body runs, since it uses
// them all.
NomineeDetail::NomineeDetail(Session& session, QWidget* parent)
    : SatelliteWindow(QStringLiteral("NomineeDetail"), QStringLiteral("Nominee Detail"), kFields,
                      NomineeDetails(session), parent) {
    for (const char* selected : {"NOM_FNAME", "NOM_MNAME", "NOM_PANNO", "NOM_GUR_PANNO"}) {
        // The cast is unchecked: a name listed here must be a column in kFields whose field is a
        // line edit.
        auto* box = static_cast<QLineEdit*>(form.field(QLatin1String(selected)));
        onGotFocus(box, [box] { SelectAllText(box); });
    }
    // Both PAN boxes share one handler, so the lambda passes the box that was left.
    for (const char* pan : {"NOM_PANNO", "NOM_GUR_PANNO"}) {
        auto* box = static_cast<QLineEdit*>(form.field(QLatin1String(pan)));
        onLostFocus(box, [this, box] { panBox_LostFocus(box); });
    }
    for (QPushButton* b : {cmdSave, cmdRefresh, cmdExit})
        head->addWidget(b);
    auto* groups = new QHBoxLayout;
    for (QGroupBox* group : form.groups())
        groups->addWidget(group);
    layout->addLayout(groups);
}

// Refuses a malformed PAN by taking the focus back. The test runs again at the next leaving, so
// the user gets on by correcting the number or emptying the box.
void NomineeDetail::panBox_LostFocus(QLineEdit* box) {
    if (box->text().isEmpty() || IsValidPan(box->text()))
        return;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid PAN No!"), this);
    box->setFocus();
}

}  // namespace velto::clients
