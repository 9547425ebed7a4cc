// Every text the program shows comes from its language file, and every window
// makes room for the longer texts of a language.
//
// For developers: a window gets its texts from the language file by giving each
// widget that shows a text an object name and adding "Name=Text" (and
// "NameHint=..." for a tool tip) to the section [captions] of every file in
// resources/languages; a control model of the core takes its caption from the
// same key. The main window applies them when a widget is first shown and at
// every language change (see app/window/widget_captions.h). This test needs no
// change for a new window: it opens every tool panel, triggers the menu
// commands that open windows (closing modal dialogs as they come), and walks
// every widget of every top-level window in English and then in German.

#include "app_fixture.h"

#include "app/window/panel_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <map>

namespace qm::test {
namespace {

using Texts = std::map<QString, QString>; // where a text is shown -> the text

// Texts that read the same in English and German, or are no language's: the
// program's name, units, formats and the column heads the design fixes.
const QStringList kSameInEveryLanguage = {
    QStringLiteral("Quillmark"), QStringLiteral("Start"), QStringLiteral("Text"), QStringLiteral("Video"),
    QStringLiteral("OK"),        QStringLiteral("ANSI"),  QStringLiteral("HD"),   QStringLiteral("nr."),
    QStringLiteral("len"),       QStringLiteral("x"),     QStringLiteral("A"),    QStringLiteral("1x"),
    QStringLiteral("2x"),
};

// Widgets that show the user's data, not the program's words: file, font, mask
// and palette names, the words of a text, the clock and memory, codec names.
const QStringList kDataWidgets = {
    QStringLiteral("DatePanel"),      QStringLiteral("RAMPanel"),
    QStringLiteral("TextFilePanel"),  QStringLiteral("projectPanel"),
    QStringLiteral("DataPanel"),      QStringLiteral("TypePanel"),
    QStringLiteral("MaskBox"),        QStringLiteral("GifColorBox"),
    QStringLiteral("GifColorEduBox"), QStringLiteral("FontsBox"),
    QStringLiteral("FontsSelBox"),    QStringLiteral("SelFontsList"),
    QStringLiteral("FontSizeBox"),    QStringLiteral("VideoSizesBox"),
    QStringLiteral("VideoTypeBox"),   QStringLiteral("CodecBox"),
    QStringLiteral("UsedChars"),      QStringLiteral("SuperListBox"),
    QStringLiteral("Opentextfile1"),  QStringLiteral("Openexclusionlist1"),
    QStringLiteral("Language1"),      QStringLiteral("FactLbl"),
    QStringLiteral("EditLbl"),        QStringLiteral("Label2"),
    QStringLiteral("VersionLbl"),     QStringLiteral("MakerLbl"),
    QStringLiteral("ColorShiftLbl"),  QStringLiteral("ZoomLbl"),
    QStringLiteral("SkinList"),
};

bool inDataWidget(const QObject* object)
{
    for (const QObject* o = object; o; o = o->parent())
        if (kDataWidgets.contains(o->objectName()))
            return true;
    return false;
}

QString nameOf(const QObject* o)
{
    if (!o->objectName().isEmpty())
        return o->objectName();
    // Unnamed: the class and the place among its parent's children of that class.
    int index = 0;
    if (const QObject* parent = o->parent())
        for (const QObject* sibling : parent->children()) {
            if (sibling == o)
                break;
            if (sibling->metaObject() == o->metaObject())
                ++index;
        }
    return QString::fromLatin1(o->metaObject()->className()) + u'#' + QString::number(index);
}

QString pathOf(const QWidget* w)
{
    QStringList parts;
    for (const QObject* o = w; o; o = o->parent()) {
        parts.prepend(nameOf(o));
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow())
            break;
    }
    return parts.join(u'/');
}

void put(Texts& texts, const QString& where, const QString& text)
{
    if (!text.trimmed().isEmpty())
        texts[where] = text.trimmed();
}

void collectActions(Texts& texts, const QString& where, const QWidget* holder)
{
    for (QAction* action : holder->actions()) {
        if (action->isSeparator() || inDataWidget(action) || (action->menu() && inDataWidget(action->menu())))
            continue;
        const QObject* named = action->menu() ? static_cast<const QObject*>(action->menu()) : action;
        put(texts, where + QStringLiteral("/action:") + nameOf(named), action->text());
        put(texts, where + QStringLiteral("/tip:") + nameOf(action),
            action->toolTip() == action->text() ? QString() : action->toolTip());
    }
}

// The texts of one widget: its own, its tool tip, and what it holds.
void collectWidget(Texts& texts, QWidget* w)
{
    if (inDataWidget(w))
        return;
    const QString where = pathOf(w);
    if (w->isWindow() && !qobject_cast<QMenu*>(w))
        put(texts, where + QStringLiteral(":title"), w->windowTitle());
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        put(texts, where, b->text());
    else if (auto* l = qobject_cast<QLabel*>(w))
        put(texts, where, l->text());
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        put(texts, where, g->title());
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        put(texts, where + QStringLiteral(":placeholder"), e->placeholderText());
    put(texts, where + QStringLiteral(":tip"), w->toolTip());
    if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
        for (int i = 0; i < c->count(); ++i)
            put(texts, where + QStringLiteral(":item") + QString::number(i), c->itemText(i));
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
        for (int i = 0; i < tabs->count(); ++i)
            put(texts, where + QStringLiteral(":tab") + QString::number(i), tabs->tabText(i));
    if (auto* table = qobject_cast<QTableView*>(w); table && table->model())
        for (int c = 0; c < table->model()->columnCount(); ++c)
            put(texts, where + QStringLiteral(":head") + QString::number(c),
                table->model()->headerData(c, Qt::Horizontal).toString());
    if (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w) || w->inherits("QToolBar"))
        collectActions(texts, where, w);
}

Texts collectAll()
{
    Texts texts;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        collectWidget(texts, window);
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->window() == window)
                collectWidget(texts, w);
    }
    return texts;
}

class WindowLanguagesTest : public AppFixture {
protected:
    // Opens every window the program makes: each tool panel, each menu command
    // that opens a window (a modal dialog is read and closed as it comes up), a
    // run with its progress window. Texts of modal dialogs land in `modal`.
    void openEveryWindow(MainWindow& w, Texts& modal)
    {
        // Windows built on demand are built again, in the language of the moment.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != &w && window->isVisible() && !qobject_cast<QMenu*>(window))
                window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int p = 0; *toolPanelInfo(static_cast<ToolPanel>(p)).command; ++p)
            w.changeTab(static_cast<ToolPanel>(p));
        QTimer closer;
        closer.callOnTimeout([&modal] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                collectWidget(modal, dialog);
                for (QWidget* child : dialog->findChildren<QWidget*>())
                    collectWidget(modal, child);
                if (auto* d = qobject_cast<QDialog*>(dialog))
                    d->reject();
                else
                    dialog->close();
            }
        });
        closer.start(30);
        // Commands that end the program, switch the language or leave it are not tried.
        const QStringList skip = {QStringLiteral("Exit1")};
        for (QAction* top : w.menuBar()->actions())
            for (QAction* action : top->menu()->actions())
                if (!action->isSeparator() && !action->menu() && action->isEnabled() &&
                    !skip.contains(action->objectName()))
                    action->trigger();
        settle();
        closer.stop();
    }

    // Texts and their places after opening everything.
    Texts walk(MainWindow& w, Texts* modal)
    {
        openEveryWindow(w, *modal);
        settle();
        return collectAll();
    }

    void chooseLanguage(MainWindow& w, const QString& name)
    {
        QMenu* languages = w.findChild<QMenu*>(QStringLiteral("Language1"));
        ASSERT_NE(languages, nullptr);
        for (QAction* item : languages->actions())
            if (item->text().endsWith(name))
                item->trigger();
        ASSERT_EQ(q().LanguageName, name);
        settle();
    }

    static bool sameInEveryLanguage(const QString& text)
    {
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        static const QStringList fonts = QFontDatabase::families();
        return !text.contains(letter) || kSameInEveryLanguage.contains(text) || fonts.contains(text);
    }
};

TEST_F(WindowLanguagesTest, EveryShownTextChangesWithTheLanguage)
{
    MainWindow& w = window();
    w.show();
    settle();
    Texts modalEnglish;
    const Texts english = walk(w, &modalEnglish);
    ASSERT_GT(english.size(), 250u) << "the walk reached every window";

    chooseLanguage(w, QStringLiteral("Deutsch"));
    Texts modalGerman;
    const Texts german = walk(w, &modalGerman);

    QStringList unchanged;
    QStringList missing;
    const auto compare = [&](const Texts& en, const Texts& de) {
        for (const auto& [where, text] : en) {
            const auto it = de.find(where);
            if (where == u"Form1:title")
                continue; // the program's name and the name of the text file
            if (it == de.end())
                missing.append(where + QStringLiteral(" = ") + text);
            else if (it->second == text && !sameInEveryLanguage(text))
                unchanged.append(where + QStringLiteral(" = ") + text);
        }
    };
    compare(english, german);
    compare(modalEnglish, modalGerman);
    EXPECT_TRUE(unchanged.isEmpty()) << unchanged.size() << " texts stay English:\n"
                                     << unchanged.join(u'\n').toStdString();
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " texts are gone in German:\n"
                                   << missing.join(u'\n').toStdString();

    // Back to English: every text is the English one again.
    chooseLanguage(w, QStringLiteral("English"));
    Texts modalAgain;
    const Texts again = walk(w, &modalAgain);
    QStringList differ;
    for (const auto& [where, text] : english) {
        const auto it = again.find(where);
        if (it != again.end() && it->second != text && !where.contains(QStringLiteral("StatusPanel")))
            differ.append(where + QStringLiteral(": ") + text + QStringLiteral(" / ") + it->second);
    }
    EXPECT_TRUE(differ.isEmpty()) << differ.join(u'\n').toStdString();
}

// Every shown widget of every open window has at least the room its text needs
// in German, and lies inside its window.
TEST_F(WindowLanguagesTest, EveryWindowMakesRoomForTheGermanTexts)
{
    MainWindow& w = window();
    w.show();
    settle();
    chooseLanguage(w, QStringLiteral("Deutsch"));
    QStringList cut;
    const auto check = [&cut](QWidget* window) {
        for (QWidget* c : window->findChildren<QWidget*>()) {
            if (!c->isVisible() || c->window() != window)
                continue;
            const bool text = qobject_cast<QAbstractButton*>(c) || qobject_cast<QGroupBox*>(c) ||
                              (qobject_cast<QLabel*>(c) && !static_cast<QLabel*>(c)->wordWrap());
            auto* tool = qobject_cast<QToolButton*>(c);
            if (!text || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()))
                continue; // no text shown
            // A push or tool button needs its text and a little margin; the
            // others their own minimum (check mark, frame and text).
            QSize need = c->minimumSizeHint();
            if (qobject_cast<QPushButton*>(c) || qobject_cast<QToolButton*>(c))
                need.setWidth(c->fontMetrics().horizontalAdvance(static_cast<QAbstractButton*>(c)->text()) + 6);
            if (c->width() < need.width() - 1)
                cut.append(pathOf(c) + QStringLiteral(": %1 of %2 pixels wide").arg(c->width()).arg(need.width()));
            // Inside every scroll area's view and the window itself.
            QRect visible = window->rect();
            for (QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget())
                if (qobject_cast<QAbstractScrollArea*>(p->parentWidget()))
                    visible &= QRect(p->parentWidget()->mapTo(window, QPoint(0, 0)), p->parentWidget()->size());
            const QRect at(c->mapTo(window, QPoint(0, 0)), c->size());
            if (at.right() > visible.right() + 1)
                cut.append(pathOf(c) +
                           QStringLiteral(": its right edge at %1 is past %2").arg(at.right()).arg(visible.right()));
        }
    };
    // The main window on each of its pages.
    QTabWidget* pages = w.pageControl();
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i)) {
            pages->setCurrentIndex(i);
            settle();
            check(&w);
        }
    // Each tool panel in its window.
    for (int p = 0; *toolPanelInfo(static_cast<ToolPanel>(p)).command; ++p) {
        w.changeTab(static_cast<ToolPanel>(p));
        settle();
        PanelWindow* window = static_cast<ToolPanel>(p) == ToolPanel::Preferences ? w.dataWindow() : w.toolWindow();
        ASSERT_NE(window, nullptr);
        check(window);
    }
    QString areas;
    for (auto* area : w.findChildren<QScrollArea*>())
        if (area->widget())
            areas += QStringLiteral("%1: %2 wide, view %3, page %4 needs %5\n")
                         .arg(pathOf(area))
                         .arg(area->width())
                         .arg(area->viewport()->width())
                         .arg(area->widget()->width())
                         .arg(area->widget()->minimumSizeHint().width());
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " widgets are cut off:\n"
                               << cut.join(u'\n').toStdString() << areas.toStdString();
}

} // namespace
} // namespace qm::test
