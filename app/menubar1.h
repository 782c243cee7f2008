#pragma once
// The one menu bar of the program: Test, Edit, View, Window and Help, built once.

#include <memory>

#include "framework/menu.h"

class MenuBar1 : public fw::MenuBar {
 public:
  MenuBar1();  // builds the five menus in order

 private:
  void Untitled0();  // Test
  void Untitled2();  // Edit
  void Untitled3();  // View
  void Untitled4();  // Window
  void Untitled5();  // Help
};

// The single menu bar, built on first use.
std::shared_ptr<MenuBar1> TheMenuBar();
// An entry of the menu bar by name; throws NilObjectError when there is none.
fw::MenuItem& MenuItemNamed(const QString& name);
