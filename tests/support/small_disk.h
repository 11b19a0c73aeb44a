#pragma once
#include <sys/resource.h>

#include <csignal>

// While it lives, no file of this process may grow past a few bytes: a longer write fails as it
// does on a full disk (the signal that would end the process is ignored).
class TSmallDisk {
public:
    static constexpr rlim_t kBytes = 16;
    TSmallDisk() {
        getrlimit(RLIMIT_FSIZE, &FOld);
        FOldSignal = signal(SIGXFSZ, SIG_IGN);
        rlimit small = FOld;
        small.rlim_cur = kBytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~TSmallDisk() {
        setrlimit(RLIMIT_FSIZE, &FOld);
        signal(SIGXFSZ, FOldSignal);
    }
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

private:
    rlimit FOld{};
    void (*FOldSignal)(int) = SIG_DFL;
};
