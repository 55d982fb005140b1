#pragma once
// The tray icon: GtkStatusIcon, which reports left clicks (the AppIndicator does not).
// UI thread only; lives as long as the program.

#include <gtk/gtk.h>

#include <string>

#include "host/app_handle.h"

namespace host::gtk {

class Tray {
 public:
  // icon_png: the PNG bytes of the window icon; empty for the theme's generic icon.
  static std::unique_ptr<Tray> create(TraySpec spec, const std::string& icon_png, OpResult& result);
  ~Tray();

 private:
  explicit Tray(TraySpec spec) : spec_(std::move(spec)) {}
  static void on_activate(GtkStatusIcon*, gpointer self);
  static void on_popup_menu(GtkStatusIcon*, guint button, guint time, gpointer self);
  void popup_menu();

  TraySpec spec_;
  GtkStatusIcon* icon_ = nullptr;
  GtkWidget* menu_ = nullptr;
};

}  // namespace host::gtk
