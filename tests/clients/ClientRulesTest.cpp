#include "clients/ClientRules.h"

#include <gtest/gtest.h>
