#pragma once

#include "common/Session.h"
#include "schema/Step.h"

#include <QDialog>
#include <initializer_list>

namespace velto::masters {

// A window of the branch organisation. When it opens it adds what an older
// company lacks of its tables; when that fails the error has been shown and
// the window does not open.
class BranchWindow : public QDialog {
    Q_OBJECT
public:
    bool opened() const { return opened_; }

protected:
    BranchWindow(Session& session, QWidget* parent) : QDialog(parent), session_(session) {}
    // Adds what `steps` find missing, before the window shows.
    void prepare(const QList<schema::Step>& steps);
    // The tab order of `widgets`, in the order given.
    static void tabOrder(std::initializer_list<QWidget*> widgets);

    Session& session_;

private:
    bool opened_ = true;
};

// Shows `window` modal, if it opened.
void showModal(BranchWindow& window);

}  // namespace velto::masters
