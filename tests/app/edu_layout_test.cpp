// The educational layout as a teacher and pupils use it: tick " Educational",
// pick a shape, type a few words with numbers, Start, untick.

#include "app_fixture.h"

#include "app/edu/thumbnail_strip.h"
#include "app/panels/widgets/grid_view.h"
#include "app/window/panel_window.h"
#include "core/lang/language_menu.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <set>

namespace qm::test {
namespace {

using EduLayoutTest = AppFixture;

// Looks the page up by object name below the page control. A page that is not found, or is not one
// of the tabs, counts as not shown, so a false result alone does not prove that the tab exists.
bool tabShown(MainWindow& w, const char* name)
{
    QTabWidget* pages = w.pageControl();
    QWidget* page = pages->findChild<QWidget*>(QString::fromLatin1(name));
    return page && pages->isTabVisible(pages->indexOf(page));
}

QWidget* named(QWidget& parent, const char* name)
{
    return parent.findChild<QWidget*>(QString::fromLatin1(name));
}

// Types `text` into a cell of the grid view as a pupil does, and commits it
// with Return.
void typeInto(GridView* grid, int row, int column, const QString& text)
{
    // Row and column count from zero in the view's model, while the first row of data in
    // EduStringGrid is row 1.
    const QModelIndex cell = grid->model()->index(row, column);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    QLineEdit* editor = nullptr;
    // An inline editor is a child of the viewport. Only a visible one counts, because an editor
    // that has been closed stays in the child list, hidden, until its deletion is carried out.
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The closed editor is deleted before the next cell opens its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST_F(EduLayoutTest, ATeacherTicksEducationalAndAClassMakesItsCloud)
{
    MainWindow& w = window();
    w.show();
    settle();
    QWidget* normal = named(w, "NormalTab");
    QWidget* edu = named(w, "EduTab");
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(edu, nullptr);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(edu->isVisible());
    const QString title = w.windowTitle();

    // The teacher ticks " Educational" in the preferences.
    q().PrefsBtn.click();
    settle();
    ASSERT_NE(w.dataWindow(), nullptr);
    auto* educat = w.dataWindow()->findChild<QCheckBox*>(QStringLiteral("CBEducat"));
    ASSERT_NE(educat, nullptr);
    // The click goes to the real check box and not to its model, so the path from widget to
    // setting to layout is covered as well.
    educat->click();
    settle();
    EXPECT_TRUE(q().EducationalLayout);
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(edu->isVisible());
    EXPECT_FALSE(tabShown(w, "TabTekst"));
    EXPECT_EQ(w.windowTitle(), title) << "the caption follows the setting at the next start only";
    auto* start = w.findChild<QPushButton*>(QStringLiteral("StartBtn"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), q().lang.educational(2).trimmed());
    EXPECT_GE(start->width(), 135);
    for (const char* button : {"ShapeEduBtn", "ColorEduBtn", "TextEduBtn", "EduSaveMaskBtn"}) {
        auto* b = edu->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        EXPECT_TRUE(b->isVisible()) << button;
        EXPECT_FALSE(b->text().isEmpty()) << button;
    }

    // The mask library as thumbnails, read only as they come into view.
    auto* strip = edu->findChild<ThumbnailStrip*>();
    ASSERT_NE(strip, nullptr);
    // The checks on reading by need make sense only if the list is longer than the strip: with too
    // few masks all of them would be in view and read at once.
    ASSERT_GE(q().MultiMask.count(), 10);
    EXPECT_GT(strip->loadedCount(), 0);
    EXPECT_LT(strip->loadedCount(), q().MultiMask.count()) << "the thumbnails out of view are not read yet";
    auto* browser = edu->findChild<ThumbnailBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_GT(browser->scrollBar()->maximum(), 0) << "the bar reaches the last thumbnail";

    // A pupil scrolls a little, the third shape comes into view, and picks it.
    QScrollBar* bar = browser->scrollBar();
    // The thumbnail's rectangle moves with the scroll position, so it is asked anew after each
    // step. The second condition ends the loop at the end of the bar, and the assertion below then
    // reports a thumbnail that did not fit.
    while (!strip->rect().contains(strip->thumbnailRect(2)) && bar->value() < bar->maximum())
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    settle();
    const QRect third = strip->thumbnailRect(2);
    ASSERT_TRUE(strip->rect().contains(third));
    EXPECT_EQ(q().MultiMask.scrollOffset(), bar->value()) << "the bar scrolls the list";
    QTest::mouseClick(strip, Qt::LeftButton, {}, third.center());
    settle();
    EXPECT_EQ(q().MultiMask.selected(), 2);
    // selected() counts masks from 0, while the box has one entry ahead of the masks: mask 2 is
    // entry 3.
    EXPECT_EQ(q().MaskBox.itemIndex(), 3);

    // ... scrolls to the end: the last thumbnails come into view and are read.
    bar->setValue(bar->maximum());
    settle();
    EXPECT_TRUE(strip->rect().intersects(strip->thumbnailRect(q().MultiMask.count() - 1)));

    // ... opens "Text" and types three words with their numbers.
    auto* textButton = edu->findChild<QPushButton*>(QStringLiteral("TextEduBtn"));
    textButton->click();
    settle();
    PanelWindow* tool = w.toolWindow();
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(tool->panel(), nullptr);
    EXPECT_EQ(tool->panel()->objectName(), QStringLiteral("DockEduText"));
    EXPECT_EQ(tool->windowTitle(), textButton->text());
    auto* grid = tool->panel()->findChild<GridView*>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->rowCount(), 50);
    typeInto(grid, 0, 1, QStringLiteral("Sonne"));
    typeInto(grid, 0, 2, QStringLiteral("10"));
    typeInto(grid, 1, 1, QStringLiteral("Mond"));
    typeInto(grid, 1, 2, QStringLiteral("5"));
    typeInto(grid, 2, 1, QStringLiteral("Stern"));
    typeInto(grid, 2, 2, QStringLiteral("2"));
    // cell() takes the column first, and the row lies one higher than in the view: Stern was typed
    // at row 2, column 1, and is found at cell(1, 3).
    EXPECT_EQ(q().EduStringGrid.cell(1, 3), "Stern");
    EXPECT_EQ(q().EduStringGrid.cell(2, 3), "2");
    auto* own = tool->panel()->findChild<QCheckBox*>(QStringLiteral("CBUseEduText"));
    ASSERT_NE(own, nullptr);
    own->click();
    EXPECT_TRUE(q().CBUseEduText.checked());

    // ... and presses Start.
    start->click();
    settle();
    ASSERT_TRUE(q().PictureReady);
    // Only three words were typed, so a fourth placement shows that words are used more than once.
    ASSERT_GT(q().PlacedCount, 3);
    // The placed words are numbered from 1 to PlacedCount inclusive. The set drops repeats, so the
    // comparison holds only if each typed word occurs and no other word slips in.
    std::set<QString> words;
    for (int n = 1; n <= q().PlacedCount; ++n)
        words.insert(q().PlacedWords[static_cast<size_t>(n)].Text);
    EXPECT_EQ(words, (std::set<QString>{QStringLiteral("Sonne"), QStringLiteral("Mond"), QStringLiteral("Stern")}));
    EXPECT_EQ(q().OwnWordSizes[1], 100) << "Sonne, the largest value, at 5 x 20 points";
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'|').toStdString();

    // The teacher unticks the box: the full program is back.
    educat->click();
    settle();
    EXPECT_FALSE(q().EducationalLayout);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(edu->isVisible());
    EXPECT_TRUE(tabShown(w, "TabTekst"));
    EXPECT_EQ(start->text(), q().lang.interface(1).trimmed());
    EXPECT_FALSE(w.toolWindowOpen()) << "the own-words panel belongs to the other layout";
    EXPECT_EQ(q().EduStringGrid.cell(1, 1), "Sonne") << "the words stay for the next time";
}

TEST_F(EduLayoutTest, TheThreePanelsShareTheToolWindowAtTheirSizes)
{
    MainWindow& w = window();
    w.show();
    settle();
    q().CBEducat.setChecked(true);
    settle();
    const struct {
        // A pointer to member names the button without needing a program object when the table is
        // built; q().*p.button joins it to the running one.
        Button Controls::*button;
        const char* panel;
        int height;
    } kPanels[] = {{&Controls::ShapeEduBtn, "DockEduShape", 211},
                   {&Controls::ColorEduBtn, "DockEduColor", 307},
                   {&Controls::TextEduBtn, "DockEduText", 532}};
    for (const auto& p : kPanels) {
        (q().*p.button).click();
        settle();
        // The window and its panel are asked for anew on each pass, as each button brings another
        // panel. The width stays at 298 and only the height follows the panel.
        PanelWindow* tool = w.toolWindow();
        ASSERT_NE(tool, nullptr);
        ASSERT_NE(tool->panel(), nullptr);
        EXPECT_EQ(tool->panel()->objectName(), QString::fromLatin1(p.panel));
        EXPECT_EQ(tool->size(), QSize(298, p.height)) << p.panel;
    }

    // The size difference slider greys out with its caption while own words are used.
    q().ShapeEduBtn.click();
    settle();
    QWidget* panel = w.toolWindow()->panel();
    QWidget* range = named(*panel, "EduSizeRangeBar");
    QWidget* caption = named(*panel, "EduLabel5");
    ASSERT_NE(range, nullptr);
    ASSERT_NE(caption, nullptr);
    // No settling in between: the widgets must follow within setChecked itself, in both
    // directions.
    q().CBUseEduText.setChecked(true);
    EXPECT_FALSE(range->isEnabled());
    EXPECT_FALSE(caption->isEnabled());
    q().CBUseEduText.setChecked(false);
    EXPECT_TRUE(range->isEnabled());
    EXPECT_TRUE(caption->isEnabled());
}

TEST_F(EduLayoutTest, TheColumnMakesRoomForTheGermanTexts)
{
    MainWindow& w = window();
    w.show();
    settle();
    // reloadLanguage takes the position in the folder's language list, not the name. The assertion
    // after it makes sure that German is loaded before widths are measured.
    w.reloadLanguage(static_cast<int>(LanguageList(w.languagesFolder()).indexOf(QStringLiteral("Deutsch"))));
    ASSERT_EQ(q().LanguageName, QStringLiteral("Deutsch"));
    q().CBEducat.setChecked(true);
    settle();
    QWidget* edu = named(w, "EduTab");
    ASSERT_NE(edu, nullptr);
    ASSERT_TRUE(edu->isVisible());
    int buttons = 0;
    for (QAbstractButton* b : edu->findChildren<QAbstractButton*>()) {
        if (!b->isVisible())
            continue;
        ++buttons;
        // A push button needs its text plus 6 pixels; for other kinds, such as check boxes, the
        // size hint allows for the indicator too. A text of 120 pixels needs 126, and the check
        // below accepts 125.
        const int need = qobject_cast<QPushButton*>(b) ? b->fontMetrics().horizontalAdvance(b->text()) + 6
                                                       : b->minimumSizeHint().width();
        EXPECT_GE(b->width(), need - 1) << b->objectName().toStdString() << ": " << b->text().toStdString();
        // Both edges are put into window coordinates before they are compared. QRect::right() is x
        // + width - 1, so a button at x 10 with width 90 ends at 99.
        const QRect at(b->mapTo(&w, QPoint(0, 0)), b->size());
        EXPECT_LE(at.right(), edu->mapTo(&w, QPoint(0, 0)).x() + edu->width()) << b->objectName().toStdString();
    }
    // The count also keeps the loop from passing with no button found. Start lies outside this
    // column's page and is measured on its own below.
    EXPECT_EQ(buttons, 5) << "No shape, Save my shape and the three panel buttons";
    auto* start = w.findChild<QPushButton*>(QStringLiteral("StartBtn"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text(), QString::fromUtf8("Mein Tagloom erstellen"));
    EXPECT_GE(start->width(), start->fontMetrics().horizontalAdvance(start->text()) + 6);
}

} // namespace
} // namespace qm::test
