#include "core/project/recent_files.h"

#include "core/project/settings_file.h"
#include "core/state/quillmark.h"
#include "core/text/exclusions.h"
#include "core/text/text_reading.h"
#include "platform/atomic_save.h"
#include "platform/ini_file.h"
#include "platform/text_codec.h"

#include <QFile>
#include <QFileInfo>

namespace qm {

namespace {

const QString kFiles = QStringLiteral("Files");
const QString kTextPrefix = QStringLiteral("TextFile");
const QString kExclusionPrefix = QStringLiteral("ExclusionFile");
// The settings file may hold more exclusion lists than the menu keeps.
constexpr int kExclusionKeysRead = 10;

QStringList readList(IniFile& settings, const QString& prefix, int keys)
{
    QStringList paths;
    for (int n = 1; n <= keys; ++n) {
        const QString key = prefix + QString::number(n);
        if (!settings.hasKey(kFiles, key))
            continue;
        const QString path = settings.readString(kFiles, key);
        if (QFileInfo(path).isFile()) {
            if (!paths.contains(path)) // a hand-edited file may name one twice
                paths.append(path);
        } else
            settings.deleteKey(kFiles, key); // keys are not renumbered
    }
    return paths;
}

// Rewrites keys 1..count of a list. The sample text's fallback file is not
// remembered: its key is removed, so no older path stays under it. A whole
// list (`count` = its size) also drops keys past its end, so a list of ten read
// from the settings does not come back at the next start after its cut to eight.
void writeListKeys(const Quillmark& q, IniFile& settings, const QString& prefix, const QStringList& paths, int count)
{
    for (int n = 1; n <= count && n <= paths.size(); ++n) {
        const QString key = prefix + QString::number(n);
        if (prefix == kTextPrefix && paths[n - 1] == FallbackTextFile(q))
            settings.deleteKey(kFiles, key);
        else
            settings.writeString(kFiles, key, paths[n - 1]);
    }
    if (count >= paths.size())
        for (int n = static_cast<int>(paths.size()) + 1; n <= kExclusionKeysRead; ++n)
            settings.deleteKey(kFiles, prefix + QString::number(n));
}

void writeList(Quillmark& q, const QString& prefix, const QStringList& paths, int count)
{
    UpdateSettingsFile(q.folders.settingsFile(),
                       [&](IniFile& settings) { writeListKeys(q, settings, prefix, paths, count); });
}

// Moves entry k of a list to the front and rewrites keys 1..k+1; the entries
// behind it keep their keys.
void moveToFront(Quillmark& q, QStringList& list, const QString& prefix, int k)
{
    if (list.size() <= 1 || k <= 0)
        return;
    list.prepend(list.takeAt(k));
    writeList(q, prefix, list, k + 1);
}

void pushFront(QStringList& list, const QString& path, int limit)
{
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > limit)
        list.removeLast();
}

} // namespace

QString FallbackTextFile(const Quillmark& q)
{
    return q.folders.WorkFolder + QStringLiteral("/Quillmark_E.txt");
}

QStringList RecentMenuCaptions(const QStringList& paths)
{
    QStringList captions;
    for (int i = 0; i < paths.size(); ++i)
        captions.append(QStringLiteral("%1.  %2").arg(i + 1).arg(QFileInfo(paths[i]).fileName()));
    return captions;
}

void BuildRecentTextMenu(Quillmark& q, IniFile& settings)
{
    q.RecentTextFiles = readList(settings, kTextPrefix, SettingsState::kRecentListLength);
    if (q.RecentTextFiles.isEmpty()) {
        // The same sample text at every start: written only when it differs,
        // as a synchronous write costs more than the rest of the start. It
        // lives in the run's own folder, so it is not flushed to the disk.
        const QByteArray sample = encodeLines(q.SourceLines);
        QFile fallback(FallbackTextFile(q));
        if (!fallback.open(QIODevice::ReadOnly) || fallback.size() != sample.size() || fallback.readAll() != sample)
            writeFileAtomically(FallbackTextFile(q), sample, nullptr, AtomicFile::Lifetime::ThisRun);
        q.RecentTextFiles.append(FallbackTextFile(q));
    }
    q.RecentTextInUse = 0;
    q.CurrentTextFile = q.RecentTextFiles.first();
}

void BuildRecentExclusionMenu(Quillmark& q, IniFile& settings)
{
    q.RecentExclusionFiles = readList(settings, kExclusionPrefix, kExclusionKeysRead);
    q.RecentExclusionInUse = -1;
}

void PushRecentTextFile(Quillmark& q, const QString& path)
{
    pushFront(q.RecentTextFiles, path, SettingsState::kRecentListLength);
    q.RecentTextInUse = 0;
    writeList(q, kTextPrefix, q.RecentTextFiles, static_cast<int>(q.RecentTextFiles.size()));
}

void PushRecentExclusionFile(Quillmark& q, const QString& path)
{
    pushFront(q.RecentExclusionFiles, path, SettingsState::kRecentListLength);
    q.RecentExclusionInUse = 0;
    writeList(q, kExclusionPrefix, q.RecentExclusionFiles, static_cast<int>(q.RecentExclusionFiles.size()));
}

void EnterRecentExclusionFile(Quillmark& q, IniFile& settings, const QString& path)
{
    pushFront(q.RecentExclusionFiles, path, SettingsState::kRecentListLength);
    q.RecentExclusionInUse = 0;
    writeListKeys(q, settings, kExclusionPrefix, q.RecentExclusionFiles,
                  static_cast<int>(q.RecentExclusionFiles.size()));
}

void ReOpenTextFile(Quillmark& q, int k)
{
    if (k < 0 || k >= q.RecentTextFiles.size())
        return;
    q.RecentTextInUse = k;
    q.CurrentTextFile = q.RecentTextFiles[k];
    ReadText(q, q.CurrentTextFile);
    q.EditBox.setChecked(false);
    moveToFront(q, q.RecentTextFiles, kTextPrefix, k);
    if (k > 0 && q.RecentTextFiles.size() > 1)
        q.RecentTextInUse = 0;
}

void ReOpenExclusionFile(Quillmark& q, int k)
{
    if (k < 0 || k >= q.RecentExclusionFiles.size())
        return;
    q.RecentExclusionInUse = k;
    OpenExclusionFile(q, q.RecentExclusionFiles[k]);
    moveToFront(q, q.RecentExclusionFiles, kExclusionPrefix, k);
    if (k > 0 && q.RecentExclusionFiles.size() > 1)
        q.RecentExclusionInUse = 0;
}

namespace {

// The open dialog of "New text file" and "New exclusion list".
std::optional<FileChoice> chooseNewFile(Quillmark& q)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Open new text file");
    request.filter = QStringLiteral("Text files (*.txt)|*.txt|All files|*.*");
    request.initialFolder = q.folders.MyDocumentsFolder;
    return q.host().openFileDialog(request);
}

} // namespace

void AddRecentTextFile(Quillmark& q)
{
    const auto choice = chooseNewFile(q);
    if (!choice)
        return;
    const int existing = static_cast<int>(q.RecentTextFiles.indexOf(choice->path));
    if (existing >= 0) {
        ReOpenTextFile(q, existing);
        return;
    }
    PushRecentTextFile(q, choice->path);
    ReOpenTextFile(q, 0);
}

void AddRecentExclusionFile(Quillmark& q)
{
    const auto choice = chooseNewFile(q);
    if (!choice)
        return;
    const int existing = static_cast<int>(q.RecentExclusionFiles.indexOf(choice->path));
    if (existing >= 0) {
        ReOpenExclusionFile(q, existing);
        return;
    }
    PushRecentExclusionFile(q, choice->path);
    ReOpenExclusionFile(q, 0);
}

} // namespace qm
