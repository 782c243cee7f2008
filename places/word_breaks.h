#pragma once
// Where the names of the tables may break between lines inside a word: the words of a
// Chinese or Japanese name written without spaces (コート|ジボアール, 几内亚|比绍) and the
// parts of a compound name too long for its label (Elfenbens|kysten); likewise the
// phrases of a Japanese sentence too long for its window's line (国名を|クリックすると).

#include <span>
#include <string_view>

namespace WordBreaks {

// Names and name parts with "|" where a line may break.
std::span<const std::u16string_view> Marked();

}  // namespace WordBreaks
