/*
 * Gives each contract file layout a reader that differs from the others in the layout description
 * its constructor passes up, in its convert and, for two of them, in the lines it passes over. The
 * reading itself is the final read of ContractReader, which these classes cannot replace. BSE has
 * two layouts, so the reader is picked by layout and not by exchange.
 */
#pragma once

#include "ContractReader.h"

#include <memory>

namespace velto::masters {

// The exchanges' contract master files, one reader each.
enum class ContractLayout {
    Nse,     // NSE contract file
    Mcx,     // MCX-SX contract master "ContractMaster.csv"
    Nmce,    // NMCE contract file
    BseOld,  // BSE contract file before "X_CN01_BSE_DDMMYYYY_1.CSV"
    BseNew,  // BSE "X_CN01_BSE_DDMMYYYY_1.CSV"
    Ncdex,   // NCDEX "NCDEX_CN01_DDMMYYYY.CSV"
};

// The caller owns the reader; a value outside the enumerators gives null.
std::unique_ptr<ContractReader> contractReader(ContractLayout layout);

class NseContractReader final : public ContractReader {
public:
    NseContractReader();

protected:
    void convert(ContractFields& fields, ContractLine& contract) const override;
};

class McxContractReader final : public ContractReader {
public:
    McxContractReader();

protected:
    // Passes over lines whose first field is none of the four instrument types read.
    bool passesOver(const files::Record& record) const override;
    void convert(ContractFields& fields, ContractLine& contract) const override;
};

class NmceContractReader final : public ContractReader {
public:
    NmceContractReader();

protected:
    bool passesOver(const files::Record& record) const override;
    void convert(ContractFields& fields, ContractLine& contract) const override;
};

class BseContractReader final : public ContractReader {
public:
    BseContractReader();

protected:
    void convert(ContractFields& fields, ContractLine& contract) const override;
};

class BseNewContractReader final : public ContractReader {
public:
    BseNewContractReader();

protected:
    void convert(ContractFields& fields, ContractLine& contract) const override;
};

class NcdexContractReader final : public ContractReader {
public:
    NcdexContractReader();

protected:
    void convert(ContractFields& fields, ContractLine& contract) const override;
};

}  // namespace velto::masters
