/*
 * Decodes a manifest in stages, each of which can end with a text for the caller: a scan for
 * nesting depth, the JSON parse with a watch for repeated top-level keys, then the reading of the
 * four fields from an object or an array. The field readers throw an internal error that decode
 * catches and completes with a position. Platforms are stored as they came, whatever their type,
 * and are examined when platform_entry looks one up.
 */
#include "core/update_manifest/update_manifest.hpp"

#include <set>

namespace update_manifest {
namespace {

using nlohmann::json;

constexpr int max_depth = 127;

struct Place {
  std::size_t line = 1;
  std::size_t column = 0;
};

Place place_of(std::string_view text, std::size_t consumed) {
  Place place;
  for (std::size_t k = 0; k < consumed && k < text.size(); ++k) {
    if (text[k] == '\n') {
      ++place.line;
      place.column = 0;
    } else {
      ++place.column;
    }
  }
  return place;
}

std::string at(std::string message, std::string_view text, std::size_t consumed) {
  const Place place = place_of(text, consumed);
  return message + " at line " + std::to_string(place.line) + " column " + std::to_string(place.column);
}

// Where the 128th level opens, if the document nests that deep.
std::optional<std::size_t> too_deep_at(std::string_view text) {
  // Brackets inside strings must not count, and the escape flag keeps \" from ending a string.
  // Malformed text is not judged here; the parser does that later.
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (in_string) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // Returns the number of bytes consumed, the opening bracket included, which is what at()
      // takes.
      if (++depth > max_depth) return k + 1;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}

// The offset just past the last byte that is not JSON whitespace; a text of nothing but whitespace
// gives its full size.
std::size_t document_end(std::string_view text) {
  const auto last = text.find_last_not_of(" \t\n\r");
  return last == std::string_view::npos ? text.size() : last + 1;
}

std::string describe(const json& value) {
  switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return value.get<bool>() ? "boolean `true`" : "boolean `false`";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "integer `" + value.dump() + "`";
    case json::value_t::number_float: {
      std::string shown = value.dump();
      // Keeps a float from reading like an integer when its dump has neither a point nor an
      // exponent.
      if (shown.find_first_of(".e") == std::string::npos) shown += ".0";
      return "floating point `" + shown + "`";
    }
    case json::value_t::string: return "string " + value.dump();
    case json::value_t::array: return "sequence";
    default: return "map";
  }
}

// Thrown by the field readers and caught in decode, which adds the position; it does not leave
// this file.
struct FieldError {
  std::string message;
};

std::string text_field(const json& value) {
  if (!value.is_string()) throw FieldError{"invalid type: " + describe(value) + ", expected a string"};
  return value.get<std::string>();
}

// An explicit null counts as absent; another non-string type is still refused.
std::optional<std::string> optional_text_field(const json& value) {
  if (value.is_null()) return std::nullopt;
  return text_field(value);
}

// Unknown keys are ignored. The JSON object iterates in sorted key order, so with several bad
// fields the error names the first by name, not by place: notes before pub_date before version.
UpdateInfo from_object(const json& object) {
  UpdateInfo info;
  bool has_version = false, has_notes = false, has_platforms = false;
  for (const auto& [key, value] : object.items()) {
    if (key == "version") {
      info.version = text_field(value);
      has_version = true;
    } else if (key == "notes") {
      info.notes = text_field(value);
      has_notes = true;
    } else if (key == "pub_date") info.pub_date = optional_text_field(value);
    else if (key == "platforms") {
      info.platforms = value;
      has_platforms = true;
    }
  }
  // Reached once every present field has the right type, so a wrong type is reported ahead of a
  // missing field.
  if (!has_version) throw FieldError{"missing field `version`"};
  if (!has_notes) throw FieldError{"missing field `notes`"};
  if (!has_platforms) throw FieldError{"missing field `platforms`"};
  return info;
}

// Fields go by position and all four must be there: a manifest without a date needs null in the
// third place.
UpdateInfo from_array(const json& array) {
  if (array.size() < 4) {
    throw FieldError{"invalid length " + std::to_string(array.size()) +
                     ", expected struct UpdateInfo with 4 elements"};
  }
  if (array.size() > 4) throw FieldError{"trailing characters"};
  UpdateInfo info;
  info.version = text_field(array[0]);
  info.notes = text_field(array[1]);
  info.pub_date = optional_text_field(array[2]);
  info.platforms = array[3];
  return info;
}

core::Failure refused(std::string error) { return core::fail(std::move(error)); }

// The library starts its messages with a tag such as "[json.exception.parse_error.101] "; what
// follows it is kept.
std::string without_exception_prefix(std::string message) {
  if (message.starts_with("[json.exception.")) {
    const auto end = message.find("] ");
    if (end != std::string::npos) message.erase(0, end + 2);
  }
  return message;
}

}  // namespace

core::Result<UpdateInfo> decode(std::string_view body) {
  if (const auto deep = too_deep_at(body)) return refused(at("recursion limit exceeded", body, *deep));
  int depth = 0;
  std::set<std::string> top_keys;
  bool duplicate = false;
  std::string duplicate_key;
  // The parsed object keeps one value per key, so repeats have to be caught while parsing. Depth 1
  // limits this to keys of the outermost object: those inside platforms are at depth 2 or more, as
  // are those of objects within an array document. Returning true keeps every value.
  const json::parser_callback_t watch = [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) ++depth;
    else if (event == json::parse_event_t::object_end || event == json::parse_event_t::array_end) --depth;
    else if (event == json::parse_event_t::key && depth == 1 && !duplicate) {
      const auto key = parsed.get<std::string>();
      if (!top_keys.insert(key).second) {
        duplicate = true;
        duplicate_key = key;
      }
    }
    return true;
  };
  json document;
  try {
    document = json::parse(body.begin(), body.end(), watch);
  } catch (const json::exception& error) {
    return refused(without_exception_prefix(error.what()));
  }
  const std::size_t end = document_end(body);
  // Checked after the parse and before the fields, so a syntax error hides a duplicate and a
  // duplicate hides a wrong type. This and the field errors give the end of the document as their
  // position, not that of the field.
  if (duplicate) return refused(at("duplicate field `" + duplicate_key + "`", body, end));
  try {
    if (document.is_object()) return from_object(document);
    if (document.is_array()) return from_array(document);
    throw FieldError{"invalid type: " + describe(document) + ", expected struct UpdateInfo"};
  } catch (const FieldError& error) {
    return refused(at(error.message, body, end));
  }
}

// Checks the type at each level before going down, so platforms of another type or an unknown key
// give an empty entry. The two items are independent: a url that is a number leaves the signature
// readable.
PlatformEntry platform_entry(const UpdateInfo& info, std::string_view platform_key) {
  PlatformEntry entry;
  if (!info.platforms.is_object()) return entry;
  const auto found = info.platforms.find(std::string(platform_key));
  if (found == info.platforms.end() || !found->is_object()) return entry;
  const auto url = found->find("url");
  if (url != found->end() && url->is_string()) entry.url = url->get<std::string>();
  const auto signature = found->find("signature");
  if (signature != found->end() && signature->is_string()) entry.signature = signature->get<std::string>();
  return entry;
}

}  // namespace update_manifest
