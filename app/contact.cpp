#include "app/contact.h"

#include <QUrl>

#include "framework/services.h"
#include "language/the_constants.h"

namespace contact {

namespace {

// The address as a person reads and types it, every escape decoded: ".../wiki/ポーランド",
// ".../wiki/cote d'ivoire". (Qt's display form still escapes some marks, "d%27ivoire".)
QString Readable(const QUrl& url) {
  return QUrl::fromPercentEncoding(url.toEncoded(QUrl::RemovePassword));
}

}  // namespace

void OpenWebPage(const QUrl& url) {
  fw::desktop().OpenUrl(url, [url](bool opened) {
    if (opened) return;
    fw::dialogs().MessageBox(TheConstants::constants.at(TheConstants::Message::NoWebBrowser)
                                 .arg(Readable(url)));
  });
}

}  // namespace contact
