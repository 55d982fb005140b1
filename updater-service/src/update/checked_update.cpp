#include "update/checked_update.hpp"

namespace update {

common::Guarded<std::optional<CheckedUpdate>>& last_checked_update() {
    static common::Guarded<std::optional<CheckedUpdate>> checked{std::nullopt};
    return checked;
}

bool is_checked_update(const std::optional<CheckedUpdate>& checked, const std::string& version, const std::string& url,
                       const std::optional<std::string>& signature) {
    return checked && checked->url && checked->signature && signature && checked->version == version &&
           *checked->url == url && *checked->signature == *signature;
}

}  // namespace update
