#include "app/window/main_window.h"

#include "app/edu/edu_column.h"
#include "app/host/progress_window.h"
#include "app/host/qt_host.h"
#include "app/mask/mask_editor_page.h"
#include "app/print/print_options_dialog.h"
#include "app/shell/app_icons.h"
#include "app/shell/window_startup.h"
#include "app/text/notepad_window.h"
#include "app/video/video_player_page.h"
#include "app/viewer/key_rules.h"
#include "app/viewer/viewer_actions.h"
#include "app/viewer/viewer_page.h"
#include "app/viewer/viewer_widget.h"
#include "app/window/panel_window.h"
#include "app/window/skins.h"
#include "core/edu/educational_layout.h"
#include "core/engine/generation_run.h"
#include "core/lang/language_file.h"
#include "core/mask/mask_editor.h"
#include "core/mask/picture_mask.h"
#include "core/output/picture_export.h"
#include "core/project/recent_files.h"
#include "core/shell/status_clock.h"
#include "core/shell/update_timer.h"
#include "core/state/quillmark.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace qm {

namespace {

// The client area of the window in design pixels (Qt scales them for the screen).
constexpr QSize kClientSize(1009, 637);
// The left-hand column's width in each layout: the topic buttons, or two mask
// thumbnails side by side.
constexpr int kNormalColumnWidth = 112;
constexpr int kEduColumnWidth = 244;

const struct {
    ToolPanel panel;
    Button Controls::*model;
} kTopicButtons[] = {
    {ToolPanel::Shape, &Controls::ShapeBtn},     {ToolPanel::Colours, &Controls::ColorBtn},
    {ToolPanel::Picture, &Controls::PictureBtn}, {ToolPanel::Video, &Controls::VideoBtn},
    {ToolPanel::Extra, &Controls::ExtraBtn},     {ToolPanel::Bended, &Controls::BendBtn},
};

} // namespace

MainWindow::MainWindow(Quillmark& q, QtHost& host, QWidget* parent)
    : QMainWindow(parent), m_q(q), m_host(host), m_binder(q, this)
{
    setObjectName(QStringLiteral("Form1"));
    LoadAppResources();
    setWindowIcon(ProgramIcon());
    ApplySkin(q.SkinIndex);
    // Before any widget exists: each takes its text when it is first shown.
    m_captions.load(LanguageFilePath(q));
    m_host.setParentWindow(this);
    m_host.setLanguage(&q.lang);
    m_host.setCaptions(&m_captions);
    m_host.statusSink = [this](const QString& field, const QString& text) { showStatus(field, text); };
    m_host.pictureSink = [this](const QImage& picture) { m_viewerPage->showPicture(picture); };

    m_parking = new QWidget(this);
    m_parking->setObjectName(QStringLiteral("TabNormal"));
    m_parking->hide();

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(6, 6, 6, 0);
    row->setSpacing(6);
    row->addWidget(buildTopicColumn());
    row->addWidget(buildPages(), 1);
    setCentralWidget(central);
    buildMenus();
    buildToolBar();
    buildStatusBar();
    attachCommands();
    applyIcons();
    m_captions.applyTree(this);
    // The two windows that live as long as this one, hidden until called.
    m_printOptions = new PrintOptionsDialog(q, m_binder, m_captions, this);
    m_notepad = new NotepadWindow(q, m_binder, m_captions, this);

    m_binder.onChange(q.WindowCaption, this, [this] { setWindowTitle(m_q.WindowCaption.text()); });
    setAcceptDrops(true);
    qApp->installEventFilter(this);

    // The client area is the design's; the menu bar comes on top of it.
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::showDate);
    m_clock->start();
    showDate();

    // Ticks from the first activation until its single check has run.
    m_updateTimer = new QTimer(this);
    m_updateTimer->setObjectName(QStringLiteral("UpdateTimer"));
    m_updateTimer->setInterval(1000);
    connect(m_updateTimer, &QTimer::timeout, this, [this] {
        if (UpdateTimerTick(m_q, QDateTime::currentDateTime()) || !m_q.UpdateTimerEnabled)
            m_updateTimer->stop();
    });
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    detachCommands();
    m_host.statusSink = nullptr;
    m_host.pictureSink = nullptr;
    m_host.setCaptions(nullptr);
    m_host.setParentWindow(nullptr);
}

QWidget* MainWindow::buildTopicColumn()
{
    // Panel6 holds one of two columns above Start: the topic buttons of the
    // normal layout (NormalTab) or the column of the educational layout (EduTab).
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("Panel6"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* normal = new QWidget(column);
    normal->setObjectName(QStringLiteral("NormalTab"));
    auto* topics = new QVBoxLayout(normal);
    topics->setContentsMargins(0, 0, 0, 0);
    topics->setSpacing(6);
    for (const auto& topic : kTopicButtons) {
        Button& model = m_q.*topic.model;
        auto* button = new QPushButton(normal);
        button->setObjectName(model.name());
        button->setMinimumHeight(38);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        m_binder.bind(button, model);
        topics->addWidget(button);
    }
    topics->addStretch(1);
    layout->addWidget(normal, 1);
    QWidget* educational = createEduColumn(m_q, m_binder, column);
    layout->addWidget(educational, 1);
    auto* start = new QPushButton(column);
    start->setObjectName(QStringLiteral("StartBtn"));
    start->setMinimumHeight(48);
    QFont bold = start->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    start->setFont(bold);
    start->setCursor(Qt::PointingHandCursor);
    m_binder.bind(start, m_q.StartBtn);
    layout->addWidget(start, 0, Qt::AlignHCenter);
    // Start stands 15 pixels above the bottom of the column.
    layout->addSpacing(15);
    const auto showLayout = [this, column, normal, educational, start] {
        const bool edu = m_q.EducationalLayout;
        normal->setVisible(!edu);
        educational->setVisible(edu);
        column->setFixedWidth(edu ? std::max(kEduColumnWidth, educational->minimumSizeHint().width())
                                  : kNormalColumnWidth);
        // The normal Start fills its column; the educational one is as wide as
        // the layout asks, or as its caption needs.
        start->setFixedWidth(edu ? std::max(EduStartButtonWidth(m_q), start->sizeHint().width()) : kNormalColumnWidth);
        closePanelOfOtherLayout();
    };
    m_binder.onChange(m_q.EduTab, column, showLayout);
    m_binder.onChange(m_q.StartBtn, start, showLayout);
    return column;
}

void MainWindow::closePanelOfOtherLayout()
{
    // The tool window does not keep showing a panel the layout no longer offers.
    if (m_toolWindow && m_toolWindowOpen && m_toolWindowPanel &&
        isEduPanel(*m_toolWindowPanel) != m_q.EducationalLayout)
        m_toolWindow->close();
}

QWidget* MainWindow::buildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl2"));
    m_pages->setDocumentMode(false);
    m_viewerPage = new ViewerPage(m_q, m_binder, m_pages);
    m_pages->addTab(m_viewerPage, QStringLiteral("Viewer"));
    m_pages->addTab(new MaskEditorPage(m_q, m_binder, m_pages), QStringLiteral("Mask"));
    QWidget* text = createTextPage(m_q, m_binder, m_pages, {[this] { m_notepad->openInNotepad(); }});
    m_pages->addTab(text, QStringLiteral("Text"));
    m_videoPage = new VideoPlayerPage(m_q, m_binder, m_pages);
    m_pages->addTab(m_videoPage, QStringLiteral("Video player"));
    // The "Text" and "Video player" pages are shown as their models say (the
    // educational layout hides both; the video page waits for a video).
    for (auto [page, model] : {std::pair{text, &m_q.TabTekst}, std::pair<QWidget*, Label*>{m_videoPage, &m_q.TabVideo}})
        m_binder.onChange(*model, page,
                          [this, page, model] { m_pages->setTabVisible(m_pages->indexOf(page), model->visible()); });
    m_pages->setCurrentIndex(0);
    connect(m_pages, &QTabWidget::currentChanged, this, &MainWindow::pageChanged);
    return m_pages;
}

void MainWindow::pageChanged(int index)
{
    // On the mask tab the viewer shows the move cursor.
    const bool mask = m_pages->widget(index) && m_pages->widget(index)->objectName() == u"TabMask";
    m_viewerPage->viewer()->viewport()->setCursor(mask ? Qt::SizeAllCursor : Qt::OpenHandCursor);
}

void MainWindow::buildStatusBar()
{
    auto* bar = statusBar();
    bar->setSizeGripEnabled(false);
    const struct {
        const char* name;
        Label Controls::*model;
        int minWidth;
        bool permanent;
        bool stretch;
    } fields[] = {
        {"RAMPanel", &Controls::RAMPanel, 100, false, false},
        {"projectPanel", &Controls::projectPanel, 50, false, false},
        {"StatusPanel", &Controls::StatusPanel, 60, false, true},
        {"ExclPanel", &Controls::ExclPanel, 0, true, false},
        {"DataPanel", &Controls::DataPanel, 0, true, false},
        {"TextFilePanel", &Controls::TextFilePanel, 0, true, false},
        {"TypePanel", &Controls::TypePanel, 0, true, false},
    };
    for (const auto& f : fields) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString::fromLatin1(f.name));
        label->setMinimumWidth(f.minWidth);
        label->setText((m_q.*f.model).text());
        m_statusFields[label->objectName()] = label;
        if (f.permanent)
            bar->addPermanentWidget(label);
        else
            bar->addWidget(label, f.stretch ? 1 : 0);
    }
    auto* metric = new QComboBox(bar);
    metric->setObjectName(QStringLiteral("CBMetric"));
    metric->setFocusPolicy(Qt::NoFocus);
    // As wide as its entries in every language ("Metric", "Metrisch").
    metric->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_binder.bind(metric, m_q.CBMetric);
    bar->addPermanentWidget(metric);
    auto* date = new QLabel(bar);
    date->setObjectName(QStringLiteral("DatePanel"));
    date->setAlignment(Qt::AlignCenter);
    m_statusFields[date->objectName()] = date;
    bar->addPermanentWidget(date);
}

void MainWindow::showStatus(const QString& field, const QString& text)
{
    const auto it = m_statusFields.find(field);
    if (it == m_statusFields.end())
        return;
    it->second->setText(text);
    if (field == u"DatePanel")
        it->second->setMinimumWidth(
            std::max(ClockFieldWidth(text), it->second->fontMetrics().horizontalAdvance(text) + 12));
}

void MainWindow::showDate()
{
    const auto* progress = m_host.progressWindow();
    const bool open = m_host.progressOpen();
    ShowDate(m_q, open ? progress->value() : 0, open ? progress->maximum() : 0);
}

void MainWindow::startCommand(Control* sender)
{
    // A run takes the text as the analysis has it; the editor closes.
    m_notepad->close();
    Starting(m_q, sender);
    if (m_q.PictureReady && !m_q.RunInProgress) {
        // The finished picture comes forward, whatever page was shown.
        m_pages->setCurrentWidget(m_viewerPage);
        m_viewerPage->setZoom();
    }
    // A run that made a video shows it on the player page.
    if (m_videoPage->takeNewVideo()) {
        m_q.TabVideo.setVisible(true);
        m_pages->setCurrentWidget(m_videoPage);
    }
}

void MainWindow::openTextFile(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo(file).isFile())
        return;
    const int existing = static_cast<int>(m_q.RecentTextFiles.indexOf(file));
    if (existing >= 0) {
        ReOpenTextFile(m_q, existing);
        return;
    }
    PushRecentTextFile(m_q, file);
    ReOpenTextFile(m_q, 0);
}

void MainWindow::activateFromSecondStart(const QStringList& files)
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    for (const QString& file : files)
        openTextFile(file);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    // After the window is on the screen: the first activation and the notice.
    QTimer::singleShot(0, this, [this] {
        FirstActivation(m_q);
        if (m_q.UpdateTimerEnabled)
            m_updateTimer->start();
        if (!m_q.ShowAdmin)
            showStartupNotice();
    });
}

void MainWindow::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_clock->stop();
    m_updateTimer->stop();
    // A run under way stops at its next word.
    m_q.ProgressRunning = false;
    m_host.closeProgress();
    if (m_toolWindow)
        m_toolWindow->hide();
    if (m_dataWindow)
        m_dataWindow->hide();
    m_notepad->hide();
    m_printOptions->hide();
    QString error;
    if (!ShutDownProgram(m_q, &error))
        qWarning("Quillmark: the settings could not be written: %s", qPrintable(error));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    shutDown();
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        for (const QUrl& url : event->mimeData()->urls())
            if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile()) {
                event->acceptProposedAction();
                return;
            }
}

void MainWindow::dropEvent(QDropEvent* event)
{
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) {
            openTextFile(url.toLocalFile());
            break; // one text at a time, as the open dialog gives
        }
    event->acceptProposedAction();
}

bool MainWindow::formKeyDown(int key, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    const QWidget* page = m_pages->currentWidget();
    const ShownPage shown = page == m_viewerPage                       ? ShownPage::Viewer
                            : page && page->objectName() == u"TabMask" ? ShownPage::Mask
                                                                       : ShownPage::Other;
    const KeyDownActions a = FormKeyDownActions(key, modifiers, buttons, shown);
    if (a.undoMask)
        UndoMaskStroke(m_q);
    if (a.eraseMode && !m_q.CBErase.checked()) {
        // The mask pen erases while Shift is held.
        m_q.CBErase.setChecked(true);
        m_erasingByShift = true;
    }
    if (a.undoViewer)
        ConfirmAndUndoViewer(m_q);
    if (a.openPicture)
        OpenPicture(m_q);
    if (a.printPicture)
        printPicture();
    if (a.savePicture)
        SavePicture(m_q, nullptr);
    if (a.ctrlMode)
        m_viewerPage->viewer()->setCtrlMode(true);
    m_viewerPage->setFactBoxActive(a.showFactBox);
    return a.undoMask || a.undoViewer || a.openPicture || a.printPicture || a.savePicture;
}

void MainWindow::printPicture()
{
    m_printOptions->printPicture();
}

void MainWindow::formKeyUp()
{
    if (m_erasingByShift) {
        m_q.CBPen.setChecked(true);
        m_erasingByShift = false;
    }
    m_viewerPage->viewer()->setCtrlMode(false);
    m_viewerPage->setFactBoxActive(false);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The key preview: keys meant for this window or its children, before the
    // focused control. Auto-repeat presses do not start commands again.
    // A key travels up from the focused control through its parents; it is
    // taken once, at its first receiver.
    const QEvent::Type type = event->type();
    // Every widget of the program takes its language text as it is first shown.
    if (type == QEvent::Polish && watched->isWidgetType())
        m_captions.apply(static_cast<QWidget*>(watched));
    QWidget* first = QApplication::focusWidget();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && (watched == first || (!first && watched == this))) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key that ran a command goes no further: on its way up through the
        // parents it would meet a window that lost its focus to the command's
        // dialog, and run the command again.
        if (type == QEvent::KeyPress && !key->isAutoRepeat() &&
            formKeyDown(key->key(), key->modifiers(), QGuiApplication::mouseButtons()))
            return true;
        else if (type == QEvent::KeyRelease && !key->isAutoRepeat())
            formKeyUp();
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace qm
