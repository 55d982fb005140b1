#include "update/manifest.hpp"

namespace update {

common::Outcome<UpdateInfo> decode_update_info(std::string_view body) {
    auto decoded = update_manifest::decode(body);
    if (!decoded.info) return common::fail(std::move(decoded.error));
    return std::move(*decoded.info);
}

}  // namespace update
