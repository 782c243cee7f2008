#include "app/contact.h"

#include <QUrl>

#include "framework/services.h"
#include "language/the_constants.h"

namespace contact {

void OpenWebPage(const QUrl& url) {
  fw::desktop().OpenUrl(url, [url](bool opened) {
    if (opened) return;
    fw::dialogs().MessageBox(TheConstants::constants.at(TheConstants::Message::NoWebBrowser)
                                 .arg(url.toString(QUrl::FullyEncoded)));
  });
}

}  // namespace contact
