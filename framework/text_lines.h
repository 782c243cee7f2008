#pragma once
// Where a text breaks between lines. Chinese and Japanese are written without spaces, and
// Qt breaks them between any two characters, in the middle of a name (翻 / 訳). Here a word
// is never broken: lines part at spaces, after a hyphen between letters, after a middle
// dot (・) or an ideographic comma or full stop, before an opening bracket, at a line
// break of the text, and inside a word only where a word list marks a break.

#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

namespace fw {

// Words whose breaks are marked with "|" ("コート|ジボアール"; "|地域圏" marks a break
// before the word): wherever such a word appears in a text, a line may break at its
// marks, and nowhere else inside it. A break inside a word of letters shows a hyphen.
void SetWordBreaks(std::span<const std::u16string_view> markedWords);

// The lines of `text` set in `metrics` within `width` pixels: as few as hold it, or
// `lines` for a text without line breaks of its own, and as even as they can be, the
// widest as narrow as it can be. A word wider than `width` stands whole on a line of its
// own.
QStringList BreakLines(const QString& text, const QFontMetrics& metrics, int width,
                       int lines = 1);

// Whether a text has Chinese or Japanese letters.
bool HasCjkLetters(const QString& text);

// The text with word joiners between the letters of each Chinese or Japanese word, for a
// Qt text widget that breaks lines itself; FromKeptWhole takes them out again.
QString KeepWordsWhole(const QString& text);
QString FromKeptWhole(QString text);

}  // namespace fw
