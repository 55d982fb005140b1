#pragma once
// The two records of the pipe protocol. In memory they own their texts; nothing refers
// to the connection they came from.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace protocol {

struct CheckForUpdate {
    std::string current_version;
    std::vector<std::string> endpoints;
    std::optional<std::string> pub_key;
};

struct DownloadAndInstall {
    std::string version;
    std::string url;
    std::optional<std::string> signature;
};

struct GetUpdateStatus {};

using RequestType = std::variant<CheckForUpdate, DownloadAndInstall, GetUpdateStatus>;

struct Request {
    RequestType request_type;
};

// Written with every member, in this order, absent values as null.
struct ServiceResponse {
    bool success = false;
    std::string message;
    std::optional<bool> update_available;
    std::optional<std::string> update_version;
    std::optional<std::string> update_url;
    std::optional<std::string> update_signature;
    std::optional<std::string> update_body;
    std::optional<std::string> update_date;

    bool operator==(const ServiceResponse&) const = default;
};

// `success` false, `message` the text, every other member null.
ServiceResponse error_response(std::string message);

}  // namespace protocol
