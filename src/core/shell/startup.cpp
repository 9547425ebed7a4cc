#include "core/shell/startup.h"

#include "core/colour/colour_variation.h"
#include "core/colour/palettes.h"
#include "core/colour/personal_colours.h"
#include "core/lang/language_file.h"
#include "core/mask/mask_library.h"
#include "core/project/project_file.h"
#include "core/state/quillmark.h"
#include "core/type/font_choice.h"
#include "core/type/font_lists.h"
#include "platform/ini_file.h"

#include <QFileInfo>

#include <algorithm>

namespace qm {

namespace {

// The lists and tables a generation run needs: masks, palettes, colour
// variation, fonts and personal colours.
void PrepareRunLists(Quillmark& q)
{
    ReadMaskList(q);
    ReadPaletteList(q);
    // The default project sets the picture's settings before the handlers run.
    if (QFileInfo::exists(q.folders.ProjectsFolder + QStringLiteral("/Default.mpr")))
        ReadProject(q, QStringLiteral("Default.mpr"));
    // A palette at random among all but the last.
    const int paletteEntry = q.Random(std::max(1, q.GifColorBox.count() - 1));
    if (q.GifColorBox.itemIndex() != paletteEntry)
        q.GifColorBox.setItemIndex(paletteEntry);
    else
        GIFPalette(q, &q.GifColorBox);
    DefineColors(q);
    SizeShapeChange(q, nullptr);
    LoadFontLists(q);
    if (q.ActualFont >= 0 && q.ActualFont < q.FontsBox.count())
        q.FontsBox.setItemIndex(q.ActualFont);
    SetFontSize(q, nullptr);
    // The picture's drawing font starts as the chosen font, as the first
    // activation leaves it; the first run measures its words in it.
    q.CanvasFont.family = FontNameAt(q, q.FontsBox.itemIndex());
    CreateCustomColors(q);
}

} // namespace

bool StartCore(Quillmark& q, QString* error)
{
    q.folders = ResolveProgramFolders();
    if (!PrepareWorkFolder(q.folders.WorkFolder, error))
        return false;
    if (!LayDownDataFolder(q.folders, error))
        return false;
    IniFile settings;
    if (settings.load(q.folders.settingsFile()))
        q.LanguageName = settings.readString(QStringLiteral("Settings"), QStringLiteral("Language"),
                                             QStringLiteral("English"));
    if (settings.hasSection(QStringLiteral("Settings"))) {
        q.ActualFont = settings.readInteger(QStringLiteral("Settings"), QStringLiteral("ActualFont"), 0);
        q.CBSysfonts.setCheckedSilently(
            settings.readBool(QStringLiteral("Settings"), QStringLiteral("LoadSystemFonts"), false));
    }
    ReadLanguageFile(q);
    ApplyMainHints(q);
    PrepareRunLists(q);
    return true;
}

} // namespace qm
