/*
 * Tests the link that ControlBinder keeps between control models and Qt widgets, in both
 * directions. Each test binds new widgets to the models below, changes one side and checks the
 * other: a model change has to show in the widget, and input has to reach the model and run its
 * handler once. The last test covers lifetimes, with a widget and then the binder deleted while
 * the models live on.
 */
#include "app/binding/control_binder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qm {
namespace {

// A few models of each kind, with handlers that count their runs.
struct Models : ControlRegistry {
    CheckBox box{*this, "Box", QStringLiteral(" Shuffle")};
    // Declared before the two buttons, which take it in their constructors; `first` starts as the
    // checked one.
    RadioGroup group;
    RadioButton first{*this, "First", QStringLiteral(" First"), group, true};
    RadioButton second{*this, "Second", QStringLiteral(" Second"), group};
    Slider bar{*this, "Bar", 5, 200, 20};
    ComboBox combo{*this, "Combo", {QStringLiteral("a"), QStringLiteral("b")}, 0};
    Label status{*this, "StatusPanel", QStringLiteral(" Ready")};
};

class ControlBinderTest : public ::testing::Test {
protected:
    Models m;
    QWidget parent;
    // Comes after `m`, which its initialiser uses, and is destroyed before both the models and the
    // widgets.
    std::unique_ptr<ControlBinder> binder = std::make_unique<ControlBinder>(m);
};

TEST_F(ControlBinderTest, WidgetsShowTheModelsAtOnceAndFollowTheirChanges)
{
    auto* box = new QCheckBox(&parent);
    auto* bar = new QSlider(&parent);
    auto* label = new QLabel(&parent);
    binder->bind(box, m.box);
    binder->bind(bar, m.bar);
    binder->bind(label, m.status);
    // The model's caption is " Shuffle": a check box drops the leading space, while the label
    // further down keeps it.
    EXPECT_EQ(box->text(), QStringLiteral("Shuffle"));
    EXPECT_EQ(bar->minimum(), 5);
    EXPECT_EQ(bar->value(), 20);

    // A silent change still has to reach the widget.
    m.box.setCheckedSilently(true);
    m.bar.setMax(100);
    m.bar.setPosition(150); // clamps to the new maximum
    m.status.setText(QStringLiteral(" 00:30"));
    m.box.setEnabled(false);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(label->text(), QStringLiteral(" 00:30"));
    EXPECT_FALSE(box->isEnabled());
}

TEST_F(ControlBinderTest, InputGoesThroughTheSettersOnce)
{
    int clicks = 0;
    int moves = 0;
    m.box.onClick = [&](Control*) { ++clicks; };
    m.bar.onChange = [&](Control*) { ++moves; };
    auto* box = new QCheckBox(&parent);
    auto* bar = new QSlider(&parent);
    binder->bind(box, m.box);
    binder->bind(bar, m.bar);

    box->click();
    // setValue emits valueChanged as a drag does, so it stands for a person's input.
    bar->setValue(42);
    EXPECT_TRUE(m.box.checked());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(m.bar.position(), 42);
    EXPECT_EQ(moves, 1);
    // Showing a model change does not feed back into the handler.
    m.bar.setPosition(43);
    // The model's own setter runs the handler, taking the count from 1 to 2. A count of 3 would
    // mean that the slider's update had come back as input.
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(bar->value(), 43);
}

TEST_F(ControlBinderTest, RadioButtonsFollowTheirGroupAndAClickNeverUnchecks)
{
    auto* first = new QRadioButton(&parent);
    auto* second = new QRadioButton(&parent);
    binder->bind(first, m.first);
    binder->bind(second, m.second);
    // One click has to change two widgets: the group unchecks `first` in the model, and the binder
    // then shows that in the other button.
    second->click();
    EXPECT_TRUE(m.second.checked());
    EXPECT_FALSE(m.first.checked());
    EXPECT_FALSE(first->isChecked());
    second->click(); // clicking the checked button again
    EXPECT_TRUE(second->isChecked());
    EXPECT_TRUE(m.second.checked());
}

TEST_F(ControlBinderTest, ComboBoxTakesNewItemsAndChoices)
{
    auto* combo = new QComboBox(&parent);
    binder->bind(combo, m.combo);
    ASSERT_EQ(combo->count(), 2);
    m.combo.setItems({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    m.combo.setItemIndex(2);
    // New items replace the old ones; adding them to the first two would give 5.
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("z"));
    // The widget itself still stands at index 2, so the model has to take the 0 from the signal.
    emit combo->activated(0);
    EXPECT_EQ(m.combo.itemIndex(), 0);
}

TEST_F(ControlBinderTest, ADestroyedWidgetAndADestroyedBinderAreForgotten)
{
    std::vector<QString> seen;
    // The fixture's binder makes way so that the observer is in place before a new binder is put
    // on top of it.
    binder.reset();
    m.setObserver([&](Control& c) { seen.push_back(c.name()); });
    binder = std::make_unique<ControlBinder>(m); // passes changes on to the observer before it
    auto* box = new QCheckBox(&parent);
    binder->bind(box, m.box);
    delete box;
    m.box.setChecked(true); // must not touch the deleted widget
    // With the binder gone, the earlier observer must still hear of changes, here from a slider
    // that was never bound.
    binder.reset();
    m.bar.setPosition(30);
    // One entry for each change, in order, shows that none was lost or passed on twice.
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("Box"), QStringLiteral("Bar")}));
}

} // namespace
} // namespace qm
