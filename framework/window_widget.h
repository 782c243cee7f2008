#pragma once
// The Qt side of a window: a QMainWindow whose central widget draws the backdrop and
// the drawn controls and feeds mouse and keys into the window's one way in.

#include <QMainWindow>
#include <QWidget>
#include <memory>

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
  // Gives back the pixels behind a hidden window; the platform window stays, and showing
  // it again draws it whole into new ones.
  void ReleasePixels();
  // Makes the pixels of a window just shown ready to be drawn into, all at once; with
  // room to spare for a window of another size to be drawn into them later.
  void PreparePixels(bool roomToSpare);
  // Whether the pixels behind the window are there at its size.
  bool HoldsPixels() const;
  // How many bytes the pixels behind the window were made with, when last made anew:
  // the platform cuts smaller ones from them, down to half.
  qsizetype PixelBytes() const { return pixelBytes_; }
  // Takes over what `from` shows, both hidden: its content, menu bar, toolbars and
  // shortcuts, its title and the window it stands for. `from` is left an empty frame
  // (its platform window and pixels stay with it), for another window to take up.
  void TakeInnardsOf(WindowWidget& from);

 signals:
  void hiddenOrClosed();

 protected:
  // Arrow keys typed on the window's buttons come here (Window::AttachControl).
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  std::weak_ptr<Window> window_;
  ContentWidget* content_;
  qsizetype pixelBytes_ = 0;
};

// The text a key press stands for, as the windows' key handlers read it: the typed
// character, or 28 to 31 for the arrow keys, 3 for Enter, 13 for Return, 27 for Escape;
// a letter typed with Control gives the letter, another control character nothing.
QString KeyText(int qtKey, const QString& text);

}  // namespace fw
