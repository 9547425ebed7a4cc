// Checks the installed language files themselves: both languages carry the same
// texts, every text the program asks for exists, and the files are well formed.

#include "core/lang/caption_table.h"
#include "core/lang/dialog_captions.h"
#include "core/lang/language_file.h"
#include "core/lang/language_texts.h"
#include "platform/ini_file.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace qm {
namespace {

// The trailing slash matters: callers append the bare file name to it.
const QString kLanguages = QStringLiteral(QUILLMARK_RESOURCE_DIR "/languages/");

// A file that cannot be opened gives the same empty result as an empty file, so a caller that
// needs the content has to check for that itself.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

IniFile readLanguage(const QString& name)
{
    IniFile file;
    // A failed load is recorded but does not stop the test; the caller then works on whatever the
    // file object holds.
    EXPECT_TRUE(file.load(kLanguages + name + QStringLiteral(".lan"))) << name.toStdString();
    return file;
}

LanguageTexts loadLanguage(const QString& name)
{
    LanguageTexts t;
    t.load(readLanguage(name));
    return t;
}

// The highest key each section may hold; a key beyond it would never be read.
const std::map<QString, int> kSectionSizes = {{QStringLiteral("interface"), 249}, {QStringLiteral("messages"), 51},
                                              {QStringLiteral("temporary"), 30},  {QStringLiteral("educational"), 30},
                                              {QStringLiteral("printer"), 10},    {QStringLiteral("hints"), 200},
                                              {QStringLiteral("problems"), 3}};

TEST(LanguageFiles, AreUtf8WithCrLfLineEnds)
{
    for (const char* name : {"English", "Deutsch"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = readBytes(kLanguages + QLatin1String(name) + QStringLiteral(".lan"));
        ASSERT_FALSE(bytes.isEmpty());
        QStringDecoder utf8(QStringDecoder::Utf8);
        // Decoding happens in the conversion to QString, not in the call on the decoder. Declaring
        // the variable as auto would postpone it, and hasError() below would be asked before any
        // byte was read.
        const QString text = utf8(bytes);
        EXPECT_FALSE(utf8.hasError());
        // A bare LF raises only the first count, so the two differ as soon as one line lacks its
        // CR. The check after it makes sure the last line is ended as well.
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << "every line ends with CR LF";
        EXPECT_TRUE(bytes.endsWith("\r\n"));
    }
}

TEST(LanguageFiles, HoldOnlyKnownSectionsAndKeysInRange)
{
    for (const char* name : {"English", "Deutsch"}) {
        SCOPED_TRACE(name);
        const IniFile file = readLanguage(QLatin1String(name));
        for (const QString& section : file.sections()) {
            SCOPED_TRACE(section.toStdString());
            if (section == QLatin1String(kCaptionsSection)) {
                // Texts under the design name of a control or widget.
                static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
                for (const QString& key : file.keys(section))
                    EXPECT_TRUE(identifier.match(key).hasMatch()) << "key " << key.toStdString();
                // The captions section has names for keys and no entry in kSectionSizes, so it
                // must leave the loop before the numeric checks.
                continue;
            }
            // Fatal because at() below would throw for a section that is not in the map.
            ASSERT_TRUE(kSectionSizes.count(section)) << "unknown section";
            for (const QString& key : file.keys(section)) {
                bool ok = false;
                // A key that is not a number leaves ok false, so it fails like one out of range.
                // In "messages", 1 and 51 pass, while 0, 52 and "x" fail.
                const int k = key.toInt(&ok);
                EXPECT_TRUE(ok && k >= 1 && k <= kSectionSizes.at(section)) << "key " << key.toStdString();
            }
        }
    }
}

// The keys of `a` that `b` lacks, joined by blanks.
std::string onlyIn(const QStringList& a, const QStringList& b)
{
    // Returning the missing keys as text, not as a flag, lets the comparison with "" print exactly
    // which ones are absent. The result keeps the order of the first list.
    QStringList missing;
    for (const QString& key : a)
        if (!b.contains(key))
            missing.append(key);
    return missing.join(u' ').toStdString();
}

TEST(LanguageFiles, EnglishAndGermanHaveTheSameKeysAndNoEmptyText)
{
    const IniFile english = readLanguage(QStringLiteral("English"));
    const IniFile german = readLanguage(QStringLiteral("Deutsch"));
    // The captions section is added by hand because kSectionSizes lists only the sections with
    // numbered keys.
    QStringList sections{QLatin1String(kCaptionsSection)};
    for (const auto& entry : kSectionSizes)
        sections.append(entry.first);
    for (const QString& section : sections) {
        SCOPED_TRACE(section.toStdString());
        const QStringList en = english.keys(section);
        const QStringList de = german.keys(section);
        EXPECT_EQ(onlyIn(en, de), "") << "keys only in English.lan";
        EXPECT_EQ(onlyIn(de, en), "") << "keys only in Deutsch.lan";
        // A set drops repeats, so its size falls below the list's when a key is listed twice.
        EXPECT_EQ(en.size(), static_cast<qsizetype>(std::set<QString>(en.begin(), en.end()).size()))
            << "a key stands twice";
        for (const QString& key : en)
            EXPECT_FALSE(english.readString(section, key).trimmed().isEmpty()) << "English " << key.toStdString();
        for (const QString& key : de)
            EXPECT_FALSE(german.readString(section, key).trimmed().isEmpty()) << "Deutsch " << key.toStdString();
    }
}

// Every call lang.interface(N), q.lang.messages(N), texts.hint(N), lang.slot(N),
// ... with a literal key anywhere in the program's sources.
std::set<std::pair<QString, int>> keysCitedBySources()
{
    // Only a call after a dot with a plain number as its sole argument matches: ".interface( 58 )"
    // gives the pair ("interface", 58), while a key held in a variable or computed is not seen.
    // The scan works on raw text, so a call quoted in a source comment counts too.
    static const QRegularExpression call(
        QStringLiteral(R"(\.(interface|messages|temporary|educational|printer|hint|slot|dialogText)\(\s*(\d+)\s*\))"));
    // The set folds repeated citations of one text into a single pair.
    std::set<std::pair<QString, int>> cited;
    QDirIterator it(QStringLiteral(QUILLMARK_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = QString::fromUtf8(readBytes(it.next()));
        for (const QRegularExpressionMatch& m : call.globalMatch(source))
            cited.insert({m.captured(1), m.captured(2).toInt()});
    }
    return cited;
}

// Looks up a cited text by the accessor name the scan captured. Hints, slots and dialog texts have
// accessors of their own; the other four names are sections, whose keys slotOf turns into slot
// numbers.
QString textOf(const LanguageTexts& t, const QString& kind, int key)
{
    if (kind == QLatin1String("hint"))
        return t.hint(key);
    if (kind == QLatin1String("slot"))
        return t.slot(key);
    if (kind == QLatin1String("dialogText"))
        return t.dialogText(key);
    return t.slot(LanguageTexts::slotOf(kind, key));
}

TEST(LanguageFiles, EnglishHoldsEveryTextTheProgramCites)
{
    const std::set<std::pair<QString, int>> cited = keysCitedBySources();
    // Guards against a test that passes without checking anything: with a wrong source folder the
    // scan would find no calls and the loop below would never run.
    ASSERT_GT(cited.size(), 10u) << "the source scan found the program's texts";
    // Only English is looked up here; the test that compares the keys of both files carries the
    // result over to Deutsch.
    const LanguageTexts english = loadLanguage(QStringLiteral("English"));
    for (const auto& [kind, key] : cited)
        EXPECT_FALSE(textOf(english, kind, key).trimmed().isEmpty())
            << "English.lan lacks the text of " << kind.toStdString() << "(" << key << ")";
}

TEST(LanguageFiles, EveryCaptionAndHintOfTheTablesHasAText)
{
    for (const char* name : {"English", "Deutsch"}) {
        SCOPED_TRACE(name);
        const LanguageTexts t = loadLanguage(QLatin1String(name));
        for (const CaptionPair& p : MainCaptionTable())
            EXPECT_FALSE(t.slot(p.slot).trimmed().isEmpty()) << p.control;
        for (const HintPair& p : MainHintTable())
            EXPECT_FALSE(t.hint(p.hint).isEmpty()) << p.control;
        // The dialog texts are checked through the structures the program fills, so a field left
        // unset shows up as well as a text absent from the file.
        const DialogCaptions d = ApplyDialogCaptions(t);
        const PrintOptionsHints h = ApplyDialogHints(t);
        const PrintOptionsCaptions& po = d.printOptions;
        const EditorCaptions& e = d.editor;
        // The fields are listed by hand, so a caption or hint added to one of these structures is
        // checked only once it is added here too.
        for (const QString& s :
             {po.Form2,    po.Orient1,   po.Orient2,     po.CenterBox, po.FillBox,  po.Label2,    po.Label4,
              po.OKBtn,    po.CancelBtn, h.Orient1,      h.Orient2,    h.CenterBox, h.FillBox,    h.ScaleBar,
              h.DivsUD,    h.OKBtn,      h.CancelBtn,    e.FileMenu,   e.EditMenu,  e.FormatMenu, e.UpdateText,
              e.SaveAs,    e.Save,       e.SaveFreqFile, e.ReopenFile, e.Revert,    e.Capitalise, e.Lowercase,
              e.Uppercase, e.Find,       e.Replace,      e.WordWrap,   e.Font})
            EXPECT_FALSE(s.trimmed().isEmpty());
    }
}

TEST(LanguageFiles, EnglishGivesTheDesignCaptions)
{
    const LanguageTexts t = loadLanguage(QStringLiteral("English"));
    // The texts the program pads itself are written without blanks in the file.
    const struct {
        // Holds the finished text, joined where needed from several keys. Keys 75 and 79 give
        // "Steepest" + " " + "rank"; key 58 already ends in a blank, so adding " 1" leaves two
        // blanks in " Mask  1".
        QString got;
        const char* want;
    } kCases[] = {
        {t.interface(1), "Start"},
        {t.interface(7), "Amount"},
        {t.interface(61), " Ready"},
        {t.interface(16), "  Color variations "},
        {t.interface(58) + QStringLiteral(" 1"), " Mask  1"},
        {t.interface(75) + u' ' + t.interface(79), "Steepest rank"},
        {t.interface(78) + u' ' + t.interface(80), "Straight freq."},
        {t.interface(81), "At random"},
        {t.interface(69) + QStringLiteral(": ") + t.interface(72), "Size range: normal"},
        {t.interface(178), "Automatic"},
        {t.interface(183), "Excellent (slow)"},
        {t.interface(206), "Force 100%"},
        {t.temporary(1), "Cancel"},
        {t.dialogText(3), "Progress"},
        {t.educational(11), " No shape"},
        {t.educational(18), " Use my own words for the tagloom"},
        {ApplyDialogCaptions(t).printOptions.Orient1, " Landscape"},
        {ApplyDialogCaptions(t).printOptions.FillBox, " Page fill"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.got, QString::fromUtf8(c.want));
}

} // namespace
} // namespace qm
