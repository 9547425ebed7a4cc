/*
 * Builds the font lists the user picks from and keeps the selected fonts and text style in step
 * with their controls. On loading, the fonts registered earlier are released, ScanFonts registers
 * the folder's files and reads the families, and TakeFontScan moves the result into Quillmark and
 * fills FontsBox and FontsSelBox with the same sorted names. An index therefore means the same
 * family in both boxes. SelFontsList and SelIndexList are parallel, one row per chosen font, and
 * have to change together.
 */
#include "core/type/font_lists.h"

#include "core/engine/word_drawing.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>

#include <algorithm>

namespace qm {

namespace {

// How many of the first entries of the sorted font list a random font comes from.
constexpr int kRandomFontPool = 18;

QString folded(const QString& name)
{
    return name.toCaseFolded();
}

// Appends the name and its index as one row. An index outside the box, such as -1 for no
// selection, adds nothing. A font may be added twice, which doubles its share when ChooseWordFont
// draws a row.
void addSelectedFont(Quillmark& q, int index)
{
    if (index < 0 || index >= q.FontsSelBox.count())
        return;
    q.SelIndexList.append(QString::number(index));
    q.SelFontsList.append(q.FontsSelBox.item(index));
}

} // namespace

const QStringList& BuiltInFontNames()
{
    static const QStringList names = {QStringLiteral("Arial"),
                                      QStringLiteral("Black Chancery"),
                                      QStringLiteral("Book Antiqua"),
                                      QStringLiteral("Bookman Old Style"),
                                      QStringLiteral("Century Gothic"),
                                      QStringLiteral("Comic Sans MS"),
                                      QStringLiteral("Courier New"),
                                      QStringLiteral("Garamond"),
                                      QStringLiteral("Georgia"),
                                      QStringLiteral("Lucinda Console"),
                                      QStringLiteral("Microsoft Sans Serif"),
                                      QStringLiteral("Palatino Linotype"),
                                      QStringLiteral("Sylfaen"),
                                      QStringLiteral("Tahoma"),
                                      QStringLiteral("Thickhead"),
                                      QStringLiteral("Times New Roman"),
                                      QStringLiteral("Trebuchet MS"),
                                      QStringLiteral("Typewriter"),
                                      QStringLiteral("Verdana")};
    return names;
}

QStringList KeptFontFamilies(const QStringList& available, const QSet<QString>& ownNames, bool systemFonts)
{
    QStringList kept = available;
    kept.removeDuplicates();
    if (!systemFonts) {
        // Both sides are folded before they are compared, so callers may pass `ownNames` in their
        // original case.
        QSet<QString> keep;
        for (const QString& name : ownNames)
            keep.insert(folded(name));
        for (const QString& name : BuiltInFontNames())
            keep.insert(folded(name));
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [&keep](const QString& family) { return !keep.contains(folded(family)); }),
                   kept.end());
    }
    std::sort(kept.begin(), kept.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        // Names that differ only in case survive removeDuplicates, which compares exactly. The
        // second comparison gives them a fixed order, which std::sort alone would not.
        return c != 0 ? c < 0 : a < b;
    });
    return kept;
}

FontScan ScanFonts(const QString& fontsFolder)
{
    FontScan scan;
    scan.systemFamilies = QFontDatabase::families();
    const QFileInfoList files = QDir(fontsFolder).entryInfoList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    for (const QFileInfo& f : files) {
        scan.files.append(f.fileName());
        // The base name is recorded before Qt is asked to load the file, so a refused file still
        // counts in `files` and `ownFamilies` but has no id. `ids` can therefore be shorter than
        // `files`.
        scan.ownFamilies.insert(folded(f.completeBaseName()));
        const int id = QFontDatabase::addApplicationFont(f.absoluteFilePath());
        if (id < 0)
            continue;
        scan.ids.append(id);
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            scan.ownFamilies.insert(folded(family));
    }
    scan.families = QFontDatabase::families();
    return scan;
}

void TakeFontScan(Quillmark& q, FontScan scan)
{
    q.SystemFontNames = std::move(scan.systemFamilies);
    q.FontFiles = std::move(scan.files);
    q.FontFileIds = std::move(scan.ids);
    FontsChanged();
    const QStringList families = KeptFontFamilies(scan.families, scan.ownFamilies, q.CBSysfonts.checked());
    q.FontsBox.setItems(families);
    q.FontsSelBox.setItems(families);
    // The limit comes from the files, not from the families listed: with 12 files a project value
    // of 40 selects entry 11, and with no files it selects entry 0.
    const int last = std::max(0, int(q.FontFiles.size()) - 1);
    q.FontsBox.setItemIndex(std::min(q.ProjectValues[7], last));
}

void LoadFontLists(Quillmark& q)
{
    // Releasing comes first because the scan reads the system's families before it registers the
    // folder; fonts left from an earlier load would be counted among them.
    ReleaseFonts(q);
    TakeFontScan(q, ScanFonts(q.folders.FontsFolder));
}

void ReleaseFonts(Quillmark& q)
{
    for (int id : q.FontFileIds)
        QFontDatabase::removeApplicationFont(id);
    // Clearing the ids keeps a second call from removing the same registrations again.
    q.FontFileIds.clear();
    FontsChanged();
}

void FontsBoxChange(Quillmark& q, Control* sender)
{
    (void)sender;
    q.SelFontsList.clear();
    q.SelIndexList.clear();
    q.FontsSelBox.setItemIndex(q.FontsBox.itemIndex());
    addSelectedFont(q, q.FontsSelBox.itemIndex());
}

void AddOrDelFont(Quillmark& q, Control* sender)
{
    if (sender == &q.AddFontBtn) {
        addSelectedFont(q, q.FontsSelBox.itemIndex());
    } else if (sender == &q.DelFontBtn) {
        // The row is read once, before either removal, so both lists lose the same one.
        const int selected = q.SelFontsList.itemIndex();
        if (q.SelFontsList.count() <= 1 || selected < 0 || selected >= q.SelFontsList.count())
            return;
        q.SelFontsList.removeAt(selected);
        q.SelIndexList.removeAt(selected);
    } else if (sender == &q.AddAllFontsBtn) {
        for (int i = 1; i < q.FontsSelBox.count(); ++i)
            addSelectedFont(q, i);
    } else if (sender == &q.DelAllFontsBtn) {
        FontsBoxChange(q);
    }
}

void SetFontSize(Quillmark& q, Control* sender)
{
    // Without a sender the three flags are read here, and the size below in either case. A null
    // sender also passes the start-up check, which stops control senders until StartupFinished is
    // set.
    if (sender == nullptr) {
        q.AntialiasFlag = q.AliasBtn.checked();
        q.BoldFlag = q.BoldBtn.checked() ? 1 : 0;
        q.ItalicFlag = q.ItalicBtn.checked() ? 1 : 0;
    } else if (!q.StartupFinished) {
        return;
    }
    if (sender == &q.AliasBtn)
        q.AntialiasFlag = q.AliasBtn.checked();
    const int entry = q.FontSizeBox.itemIndex();
    if (sender == &q.IncBtn && entry >= 0 && entry < q.FontSizeBox.count() - 1)
        q.FontSizeBox.setItemIndex(entry + 1);
    if (sender == &q.DecBtn && entry > 0)
        q.FontSizeBox.setItemIndex(entry - 1);
    bool ok = false;
    // The text is read after IncBtn or DecBtn has moved the entry, so the new size counts at once.
    // Text that is not a positive whole number leaves BaseFontSize as it was.
    const int size = q.FontSizeBox.text().trimmed().toInt(&ok);
    if (ok && size > 0)
        q.BaseFontSize = size;
    if (sender == &q.BoldBtn)
        q.BoldFlag = q.BoldBtn.checked() ? 1 : 0;
    if (sender == &q.ItalicBtn)
        q.ItalicFlag = q.ItalicBtn.checked() ? 1 : 0;
}

void SetSystemFonts(Quillmark& q, Control* sender)
{
    (void)sender;
    if (q.StartupFinished)
        MessageDlg(q, q.lang.messages(17), MessageKind::Information, MessageButtons::Ok);
}

void SelectRandomFont(Quillmark& q)
{
    if (!q.RandomFontBox.checked() || q.FontsBox.count() == 0)
        return;
    // The empty list has already returned, so Random gets at least 1; with 7 fonts it gets 7, with
    // 40 it gets 18.
    q.FontsBox.setItemIndex(q.Random(std::min(kRandomFontPool, q.FontsBox.count())));
}

} // namespace qm
