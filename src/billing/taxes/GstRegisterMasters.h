#pragma once

#include "GstRegisterCodes.h"

#include "common/Session.h"

#include <utility>
#include <vector>

// The masters the GST register names its lines from, read once at each
// opening: the clients, each exchange's parameter rows, the GST states'
// names, the branches' states and the union territories. Their rows are
// kept by the codes of their keys, as many as the master holds under a
// key, so that a line meets each one as it would in a join: a line whose
// key no row has goes without it. A seek into the client master for each
// of a day's bills cost SQLite about as much as reading the bills.
namespace velto::billing::taxes::gst {

class RegisterMasters {
public:
    // An exchange's parameter row: its default GST state and its own
    // clearing member's code (-1 for none).
    struct Parameters {
        int defaultState;
        int ownCode;
    };

    // A client: his name, branch, sub-branch and GST state (codes, -1 for
    // none).
    struct Client {
        QString name;
        int branch, subBranch, gstState;
    };

    // Reads the five masters in one statement, of the client master only
    // `client` where one is given; their texts are coded by `texts`, as the
    // register's statement's are.
    void read(const Session& s, const QString& client, TextCodes& texts);

    const std::vector<Client>& clients(int client) const { return at(clients_, client); }
    const std::vector<Parameters>& parameters(int exchange) const { return at(parameters_, exchange); }
    // The names a GST state's code has in the GST state master.
    const std::vector<int>& names(int state) const { return at(names_, state); }
    // The GST states (-1 for none) of a branch's rows in the branch master.
    const std::vector<int>& branchStates(int branch) const { return at(branchStates_, branch); }
    // Whether each row of a state in the state master is a union territory.
    const std::vector<bool>& unionTerritory(int state) const { return at(unionTerritory_, state); }

private:
    template <typename Row>
    static const std::vector<Row>& at(const std::vector<std::vector<Row>>& rows, int code) {
        static const std::vector<Row> none;
        return code >= 0 && std::size_t(code) < rows.size() ? rows[std::size_t(code)] : none;
    }
    template <typename Row>
    static void add(std::vector<std::vector<Row>>& rows, int code, Row row) {
        if (std::size_t(code) >= rows.size())
            rows.resize(std::size_t(code) + 1);
        rows[std::size_t(code)].push_back(std::move(row));
    }

    std::vector<std::vector<Client>> clients_;
    std::vector<std::vector<Parameters>> parameters_;
    std::vector<std::vector<int>> names_;
    std::vector<std::vector<int>> branchStates_;
    std::vector<std::vector<bool>> unionTerritory_;
};

}  // namespace velto::billing::taxes::gst
