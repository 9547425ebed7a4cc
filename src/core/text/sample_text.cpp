/*
 * Holds a built-in English text as one UTF-16 literal and hands it out as a list of lines, the
 * form in which a text file is passed around in the program. It touches no file, dialog or program
 * state, so it can be called at any moment and has no failure to report. The same words serve as
 * reading matter and as input for a picture, so an edit to the chapter also changes which words
 * are counted and how large they come out.
 */
#include "core/text/text_reading.h"

#include "platform/text_codec.h"

namespace qm {

namespace {

// The help chapter on input files. It doubles as the text shown when no text
// file can be found, so it is written to make a pleasant first picture too.
const char16_t kSampleText[] = uR"(Input files: the texts Quillmark reads
Quillmark turns the words of a text into a picture. Before a picture can be made, the program needs a text, and this chapter tells which texts it reads and how it treats them.

Plain texts
The simplest input is a plain text file, such as a story, a speech, an article, a letter or the notes of a meeting. Open it with "New text file" in the File menu. Quillmark reads the whole file, splits every line into words at the blanks, and counts how often each word occurs. The most frequent words become the largest words of the picture.
A text file may be written in any of the common encodings. A file that starts with a byte order mark is read as UTF-8 or UTF-16, as the mark says. A file without a mark is read as UTF-8 when it is valid UTF-8, and otherwise as a Western European text in the Windows code page. A text needs at least two lines; a file with a single line is refused with a short message.
Very short words are usually of little interest, so the minimum word length leaves out words that are shorter than the chosen number of letters. The case mode decides whether words keep their spelling, or are written in capitals or in small letters. Punctuation is removed only when a picture is made: choose the groups of special characters on the Text page, or let "Analyse each character" show every character the text contains and transfer the unwanted ones.

Frequency data texts
Sometimes the counting has been done already, by you or by another program. A frequency data text holds one word per line, followed by a colon and its count, for example:
harbour: 45
lighthouse: 30
fishing~boat: 12
Quillmark recognises such a text by itself: when every line has this form, the counts are taken as they stand and the words are not counted again. A tilde joins several words into one entry, so "fishing~boat" is drawn as the two words fishing boat, kept together. The tilde works in plain texts too: write New~York, and the city is counted as a single word.
The command "Save frequency data" writes the words of a picture in exactly this form, so a word list can be edited in any text editor and read back.

Exclusion lists
Every language has small words that occur everywhere and say little: articles, pronouns, conjunctions. An exclusion list is a plain text file with one word per line. Open it with "New exclusion list" in the File menu; from then on, every word of the list is left out of the pictures, whether it is written in capitals or not. "Discard exclusion list" brings all the words back.

Web pages
Instead of a file, Quillmark can read the text of a web page. Check the box URL, type the address of the page, and start a picture. The page is fetched once, its markup and numbers are removed, and the remaining words are counted like those of a plain text. The page is fetched again only when the address is changed.

Very large texts
A text of many megabytes is better counted with the supersize tool on the page Super text. It reads a file of any size, counts every word and writes a frequency data text beside it, which can then be opened as a normal text.

Your own words
Finally, you can type the words yourself: in the overview grid after a picture, where the words, counts and sizes can be edited, or as one custom word that fills the whole shape.
)";

} // namespace

// The literal starts directly after its opening parenthesis, so the first line is the heading and
// not an empty one. Quotation marks and line breaks may be typed as they are, but a closing
// parenthesis followed directly by a quotation mark would end the text early. The lines such as
// "harbour: 45" are examples among prose; by the chapter's own rule a frequency data text needs
// that form in every line, so the prose around them matters.
QStringList EmergencyText()
{
    // No length is passed, so the conversion runs to the terminating null, and the text must not
    // contain a null character itself.
    return splitLines(QString::fromUtf16(kSampleText));
}

} // namespace qm
