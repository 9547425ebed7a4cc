/*
 * Moves the installation's preferences between the settings file and the Quillmark object, and
 * counts program starts. Changes go through UpdateSettingsFile, which holds a lock file while it
 * loads, alters and saves, so runs at the same time cannot overwrite each other's keys.
 * ReadSettings loads its own copy without the lock, uses the locked path just for the start
 * counter, and then fills the controls and fields from that first copy. WriteSettings sends the
 * current state of the controls back the same locked way.
 */
#include "core/project/settings_file.h"

#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/text/text_reading.h"
#include "platform/ini_file.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <algorithm>
#include <limits>

namespace qm {

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kStarts = QStringLiteral("Starts");

// How long a start waits for other runs to finish their changes of the
// settings, and how often it looks: a change takes milliseconds, so short
// steps keep a waiting run from falling behind those that come later.
constexpr int kLockWaitMs = 30000;
constexpr int kLockStepMs = 5;

// The preferences the window writes when it closes, in their order.
void writePreferences(const Quillmark& q, IniFile& ini)
{
    // A box with nothing selected has index -1, which is stored as 0. ReadSettings puts the stored
    // value into CodecIndex, not into this box, so the box must have its selection before the
    // preferences are written, or the user's choice is replaced by 0. The same holds for
    // ActualFont and FontsBox.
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
}

} // namespace

// The counter is parsed as 64-bit text so that a number too big for an int is clamped instead of
// rejected: "41" gives 42, "3000000000" gives 2147483647, and text that is no number counts as 0
// and gives 1.
int NextStartCount(const IniFile& settings)
{
    bool ok = false;
    const qlonglong stored = settings.readString(kSettings, kStarts).trimmed().toLongLong(&ok);
    const qlonglong count =
        ok ? std::clamp<qlonglong>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) : 0;
    // The limit is tested before adding, since int overflow is undefined.
    return count >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(count) + 1;
}

// `change` runs at most once, before this returns. It must not call UpdateSettingsFile for the
// same path, as that call would wait for the lock held here.
bool UpdateSettingsFile(const QString& path, const std::function<void(IniFile&)>& change, QString* error)
{
    // The lock is released by the destructor, so it covers the save in the return statement too.
    QLockFile lock(path + QStringLiteral(".lock"));
    QDeadlineTimer deadline(kLockWaitMs);
    bool locked = lock.tryLock(0);
    // Only a lock held by someone else is worth waiting for; other errors, such as a missing
    // folder, end the loop at once.
    while (!locked && lock.error() == QLockFile::LockFailedError && !deadline.hasExpired()) {
        QThread::msleep(kLockStepMs);
        locked = lock.tryLock(0);
    }
    if (!locked) {
        const QString folder = QFileInfo(path).absolutePath();
        if (error)
            *error = lock.error() == QLockFile::LockFailedError
                         ? QStringLiteral("the settings file \"%1\" is kept busy by another run of Quillmark").arg(path)
                     : !QFileInfo(folder).isDir()
                         ? QStringLiteral("cannot change the settings file \"%1\": the folder \"%2\" does not exist")
                               .arg(path, folder)
                         : QStringLiteral("cannot change the settings file \"%1\": the folder \"%2\" is read-only")
                               .arg(path, folder);
        return false;
    }
    IniFile ini;
    ini.load(path);
    const QByteArray before = ini.toBytes();
    change(ini);
    // When the bytes are equal, save is skipped and the call counts as a success.
    return ini.toBytes() == before || ini.save(path, error);
}

bool ReadSettings(Quillmark& q, StartCount count)
{
    const QString path = q.folders.settingsFile();
    IniFile ini;
    if (!ini.load(path))
        return false;
    q.Starts = ini.readInteger(kSettings, kStarts, 0);
    if (count == StartCount::Increment) {
        // A provisional count, kept if the lock cannot be taken. The callback replaces it with one
        // from the fresh file: if this run loaded 7 and another has since stored 8, this start
        // becomes 9.
        q.Starts = NextStartCount(ini);
        QString error;
        const bool counted = UpdateSettingsFile(
            path,
            [&q](IniFile& fresh) {
                q.Starts = NextStartCount(fresh);
                fresh.writeInteger(kSettings, kStarts, q.Starts);
            },
            &error);
        // A counter that cannot be saved only brings a warning; the settings are still read.
        if (!counted)
            MessageDlg(q, error, MessageKind::Warning, MessageButtons::Ok);
    }

    q.LanguageName = ini.readString(kSettings, QStringLiteral("Language"), QStringLiteral("English"));
    q.SkinIndex = ini.readInteger(kSettings, QStringLiteral("Skin"), 0);
    q.CodecIndex = ini.readInteger(kSettings, QStringLiteral("Codec"), 0);
    q.ShowAdmin = ini.readBool(kSettings, QStringLiteral("ShowAdmin"), false);
    q.GroupBox4Folded.setCheckedSilently(ini.readBool(kSettings, QStringLiteral("ColorVariationState"), false));
    q.GroupBox7Folded.setCheckedSilently(ini.readBool(kSettings, QStringLiteral("ColorSchemeState"), false));
    q.CBSysfonts.setChecked(ini.readBool(kSettings, QStringLiteral("LoadSystemFonts"), false));
    q.CBConfirmUndo.setChecked(ini.readBool(kSettings, QStringLiteral("ConfirmUndo"), false));
    q.CBUpdate.setChecked(ini.readBool(kSettings, QStringLiteral("CheckAtStart"), true));
    // Held to the two paper units: a stored 5 becomes 1, a stored -1 becomes 0.
    q.CBMetric.setItemIndex(std::clamp(ini.readInteger(kSettings, QStringLiteral("PaperSize"), 0), 0, 1));
    q.CBEducat.setChecked(ini.readBool(kSettings, QStringLiteral("Educational"), false));
    q.CBNoCols.setChecked(ini.readBool(kSettings, QStringLiteral("NoColours"), false));
    q.ActualFont = ini.readInteger(kSettings, QStringLiteral("ActualFont"), 0);
    // The default is the field's present value, so a missing key leaves the passphrase unchanged.
    q.RawDataPassphrase = ini.readString(kSettings, QStringLiteral("RawDataKey"), q.RawDataPassphrase);
    // Settings written before the common-words lists came with the program keep
    // starting without an exclusion list.
    q.CommonWordsAtStart = ini.readBool(kSettings, QStringLiteral("CommonWords"), false);
    // Where the web update looks and saves; settings that only an installation
    // or a test changes, so the window never writes them.
    q.UpdatePageUrl = ini.readString(kSettings, QStringLiteral("UpdatePage"), QString::fromLatin1(kDefaultUpdatePage));
    q.ProbePageUrl = ini.readString(kSettings, QStringLiteral("ProbePage"), QString::fromLatin1(kDefaultProbePage));
    q.DownloadFolder = ini.readString(kSettings, QStringLiteral("DownloadFolder"));
    q.UpdateKeyFile = ini.readString(kSettings, QStringLiteral("UpdateKey"));

    // Depends on CBEducat having been set from the file above.
    q.WindowCaption.setText(q.CBEducat.checked() ? QStringLiteral("Quillmark Educational")
                                                 : QStringLiteral("Quillmark"));
    // Until a text file is read the picture is made of the built-in sample text.
    q.SourceLines = EmergencyText();
    return true;
}

// Starts is left out of the written keys, so an older count in `q` cannot replace one stored by a
// later run.
bool WriteSettings(Quillmark& q, QString* error)
{
    return UpdateSettingsFile(
        q.folders.settingsFile(), [&q](IniFile& ini) { writePreferences(q, ini); }, error);
}

} // namespace qm
