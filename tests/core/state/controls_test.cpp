/*
 * Pins down when the controls of the state model run their handlers, and how they treat values out
 * of range. Controls register by name in a ControlRegistry, which finds them again and tells one
 * observer about changes. A value reaches a control through its own setter or as text through
 * setValueText, and both ways clamp and call handlers alike where the tests compare them. The grid
 * tests add rows that are made only when the grid is first used.
 */
#include "core/state/controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qm {
namespace {

// Counts the calls of a handler. The handler keeps a pointer to this object, so the Counter has to
// stay in place as long as a control may still call it.
struct Counter {
    int calls = 0;
    Handler handler()
    {
        return [this](Control*) { ++calls; };
    }
};

TEST(Controls, CheckBoxRunsItsHandlerOnEverySet)
{
    ControlRegistry r;
    CheckBox box(r, "Box", " Box");
    Counter n;
    box.onClick = n.handler();
    box.setChecked(true);
    box.setChecked(true);
    box.setChecked(false);
    EXPECT_EQ(n.calls, 3);
    EXPECT_FALSE(box.checked());
}

TEST(Controls, RadioButtonRunsOnlyWhenItBecomesCheckedAndUnchecksItsGroup)
{
    ControlRegistry r;
    RadioGroup g;
    // The last argument checks A while it is being built, so A is button 0 of the group and
    // checked before a handler is attached.
    RadioButton a(r, "A", "a", g, true);
    RadioButton b(r, "B", "b", g);
    Counter na, nb;
    a.onClick = na.handler();
    b.onClick = nb.handler();
    a.setChecked(true); // already checked
    EXPECT_EQ(na.calls, 0);
    b.setChecked(true);
    EXPECT_EQ(nb.calls, 1);
    EXPECT_FALSE(a.checked());
    EXPECT_EQ(g.checkedIndex(), 1);
    b.setChecked(false); // unchecking runs nothing
    EXPECT_EQ(nb.calls, 1);
    // Unchecking the checked button leaves the group with none checked; A does not take over.
    EXPECT_EQ(g.checkedIndex(), -1);
}

TEST(Controls, ComboBoxRunsOnlyWhenTheShownTextChanges)
{
    ControlRegistry r;
    // Entries 0 and 2 share the text "x", so moving between them changes the index but not the
    // shown text.
    ComboBox c(r, "C", {"x", "y", "x"}, 0);
    Counter n;
    c.onChange = n.handler();
    c.setItemIndex(0);
    EXPECT_EQ(n.calls, 0);
    c.setItemIndex(2); // another entry with the same text
    EXPECT_EQ(n.calls, 0);
    EXPECT_EQ(c.itemIndex(), 2);
    c.setItemIndex(1);
    EXPECT_EQ(n.calls, 1);
    c.setItems({"p", "q"}); // refilling is not a choice
    EXPECT_EQ(n.calls, 1);
    EXPECT_EQ(c.itemIndex(), -1);
    EXPECT_EQ(c.text(), "");
    // The refill left the text empty, so choosing "p" is a change and runs the handler.
    c.setItemIndex(0);
    EXPECT_EQ(n.calls, 2);
    c.setItemIndex(7); // out of range: none selected, text empty
    EXPECT_EQ(c.itemIndex(), -1);
    EXPECT_EQ(n.calls, 3);
}

TEST(Controls, SliderClampsAndRunsOnlyOnAChange)
{
    ControlRegistry r;
    Slider s(r, "S", 1, 10, 3);
    Counter n;
    s.onChange = n.handler();
    // Starts from position 3. 50 is clamped to 10 and counts as the second call; 11 is clamped to
    // 10 as well, which changes nothing, so the count stays 2.
    const struct {
        int set;
        int position;
        int calls;
    } kSteps[] = {{3, 3, 0}, {5, 5, 1}, {50, 10, 2}, {11, 10, 2}, {-4, 1, 3}};
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.set);
        s.setPosition(step.set);
        EXPECT_EQ(s.position(), step.position);
        EXPECT_EQ(n.calls, step.calls);
    }
}

TEST(Controls, SliderRangeChangesClampWithoutTheHandler)
{
    ControlRegistry r;
    Slider s(r, "S", 1, 250, 200);
    Counter n;
    s.onChange = n.handler();
    s.setMax(120);
    EXPECT_EQ(s.position(), 120);
    // The new minimum lies above the maximum of 120, so it pushes both the maximum and the
    // position up to 150.
    s.setMin(150);
    EXPECT_EQ(s.position(), 150);
    EXPECT_EQ(s.max(), 150);
    s.setRange(1, 0); // an empty list: the range collapses to its minimum
    EXPECT_EQ(s.position(), 1);
    EXPECT_EQ(n.calls, 0);
}

TEST(Controls, ValueTextGoesThroughTheSetters)
{
    ControlRegistry r;
    CheckBox box(r, "Box", "b");
    Slider s(r, "AmountBar", 1, 250, 50);
    ComboBox c(r, "Combo", {"a", "b"}, 0);
    EditField e(r, "Edit", "x");
    Counter boxCalls, sliderCalls;
    box.onClick = boxCalls.handler();
    s.onChange = sliderCalls.handler();
    // The name is found whatever its case.
    EXPECT_EQ(r.findControl("amountbar"), &s);
    EXPECT_EQ(r.findControl("nothing"), nullptr);
    EXPECT_TRUE(box.setValueText("1"));
    EXPECT_TRUE(box.checked());
    EXPECT_EQ(boxCalls.calls, 1);
    // A number beyond the range is accepted and clamped to 250, while a text that is no number is
    // refused.
    EXPECT_TRUE(s.setValueText("300"));
    EXPECT_EQ(s.position(), 250);
    EXPECT_EQ(sliderCalls.calls, 1);
    EXPECT_FALSE(s.setValueText("many"));
    EXPECT_TRUE(c.setValueText("1"));
    EXPECT_EQ(c.text(), "b");
    // As text an index out of range is refused, unlike in setItemIndex, where it clears the
    // selection.
    EXPECT_FALSE(c.setValueText("5"));
    EXPECT_TRUE(e.setValueText("new text"));
    EXPECT_EQ(e.text(), "new text");
    EXPECT_FALSE(box.setValueText("maybe"));
}

TEST(Controls, GridRowsAddedAtOnceAreBlankAndApart)
{
    ControlRegistry r;
    Grid grid(r, "Grid", 3, 1);
    grid.setRow(0, {"a", "b", "c"});
    grid.setRowCount(5);
    ASSERT_EQ(grid.rowCount(), 5);
    // The column comes first, then the row. Rows 1 to 4 were added in one step; if they shared
    // their cells, "set" would turn up in the others too.
    grid.setCell(1, 2, QStringLiteral("set"));
    // A row given too few cells is filled up with blanks to the three columns.
    grid.setRow(4, {"x"});
    EXPECT_EQ(grid.row(0), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(grid.row(1), (QStringList{"", "", ""}));
    EXPECT_EQ(grid.row(2), (QStringList{"", "set", ""}));
    EXPECT_EQ(grid.row(3), (QStringList{"", "", ""}));
    EXPECT_EQ(grid.row(4), (QStringList{"x", "", ""}));
    grid.setRowCount(2);
    grid.setRowCount(4);
    EXPECT_EQ(grid.row(1), (QStringList{"", "", ""}));
    EXPECT_EQ(grid.row(2), (QStringList{"", "", ""})) << "a row cut off comes back blank";
    EXPECT_EQ(grid.row(3), (QStringList{"", "", ""}));
}

TEST(Controls, GridRowsLeftForLaterAreMadeOnceWhenTheGridIsUsed)
{
    ControlRegistry r;
    Grid grid(r, "Grid", 2, 1);
    int made = 0;
    // The word is captured by value because the returned function outlives this call; the counter
    // is shared by reference. The function itself changes the grid it fills, and that must not set
    // off the making again.
    const auto make = [&made](const QString& word) {
        return [&made, word](Grid& g) {
            ++made;
            g.setRowCount(3);
            g.setRow(0, {"nr.", "word"});
            g.setRow(1, {"1", word});
            g.setRow(2, {"2", word + word});
        };
    };
    // Each way of using the grid makes the rows first; a change lands on them.
    const std::vector<std::function<void(Grid&)>> uses{
        [](Grid& g) { EXPECT_EQ(g.rowCount(), 3); },
        [](Grid& g) { EXPECT_EQ(g.cell(1, 2), "aa"); },
        [](Grid& g) {
            EXPECT_EQ(g.row(1), (QStringList{"1", "a"}));
        },
        [](Grid& g) { EXPECT_EQ(g.valueText(), "nr.\tword\n1\ta\n2\taa"); },
        [](Grid& g) {
            g.setCell(0, 1, "one");
            EXPECT_EQ(g.row(1), (QStringList{"one", "a"}));
            EXPECT_EQ(g.rowCount(), 3);
        },
        [](Grid& g) {
            // Row 1 still holds its text afterwards, so the three rows were made first and then
            // cut to two.
            g.setRowCount(2);
            EXPECT_EQ(g.row(1), (QStringList{"1", "a"}));
        },
    };
    for (size_t use = 0; use < uses.size(); ++use) {
        // The same grid serves for each use, still filled from the one before, so the rows set for
        // later must also replace existing ones.
        made = 0;
        grid.setRowsLater(make(QStringLiteral("b")));
        grid.setRowsLater(make(QStringLiteral("a"))); // drops the "b" rows
        EXPECT_EQ(made, 0) << use;
        uses[use](grid);
        EXPECT_EQ(made, 1) << use;
        grid.rowCount();
        EXPECT_EQ(made, 1) << "made once, use " << use;
    }
    grid.setRowsLater(make(QStringLiteral("c")));
    // Replaces the whole content, so the "c" rows waiting to be made are dropped; the count stays
    // at 1 from the last round.
    ASSERT_TRUE(grid.setValueText("x\ty"));
    EXPECT_EQ(made, 1) << "rows set whole leave nothing to make";
    EXPECT_EQ(grid.valueText(), "x\ty");
}

TEST(Controls, ObserverSeesModelChanges)
{
    ControlRegistry r;
    Label status(r, "StatusPanel");
    QStringList seen;
    // Set after the label is built, so its creation is not among the notices.
    r.setObserver([&](Control& c) { seen.append(c.name() + "=" + c.valueText()); });
    status.setText(" Ready");
    status.setText(" Ready"); // no change, no notice
    EXPECT_EQ(seen, QStringList{"StatusPanel= Ready"});
}

} // namespace
} // namespace qm
