#include "tray.h"

#include <memory>

namespace host::gtk {

// GtkStatusIcon is deprecated in GTK 3 but is the one tray API that reports left clicks.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS

std::unique_ptr<Tray> Tray::create(TraySpec spec, const std::string& icon_png, OpResult& result) {
  std::unique_ptr<Tray> tray(new Tray(std::move(spec)));
  tray->menu_ = gtk_menu_new();
  g_object_ref_sink(tray->menu_);
  for (const auto& item : tray->spec_.menu) {
    GtkWidget* widget = gtk_menu_item_new_with_label(item.text.c_str());
    g_object_set_data_full(G_OBJECT(widget), "item-id", g_strdup(item.id.c_str()), g_free);
    g_signal_connect(widget, "activate", G_CALLBACK(+[](GtkMenuItem* menu_item, gpointer self) {
                       const auto* id = static_cast<const char*>(
                           g_object_get_data(G_OBJECT(menu_item), "item-id"));
                       auto* owner = static_cast<Tray*>(self);
                       if (owner->spec_.on_menu) owner->spec_.on_menu(id);
                     }),
                     tray.get());
    gtk_menu_shell_append(GTK_MENU_SHELL(tray->menu_), widget);
  }
  gtk_widget_show_all(tray->menu_);

  GdkPixbuf* pixbuf = nullptr;
  if (!icon_png.empty()) {
    auto* loader = gdk_pixbuf_loader_new();
    if (gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(icon_png.data()),
                                icon_png.size(), nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
      pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
      if (pixbuf != nullptr) g_object_ref(pixbuf);
    }
    g_object_unref(loader);
  }
  tray->icon_ = pixbuf != nullptr ? gtk_status_icon_new_from_pixbuf(pixbuf)
                                  : gtk_status_icon_new_from_icon_name("application-x-executable");
  if (pixbuf != nullptr) g_object_unref(pixbuf);
  if (tray->icon_ == nullptr) {
    result = OpResult::failure("Failed to create the tray icon");
    return nullptr;
  }
  gtk_status_icon_set_tooltip_text(tray->icon_, tray->spec_.tooltip.c_str());
  gtk_status_icon_set_title(tray->icon_, tray->spec_.tooltip.c_str());
  g_signal_connect(tray->icon_, "activate", G_CALLBACK(on_activate), tray.get());
  g_signal_connect(tray->icon_, "popup-menu", G_CALLBACK(on_popup_menu), tray.get());
  gtk_status_icon_set_visible(tray->icon_, TRUE);
  result = OpResult::success();
  return tray;
}

Tray::~Tray() {
  if (icon_ != nullptr) g_object_unref(icon_);
  if (menu_ != nullptr) g_object_unref(menu_);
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

void Tray::popup_menu() { gtk_menu_popup_at_pointer(GTK_MENU(menu_), nullptr); }

G_GNUC_END_IGNORE_DEPRECATIONS

}  // namespace host::gtk
