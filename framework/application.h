#pragma once
// The application object: open, activate and close events, the menu commands that no
// window handles, the last stop for unhandled exceptions, and quitting.

#include <QString>
#include <QObject>
#include <exception>
#include <functional>
#include <map>
#include <memory>

namespace fw {

class Dialogs;
class MenuBar;

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Current();

  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual void Event_Activate() {}
  // Once, right after the content of the first window drawn has gone to the screen: the
  // place for work that the user should not wait for later, nor the start-up now.
  virtual void Event_FirstWindowDrawn() {}
  // The system asks the program to end (SIGTERM, SIGINT or SIGHUP: a logout, a kill, a
  // Ctrl+C in its terminal; or the session manager ends the session), while the event
  // loop runs. The default quits. Every message
  // shown from then on goes to stderr (EndedFromOutside).
  virtual void Event_EndRequested() { Quit(); }
  // An exception that no handler caught. The default reports it and quits.
  virtual bool Event_UnhandledException(const std::exception& error);

  void SetMenuBar(std::shared_ptr<MenuBar> bar) { menuBar_ = std::move(bar); }
  const std::shared_ptr<MenuBar>& menuBar() const { return menuBar_; }
  void BindMenu(const QString& itemName, std::function<bool()> handler);
  bool HasMenuHandler(const QString& itemName) const;

  // A menu item chosen: the handler of the window it goes to (CommandWindow) wins over
  // the application's.
  void MenuCommand(const QString& itemName);
  // Whether the window in front or the application answers the item now.
  bool Answers(const QString& itemName) const;
  // Marks every item of the menu bar answered or not (MenuItem::SetAnswered). Runs
  // before Qt looks for a shortcut and before a menu opens.
  void UpdateMenuItems();

  // The start-up and the event loop: `makeDefaultWindow` (may be empty), then
  // Event_Open, then the loop until Quit; then Event_Close and every window closed.
  // Returns the exit code. Meanwhile SIGTERM, SIGINT and SIGHUP, and the session
  // manager's end of the session, come as Event_EndRequested, and should the display go
  // away (Qt then ends the process from inside the loop), Event_Close still runs, with
  // every message sent to stderr, and the program ends at once.
  int Run(const std::function<void()>& makeDefaultWindow);
  // Asks the application to quit; Event_Close runs when the event loop has ended.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }
  // The system has asked the program to end (an end signal, the session's end, the
  // display gone): no one may be at the screen to answer a window, nor anything be left
  // to wait on one (a logout would wait), so from then on every message goes to stderr
  // and every question is answered as if cancelled.
  bool EndedFromOutside() const { return endedFromOutside_; }
  // The exit code of the program, which Run returns; 0 unless set. What failed at the
  // end of a run that nobody sees (its data not saved) is told by it.
  void SetExitCode(int code) { exitCode_ = code; }
  bool Running() const { return running_; }

  // The long version string of the application.
  static QString LongVersion();

 private:
  friend class ContentWidget;
  // A window's content was drawn for the screen: the first time, Event_FirstWindowDrawn
  // follows on the event loop, once the drawing is on screen.
  void ContentDrawn();
  void HandleException(std::exception_ptr error);
  void AfterEvent();
  void EndAskedFromOutside();
  bool QuitEventFromOutside();
  static void EndedFromInsideRun(int status, void*);
  [[noreturn]] void EndWithoutDisplay(int status);

  std::shared_ptr<MenuBar> menuBar_;
  std::map<QString, std::function<bool()>> menuHandlers_;
  bool quitRequested_ = false;
  bool running_ = false;
  bool inExceptionHandler_ = false;
  bool insideRun_ = false;  // from the start of Run until it returns
  bool closing_ = false;    // Event_Close has begun
  bool firstDrawn_ = false;  // a window's content has been drawn for the screen
  bool endedFromOutside_ = false;
  int exitCode_ = 0;
  // The dialogs that were in use before the end was asked from outside: a modal loop of
  // theirs may still be on the stack.
  std::shared_ptr<Dialogs> screenDialogs_;
  std::unique_ptr<QObject> watcher_;  // the application's activation and key events
  std::unique_ptr<QObject> endSignals_;  // SIGTERM, SIGINT and SIGHUP while Run runs
};

}  // namespace fw
