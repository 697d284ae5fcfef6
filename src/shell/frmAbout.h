#pragma once

#include "common/Session.h"

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QTimer;

namespace velto::shell {

// The About box: a child window of the main window for the whole run with
// the company's name and address, the maker's contact block, the latest bill
// deletion and, on the batch machine, the clock of the daily batch. It
// carries the program's title and icon and grows to show whatever its
// labels hold.
class frmAbout : public QWidget {
    Q_OBJECT
public:
    // The contact block's texts and the download page come from the
    // installation's "velto.ini" ([About]) in `applicationFolder`.
    frmAbout(const Session& session, const QString& applicationFolder, QWidget* parent = nullptr);

    // The box always sits at the same place in the main window.
    void Form_Resize();
    // Blinks the web address and its caption, or keeps it steady for some customers.
    void Timer1_Timer();
    // Opens the maker's download page in the web browser.
    void Label4_Click();

    void setSupportBlockVisible(bool visible);
    // Shows the clock and the batch time on the batch machine.
    void showBatchTimer(const QString& batchTime);

    QLabel* Image1 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Label7 = nullptr;    // company name
    QLabel* Label9 = nullptr;    // company address
    QLabel* Label10 = nullptr;   // latest bill deletion
    QLabel* Label16 = nullptr;   // "Batch Process Timer"
    QLabel* Label17 = nullptr;   // "Batch Process Timer Start"
    QLineEdit* Text1 = nullptr;  // hour, minute and second of the clock
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;  // batch time
    // Contact block.
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr;
    QFrame *Line3 = nullptr, *Line4 = nullptr;
    QTimer* Timer1 = nullptr;

    static constexpr int kLeftTwips = 2250;
    static constexpr int kTopTwips = 3500;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Session& session_;
    QString downloadPage_;
};

}  // namespace velto::shell
