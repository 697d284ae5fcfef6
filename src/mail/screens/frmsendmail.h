#pragma once

#include "common/Session.h"
#include "mail/DispatchRun.h"

#include <QDialog>
#include <QVariantMap>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace velto {
class ScreenRegistry;
namespace grid {
class Grid;
}
}  // namespace velto

namespace velto::mail {

// "Sending Mails": the day's documents of one kind collected ("Get Data")
// and mailed ("Proceed"). DocumentCollector and DispatchRun do the work.
// Opened with "date" (QDate), "folder", "firstCode", "lastCode", "exchange"
// and "documentType" by the margin statements; with its defaults otherwise.
class frmsendmail : public QDialog {
    Q_OBJECT
public:
    frmsendmail(Session& session, ScreenRegistry* registry, const QVariantMap& inputs = {}, QWidget* parent = nullptr);

    void Form_Load(const QVariantMap& inputs);
    void Combo3_Click();    // type change
    void Combo2_Click();    // certificate change
    void Command3_Click();  // "Get Data"
    void Command1_Click();  // "Proceed"
    void Get_Digital();
    // The signing of one document, as the run does it; empty when it failed
    // (the reason shown).
    QString Get_Certfile(const QString& Docfile, const QString& cert_name);
    QString Get_Encfile(const QString& Docfile, const QString& cert_name);
    // A signed copy restored beside it, "_SIGNATURE" turned into "1".
    QString Get_DecFile(const QString& Docfile, const QString& cert_name);

    QComboBox* Combo4 = nullptr;      // "Exchange"
    QRadioButton* Option4 = nullptr;  // "MS Outlook"
    QRadioButton* Option5 = nullptr;  // "Using SMTP Server"
    QRadioButton* Option1 = nullptr;  // "Outlook Express"
    QComboBox* Combo2 = nullptr;      // "Digital Id"
    QLabel* Label7 = nullptr;         // the certificate's address
    QComboBox* Combo3 = nullptr;      // "File Type"
    QCheckBox* Check1 = nullptr;      // "Exclude Cert."
    QLineEdit* Text2 = nullptr;       // "File Name" hint
    QLineEdit* Text3 = nullptr;       // "Date"
    QLineEdit* Text5 = nullptr;       // "Client Code From "
    QLineEdit* Text6 = nullptr;       // "Client Code To"
    QTreeView* Dir1 = nullptr;        // "Data Folder"
    QLineEdit* Text1 = nullptr;       // "Data Path"
    QLineEdit* Text7 = nullptr;       // "Files Uploaded"
    QProgressBar* pb1 = nullptr;
    grid::Grid* Grid1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command4 = nullptr;

private:
    void buildMenu();
    void setFolder(const QString& path);
    void focus(const QString& field);
    Transport transport() const;

    Session& session_;
    ScreenRegistry* registry_;
    QFileSystemModel* folders_ = nullptr;
    QString mailText_;
    QString certificates_;
};

}  // namespace velto::mail
