#pragma once

#include "common/Session.h"
#include "reports/netposition/NetPositionExport.h"
#include "reports/netposition/NetPositionMail.h"
#include "reports/netposition/NetPositionQuery.h"

#include <QDialog>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velto {
class ScreenRegistry;
}
namespace velto::report {
class Report;
}

namespace velto::reports {

// "Clientwise Net Position(For Actual Qty)": the selection of the client-wise
// net position and its outputs. The boxes follow the selection's rules;
// every output reads the boxes at the moment it runs and writes nothing
// back into them but what the user is meant to see afterwards.
class Conetpos_ActQty : public QDialog {
    Q_OBJECT
public:
    Conetpos_ActQty(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr);

    QComboBox* Combo1 = nullptr;                                                       // "Exchange", with "All"
    QRadioButton* Option6 = nullptr;                                                   // "As on Date"
    QRadioButton* Option7 = nullptr;                                                   // "Date Range"
    QLabel* Label12 = nullptr;                                                         // the status line of View
    QComboBox* Combo4 = nullptr;                                                       // "Instrument Type"
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text5 = nullptr, *Text3 = nullptr;  // From, To, Expiry, Clos. Price
    QComboBox *Combo2 = nullptr, *Combo3 = nullptr, *Combo5 = nullptr;                 // Branch, Group, Client Group
    QLineEdit *Text6 = nullptr, *Text4 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr,
              *Text10 = nullptr, *Text11 = nullptr, *Text14 = nullptr;
    QPushButton *Command5 = nullptr, *Command6 = nullptr, *Command8 = nullptr;  // F3, F4, F5
    // "Report Options", top to bottom.
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check5 = nullptr, *Check6 = nullptr, *Check3 = nullptr,
              *Check4 = nullptr, *Check7 = nullptr, *Check8 = nullptr, *Check9 = nullptr, *Check10 = nullptr,
              *Check12 = nullptr, *Check11 = nullptr, *Check13 = nullptr, *Check14 = nullptr, *Check19 = nullptr,
              *Check15 = nullptr, *Check16 = nullptr, *Check18 = nullptr, *Check20 = nullptr;
    QCheckBox *Check17 = nullptr, *Check25 = nullptr, *Check24 = nullptr, *Check22 = nullptr, *Check21 = nullptr;
    QRadioButton* Option4 = nullptr;  // "MS Outlook"
    QRadioButton* Option3 = nullptr;  // "Outlook Express"
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command7 = nullptr, *Command9 = nullptr,
                *Command4 = nullptr;

    // The boxes as a selection; "Invalid Date" and nothing when a date box
    // holds no date.
    std::optional<netposition::NetPositionSelection> selection() const;
    const netposition::NetPositionSelection& rules() const { return rules_; }

    // The statement of the boxes; ticks "Userid wise Report" when the query
    // splits per dealer.
    netposition::NetPositionQuery GetQuery();
    // Prepares the report of the boxes (View, Dos Print and the files use it).
    void netposfo();
    void Command1_Click();  // View
    void Command2_Click();  // Dos Print
    void Command3_Click();  // Export
    void Command7_Click();  // the statement mailed as text
    void Command9_Click();  // ... as a PDF
    void grrep_Click();     // "Grid Report", modal
    // The statement narrowed to one client, as text into `folder`
    // ("NetPos_<client>.txt", "report.txt" for none) or as the PDF
    // "NetPosition_<ddmmyyyy>_<client>.pdf" of Date From's folder.
    void CONETPOS_EXPORT(const QString& folder, const QString& client);
    // ... as the batch names it ("NetPos_<client>_<company>.txt").
    void CONETPOS_EXPORT_new(const QString& folder, const QString& client);
    // The whole selection as text: `fileName` in the day's folder of the
    // application folder with `expFile` "Y", else as given ("report.txt" of
    // the application folder when empty).
    void CONETPOS_EXPORT_new1(const QString& fileName, const QString& expFile);
    void conet_Export_PDF(const QString& client);
    std::shared_ptr<report::Report> report() const { return report_; }

    void Text1_LostFocus();
    void Text2_LostFocus();
    // Whether the client box may be left: "Invalid Client Code!" for a code that is no client.
    bool clientValidates(QLineEdit* box);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void connectRules();
    // The rule-bound boxes from the selection's state, without re-running a rule.
    void showRules();
    bool mastersChecked(const netposition::NetPositionSelection& s);
    void mail(netposition::MailKind kind);
    // The statement as text at `path`: one client's, or the whole selection's for none.
    void textFile(const QString& path, const QString& client);
    // A date box left: its text normalised, or `refusal` shown; whether it holds a date.
    bool dateLeft(QLineEdit* box, const QString& refusal);
    void Command5_Click();
    void Command6_Click();
    void Command8_Click();

    Session& session_;
    ScreenRegistry* registry_;
    netposition::NetPositionSelection rules_;
    std::shared_ptr<report::Report> report_;
};

}  // namespace velto::reports
