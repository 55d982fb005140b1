/*
 * Runs server_verdict() over a table of made-up peers, so no socket or second process is needed. A
 * program path that can be read must equal the service path exactly; when EACCES hides it, root is
 * admitted and another user is not.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "updater_client/local_stream.h"

namespace {

TEST(ServerVerdict, AdmitsOnlyTheUpdaterServiceProgram) {
  const std::string service = "/usr/lib/quorvelant/quorvelant-updater-service";
  struct Case {
    const char* what;
    updater_client::ServingProcess peer;
    bool admitted;
  };
  const Case cases[] = {
      {"the service program", {42, 1000, service, 0}, true},
      {"another program", {42, 1000, "/usr/bin/python3", 0}, false},
      {"a replaced service binary", {42, 0, service + " (deleted)", 0}, false},
      {"root whose program is hidden from us", {42, 0, "", EACCES}, true},
      {"another user whose program is hidden from us", {42, 1001, "", EACCES}, false},
      {"a process that is gone", {42, 0, "", ENOENT}, false},
      {"no serving process", {0, 0, service, 0}, false},
  };
  for (const auto& c : cases) {
    const auto verdict = updater_client::server_verdict(c.peer, service);
    EXPECT_EQ(verdict.ok(), c.admitted) << c.what;
    // A refusal must carry the same phrase that the relay tests look for in their error.
    if (!verdict.ok()) {
      EXPECT_NE(verdict.error().find("not served by the updater service"), std::string::npos) << verdict.error();
    }
  }
}

}  // namespace
