#include "backends/sdl/sdl_termination.h"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <new>

namespace {

// What the game and the message box's process both see: one shared page, so that a request
// and the box's process id meet whichever of them comes first.
struct TShared {
    std::atomic<int> Requested{0};
    std::atomic<pid_t> BoxProcess{0};
};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<pid_t>::is_always_lock_free,
              "used from a signal handler and across processes");

TShared* gShared = nullptr;
volatile sig_atomic_t gShowingBox = 0;  // this process is inside SDL's message box call
pid_t gGame = 0;                        // the game's own process id

void OnTerminate(int) {
    if (!gShared) return;
    gShared->Requested.store(1);
    const pid_t box = gShared->BoxProcess.load();
    if (box > 0) kill(box, SIGKILL);
}

// Runs in every child of the game right after fork. The box's process notes itself, ends if
// the request came first, and is ended by the system if the game goes away.
void AfterForkInChild() {
    if (!gShowingBox || !gShared) return;
    gShared->BoxProcess.store(getpid());
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (gShared->Requested.load() || getppid() != gGame) _exit(1);
}

}  // namespace

void InstallTerminationHandlers() {
    if (gShared) return;
    void* page =
        mmap(nullptr, sizeof(TShared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) return;  // SDL then installs its own handlers
    gShared = new (page) TShared;
    gGame = getpid();
    pthread_atfork(nullptr, nullptr, AfterForkInChild);
    struct sigaction action {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // reads and writes go on; the loops look at the request
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool TerminationRequested() { return gShared && gShared->Requested.load(); }

TMessageBoxChild::TMessageBoxChild() { gShowingBox = 1; }

TMessageBoxChild::~TMessageBoxChild() {
    gShowingBox = 0;
    if (gShared) gShared->BoxProcess.store(0);
}
