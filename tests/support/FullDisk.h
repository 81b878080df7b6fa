#pragma once
// While the object lives no file of this process may grow: a save fails as on a full disk
// (EFBIG), whoever runs the test. The signal such a write raises is ignored meanwhile.
#include <signal.h>
#include <sys/resource.h>

class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previous_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    sighandler_t previous_ = SIG_DFL;
};
