#include "host/bridge_message.h"

namespace host {
namespace {

using nlohmann::json;

// Counts nesting with the library's own SAX pass, which stops at the first container too deep.
// Its parser callback could do it in the same pass as the build, but drops values by rescanning
// the parent at every container's end: quadratic on a long array of objects.
class DepthCheck : public nlohmann::json_sax<json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return enter(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  bool parse_error(std::size_t, const std::string&, const json::exception&) override { return false; }

 private:
  bool enter() { return ++depth_ <= kMaxBridgeMessageDepth; }
  bool leave() {
    --depth_;
    return true;
  }
  std::size_t depth_ = 0;
};

bool within_depth(std::string_view text) {
  DepthCheck check;
  return json::sax_parse(text, &check);
}

}  // namespace

std::optional<BridgeMessage> read_bridge_message(std::string_view text, std::string_view nonce) {
  if (text.size() > kMaxBridgeMessageBytes || !within_depth(text)) return std::nullopt;
  auto message = json::parse(text, nullptr, false);
  if (!message.is_object()) return std::nullopt;
  const auto sent_nonce = message.find("nonce");
  const auto command = message.find("cmd");
  if (sent_nonce == message.end() || !sent_nonce->is_string() ||
      sent_nonce->get_ref<const std::string&>() != nonce || command == message.end() ||
      !command->is_string()) {
    return std::nullopt;
  }
  BridgeMessage read{command->get<std::string>(), json::object()};
  if (const auto args = message.find("args"); args != message.end()) read.args = std::move(*args);
  return read;
}

}  // namespace host
