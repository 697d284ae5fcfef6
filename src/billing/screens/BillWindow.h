#pragma once

#include "BillWindows.h"
#include "common/Session.h"

#include <QDialog>
#include <QKeySequence>
#include <memory>
#include <optional>

class QAction;
class QFormLayout;
class QLineEdit;
class QPushButton;

namespace velto::billing {

// What the daily and the expiry bill windows share: the client range, the
// buttons, the menu and what they do with the window's bill report. Each
// window gives its day fields, its request and its paper.
class BillWindow : public QDialog {
    Q_OBJECT
public:
    QLineEdit* Text2 = nullptr;       // "Client": the first of the range
    QLineEdit* Text3 = nullptr;       // the last
    QPushButton* Command6 = nullptr;  // the client look-up
    QPushButton* Command1 = nullptr;  // "View(F11)"
    QPushButton* Command2 = nullptr;  // "Dos Print(F12)"
    QPushButton* Command3 = nullptr;  // "Export(F7)"
    QPushButton* Command5 = nullptr;  // "E-&Mail"
    QPushButton* Command4 = nullptr;  // "Exit(Esc)"
    QAction* mnuFullScreen = nullptr;

    // The bill report of the fields, the window's current one; the request
    // of the fields it reports.
    BillReportRequest showmbills();
    // The report's text to `FileName` + ".txt" (an existing one replaced
    // only when the user says so), or to the file the user is asked for when
    // empty; the file written, none when cancelled.
    QString comtm_Export(const QString& FileName);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command6_Click();
    void Text2_LostFocus();
    void Text3_LostFocus();

    // The request the fields ask for; none (after "Invalid Date") when the
    // day cannot be read.
    virtual std::optional<BillReportRequest> request() const = 0;
    const std::shared_ptr<report::Report>& currentReport() const { return report_; }
    // What the last mail run did.
    const BillMailResult& mailResult() const { return mailed_; }
    MailAccountOf mailAccount = companyAccount;

protected:
    struct Looks {
        QString heading;        // the report's heading and the window's caption
        QString viewerCaption;  // the viewer's
        int paperLength, paperWidth;
        QKeySequence view, print, exportText;  // the menu's keys
        BillMail (*textMail)(const BillReportRequest&);
    };
    BillWindow(Session& session, const QString& name, Looks looks, QWidget* parent);
    // Lays out the window: `fields` above the client range, `extra` among the
    // buttons before "Exit(Esc)".
    void finish(QFormLayout* fields, const QList<QPushButton*>& extra = {});
    // The day field holds text: an empty one does nothing (View moves into it).
    virtual bool dayGiven(bool focus) = 0;
    void sendMails(BillMail (*mailOf)(const BillReportRequest&));

    Session& session_;

private:
    Looks looks_;
    std::shared_ptr<report::Report> report_;
    BillMailResult mailed_;
};

}  // namespace velto::billing
