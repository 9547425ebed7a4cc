/*
 * Carries out the editor's commands on the program state: analysing edited lines, changing case,
 * reading and saving the file, and keeping the font. UpdateText is the way back into the analysis;
 * it replaces SourceLines, rebuilds the word list and the grid, and refreshes the amount and line
 * count shown, and RevertText goes through it too. The encoding belongs to the caller:
 * ReopenTextFile and SaveTextFile change it through a pointer, and only after they have succeeded.
 */
#include "core/text/notepad.h"

#include "core/lang/language_file.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/text/frequency_export.h"
#include "core/text/text_file.h"
#include "core/text/word_analysis.h"
#include "core/text/word_list.h"
#include "platform/ascii_case.h"
#include "platform/atomic_save.h"
#include "platform/ini_file.h"

#include <QFileInfo>

#include <algorithm>

namespace qm {

namespace {

constexpr int kMaxAmountAfterUpdate = 250;
const QString kSettings = QStringLiteral("Settings");

bool ask(Quillmark& q, const QString& text)
{
    return MessageDlg(q, text, MessageKind::Confirmation, MessageButtons::YesNo) == PressedButton::Yes;
}

bool writeLines(Quillmark& q, const QString& path, const QStringList& lines, TextEncoding encoding)
{
    QString error;
    if (writeFileAtomically(path, encodeLines(lines, encoding), &error))
        return true;
    MessageDlg(q, error, MessageKind::Error, MessageButtons::Ok);
    return false;
}

// True when every character survives Windows-1252.
bool fitsWindows1252(const QStringList& lines)
{
    // A round trip finds what the code page lacks: such a character comes back different. Passing
    // line.size() as the byte count relies on one byte for each UTF-16 unit.
    for (const QString& line : lines)
        if (decodeWindows1252(encodeWindows1252(line).constData(), line.size()) != line)
            return false;
    return true;
}

// A text of the language file's section "captions", for the few messages that
// the numbered sections do not carry.
QString namedText(const Quillmark& q, const char* name, const char* fallback)
{
    // The language file is loaded anew on each call, which suits rare messages but not a loop.
    IniFile file;
    file.load(LanguageFilePath(q));
    const QString text = NamedCaption(file, QString::fromLatin1(name));
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

} // namespace

NotepadState InitiateNotepad(const Quillmark& q)
{
    return {q.SourceLines, q.CurrentTextEncoding};
}

QString NotepadEncodingName(TextEncoding encoding)
{
    return encodingName(encoding);
}

bool UpdateText(Quillmark& q, const QStringList& editorLines)
{
    if (!ask(q, q.lang.messages(33)))
        return false;
    if (editorLines.size() < 2) {
        MessageDlg(q, q.lang.interface(199) + u'\n' + q.lang.interface(200), MessageKind::Warning, MessageButtons::Ok);
        return false;
    }
    q.SourceLines = editorLines;
    // The type is detected while the lines still hold ": " as typed; only afterwards does
    // "harbour: 45" become "harbour:45".
    DetectTextType(q);
    for (QString& line : q.SourceLines)
        line.replace(QStringLiteral(": "), QStringLiteral(":"));
    // Copied after the colons were tightened, so both lists hold the same lines.
    q.OriginalLines = q.SourceLines;
    q.LineCount = static_cast<int>(q.SourceLines.size());
    BuildWordList(q);
    FillFrequencyGrid(q);
    // With 1001 unique words the amount is 200; 3 words give 0, raised to 1, and 5000 give 999,
    // lowered to 250.
    q.AmountBar.setPosition(std::clamp((q.UniqueWordCount - 1) / 5, 1, kMaxAmountAfterUpdate));
    q.AmountLbl.setText(q.lang.interface(7) + QStringLiteral(": %1").arg(q.AmountBar.position()));
    q.Label3.setText(q.lang.interface(19) + QStringLiteral(": %1").arg(q.LineCount));
    MessageDlg(q, q.lang.messages(35), MessageKind::Information, MessageButtons::Ok);
    return true;
}

QStringList RevertText(Quillmark& q, const NotepadState& state)
{
    // Set before UpdateText asks, so after a No SourceLines holds the backup although nothing was
    // analysed again.
    q.SourceLines = state.EditorBackup;
    UpdateText(q, state.EditorBackup);
    return state.EditorBackup;
}

QString ChangeCase(const QString& text, CaseCommand command)
{
    switch (command) {
    case CaseCommand::Uppercase:
        return asciiUpper(text);
    case CaseCommand::Lowercase:
        return asciiLower(text);
    case CaseCommand::Capitalise:
        break;
    }
    // Works on a copy of the same length, so positions stay valid: "new york city" becomes "new
    // York City", and " new" stays as it is.
    QString out = text;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c == u'\n' || c == u'\r') {
            // In a CR LF pair both characters move the start, so it ends up after the LF.
            lineStart = i + 1;
            continue;
        }
        // From the third character of a line on: the one before it is a blank
        // that is not the line's first character.
        if (i - lineStart < 2 || out.at(i - 1) != u' ' || c == u' ')
            continue;
        // A character beyond U+FFFF takes two units and has to be raised as a whole; the extra
        // step then skips its second half.
        if (c.isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate()) {
            const char32_t upper = QChar::toUpper(QChar::surrogateToUcs4(c, out.at(i + 1)));
            out[i] = QChar::highSurrogate(upper);
            out[i + 1] = QChar::lowSurrogate(upper);
            ++i;
        } else {
            // One unit for one, so a letter whose capital needs two, such as "ß", stays unchanged.
            out[i] = c.toUpper();
        }
    }
    return out;
}

std::optional<QStringList> ReopenTextFile(Quillmark& q, TextEncoding* encoding)
{
    const TextFileLines read = readTextFileLines(q.CurrentTextFile);
    // `*encoding` is left alone on failure, so it still fits the lines in the editor.
    if (!read.ok) {
        MessageDlg(q, read.error, MessageKind::Error, MessageButtons::Ok);
        return std::nullopt;
    }
    *encoding = read.encoding;
    return read.lines;
}

bool SaveTextFile(Quillmark& q, const QStringList& lines, TextEncoding* encoding)
{
    if (!ask(q, q.lang.messages(32)))
        return false;
    // The switch to UTF-8 is made on a local copy, so a failed write does not change the caller's
    // encoding.
    TextEncoding target = *encoding;
    const bool widened = target == TextEncoding::Windows1252 && !fitsWindows1252(lines);
    if (widened)
        target = TextEncoding::Utf8Bom;
    if (!writeLines(q, q.CurrentTextFile, lines, target))
        return false;
    *encoding = target;
    if (widened)
        MessageDlg(q,
                   namedText(q, "NotepadSavedAsUtf8",
                             "The text holds characters that ANSI cannot store; it was saved as UTF-8."),
                   MessageKind::Information, MessageButtons::Ok);
    return true;
}

bool SaveAsTextFile(Quillmark& q, const QStringList& lines)
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Text files (*.txt)|*.txt");
    request.confirmOverwrite = true;
    request.initialFolder = q.folders.MyDocumentsFolder;
    const std::optional<FileChoice> choice = q.host().saveFileDialog(request);
    if (!choice)
        return false;
    return writeLines(q, withExtension(choice->path, QStringLiteral(".txt")), lines, TextEncoding::Utf8);
}

bool WriteNotepadFont(Quillmark& q, const QString& family, int pointSize, QString* error)
{
    const QString path = q.folders.settingsFile();
    IniFile ini;
    // Loaded first so that saving keeps the other settings in the file.
    ini.load(path);
    ini.writeString(kSettings, QStringLiteral("NotepadFontname"), family);
    ini.writeInteger(kSettings, QStringLiteral("NotepadFontSize"), pointSize);
    return ini.save(path, error);
}

std::optional<std::pair<QString, int>> ReadNotepadFont(const Quillmark& q)
{
    IniFile ini;
    if (!ini.load(q.folders.settingsFile()))
        return std::nullopt;
    const QString family = ini.readString(kSettings, QStringLiteral("NotepadFontname"));
    const int size = ini.readInteger(kSettings, QStringLiteral("NotepadFontSize"), 0);
    // Both keys are needed: a missing size reads as 0 and counts as no font.
    if (family.isEmpty() || size <= 0)
        return std::nullopt;
    return std::pair{family, size};
}

} // namespace qm
