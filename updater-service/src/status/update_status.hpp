#pragma once
// Where update work stands, kept once per process. Readers get whole copies; writers
// replace the value; the last write wins. No writer looks at the value it replaces.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/guarded/guarded.hpp"

namespace status {

struct AvailableUpdate {
    std::string version;
    std::optional<std::string> url;
    std::optional<std::string> signature;
    std::optional<std::string> notes;
    std::optional<std::string> pub_date;
};

struct Idle {};
struct Checking {};
struct Downloading {
    std::string version;
    std::uint64_t downloaded = 0;
    std::optional<std::uint64_t> total;
};
struct Verifying {
    std::string version;
};
struct Installing {
    std::string version;
};
struct UpdateAvailable {
    AvailableUpdate update;
};
struct Complete {
    std::string version;
    std::string message;
    bool success = true;
};
struct Error {
    std::string message;
};

using UpdateStatus = std::variant<Idle, Checking, Downloading, Verifying, Installing, UpdateAvailable, Complete, Error>;

// The process-wide status, created as Idle on first use.
core::Guarded<UpdateStatus>& update_status();

// Replaces the status; skipped silently when the lock is poisoned.
void write_status(UpdateStatus next);

}  // namespace status
