// A file system that fills up, for the tests of saves: the process's file
// size limit, with SIGXFSZ ignored so that writes past it fail with EFBIG.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <cstdint>
#include <functional>

namespace qoro::test {

// Runs call with the file size limit at limit bytes.
inline int32_t withFileSizeLimit(rlim_t limit, const std::function<int32_t()>& call) {
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit low = old;
    low.rlim_cur = limit;
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    setrlimit(RLIMIT_FSIZE, &low);
    const int32_t rc = call();
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &previous, nullptr);
    return rc;
}

} // namespace qoro::test
