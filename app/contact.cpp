#include "app/contact.h"

#include <QUrl>

#include "framework/services.h"

namespace contact {

void OpenWebPage(const QUrl& url) {
  if (fw::desktop().OpenUrl(url)) return;
  fw::dialogs().MessageBox(QStringLiteral("No web browser could be started. Please visit %1.")
                               .arg(url.toString(QUrl::FullyEncoded)));
}

}  // namespace contact
