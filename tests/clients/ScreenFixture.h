#pragma once

#include "ClientFixture.h"
#include "Modal.h"
#include "clients/screens/PartymstNew.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <memory>
#include <vector>

namespace velto::test {

// A window of another subsystem as the registry opens it by name: it keeps
// the inputs it was given and answers what the test has it pick.
class StandIn : public QDialog, public AnsweringScreen {
public:
    explicit StandIn(QVariantMap given) : inputs(std::move(given)) {}
    ScreenAnswer answer() const override { return reply; }

    QVariantMap inputs;
    ScreenAnswer reply;
};

// The client master on the company of ClientFixture, its exchange BSE, with
// the program's registry; `standIn` attaches a window under a name.
class ScreenFixture : public ClientFixture {
protected:
    ScreenFixture() {
        session.currentExchange = QStringLiteral("BSE");
        windows.bind(session, nullptr, nullptr);
    }
    // In the program the main window owns the windows the registry shows;
    // here none does, and a stand-in left open, or closed with its deletion
    // still queued for an event loop that never runs again, would outlive
    // the test.
    ~ScreenFixture() override {
        for (const QPointer<StandIn>& window : standIns_)
            delete window.data();
    }

    std::unique_ptr<clients::PartymstNew> open() {
        auto w = std::make_unique<clients::PartymstNew>(session, windows);
        EXPECT_TRUE(w->loaded());
        return w;
    }
    // Opened by name, the window records the inputs it was given.
    void standIn(const char* name) {
        windows.attach(QLatin1String(name), ScreenRegistry::Make([this, name](Session&, const QVariantMap& inputs) {
                           opened << QLatin1String(name);
                           given = inputs;
                           return standIns_.emplace_back(new StandIn(inputs)).data();
                       }));
    }
    // Types the code and leaves the box.
    static void leaveCode(clients::PartymstNew& w, const QString& code) {
        w.fields.setText(QStringLiteral("Text1"), code);
        w.Text1_LostFocus();
    }
    static QString text(const clients::PartymstNew& w, const char* control) {
        return w.fields.text(QLatin1String(control));
    }
    static void type(clients::PartymstNew& w, std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [control, value] : values)
            w.fields.setText(QLatin1String(control), QLatin1String(value));
    }

    ScreenRegistry windows;
    QStringList opened;
    QVariantMap given;

private:
    std::vector<QPointer<StandIn>> standIns_;
};

}  // namespace velto::test
