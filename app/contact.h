#pragma once
// Where the program sends its users: the home page and the maker's feedback address.

#include <string_view>

namespace contact {

inline constexpr std::string_view kHomePage = "https://geomirra.org";
inline constexpr std::string_view kFeedbackAddress = "feedback@geomirra.org";

}  // namespace contact
