/*
 * Builds one security descriptor for the process's pipes and hands out a pointer to it. The first
 * call gathers three SIDs, sizes and fills an access list from them, and attaches that list to a
 * descriptor. Later calls return the same result, a failure included.
 */
#include "platform/win32/pipe_security.hpp"

#include <vector>

namespace platform::win32 {
namespace {

// The parts point at one another: attributes to descriptor, descriptor to acl_buffer. After
// build() the object must not be moved or copied, nor acl_buffer resized, or Windows would read
// stale memory.
struct PipeSecurity {
    std::vector<BYTE> account_sid;
    std::vector<BYTE> users_sid = std::vector<BYTE>(SECURITY_MAX_SID_SIZE);
    std::vector<BYTE> administrators_sid = std::vector<BYTE>(SECURITY_MAX_SID_SIZE);
    std::vector<BYTE> acl_buffer;
    SECURITY_DESCRIPTOR descriptor{};
    SECURITY_ATTRIBUTES attributes{};
    bool ready = false;
};

bool read_account_sid(std::vector<BYTE>& sid) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    DWORD size = 0;
    // This first call is expected to fail and only stores the needed size; 0 afterwards means the
    // query itself went wrong.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    const bool read = size > 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size);
    CloseHandle(token);
    if (!read) return false;
    const PSID user_sid = reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
    sid.resize(GetLengthSid(user_sid));
    return CopySid(static_cast<DWORD>(sid.size()), sid.data(), user_sid);
}

// The buffer keeps its full size after the call, so the real length must come from GetLengthSid.
bool well_known(WELL_KNOWN_SID_TYPE type, std::vector<BYTE>& sid) {
    DWORD size = static_cast<DWORD>(sid.size());
    return CreateWellKnownSid(type, nullptr, sid.data(), &size);
}

bool build(PipeSecurity& s) {
    if (!read_account_sid(s.account_sid) || !well_known(WinAuthenticatedUserSid, s.users_sid) ||
        !well_known(WinBuiltinAdministratorsSid, s.administrators_sid)) {
        return false;
    }
    // An ACE's last DWORD, SidStart, is already the SID's first four bytes, so each ACE adds 12 -
    // 4 = 8 bytes. With SIDs of 12, 12 and 16 bytes the list takes 8 + 24 + 40 = 72.
    const DWORD ace_overhead = sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD);
    const DWORD acl_size = sizeof(ACL) + 3 * ace_overhead + GetLengthSid(s.account_sid.data()) +
                           GetLengthSid(s.users_sid.data()) + GetLengthSid(s.administrators_sid.data());
    s.acl_buffer.resize(acl_size);
    auto* acl = reinterpret_cast<ACL*>(s.acl_buffer.data());
    if (!InitializeAcl(acl, acl_size, ACL_REVISION) ||
        !AddAccessAllowedAce(acl, ACL_REVISION, FILE_GENERIC_READ | FILE_GENERIC_WRITE, s.users_sid.data()) ||
        !AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, s.account_sid.data()) ||
        !AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, s.administrators_sid.data())) {
        return false;
    }
    if (!InitializeSecurityDescriptor(&s.descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorDacl(&s.descriptor, TRUE, acl, FALSE)) {
        return false;
    }
    s.attributes.nLength = sizeof s.attributes;
    s.attributes.lpSecurityDescriptor = &s.descriptor;
    s.attributes.bInheritHandle = FALSE;
    return true;
}

}  // namespace

SECURITY_ATTRIBUTES* pipe_security_attributes() {
    static PipeSecurity security;
    static const bool ready = build(security);
    return ready ? &security.attributes : nullptr;
}

}  // namespace platform::win32
