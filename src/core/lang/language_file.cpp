#include "core/lang/language_file.h"

#include "core/lang/caption_table.h"
#include "core/shell/messages.h"
#include "core/shell/program_folders.h"
#include "core/state/quillmark.h"
#include "platform/ini_file.h"

#include <QFileInfo>

namespace qm {

QString LanguageFilePath(const Quillmark& q)
{
    return q.folders.LanguagesFolder + u'/' + q.LanguageName + QStringLiteral(".lan");
}

int BoldBtnWidth(const LanguageTexts& texts)
{
    return 13 * static_cast<int>(texts.interface(2).size());
}

int ItalicBtnWidth(const LanguageTexts& texts)
{
    return 8 * static_cast<int>((texts.interface(4) + u' ').size());
}

QString NamedCaption(const IniFile& file, const QString& name)
{
    return file.readString(QLatin1String(kCaptionsSection), name);
}

namespace {

// Gives a combo box new entry texts; it keeps the entry it shows, and its change
// handler does not run (renaming entries is not a choice).
void renameItems(ComboBox& box, const QStringList& items)
{
    const int shown = box.itemIndex();
    Handler handler = std::move(box.onChange);
    box.onChange = nullptr;
    box.setItems(items);
    box.setItemIndex(shown);
    box.onChange = std::move(handler);
}

// Texts that the numbered sections do not carry come from the section
// "captions", under the design name of their control. A combo box takes its
// entries from there, separated by "|", and keeps the entry it shows. A missing
// key leaves the control as it is.
void applyNamedCaptions(Quillmark& q, const IniFile& file)
{
    for (Control* c : q.allControls()) {
        const QString text = NamedCaption(file, c->name());
        if (text.isEmpty())
            continue;
        if (auto* label = dynamic_cast<Label*>(c)) {
            label->setText(text);
        } else if (auto* combo = dynamic_cast<ComboBox*>(c)) {
            QStringList items = text.split(u'|');
            for (int i = static_cast<int>(items.size()); i < combo->count(); ++i)
                items.append(combo->item(i)); // entries the language does not name keep theirs
            renameItems(*combo, items);
        } else {
            c->setCaption(text);
        }
    }
}

// The column heads of the word grids and of the own-words grid, once they are
// filled: the language texts among them follow the language.
void applyGridHeads(Quillmark& q)
{
    const LanguageTexts& t = q.lang;
    if (q.StringGrid.rowCount() > 0 && !q.StringGrid.cell(1, 0).isEmpty()) {
        q.StringGrid.setCell(1, 0, t.interface(233));
        q.StringGrid.setCell(2, 0, t.interface(79));
        q.StringGrid.setCell(3, 0, t.interface(234));
        q.StringGrid.notifyChanged();
    }
    if (q.FreqGrid.rowCount() > 0 && !q.FreqGrid.cell(1, 0).isEmpty()) {
        q.FreqGrid.setCell(1, 0, t.interface(233));
        q.FreqGrid.setCell(3, 0, t.interface(79));
        q.FreqGrid.notifyChanged();
    }
    if (q.EduStringGrid.rowCount() > 0 && !q.EduStringGrid.cell(1, 0).isEmpty()) {
        q.EduStringGrid.setCell(0, 0, t.named(QStringLiteral("EduStringGridNo")));
        q.EduStringGrid.setCell(1, 0, t.educational(6));
        q.EduStringGrid.setCell(2, 0, t.educational(4));
        q.EduStringGrid.notifyChanged();
    }
}

// The mask list starts with "No mask" and ends with the mask editor's entry:
// both follow the language, the mask names between them stay.
void applyMaskListEnds(Quillmark& q)
{
    ComboBox& box = q.MaskBox;
    if (box.count() < 2)
        return;
    QStringList items = box.items();
    items.first() = q.lang.interface(62);
    items.last() = q.lang.interface(63);
    renameItems(box, items);
}

void applyCaptionTable(Quillmark& q)
{
    for (const CaptionPair& p : MainCaptionTable())
        if (Control* c = q.findControl(QLatin1String(p.control))) {
            if (auto* label = dynamic_cast<Label*>(c))
                label->setText(q.lang.slot(p.slot));
            else
                c->setCaption(q.lang.slot(p.slot));
        }
}

void applyBuiltCaptions(Quillmark& q)
{
    const LanguageTexts& t = q.lang;
    q.BoldBtn.setCaption(t.interface(2) + u' ');
    q.ItalicBtn.setCaption(t.interface(4) + u' ');
    q.RBMask1.setCaption(t.interface(58) + QStringLiteral(" 1"));
    q.RBMask2.setCaption(t.interface(58) + QStringLiteral(" 2"));
}

// Captions whose text depends on what the program is doing: a language change
// must not make a running supersize job look stopped, turn the educational start
// button back into the normal one, or hide an active exclusion list.
void applyStateCaptions(Quillmark& q)
{
    const LanguageTexts& t = q.lang;
    if (q.SuperRunning)
        q.SuperStartBtn.setCaption(t.temporary(1));
    if (q.EducationalLayout)
        q.StartBtn.setCaption(t.educational(2));
    if (!q.ExclusionsActive)
        q.ExclPanel.setText(t.interface(144));
    if (!q.RunInProgress && !q.ProgressRunning)
        q.StatusPanel.setText(t.interface(61));
}

void applySizingLists(Quillmark& q)
{
    const LanguageTexts& t = q.lang;
    QStringList methods;
    for (int k = 75; k <= 78; ++k)
        methods.append(t.interface(k) + u' ' + t.interface(79));
    for (int k = 75; k <= 78; ++k)
        methods.append(t.interface(k) + u' ' + t.interface(80));
    methods.append(t.interface(81));
    q.SizeEngineBox.setItems(methods);

    QStringList quality;
    for (int k = 178; k <= 183; ++k)
        quality.append(t.interface(k));
    q.QualityBox.setItems(quality);

    QStringList optim;
    for (int k = 204; k <= 206; ++k)
        optim.append(t.interface(k));
    q.OptimBox.setItems(optim);

    // Every read selects these entries, whatever the user had chosen.
    q.SizeEngineBox.setItemIndex(1);
    q.QualityBox.setItemIndex(4);
    q.OptimBox.setItemIndex(1);
}

} // namespace

namespace {

// Why an existing language file cannot serve, or empty: it cannot be read, or
// it holds none of the sections of a language file (binary garbage, another file).
QString languageFileDamage(const QString& path, IniFile& file)
{
    QString error;
    if (!file.load(path, &error))
        return error;
    for (const char* section : {"interface", "messages", "temporary", "educational", "printer", "hints"})
        if (file.hasSection(QLatin1String(section)))
            return {};
    return QStringLiteral("it has none of the sections of a language file");
}

// The English file as installed with the program, for a damaged language file.
IniFile installedEnglish()
{
    IniFile file;
    for (const QString& folder : InstalledResourceFolders())
        if (file.load(folder + QStringLiteral("/languages/English.lan")))
            break;
    return file;
}

} // namespace

void ReadLanguageFile(Quillmark& q)
{
    IniFile file;
    const QString path = LanguageFilePath(q);
    // A missing file leaves every text empty; a damaged one is named, and the
    // installed English texts stand in for it (its own texts cannot say so).
    if (QFileInfo::exists(path)) {
        const QString damage = languageFileDamage(path, file);
        if (!damage.isEmpty()) {
            file = installedEnglish();
            MessageDlg(q,
                       QStringLiteral("The language file \"%1\" is damaged (%2); the English texts are used.")
                           .arg(path, damage),
                       MessageKind::Warning, MessageButtons::Ok);
        }
    }
    q.lang.load(file);
    applyNamedCaptions(q, file);
    applyCaptionTable(q);
    applyBuiltCaptions(q);
    applyStateCaptions(q);
    applySizingLists(q);
    applyGridHeads(q);
    applyMaskListEnds(q);
}

void ApplyMainHints(Quillmark& q)
{
    for (const HintPair& p : MainHintTable())
        if (Control* c = q.findControl(QLatin1String(p.control))) {
            c->setHint(q.lang.hint(p.hint));
            c->notifyChanged(); // the widget shows the new hint now
        }
}

} // namespace qm
