#pragma once

#include "Deletion.h"

#include <optional>

namespace velto::masters {

// A region of REGIONMASTER, with its description and zone (a plain text;
// there is no table of zones).
struct Region {
    QString code, name, zone;
};

class RegionRepository {
public:
    explicit RegionRepository(const Session& s) : s_(s) {}

    std::optional<Region> find(const QString& code) const;
    // Adds the region, or changes the description and zone of the one of its
    // code; true when it was added.
    bool save(const Region& region) const;
    // Deletes the region unless a branch is given it.
    Deletion remove(const QString& code) const;

private:
    const Session& s_;
};

}  // namespace velto::masters
