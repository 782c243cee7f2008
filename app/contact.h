#pragma once
// Where the program sends its users: the home page and the maker's feedback address.

#include <string_view>

class QUrl;

namespace contact {

inline constexpr std::string_view kHomePage = "https://geomirra.org";
inline constexpr std::string_view kFeedbackAddress = "feedback@geomirra.org";

// Hands a web page to the user's browser; when the desktop has none to hand it to,
// says so and names the page, so a click is never silently lost.
void OpenWebPage(const QUrl& url);

}  // namespace contact
