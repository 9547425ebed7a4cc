// The "Text" page: its grids follow the word lists, the frequency grid sorts by
// a header click, edits of the overview grid mark the edited values for use.

#include "app/panels/panel_fixture.h"
#include "app/panels/widgets/grid_view.h"
#include "core/text/text_reading.h"
#include "support/local_http_server.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace qm::test {
namespace {

class TextPageTest : public PanelFixture {
protected:
    // Reads a two-line text with words of several lengths and counts.
    void readText()
    {
        // Seven different words of three to six letters. Counted over both lines, zebra and fig
        // come four times, pear and kiwi twice, apple, melon and banana once, so sorting by length
        // and sorting by count give different orders.
        const QString text = QStringLiteral("zebra zebra zebra apple pear pear fig\r\n"
                                            "melon fig fig fig zebra banana kiwi kiwi\r\n");
        ASSERT_TRUE(ReadText(q(), writeFile(QStringLiteral("words.txt"), text.toUtf8())));
    }

    // Reads through the view's model, where row 0 is the first row of data; the titles come from
    // headerData instead.
    static QStringList columnOf(GridView* grid, int column)
    {
        QStringList cells;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            cells.append(grid->model()->index(r, column).data().toString());
        return cells;
    }

    // Clicks the header cell of a column.
    static void clickHeader(GridView* grid, int column)
    {
        QHeaderView* header = grid->horizontalHeader();
        // The viewport position allows for horizontal scrolling. Half the section's width is added
        // to hit the middle, clear of the edges where a press would start a resize.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        clickAt(header->viewport(), QPoint(x, header->height() / 2));
    }

    // Equal neighbours pass, as do lists with fewer than two cells, and text that is no number
    // counts as 0. Callers therefore check separately that there are rows.
    static bool ascendingNumbers(const QStringList& cells)
    {
        for (qsizetype i = 1; i < cells.size(); ++i)
            if (cells[i - 1].toInt() > cells[i].toInt())
                return false;
        return true;
    }
};

TEST_F(TextPageTest, TheFrequencyGridShowsAReadTextAndSortsByAHeaderClick)
{
    QWidget* page = showTextPage();
    auto* grid = widget<GridView>(page, QStringLiteral("FreqGrid"));
    ASSERT_TRUE(grid);
    readText();
    // Row 0 of the program's grid holds the titles, so the view has one row fewer.
    ASSERT_EQ(grid->model()->rowCount(), q().FreqGrid.rowCount() - 1);
    ASSERT_GE(grid->model()->rowCount(), 5);
    // The program's cell takes the column first, then the row: cell(2, 0) is the title of column
    // 2.
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), q().FreqGrid.cell(2, 0));
    EXPECT_TRUE(ascendingNumbers(columnOf(grid, 2))) << "a read text is listed by word length";

    clickHeader(grid, 3);
    const QStringList byCount = columnOf(grid, 3);
    EXPECT_TRUE(ascendingNumbers(byCount));
    ASSERT_FALSE(byCount.isEmpty());
    EXPECT_EQ(byCount.last(), QStringLiteral("4")); // zebra and fig, four times each
    clickHeader(grid, 3);
    EXPECT_EQ(columnOf(grid, 3), byCount) << "a second click sorts the same way, ascending only";
    ASSERT_FALSE(columnOf(grid, 0).isEmpty());
    // Row numbers stay in place while the words move. By length fig, the only three-letter word,
    // came first; by count it goes towards the end, yet the first row still reads 1.
    EXPECT_EQ(columnOf(grid, 0).first(), QStringLiteral("1"));

    const QStringList before = columnOf(grid, 1);
    clickHeader(grid, 0); // the row numbers are not a sort key
    EXPECT_EQ(columnOf(grid, 1), before);
}

TEST_F(TextPageTest, EditingTheOverviewGridWritesTheCellAndChecksUseEditedValues)
{
    QWidget* page = showTextPage();
    auto* grid = widget<GridView>(page, QStringLiteral("StringGrid"));
    auto* edited = widget<QCheckBox>(page, QStringLiteral("EditBox"));
    ASSERT_TRUE(grid && edited);
    // Three rows are the title row and two words.
    q().StringGrid.setRowCount(3);
    q().StringGrid.setRow(1, {QStringLiteral("1"), QStringLiteral("tree"), QStringLiteral("5"), {}, {}});
    q().StringGrid.setRow(2, {QStringLiteral("2"), QStringLiteral("leaf"), QStringLiteral("3"), {}, {}});
    // Sent once both rows are filled, so the view takes them up together; the row count is checked
    // right after.
    q().StringGrid.notifyChanged();
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable);

    // View row 1, column 3 is cell(3, 2) in the program's grid: column first, and one row further
    // down because of the titles.
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(1, 3), QStringLiteral("40"), Qt::EditRole));

    EXPECT_EQ(q().StringGrid.cell(3, 2), QStringLiteral("40"));
    EXPECT_TRUE(q().EditBox.checked());
    EXPECT_TRUE(edited->isChecked());
}

TEST_F(TextPageTest, TheReadButtonShowsTheWordsOfTheTypedAddress)
{
    LocalHttpServer server(LocalHttpServer::Mode::Respond,
                           LocalHttpServer::response("HTTP/1.1 200 OK",
                                                     "<html><body>\n<p>harbour boats</p>\n"
                                                     "<p>harbour lights harbour</p>\n</body></html>\n"));
    QWidget* page = showTextPage();
    auto* address = widget<QLineEdit>(page, QStringLiteral("URL"));
    auto* read = widget<QPushButton>(page, QStringLiteral("ReadURLBtn"));
    auto* grid = widget<GridView>(page, QStringLiteral("FreqGrid"));
    ASSERT_TRUE(address && read && grid);

    address->setText(QString::fromLatin1(server.url()));
    // setText emits only textChanged. textEdited is Qt's signal for typing, so the test emits it
    // to pass the address on as typed input.
    emit address->textEdited(address->text());
    // The grid is checked as soon as click returns, so the page has to be fetched and counted
    // within the click.
    read->click();

    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(columnOf(grid, 1).contains(QStringLiteral("harbour")));
    EXPECT_TRUE(columnOf(grid, 1).contains(QStringLiteral("lights")));
}

TEST_F(TextPageTest, TheFrequencyMenuOpensTheEditorThroughTheWindow)
{
    int opened = 0;
    // The callback fills the first hook and only counts its calls, so no real editor is opened.
    QWidget* page = showTextPage({[&opened] { ++opened; }});
    auto* menu = page->findChild<QMenu*>(QStringLiteral("FreqGridMenu"));
    ASSERT_TRUE(menu);
    ASSERT_GE(menu->actions().size(), 2);
    QAction* notepad = menu->actions().first();
    // Checked first because triggering a disabled action does nothing, and the count below would
    // then fail for a less obvious reason.
    ASSERT_TRUE(notepad->isEnabled());
    notepad->trigger();
    EXPECT_EQ(opened, 1);
}

TEST_F(TextPageTest, WithoutAnEditorTheNotepadEntryIsDisabled)
{
    // With the default hooks there is no callback to run, so the entry stays in the menu but
    // cannot be chosen.
    QWidget* page = showTextPage();
    auto* menu = page->findChild<QMenu*>(QStringLiteral("FreqGridMenu"));
    ASSERT_TRUE(menu);
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_FALSE(menu->actions().first()->isEnabled());
}

} // namespace
} // namespace qm::test
