#include "framework/text_lines.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace fw {
namespace {

constexpr char16_t kWordJoiner = 0x2060;

struct MarkedWord {
  QString plain;
  std::vector<qsizetype> breaks;  // offsets in `plain` where a line may start
};

std::vector<MarkedWord>& Words() {
  static std::vector<MarkedWord> words;
  return words;
}

bool IsHan(char16_t c) {
  return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

// Letters of the scripts written without spaces: kana with the long-vowel mark, kanji and
// hanzi, full-width Latin letters and digits.
bool IsCjkLetter(char16_t c) {
  return (c >= 0x3041 && c <= 0x30FF && c != 0x30FB) || IsHan(c) ||
         (c >= 0xFF10 && c <= 0xFF5A) || (c >= 0xFF66 && c <= 0xFF9F);
}

// After these a line may break: middle dots between the words of a name, ideographic
// commas and full stops, full-width colons.
bool BreaksAfter(char16_t c) {
  return c == 0x30FB || c == 0xFF65 || c == 0x3001 || c == 0x3002 || c == 0xFF0C ||
         c == 0xFF1A;
}

enum class Break { None, Here, Hyphenated };

// Whether a line may start at position i (0 < i < size) of a text without line breaks;
// a break inside an alphabetic word shows a hyphen at the end of the line.
std::vector<Break> BreakOpportunities(const QString& text) {
  const qsizetype n = text.size();
  std::vector<Break> at(size_t(n + 1), Break::None);
  auto ch = [&](qsizetype i) -> char16_t { return i >= 0 && i < n ? text[i].unicode() : 0; };
  for (qsizetype i = 1; i < n; ++i) {
    const char16_t before = ch(i - 1), here = ch(i);
    bool can = false;
    if (before == ' ' && here != ' ') {
      // Chinese is written without spaces: a space between two characters of a name
      // (黑 龙 江) spaces its letters out and parts no words.
      qsizetype start = i - 1;
      while (start > 0 && ch(start - 1) == ' ') --start;
      can = !(IsHan(ch(start - 1)) && IsHan(here));
    } else if (before == '-' || before == 0x2010) {
      can = QChar(ch(i - 2)).isLetter() && QChar(here).isLetter();  // Guinea-Bissau
    } else if (BreaksAfter(before)) {
      can = here != ' ';
    } else if (here == 0xFF08 || here == '(') {
      can = before != ' ';  // 拜恩（巴伐利亚）
    }
    if (can) at[size_t(i)] = Break::Here;
  }
  for (const MarkedWord& word : Words())
    for (qsizetype from = text.indexOf(word.plain); from >= 0;
         from = text.indexOf(word.plain, from + 1))
      for (qsizetype offset : word.breaks) {
        const qsizetype i = from + offset;
        const bool inAlphabeticWord = QChar(ch(i - 1)).isLetter() && QChar(ch(i)).isLetter() &&
                                      !IsCjkLetter(ch(i - 1)) && !IsCjkLetter(ch(i));
        at[size_t(i)] = inAlphabeticWord ? Break::Hyphenated : Break::Here;
      }
  return at;
}

QString WithoutTrailingSpaces(QString line) {
  while (line.endsWith(' ')) line.chop(1);
  return line;
}

// A paragraph cut into the pieces between its break opportunities.
struct Pieces {
  QStringList pieces;
  std::vector<Break> before;  // how the line breaks before each piece
};

Pieces Cut(const QString& paragraph) {
  const std::vector<Break> at = BreakOpportunities(paragraph);
  Pieces cut;
  qsizetype start = 0;
  Break kind = Break::None;
  for (qsizetype i = 1; i <= paragraph.size(); ++i) {
    if (i < paragraph.size() && at[size_t(i)] == Break::None) continue;
    cut.pieces << paragraph.mid(start, i - start);
    cut.before.push_back(kind);
    if (i < paragraph.size()) kind = at[size_t(i)];
    start = i;
  }
  return cut;
}

// Pieces first to last - 1 set as one line, with the hyphen its break needs.
QString LineOf(const Pieces& cut, size_t first, size_t last) {
  QString line;
  for (size_t i = first; i < last; ++i) line += cut.pieces[qsizetype(i)];
  line = WithoutTrailingSpaces(line);
  if (last < cut.before.size() && cut.before[last] == Break::Hyphenated) line += '-';
  return line;
}

// The breaks that set the pieces in `count` lines with the widest line as narrow as it
// can be; the lines are as many as the pieces when there are fewer.
QStringList Balanced(const Pieces& cut, const QFontMetrics& metrics, size_t count) {
  const size_t n = size_t(cut.pieces.size());
  count = std::min(count, n);
  constexpr int kNever = std::numeric_limits<int>::max();
  // widest[k][i]: the narrowest widest line setting the first i pieces in k lines.
  std::vector<std::vector<int>> widest(count + 1, std::vector<int>(n + 1, kNever));
  std::vector<std::vector<size_t>> from(count + 1, std::vector<size_t>(n + 1, 0));
  widest[0][0] = 0;
  for (size_t k = 1; k <= count; ++k)
    for (size_t i = k; i <= n; ++i)
      for (size_t j = k - 1; j < i; ++j) {
        if (widest[k - 1][j] == kNever) continue;
        const int w = std::max(widest[k - 1][j], metrics.horizontalAdvance(LineOf(cut, j, i)));
        if (w < widest[k][i]) {
          widest[k][i] = w;
          from[k][i] = j;
        }
      }
  QStringList lines;
  for (size_t k = count, i = n; k > 0; i = from[k][i], --k)
    lines.prepend(LineOf(cut, from[k][i], i));
  return lines;
}

}  // namespace

void SetWordBreaks(std::span<const std::u16string_view> markedWords) {
  Words().clear();
  for (std::u16string_view marked : markedWords) {
    MarkedWord word;
    for (char16_t c : marked) {
      if (c == '|') word.breaks.push_back(word.plain.size());
      else word.plain += QChar(c);
    }
    Words().push_back(std::move(word));
  }
}

QStringList BreakLines(const QString& text, const QFontMetrics& metrics, int width,
                       int lines) {
  QStringList out;
  const QStringList paragraphs = text.split('\n');
  for (const QString& paragraph : paragraphs) {
    const Pieces cut = Cut(paragraph);
    const size_t n = size_t(cut.pieces.size());
    if (n == 0) {
      out << QString();
      continue;
    }
    // As few lines as hold the pieces within the width, filled one after the other...
    size_t count = 0;
    for (size_t first = 0; first < n; ++count) {
      size_t last = first + 1;
      while (last < n && metrics.horizontalAdvance(LineOf(cut, first, last + 1)) <= width)
        ++last;
      first = last;
    }
    // ... or as many as asked for a text of one paragraph; then evened out.
    if (paragraphs.size() == 1) count = std::max(count, size_t(std::max(lines, 1)));
    out << Balanced(cut, metrics, count);
  }
  return out;
}

bool HasCjkLetters(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return IsCjkLetter(c.unicode()); });
}

QString KeepWordsWhole(const QString& text) {
  const std::vector<Break> at = BreakOpportunities(text);
  QString out;
  out.reserve(text.size() * 2);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i > 0 && at[size_t(i)] == Break::None && IsCjkLetter(text[i - 1].unicode()) &&
        IsCjkLetter(text[i].unicode()))
      out += QChar(kWordJoiner);
    out += text[i];
  }
  return out;
}

QString FromKeptWhole(QString text) { return text.remove(QChar(kWordJoiner)); }

}  // namespace fw
