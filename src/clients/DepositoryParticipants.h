#pragma once

#include "common/Session.h"

#include <optional>

namespace velto::clients {

// A depository participant of one exchange (DPMASTER): the same code may be
// kept once per exchange.
struct Participant {
    QString code, name, address1, address2, address3, phone, exchange;
};

// The phone box's rule, checked again at Save: at most eight digits, kept as
// text so that a leading zero stays.
bool isParticipantPhone(const QString& phone);

class DepositoryParticipants {
public:
    explicit DepositoryParticipants(const Session& s) : s_(s) {}

    std::optional<Participant> find(const QString& code, const QString& exchange) const;
    // Adds the participant, or changes the one of his code and exchange.
    void save(const Participant& p) const;
    void remove(const QString& code, const QString& exchange) const;
    // Code and name of the participants whose name begins with `namePrefix`
    // (letter case counting), of `exchange` or, when empty, of every
    // exchange; by code.
    QList<Participant> list(const QString& exchange, const QString& namePrefix = {}) const;

private:
    const Session& s_;
};

}  // namespace velto::clients
