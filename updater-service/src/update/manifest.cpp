/*
 * Turns the shared decoder's optional info and error text into one result, moving out whichever
 * applies.
 */
#include "update/manifest.hpp"

namespace update {

core::Result<UpdateInfo> decode_update_info(std::string_view body) {
    auto decoded = update_manifest::decode(body);
    if (!decoded.info) return core::fail(std::move(decoded.error));
    return std::move(*decoded.info);
}

}  // namespace update
