#include "core/project/settings_file.h"

#include "core/state/quillmark.h"
#include "core/text/text_reading.h"
#include "platform/ini_file.h"

namespace qm {

namespace {

const QString kSettings = QStringLiteral("Settings");

} // namespace

bool ReadSettings(Quillmark& q)
{
    const QString path = q.folders.settingsFile();
    IniFile ini;
    if (!ini.load(path))
        return false;
    q.Starts = ini.readInteger(kSettings, QStringLiteral("Starts"), 0) + 1;
    ini.writeInteger(kSettings, QStringLiteral("Starts"), q.Starts);
    ini.save(path);

    q.LanguageName = ini.readString(kSettings, QStringLiteral("Language"), QStringLiteral("English"));
    q.SkinIndex = ini.readInteger(kSettings, QStringLiteral("Skin"), 0);
    q.CodecIndex = ini.readInteger(kSettings, QStringLiteral("Codec"), 0);
    q.ShowAdmin = ini.readBool(kSettings, QStringLiteral("ShowAdmin"), false);
    q.GroupBox4Folded.setCheckedSilently(ini.readBool(kSettings, QStringLiteral("ColorVariationState"), false));
    q.GroupBox7Folded.setCheckedSilently(ini.readBool(kSettings, QStringLiteral("ColorSchemeState"), false));
    q.CBSysfonts.setChecked(ini.readBool(kSettings, QStringLiteral("LoadSystemFonts"), false));
    q.CBConfirmUndo.setChecked(ini.readBool(kSettings, QStringLiteral("ConfirmUndo"), false));
    q.CBUpdate.setChecked(ini.readBool(kSettings, QStringLiteral("CheckAtStart"), true));
    q.CBMetric.setItemIndex(std::clamp(ini.readInteger(kSettings, QStringLiteral("PaperSize"), 0), 0, 1));
    q.CBEducat.setChecked(ini.readBool(kSettings, QStringLiteral("Educational"), false));
    q.CBNoCols.setChecked(ini.readBool(kSettings, QStringLiteral("NoColours"), false));
    q.ActualFont = ini.readInteger(kSettings, QStringLiteral("ActualFont"), 0);
    q.RawDataPassphrase = ini.readString(kSettings, QStringLiteral("RawDataKey"), q.RawDataPassphrase);
    // Settings written before the common-words lists came with the program keep
    // starting without an exclusion list.
    q.CommonWordsAtStart = ini.readBool(kSettings, QStringLiteral("CommonWords"), false);

    q.WindowCaption.setText(q.CBEducat.checked() ? QStringLiteral("Quillmark Educational")
                                                 : QStringLiteral("Quillmark"));
    // Until a text file is read the picture is made of the built-in sample text.
    q.SourceLines = EmergencyText();
    return true;
}

bool WriteSettings(Quillmark& q, QString* error)
{
    const QString path = q.folders.settingsFile();
    IniFile ini;
    ini.load(path);
    ini.writeInteger(kSettings, QStringLiteral("Codec"), q.CodecBox.itemIndex() >= 0 ? q.CodecBox.itemIndex() : 0);
    ini.writeString(kSettings, QStringLiteral("Language"), q.LanguageName);
    ini.writeInteger(kSettings, QStringLiteral("Skin"), q.SkinIndex);
    ini.writeBool(kSettings, QStringLiteral("ColorVariationState"), q.GroupBox4Folded.checked());
    ini.writeBool(kSettings, QStringLiteral("ColorSchemeState"), q.GroupBox7Folded.checked());
    ini.writeBool(kSettings, QStringLiteral("LoadSystemFonts"), q.CBSysfonts.checked());
    ini.writeBool(kSettings, QStringLiteral("ConfirmUndo"), q.CBConfirmUndo.checked());
    ini.writeBool(kSettings, QStringLiteral("Educational"), q.CBEducat.checked());
    ini.writeBool(kSettings, QStringLiteral("NoColours"), q.CBNoCols.checked());
    ini.writeInteger(kSettings, QStringLiteral("WordLength"), q.WordCutBar.position());
    ini.writeBool(kSettings, QStringLiteral("ShowAdmin"), q.ShowAdmin);
    ini.writeInteger(kSettings, QStringLiteral("PaperSize"), std::max(q.CBMetric.itemIndex(), 0));
    ini.writeInteger(kSettings, QStringLiteral("ActualFont"), std::max(q.FontsBox.itemIndex(), 0));
    ini.writeBool(kSettings, QStringLiteral("CheckAtStart"), q.CBUpdate.checked());
    ini.writeBool(kSettings, QStringLiteral("CommonWords"), q.CommonWordsAtStart);
    return ini.save(path, error);
}

} // namespace qm
