#include "TestDatabase.h"
#include "upgrade/DeclaredSteps.h"

using namespace velto;

namespace {

using DeclaredStepsTest = test::DatabaseTest;

// Whatever a part of the program declares, a new company already has: the
// batch and the tests never depend on a screen having been opened.
TEST_F(DeclaredStepsTest, AFreshCompanyHasEveryDeclaredTableAndColumn) {
    schema::Context ctx(db(), owner(), owner());
    QStringList missing;
    for (const schema::Step& step : upgrade::declaredSteps())
        if (step.needed(ctx))
            missing << step.statement(ctx);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
