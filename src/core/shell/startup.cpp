#include "core/shell/startup.h"

#include "core/colour/colour_scheme.h"
#include "core/colour/colour_variation.h"
#include "core/colour/palettes.h"
#include "core/colour/personal_colours.h"
#include "core/lang/language_file.h"
#include "core/mask/mask_library.h"
#include "core/output/video_plan.h"
#include "core/project/project_file.h"
#include "core/project/recent_files.h"
#include "core/project/settings_file.h"
#include "core/state/quillmark.h"
#include "core/text/common_words.h"
#include "core/type/font_choice.h"
#include "core/type/font_lists.h"
#include "platform/ini_file.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <exception>

namespace qm {

namespace {

// The message of a start-up that failed half-way; the program cannot go on.
const QString kStartFailed =
    QStringLiteral("Error in starting the Quillmark. Please reinstall or contact Vantor Labs.\r"
                   "Quillmark cannot be started, and needs to close");

// Messages 7 in the language of the settings (English before any is known).
QString missingSettingsText(Quillmark& q)
{
    ReadLanguageFile(q);
    const QString text = q.lang.messages(7).trimmed();
    return text.isEmpty()
               ? QStringLiteral("The settings file of Quillmark is missing: %1").arg(q.folders.settingsFile())
               : text;
}

// Runs the handlers that build the colour tables, the video captions and the
// canvas size, as if their controls had changed.
void runStartHandlers(Quillmark& q)
{
    GIFPalette(q, &q.GifColorBox);
    DefineColors(q);
    CreateColors(q);
    VidBarChange(q, nullptr);
    SizeShapeChange(q, nullptr);
}

// The initial look, as far as it is state: a palette at random among all but
// the last (its change handler runs when the entry changes).
void initialLook(Quillmark& q)
{
    const int paletteEntry = q.Random(std::max(1, q.GifColorBox.count() - 1));
    q.GifColorBox.setItemIndex(paletteEntry);
}

// The fonts: the sizes and flags taken from their controls, and the lists
// with the fonts of FontsFolder and the remembered entry (when asked for and
// not left to the caller).
void prepareFonts(Quillmark& q, const StartParts& parts)
{
    SetFontSize(q, nullptr);
    if (parts.fonts && !parts.fontsLater) {
        ReleaseFonts(q);
        TakeStartFonts(q, ScanFonts(q.folders.FontsFolder));
    } else {
        q.CanvasFont.family = FontNameAt(q, q.FontsBox.itemIndex());
    }
}

// The guarded block of start-up, from the settings to the personal colours.
bool startSteps(Quillmark& q, const StartParts& parts, QString* error)
{
    if (!ReadSettings(q, parts.writeSettings ? StartCount::Increment : StartCount::Keep)) {
        *error = missingSettingsText(q);
        return false;
    }
    // The settings stay open for the recent lists, which drop the keys of
    // files that no longer exist; they are written back once, at the end.
    IniFile settings;
    settings.load(q.folders.settingsFile());
    const QStringList filesAsRead = settings.keys(QStringLiteral("Files"));
    QHash<QString, QString> valuesAsRead;
    for (const QString& key : filesAsRead)
        valuesAsRead.insert(key, settings.readString(QStringLiteral("Files"), key));

    ReadLanguageFile(q);
    ApplyMainHints(q);
    BuildRecentTextMenu(q, settings);
    ReadMaskList(q);
    ReadPaletteList(q);
    BuildRecentExclusionMenu(q, settings);
    OpenCommonWordsAtStart(q, settings);
    // The default project sets the picture's settings before the handlers run;
    // without it the design values and the settings file alone count.
    if (const QString defaultProject = DefaultProjectFileName(q.folders.ProjectsFolder); !defaultProject.isEmpty())
        ReadProject(q, defaultProject);
    runStartHandlers(q);
    if (parts.codecList)
        FillCodecList(q);
    initialLook(q);
    q.StatusPanel.setText(QStringLiteral(" Ready"));
    q.StartupFinished = true;
    prepareFonts(q, parts);
    CreateCustomColors(q);

    // A settings file that cannot be written back only keeps keys of missing
    // files, which the next start drops again: no reason to stop. Only the
    // dropped keys and the keys start-up changed (the common-words list put in
    // front of the recent exclusion lists) are written, so what other runs
    // wrote meanwhile stays.
    QStringList dropped;
    for (const QString& key : filesAsRead)
        if (!settings.hasKey(QStringLiteral("Files"), key))
            dropped.append(key);
    QHash<QString, QString> changed;
    for (const QString& key : settings.keys(QStringLiteral("Files"))) {
        const QString value = settings.readString(QStringLiteral("Files"), key);
        if (!valuesAsRead.contains(key) || valuesAsRead.value(key) != value)
            changed.insert(key, value);
    }
    if (parts.writeSettings && (!dropped.isEmpty() || !changed.isEmpty()))
        UpdateSettingsFile(q.folders.settingsFile(), [&dropped, &changed](IniFile& fresh) {
            for (const QString& key : dropped)
                fresh.deleteKey(QStringLiteral("Files"), key);
            for (auto it = changed.cbegin(); it != changed.cend(); ++it)
                fresh.writeString(QStringLiteral("Files"), it.key(), it.value());
        });
    return true;
}

} // namespace

void TakeStartFonts(Quillmark& q, FontScan scan)
{
    TakeFontScan(q, std::move(scan));
    if (q.ActualFont >= 0 && q.ActualFont < q.FontsBox.count())
        q.FontsBox.setItemIndex(q.ActualFont);
    // The picture's drawing font starts as the chosen font, as the first
    // activation leaves it; the first run measures its words in it.
    q.CanvasFont.family = FontNameAt(q, q.FontsBox.itemIndex());
}

bool StartCore(Quillmark& q, QString* error, StartParts parts)
{
    QString reason;
    q.folders = ResolveProgramFolders();
    if (!PrepareWorkFolder(q.folders.WorkFolder, &reason) ||
        !(q.runFolder = MakeRunFolder(q.folders.WorkFolder, &reason)) || !LayDownDataFolder(q.folders, &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    q.folders.WorkFolder = q.runFolder->path();
    bool started = false;
    try {
        started = startSteps(q, parts, &reason);
    } catch (const std::exception& e) {
        reason = kStartFailed + QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(e.what()));
    }
    q.StartTime = QDateTime::currentDateTime();
    if (!started && error)
        *error = reason;
    return started;
}

bool StartupNoticeDue(const Quillmark& q)
{
    return q.StartupFinished && !q.ShowAdmin;
}

StartupNotice StartupNoticeTexts(const Quillmark& q)
{
    return {q.lang.messages(29), q.lang.messages(30), q.lang.messages(31)};
}

void CloseStartupNotice(Quillmark& q, bool doNotShowAgain)
{
    if (doNotShowAgain)
        q.ShowAdmin = true;
}

} // namespace qm
