#include "tray.h"

#include <fstream>
#include <memory>
#include <system_error>

namespace {

constexpr const char* kTrayKey = "quorvelant-tray";

// An AppIndicator whose fallback is our own XEmbed icon: ayatana's own would only open the
// menu, and a left click must also reach the click handler there.
struct TrayIndicator {
  AppIndicator parent;
};
struct TrayIndicatorClass {
  AppIndicatorClass parent_class;
};

G_DEFINE_TYPE(TrayIndicator, tray_indicator, APP_INDICATOR_TYPE)

void tray_indicator_init(TrayIndicator*) {}

void tray_indicator_class_init(TrayIndicatorClass* klass) {
  klass->parent_class.fallback = &host::gtk::Tray::on_fallback;
  klass->parent_class.unfallback = &host::gtk::Tray::on_unfallback;
}

}  // namespace

namespace host::gtk {
namespace {

// The icon as a file the status notifier host can read: <folder>/<id>.png.
bool write_icon_file(const TrayIcon& icon) {
  if (icon.png.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(icon.folder, error);
  if (error) return false;
  std::ofstream file(icon.folder / (icon.id + ".png"), std::ios::binary | std::ios::trunc);
  file.write(icon.png.data(), static_cast<std::streamsize>(icon.png.size()));
  return static_cast<bool>(file);
}

gobject::ObjectPtr<GdkPixbuf> pixbuf_of(const std::string& png) {
  if (png.empty()) return nullptr;
  auto loader = gobject::adopt(gdk_pixbuf_loader_new());
  if (!gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(png.data()), png.size(),
                               nullptr) ||
      !gdk_pixbuf_loader_close(loader.get(), nullptr)) {
    return nullptr;
  }
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());  // the loader's own
  return gobject::adopt(pixbuf != nullptr ? GDK_PIXBUF(g_object_ref(pixbuf)) : nullptr);
}

}  // namespace

// GtkStatusIcon is deprecated in GTK 3 but is the XEmbed tray API, the one that reports
// left clicks.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS

std::unique_ptr<Tray> Tray::create(TraySpec spec, TrayIcon icon, OpResult& result) {
  std::unique_ptr<Tray> tray(new Tray(std::move(spec), std::move(icon)));
  tray->make_menu();
  if (!tray->start_indicator()) {
    tray->status_icon_ = tray->make_status_icon();
    if (!tray->status_icon_) {
      result = OpResult::failure("Failed to create the tray icon");
      return nullptr;
    }
  }
  result = OpResult::success();
  return tray;
}

Tray::~Tray() {
  if (indicator_) app_indicator_set_status(indicator_.get(), APP_INDICATOR_STATUS_PASSIVE);
}

void Tray::make_menu() {
  // The menu is ours alone, not a child of a window: its floating reference becomes ours.
  menu_ = gobject::adopt(GTK_WIDGET(g_object_ref_sink(gtk_menu_new())));
  for (const auto& item : spec_.menu) {
    GtkWidget* widget = gtk_menu_item_new_with_label(item.text.c_str());
    g_object_set_data_full(G_OBJECT(widget), "item-id", g_strdup(item.id.c_str()), g_free);
    g_signal_connect(widget, "activate", G_CALLBACK(+[](GtkMenuItem* menu_item, gpointer self) {
                       const auto* id = static_cast<const char*>(
                           g_object_get_data(G_OBJECT(menu_item), "item-id"));
                       auto* owner = static_cast<Tray*>(self);
                       if (owner->spec_.on_menu) owner->spec_.on_menu(id);
                     }),
                     this);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu_.get()), widget);
  }
  gtk_widget_show_all(menu_.get());
}

bool Tray::start_indicator() {
  // Without a session bus there is no watcher to find, and ayatana would never fall back.
  GError* raw_error = nullptr;
  auto bus = gobject::adopt(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw_error));
  gobject::ErrorPtr error(raw_error);
  if (!bus) return false;
  // A file of our own for the host; without it, the theme's icon of that name.
  const bool written = write_icon_file(icon_);
  indicator_ = gobject::adopt(APP_INDICATOR(g_object_new(
      tray_indicator_get_type(), "id", icon_.id.c_str(), "category", "ApplicationStatus", "icon-name",
      icon_.id.c_str(), "icon-theme-path", written ? icon_.folder.c_str() : nullptr, nullptr)));
  g_object_set_data(G_OBJECT(indicator_.get()), kTrayKey, this);
  app_indicator_set_title(indicator_.get(), spec_.tooltip.c_str());
  app_indicator_set_menu(indicator_.get(), GTK_MENU(menu_.get()));
  app_indicator_set_status(indicator_.get(), APP_INDICATOR_STATUS_ACTIVE);
  return true;
}

gobject::ObjectPtr<GtkStatusIcon> Tray::make_status_icon() {
  const auto pixbuf = pixbuf_of(icon_.png);
  auto status_icon = gobject::adopt(pixbuf ? gtk_status_icon_new_from_pixbuf(pixbuf.get())
                                           : gtk_status_icon_new_from_icon_name("application-x-executable"));
  if (!status_icon) return nullptr;
  gtk_status_icon_set_tooltip_text(status_icon.get(), spec_.tooltip.c_str());
  gtk_status_icon_set_title(status_icon.get(), spec_.tooltip.c_str());
  g_signal_connect(status_icon.get(), "activate", G_CALLBACK(on_activate), this);
  g_signal_connect(status_icon.get(), "popup-menu", G_CALLBACK(on_popup_menu), this);
  gtk_status_icon_set_visible(status_icon.get(), TRUE);
  return status_icon;
}

GtkStatusIcon* Tray::on_fallback(AppIndicator* indicator) {
  auto* tray = static_cast<Tray*>(g_object_get_data(G_OBJECT(indicator), kTrayKey));
  // ayatana keeps the reference and hands it back to on_unfallback.
  return tray == nullptr ? nullptr : tray->make_status_icon().release();
}

void Tray::on_unfallback(AppIndicator*, GtkStatusIcon* status_icon) {
  const auto handed_back = gobject::adopt(status_icon);
  gtk_status_icon_set_visible(handed_back.get(), FALSE);
}

// "activate" is the release of a left click.
void Tray::on_activate(GtkStatusIcon*, gpointer self) {
  auto* tray = static_cast<Tray*>(self);
  if (tray->spec_.on_event) {
    tray->spec_.on_event({TrayEvent::Kind::Click, MouseButton::Left, ButtonState::Up});
  }
  if (tray->spec_.menu_on_left_click) tray->popup_menu();
}

void Tray::on_popup_menu(GtkStatusIcon*, guint, guint, gpointer self) {
  auto* tray = static_cast<Tray*>(self);
  if (tray->spec_.on_event) {
    tray->spec_.on_event({TrayEvent::Kind::Click, MouseButton::Right, ButtonState::Up});
  }
  tray->popup_menu();
}

void Tray::popup_menu() { gtk_menu_popup_at_pointer(GTK_MENU(menu_.get()), nullptr); }

G_GNUC_END_IGNORE_DEPRECATIONS

}  // namespace host::gtk
