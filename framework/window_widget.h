#pragma once
// The Qt side of a window: a QMainWindow whose central widget draws the backdrop and
// the drawn controls and feeds mouse and keys into the window's one way in.

#include <QMainWindow>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "framework/runs.h"

namespace fw {

class Window;

class ContentWidget : public QWidget {
 public:
  ContentWidget(std::weak_ptr<Window> window, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  std::weak_ptr<Window> window_;
};

class WindowWidget : public QMainWindow {
  Q_OBJECT
 public:
  // Without content, the widget waits to take another one's (TakeInnardsOf).
  WindowWidget(std::weak_ptr<Window> window, Qt::WindowFlags flags, bool withContent = true);
  ContentWidget* content() const { return content_; }
  // The window this widget shows; nil once it has gone.
  std::shared_ptr<Window> model() const { return window_.lock(); }
  // Set while the program itself moves or closes the window.
  bool programmatic = false;
  // The number of the window's request for the keyboard not granted yet; 0 for none.
  unsigned keyboardRequest = 0;
  // How many of the window's requests for the keyboard the server has not answered by
  // giving it the keyboard (whatever Qt made of them), and when the last was made (ms).
  unsigned keyboardUnanswered = 0;
  qint64 keyboardAskedAt = 0;
  // Gives back the pixels behind a hidden window; the platform window stays, and showing
  // it again draws it whole into new ones, or puts back the drawing it kept.
  void ReleasePixels();
  // Keeps what the content shows in the pixels of a hidden window, coded in runs, for
  // when the window is shown again after giving them back: kept when the pixels show the
  // content as it stands and it codes small (a map does), until it changes.
  void KeepDrawing();
  // For the first drawing of the content of a window shown again: puts the kept drawing
  // back into the pixels drawn into, if the show found it standing, and gives what is
  // left to draw of `region` (what changed since the show); else all of it.
  QRegion PutBackDrawing(QImage& pixels, const QRegion& region);
  // Makes the pixels of a window just shown ready to be drawn into, all at once; with
  // room to spare for a window of another size to be drawn into them later.
  void PreparePixels(bool roomToSpare);
  // Lets a window just shown, whose content is to be drawn again, be drawn before the
  // platform reports it on screen.
  void DrawBeforeExposed();
  // Waits until the platform is done reading the pixels of a hidden window.
  void SettlePixels();
  // A window manager told the frame it puts round the window.
  void Reframed();
  // Whether the pixels behind the window are there at its size.
  bool HoldsPixels() const;
  // How many bytes the pixels behind the window were made with, when last made anew:
  // the platform cuts smaller ones from them, down to half.
  qsizetype PixelBytes() const { return pixelBytes_; }
  // Takes over what `from` shows, both hidden: its content, menu bar, toolbars and
  // shortcuts, its title and the window it stands for. `from` is left an empty frame
  // (its platform window and pixels stay with it), for another window to take up.
  void TakeInnardsOf(WindowWidget& from);

  // Asks for a part of the content to be drawn again. Off screen nothing is drawn, and
  // the content is drawn whole when the window is shown again.
  void UpdateContent(const QRegion& area);
  // Shows the window. Where its pixels still show the content as it stands (the same
  // size, nothing of it changed or moved while it was hidden), the content is not drawn
  // again: only what Qt's own widgets show is (they keep no account of their changes
  // off screen).
  void ShowKeepingContent();
  // The content was drawn there.
  void ContentPainted(const QRegion& area);
  // Whether the update that a show posts to the content is one its kept pixels spare it
  // (Qt posts one such update to each widget it shows, merged with any update asked of
  // the widget as it was drawn).
  bool SparesContentShowUpdate();

 signals:
  void hiddenOrClosed();

 protected:
  // Arrow keys typed on the window's buttons come here (Window::AttachControl).
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  // Tab and Shift+Tab pass over the widgets that lie wholly outside the window.
  bool focusNextPrevChild(bool next) override;

 private:
  // Where the content and the widgets in it stand, and whether they are shown.
  struct Place {
    QPointer<QWidget> widget;
    QRect geometry;
    bool shown;
    bool operator==(const Place&) const = default;
  };
  std::vector<Place> Places() const;

  std::weak_ptr<Window> window_;
  ContentWidget* content_;
  qsizetype pixelBytes_ = 0;
  // The pixels may not show the content as it stands: it changed while the window was
  // hidden, or was never drawn into them whole.
  bool contentStale_ = true;
  // What was asked to be drawn and is not drawn yet.
  QRegion contentPending_;
  // Where the content and its widgets stood when the content was last drawn.
  std::vector<Place> placesPainted_;
  // Set by ShowKeepingContent for the show it makes.
  bool keepContentAsked_ = false;
  // The updates that the show posted to the frame and to the content, still to come,
  // spare the content.
  bool frameShowUpdateSpares_ = false;
  bool contentShowUpdateSpares_ = false;
  // The show draws the content again: the window may be drawn before it is on screen.
  bool drawAhead_ = false;
  // What the content showed in the window's pixels before it gave them back, in the
  // pixels' own units, and where the content and its widgets stood then.
  struct KeptDrawing {
    QRect area;
    std::vector<Place> places;
    PackedRuns runs;
  };
  std::optional<KeptDrawing> kept_;
  // The show found the kept drawing standing: the content's next drawing puts it back,
  // and draws only what changed since (spoilt).
  bool putBack_ = false;
  QRegion putBackSpoilt_;
};

// The text a key press stands for, as the windows' key handlers read it: the typed
// character, or 28 to 31 for the arrow keys, 3 for Enter, 13 for Return, 27 for Escape;
// a letter typed with Control gives the letter, another control character nothing.
QString KeyText(int qtKey, const QString& text);

}  // namespace fw
