// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/account.h"

#include <cerrno>
#include <cstddef>
#include <pwd.h>
#include <unistd.h>
#include <vector>

// Looks up the passwd entry of the process's real user id and leaves the choice of name to
// nameFromAccount.
QString accountName() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    int result = 0;
    // ERANGE means the entry's strings did not fit, so the buffer doubles, from 16384 at most six
    // times.
    while ((result = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) ==
               ERANGE &&
           buffer.size() < (std::size_t{1} << 20))
        buffer.resize(buffer.size() * 2);
    // A user without an entry gives result 0 and a null found.
    if (result != 0 || !found)
        return {};
    return nameFromAccount(QByteArray(found->pw_name ? found->pw_name : ""),
                           QByteArray(found->pw_gecos ? found->pw_gecos : ""));
}
