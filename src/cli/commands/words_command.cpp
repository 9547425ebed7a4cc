/*
 * Prints the word frequencies of a text, or the pupils' own words with their sizes, as plain
 * lines. runWords either loads an own-words file or reads one file or web page, and with --run or
 * --chosen it repeats the word steps on the loaded text. Results travel through fields of the one
 * Quillmark object, so order matters: for a text, settings and exclusions come before reading, the
 * amount before the word steps, and the selection before the chosen words are printed.
 */
#include "cli/commands/commands.h"
#include "cli/commands/own_words_option.h"
#include "cli/session.h"
#include "core/edu/own_words.h"
#include "core/text/exclusions.h"
#include "core/text/text_reading.h"
#include "core/text/word_analysis.h"
#include "core/text/word_list.h"

#include <cstdio>

namespace qm::cli {

namespace {

// The word steps of the Start command: the text as loaded, special characters
// removed, the list built again.
bool runWordSteps(Quillmark& q)
{
    // Nothing between here and the reset returns early, so the flag is cleared even when no list
    // comes out.
    q.RunInProgress = true;
    // With TextDirty set, the working lines are taken afresh from OriginalLines. The flag is
    // cleared below, so a second call works on the lines as they then stand.
    if (q.TextDirty)
        q.SourceLines = q.OriginalLines;
    q.PuncEdit.setText(CollectSpecialCharacters(q));
    if (q.CustomBox.checked())
        BuildCustomWordList(q);
    else
        BuildWordList(q);
    q.RunInProgress = false;
    q.TextDirty = false;
    // The outcome is read from WordListReady, whichever of the two builders ran.
    return q.WordListReady;
}

// The own words of --own-words as the Start command takes them: the first
// `amount` entries, SIZE<TAB>WORD. 1 when the words cannot make a picture.
int printOwnWords(Quillmark& q, int amount)
{
    // The short circuit matters: TakeOwnWords runs only on words that OwnWordsUsable has accepted.
    if (!OwnWordsUsable(q) || !TakeOwnWords(q))
        return 1;
    q.WordAmount = amount;
    // Entries count from 1, so an amount of 3 prints entries 1, 2 and 3 and leaves index 0 alone.
    // runWords turns down a --chosen above kOwnWordEntries before it gets here.
    for (int k = 1; k <= amount; ++k)
        printLine(QStringLiteral("%1\t%2")
                      .arg(q.OwnWordSizes[static_cast<size_t>(k)])
                      .arg(q.ChosenWords[static_cast<size_t>(k)]));
    return 0;
}

void printFrequencyList(const Quillmark& q)
{
    for (const QString& line : q.FrequencyList)
        printLine(line);
}

void printChosenWords(const Quillmark& q)
{
    // The bound is WordAmount as it stands in q, not the number typed after --chosen. Index 0 is
    // skipped here too.
    for (int k = 1; k <= q.WordAmount; ++k)
        printLine(QStringLiteral("%1\t%2")
                      .arg(q.ChosenCounts[static_cast<size_t>(k)])
                      .arg(q.ChosenWords[static_cast<size_t>(k)]));
}

} // namespace

QString wordsHelp()
{
    return QStringLiteral(
               "Usage: quillmark-cli words FILE [options]\n"
               "       quillmark-cli words --url URL [options]\n"
               "       quillmark-cli words --own-words FILE.tsv [--chosen N] [options]\n"
               "Reads a text as the program opens one (a file larger than 1,000,000 bytes asks first:\n"
               "answer with --yes) and prints its frequency list, one line per distinct word:\n"
               "the count with eight digits, a blank and the word, the most frequent word last.\n\n"
               "Options:\n"
               "  --run               analyse as the Start command does: special characters of the checked\n"
               "                      groups removed before counting\n"
               "  --chosen N          set the amount to N, run the word steps of the Start command and print\n"
               "                      the chosen words instead, most frequent first: COUNT<TAB>WORD\n"
               "  --exclusions LIST   use the exclusion list LIST (one word per line) for the chosen words\n"
               "  --url URL           read the web page URL instead of a file\n"
               "With --own-words the words are the pupils' own (see below), and the first N of the 250\n"
               "entries are printed as SIZE<TAB>WORD (N at most 250; without --chosen as many as\n"
               "EduAmountBar, default 80).\n") +
           ownWordsOptionHelp() + QStringLiteral("\n") + commonOptionsHelp() +
           QStringLiteral(
               "\nExamples:\n"
               "  quillmark-cli words book.txt --set WordCutBar=4 --set RadioBtn3=1\n"
               "  quillmark-cli words book.txt --set CBEx4=1 --chosen 20 --exclusions stop.txt\n"
               "  quillmark-cli words --own-words class.tsv --chosen 10 --set EduFontSizeBar=20\n"
               "Exit status: 0 on success, 1 when the text (or the own words) cannot be read or gives no word,\n"
               "2 for a usage error.\n");
}

int runWords(const QStringList& argList)
{
    Arguments args(argList);
    Session session(args, kStartWithoutCodecs);
    if (!session.ok())
        return 2;
    bool missing = false;
    const bool run = args.takeFlag(QStringLiteral("--run"));
    const std::optional<QString> chosen = args.takeValue(QStringLiteral("--chosen"), &missing);
    const std::optional<QString> exclusions = args.takeValue(QStringLiteral("--exclusions"), &missing);
    const std::optional<QString> url = args.takeValue(QStringLiteral("--url"), &missing);
    const std::optional<QString> ownWords = args.takeValue(QStringLiteral("--own-words"), &missing);
    if (missing) {
        printError(QStringLiteral("an option is missing its value (see --help)"));
        return 2;
    }
    // The known options have to be taken before this check, since it reports the first one left
    // over.
    if (!checkNoUnknownOptions(args))
        return 2;
    const QStringList files = args.positional();
    if (ownWords && (url || run || exclusions || !files.isEmpty())) {
        printError(QStringLiteral("--own-words takes no text, --url, --run or --exclusions (see --help)"));
        return 2;
    }
    // Without own words there must be exactly one source. Two files, a file together with --url,
    // and no source at each end here.
    if (!ownWords && ((url && !files.isEmpty()) || (!url && files.size() != 1))) {
        printError(QStringLiteral("words takes one FILE or --url URL (see --help)"));
        return 2;
    }
    int amount = 0;
    // Without --chosen the amount stays 0, so the code below tests chosen and not the number. "0"
    // is a whole number but fails the second test.
    if (chosen && (!parseWholeNumber(*chosen, &amount) || amount < 1)) {
        printError(QStringLiteral("--chosen takes a whole number of at least 1, not \"%1\"").arg(*chosen));
        return 2;
    }
    if (ownWords && chosen && amount > kOwnWordEntries) {
        printError(QStringLiteral("--chosen takes at most %1 with --own-words").arg(kOwnWordEntries));
        return 2;
    }
    Quillmark& q = session.q();
    // The own words are loaded before the settings are applied, and EduAmountBar is read after
    // both. Without --chosen, a --set of that bar therefore decides how many entries are printed.
    if (ownWords) {
        if (!useOwnWordsFile(q, *ownWords))
            return 1;
        if (!session.applySettings())
            return 2;
        return printOwnWords(q, chosen ? amount : q.EduAmountBar.position());
    }
    if (!session.applySettings())
        return 2;
    // The text is opened as from the menu, so a large file asks first.
    q.FirstActivationDone = true;
    // A list that cannot be loaded ends the command before any text is read.
    if (exclusions && !LoadExclusionList(q, *exclusions))
        return 1;
    if (url) {
        q.URLBox.setChecked(true);
        q.URL.setText(*url);
        if (!ReadURL(q))
            return 1;
    } else if (!ReadText(q, files.first())) {
        return 1;
    }
    // A text can be read without trouble and still give no word list; that ends with 1 as well.
    if (!q.WordListReady)
        return 1;
    // This branch runs the word steps itself, so --run adds nothing to --chosen. The bar is set
    // before the steps, and the selection follows them because it has to work on the rebuilt list.
    if (chosen) {
        q.AmountBar.setPosition(amount);
        if (!runWordSteps(q))
            return 1;
        SelectChosenWords(q);
        printChosenWords(q);
        return 0;
    }
    if (run && !runWordSteps(q))
        return 1;
    // Without --run this is the list that reading the text left behind.
    printFrequencyList(q);
    return 0;
}

} // namespace qm::cli
