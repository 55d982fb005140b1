/*
 * Builds failure replies and writes a ServiceResponse as one JSON object. serialize_response
 * appends to a single string, and each name and text passes through append_json_string, which does
 * the escaping. A new member has to be added here by hand, as nothing walks the struct.
 */
#include "protocol/response_writer.hpp"

namespace protocol {
namespace {

// Only the first member goes without a comma before it.
void append_member_name(std::string& out, std::string_view name, bool first) {
    if (!first) out += ',';
    append_json_string(out, name);
    out += ':';
}

void append_optional_text(std::string& out, std::string_view name, const std::optional<std::string>& value) {
    append_member_name(out, name, false);
    if (value) append_json_string(out, *value);
    else out += "null";
}

}  // namespace

ServiceResponse error_response(std::string message) {
    ServiceResponse response;
    response.success = false;
    response.message = std::move(message);
    return response;
}

void append_json_string(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        // Plain char may be signed; a byte of 0x80 or more would then be negative and pass the
        // control-character test below.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += hex[byte >> 4];
                    out += hex[byte & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

std::string serialize_response(const ServiceResponse& response) {
    std::string out = "{";
    append_member_name(out, "success", true);
    out += response.success ? "true" : "false";
    append_member_name(out, "message", false);
    append_json_string(out, response.message);
    append_member_name(out, "update_available", false);
    // Three states: an unset value gives null, which is distinct from false.
    out += !response.update_available ? "null" : (*response.update_available ? "true" : "false");
    append_optional_text(out, "update_version", response.update_version);
    append_optional_text(out, "update_url", response.update_url);
    append_optional_text(out, "update_signature", response.update_signature);
    append_optional_text(out, "update_body", response.update_body);
    append_optional_text(out, "update_date", response.update_date);
    out += '}';
    return out;
}

}  // namespace protocol
