#pragma once
// The tray icon. Where the desktop runs a StatusNotifierWatcher (KDE, GNOME with the
// AppIndicator extension, most Wayland panels) it is a StatusNotifierItem through
// libayatana-appindicator: a left or right click opens the menu. Without a watcher, and
// whenever the watcher goes away, it falls back to the XEmbed status icon (GtkStatusIcon),
// whose left click also reaches the click handler. UI thread only; lives as long as the
// program.

#include <gtk/gtk.h>
#include <libayatana-appindicator/app-indicator.h>

#include <filesystem>
#include <string>

#include "core/gobject/gobject_ptr.hpp"
#include "host/app_handle.h"

namespace host::gtk {

struct TrayIcon {
  std::string id;                // the application identifier: the item's id and icon name
  std::string png;               // the window icon's PNG bytes; empty for the theme's generic icon
  std::filesystem::path folder;  // where the icon is written for the status notifier host
};

class Tray {
 public:
  static std::unique_ptr<Tray> create(TraySpec spec, TrayIcon icon, OpResult& result);
  ~Tray();

  // ayatana's fallback hooks: the XEmbed icon while no watcher is there, and its end.
  static GtkStatusIcon* on_fallback(AppIndicator* indicator);
  static void on_unfallback(AppIndicator* indicator, GtkStatusIcon* status_icon);

 private:
  explicit Tray(TraySpec spec, TrayIcon icon) : spec_(std::move(spec)), icon_(std::move(icon)) {}
  void make_menu();
  // The StatusNotifierItem; false without a session bus.
  bool start_indicator();
  // The XEmbed icon, or nothing when GTK cannot make one.
  gobject::ObjectPtr<GtkStatusIcon> make_status_icon();
  static void on_activate(GtkStatusIcon*, gpointer self);
  static void on_popup_menu(GtkStatusIcon*, guint button, guint time, gpointer self);
  void popup_menu();

  TraySpec spec_;
  TrayIcon icon_;
  gobject::ObjectPtr<GtkWidget> menu_;
  gobject::ObjectPtr<AppIndicator> indicator_;
  gobject::ObjectPtr<GtkStatusIcon> status_icon_;  // without a session bus only; ayatana owns its fallback's
};

}  // namespace host::gtk
