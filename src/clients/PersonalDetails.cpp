/*
 * Declares the columns of two one-row-per-client tables and leaves all the work on them to
 * ClientSatellite. Each constructor hands the base the table and its column list, and neither
 * class adds state or behaviour of its own. An entry is a column name, with a number beside it
 * except where the column is a date. A column missing from the list is therefore unknown to the
 * base, whatever the table holds.
 */
#include "PersonalDetails.h"

namespace velto::clients {

// The entries follow the documents, mostly as number or name, place or provider, then date.
// Passport and licence have a from and a to date, the other documents a single one. The entries
// without a number are exactly the columns with DATE in their names, so a new entry has to follow
// the same split.
PersonalDetails::PersonalDetails(const Session& s)
    : ClientSatellite(s, tables::PERSONAL_DETAIL,
                      {{"PASSPORT_NO", 50},       {"PASSPORT_PLACE", 50},    {"PASSPORT_DATE_FROM"},
                       {"PASSPORT_DATE_TO"},      {"DL_NO", 50},             {"DL_PLACE", 50},
                       {"DL_DATE_FROM"},          {"DL_DATE_TO"},            {"VOTER_ID_NO", 50},
                       {"VOTER_ID_PLACE", 50},    {"VOTER_ID_DATE"},         {"RATION_CARD_NO", 50},
                       {"RATION_CARD_PLACE", 50}, {"RATION_CARD_DATE"},      {"LEASE_REG_NO", 30},
                       {"LEASE_REG_PLACE", 30},   {"LEASE_REG_DATE"},        {"SALE_AGR_REG_NO", 30},
                       {"SALE_AGR_REG_PLACE", 30}, {"SALE_AGR_REG_DATE"},    {"MAIN_BILL_NO", 30},
                       {"SOCIETY_NAME", 30},      {"MAIN_BILL_DATE"},        {"INS_COMP_NAME", 30},
                       {"INS_POLICY_NO", 30},     {"INS_PREM_DATE"},         {"TEL_PROVIDER", 30},
                       {"CONSUMER_NO", 20},       {"TEL_BILL_DATE"},         {"ELE_PROVIDER", 30},
                       {"ELE_CONSUMER_NO", 20},   {"ELE_BILL_DATE"},         {"GAS_PROVIDER", 30},
                       {"GAS_CONSUMER_NO", 20},   {"GAS_BILL_DATE"},         {"BANK_NAME", 30},
                       {"BANK_ADD", 80},          {"BANK_AC_NO", 20},        {"BANK_AC_TYPE", 20},
                       {"BANK_ST_DATE"},          {"NSDL_DP_ID", 15},        {"NSDL_BEN_AC_NO", 15},
                       {"CDSL_DP_ID", 15},        {"CDSL_BEN_AC_NO", 15},    {"OTHER_PROOF", 30},
                       {"ISSUE_AUTH", 30},        {"ISSUE_DATE"},            {"RISK_CATG", 25},
                       {"AADHARNO", 25}}) {}

// The guardian's columns repeat the nominee's under the prefix NOM_GUR_ with the same numbers,
// except that there is no guardian's date of birth; NOM_DOB is thus the one entry without a
// number. A change to a nominee column, such as the 100 of NOM_ADD1, usually concerns its guardian
// twin NOM_GUR_ADD1 too.
NomineeDetails::NomineeDetails(const Session& s)
    : ClientSatellite(s, tables::NOMINEE_DETAIL,
                      {{"NOM_FNAME", 50},        {"NOM_MNAME", 50},          {"NOM_LNAME", 50},
                       {"NOM_FHNAME", 50},       {"NOM_RELATIONSHIP", 50},   {"NOM_PANNO", 10},
                       {"NOM_DOB"},              {"NOM_ADD1", 100},          {"NOM_ADD2", 100},
                       {"NOM_ADD3", 100},        {"NOM_CITY", 30},           {"NOM_STATE", 30},
                       {"NOM_COUNTRY", 30},      {"NOM_PINCODE", 6},         {"NOM_PHNOS", 30},
                       {"NOM_GUR_FNAME", 50},    {"NOM_GUR_MNAME", 50},      {"NOM_GUR_LNAME", 50},
                       {"NOM_GUR_FHNAME", 50},   {"NOM_GUR_RELATIONSHIP", 50}, {"NOM_GUR_PANNO", 10},
                       {"NOM_GUR_ADD1", 100},    {"NOM_GUR_ADD2", 100},      {"NOM_GUR_ADD3", 100},
                       {"NOM_GUR_CITY", 30},     {"NOM_GUR_STATE", 30},      {"NOM_GUR_COUNTRY", 30},
                       {"NOM_GUR_PINCODE", 6},   {"NOM_GUR_PHNOS", 30}}) {}

}  // namespace velto::clients
