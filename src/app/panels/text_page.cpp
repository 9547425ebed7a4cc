/*
 * Builds the text page: a column of settings on the left and, in a splitter on the right, two
 * grids with the placed words and the word analysis. createTextPage lays out the two halves, and
 * the group builders fill them with widgets bound to the models in Quillmark. Commands reach the
 * core functions through buttons, context menus and a header click. A language change refreshes
 * captions, fallback headers and the width of the settings column, the width last, once the event
 * loop runs again.
 */
#include "app/panels/tool_panels.h"

#include "app/panels/panel_kit.h"
#include "app/panels/widgets/grid_view.h"
#include "app/panels/widgets/list_box_view.h"
#include "core/state/quillmark.h"
#include "core/text/exclusions.h"
#include "core/text/frequency_export.h"
#include "core/text/text_commands.h"
#include "core/text/text_reading.h"
#include "core/text/word_list.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QTimer>

namespace qm {

namespace {

QGroupBox* amountGroup(PanelKit& kit)
{
    Quillmark& q = kit.q;
    QGroupBox* box = kit.group(7, QStringLiteral("Amount"));
    PanelKit in(q, kit.binder, box);
    QBoxLayout* column = panelColumn(box);
    addSliderRow(column, in.label(q.AmountLbl), in.slider(q.AmountBar));
    QBoxLayout* custom = panelRow();
    custom->addWidget(in.check(q.CustomBox));
    custom->addWidget(in.edit(q.WordEdit), 1);
    column->addLayout(custom);
    column->addWidget(in.check(q.EditBox));
    column->addWidget(in.check(q.CBInvertChars));
    return box;
}

QGroupBox* analysisGroup(PanelKit& kit)
{
    Quillmark& q = kit.q;
    QGroupBox* box = kit.group(54, QStringLiteral("Text"));
    PanelKit in(q, kit.binder, box);
    QBoxLayout* column = panelColumn(box);
    addSliderRow(column, in.label(q.WordCutLbl), in.slider(q.WordCutBar));
    // These three form one choice because they are siblings in this box; another radio button made
    // in the box would join them.
    column->addWidget(in.radio(q.RadioBtn1));
    column->addWidget(in.radio(q.RadioBtn2));
    column->addWidget(in.radio(q.RadioBtn3));
    QBoxLayout* counts = panelRow();
    counts->addWidget(in.label(q.Label3));
    counts->addWidget(in.label(q.Label5), 1);
    column->addLayout(counts);
    return box;
}

// The four special-character groups, the character analysis and its transfer.
QGroupBox* charactersGroup(PanelKit& kit)
{
    Quillmark& q = kit.q;
    QGroupBox* box = kit.group(QStringLiteral("Special characters"));
    box->setObjectName(QStringLiteral("CharactersGroup"));
    PanelKit in(q, kit.binder, box);
    QBoxLayout* column = panelColumn(box);
    auto* groups = new QGridLayout;
    groups->setVerticalSpacing(2);
    // Pointers into `q`, used just while the loop runs. A row holds the check box on the left and
    // its edit field on the right, so a further group needs only another entry.
    const std::pair<CheckBox*, EditField*> pairs[] = {
        {&q.CBEx1, &q.Except1}, {&q.CBEx2, &q.Except2}, {&q.CBEx3, &q.Except3}, {&q.CBEx4, &q.Except4}};
    int row = 0;
    for (const auto& [check, edit] : pairs) {
        groups->addWidget(in.check(*check), row, 0);
        groups->addWidget(in.edit(*edit), row, 1);
        ++row;
    }
    groups->setColumnStretch(1, 1);
    column->addLayout(groups);
    column->addWidget(in.button(q.EachBtn));
    QBoxLayout* used = panelRow();
    auto* chars = new ListBoxView(q.UsedChars, kit.binder, box);
    // Room for about two lines: with a line height of 16 the limit is 16 * 2 + 8 = 40 pixels.
    chars->setMaximumHeight(chars->fontMetrics().height() * 2 + 8);
    used->addWidget(chars, 1);
    used->addWidget(in.button(q.TransferBtn));
    column->addLayout(used);
    return box;
}

QGroupBox* sourceGroup(PanelKit& kit)
{
    Quillmark& q = kit.q;
    QGroupBox* box = kit.group(QStringLiteral("Source"));
    box->setObjectName(QStringLiteral("SourceGroup"));
    PanelKit in(q, kit.binder, box);
    QBoxLayout* column = panelColumn(box);
    QBoxLayout* url = panelRow();
    url->addWidget(in.check(q.URLBox));
    url->addWidget(in.edit(q.URL), 1);
    // Reading the page at once shows its words, as reading a text file does; a
    // run reads the address again only when it was edited since.
    QPushButton* read = in.commandButton(0, QStringLiteral("Read"), [&q] {
        if (ReadURL(q))
            FillFrequencyGrid(q);
    });
    read->setObjectName(QStringLiteral("ReadURLBtn"));
    url->addWidget(read);
    column->addLayout(url);
    QBoxLayout* excl = panelRow();
    excl->addWidget(in.label(q.ExclPanel), 1);
    QPushButton* add = in.commandButton(0, QStringLiteral("New exclusion list"), [&q] { NewExclusionFile(q); });
    add->setObjectName(QStringLiteral("NewExclusionBtn"));
    QPushButton* drop = in.commandButton(0, QStringLiteral("Discard"), [&q] { OffLoadExclusions(q); });
    drop->setObjectName(QStringLiteral("OffLoadExclusionsBtn"));
    excl->addWidget(add);
    excl->addWidget(drop);
    column->addLayout(excl);
    return box;
}

// Sideways scrolling is off, so the column has to be wide enough for its page. The width is set
// from a zero timer, which lets the other listeners of the same language change run first, in
// whatever order they were added; otherwise old texts could be measured. With the scroll area as
// its context, the timer call is dropped if the area is gone by then.
QWidget* controlsColumn(PanelKit& kit)
{
    auto* scroll = new QScrollArea(kit.panel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget(scroll);
    PanelKit in(kit.q, kit.binder, page);
    QBoxLayout* column = panelColumn(page);
    column->addWidget(amountGroup(in));
    column->addWidget(analysisGroup(in));
    column->addWidget(charactersGroup(in));
    column->addWidget(sourceGroup(in));
    column->addStretch();
    // Handed over after its layout is in place: Qt wants the page to have its layout before
    // setWidget.
    scroll->setWidget(page);
    // As wide as its texts need in the current language (and the scroll bar):
    // nothing is cut off, the grids take the rest.
    const auto fit = [scroll] { scroll->setFixedWidth(std::max(300, panelMinimumWidth(scroll))); };
    // Again once the window gave every widget its text, and at every language change.
    kit.onLanguageChange(scroll, [scroll, fit] { QTimer::singleShot(0, scroll, fit); });
    return scroll;
}

// Gives the action an object name, so it can be found whatever its text, and connects it with the
// menu as context. An empty `command` cannot be called, so such an entry stays visible but
// disabled.
void addMenuEntry(QMenu* menu, const char* name, const QString& text, std::function<void()> command)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    if (command)
        QObject::connect(action, &QAction::triggered, menu, [command] { command(); });
    else
        action->setEnabled(false);
}

QGroupBox* overviewGroup(PanelKit& kit)
{
    Quillmark& q = kit.q;
    QGroupBox* box = kit.group(QStringLiteral("Overview of placed words"));
    box->setObjectName(QStringLiteral("OverviewGroup"));
    auto* grid = new GridView(q.StringGrid, kit.binder, box, GridEditing::Editable);
    // The grid is the context, so the listener ends with it. The three middle headers follow the
    // language; the first and the last are fixed.
    kit.onLanguageChange(grid, [grid, &q] {
        grid->setFallbackHeaders({QStringLiteral("nr."), panelText(q, 233, QStringLiteral("word")),
                                  panelText(q, 79, QStringLiteral("rank")), panelText(q, 234, QStringLiteral("size")),
                                  QStringLiteral("x")});
    });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(grid);
    addMenuEntry(menu, "SaveFrequencyData1", QStringLiteral("Save frequency data"), [&q] { SaveFrequencyData(q); });
    // A scroll area reports this point in viewport coordinates, so the mapping goes through the
    // viewport; mapped from the grid itself, the menu would be off by the headers and the frame.
    QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                     [grid, menu](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    QBoxLayout* column = panelColumn(box);
    column->addWidget(grid);
    return box;
}

QGroupBox* frequencyGroup(PanelKit& kit, const TextPageHooks& hooks)
{
    Quillmark& q = kit.q;
    QGroupBox* box = kit.group(QStringLiteral("Words analysis"));
    box->setObjectName(QStringLiteral("AnalysisGroup"));
    auto* grid = new GridView(q.FreqGrid, kit.binder, box);
    kit.onLanguageChange(grid, [grid, &q] {
        grid->setFallbackHeaders({QStringLiteral("nr."), panelText(q, 233, QStringLiteral("word")),
                                  QStringLiteral("len"), panelText(q, 79, QStringLiteral("rank"))});
    });
    grid->setHeaderClick(1, [&q](int column) { FreqGridHeaderClick(q, column); });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(grid);
    menu->setObjectName(QStringLiteral("FreqGridMenu"));
    addMenuEntry(menu, "OpenInNotepad1", QStringLiteral("Open source file in Notepad"), hooks.openNotepad);
    // Added without addMenuEntry because its text follows the language: the listener below fills
    // it in and needs the action pointer.
    QAction* saveFreq = menu->addAction(QString());
    saveFreq->setObjectName(QStringLiteral("SaveFreqFile1"));
    // The encoding is read at the click, so the file is saved with the one set then, not with the
    // one set when the page was built.
    QObject::connect(saveFreq, &QAction::triggered, menu, [&q] { SaveFreqFile(q, q.CurrentTextEncoding); });
    kit.onLanguageChange(
        menu, [saveFreq, &q] { saveFreq->setText(panelText(q, 210, QStringLiteral("Save as frequency file"))); });
    QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                     [grid, menu](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    QBoxLayout* column = panelColumn(box);
    column->addWidget(grid);
    return box;
}

} // namespace

// `hooks` is needed only during the call: the menu entry for the source file keeps its own copy of
// the command, and an empty one leaves that entry disabled.
QWidget* createTextPage(Quillmark& q, ControlBinder& binder, QWidget* parent, TextPageHooks hooks)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("TabTekst"));
    PanelKit kit(q, binder, page);
    QBoxLayout* row = panelRow();
    row->setContentsMargins(4, 4, 4, 4);
    page->setLayout(row);
    row->addWidget(controlsColumn(kit));
    auto* grids = new QSplitter(Qt::Horizontal, page);
    PanelKit inGrids(q, binder, grids);
    grids->addWidget(overviewGroup(inGrids));
    grids->addWidget(frequencyGroup(inGrids, hooks));
    row->addWidget(grids, 1);
    return page;
}

} // namespace qm
