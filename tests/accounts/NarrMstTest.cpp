#include "VoucherFixture.h"
#include "accounts/Narrations.h"
#include "accounts/screens/NarrMst.h"
#include "platform/grids/Grid.h"

using namespace velto;
using namespace velto::accounts;

namespace {

class NarrMstTest : public test::VoucherFixture {
protected:
    void stored(int count) {
        for (int i = 1; i <= count; ++i)
            insert(tables::NARRATION, {{"NARRATION", QStringLiteral("Text %1").arg(i)}});
    }
    QStringList kept() {
        return rows(QStringLiteral("SELECT NARRATION FROM %1").arg(VoucherFixture::table(tables::NARRATION)));
    }
};

// Seven empty rows at least, and always one empty row after the texts, the
// cursor in the first empty one.
TEST_F(NarrMstTest, OpensWithOneEmptyRowAfterTheTexts) {
    const struct {
        int stored;
        int rows;
    } cases[] = {{0, 8}, {6, 8}, {7, 9}};
    for (const auto& c : cases) {
        db().execute(QStringLiteral("DELETE FROM %1").arg(VoucherFixture::table(tables::NARRATION)));
        stored(c.stored);
        NarrMst w(session);
        EXPECT_EQ(w.Grid1->rows(), c.rows) << c.stored;
        EXPECT_EQ(w.Grid1->row(), c.stored + 1) << c.stored;
        EXPECT_EQ(w.Grid1->text(c.rows - 1, 1), QString()) << c.stored;
    }
}

// Save replaces the list: equal texts both kept, empty rows skipped; a text
// longer than the column refuses the save and the earlier list stays;
// deleting every row and saving empties it.
TEST_F(NarrMstTest, SaveReplacesTheWholeList) {
    stored(2);
    NarrMst w(session);
    w.Grid1->setText(1, 1, QStringLiteral("Same"));
    w.Grid1->setText(2, 1, QStringLiteral("Same"));
    w.Grid1->setText(5, 1, QStringLiteral("  "));
    w.Command1_Click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Narration Saved Successfully"));
    EXPECT_EQ(kept(), (QStringList{"Same", "Same", "  "}));

    EXPECT_THROW(saveNarrations(session, {QStringLiteral("Kept?"), QString(36, QLatin1Char('x'))}),
                 std::invalid_argument);
    EXPECT_EQ(kept(), (QStringList{"Same", "Same", "  "}));

    while (w.Grid1->rows() > 1) {
        w.Grid1->setCurrent(1, 1);
        w.Command2_Click();
    }
    w.Command1_Click();
    EXPECT_EQ(kept(), QStringList());
}

}  // namespace
