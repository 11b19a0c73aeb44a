// zop-save-trials: real game processes saving results into one folder, to show that no save is
// lost or left broken.
//
//   zop-save-trials save DIR TAG COUNT [GO_FD READY_FD]
//       a game in DIR that saves COUNT won results through its name entry (names TAG1, TAG2 ...),
//       each with its certificate; with the two descriptors it first says it has read its table
//       and waits until it may go on
//   zop-save-trials check DIR TAGS COUNT
//       how the folder stands after savers of TAGS (one letter each) saved COUNT results each
//   zop-save-trials concurrent TRIALS [COUNT]
//       two savers that read the table at once and save COUNT results each, TRIALS times: how
//       many results that rank in the end are missing from the table
//   zop-save-trials kill TRIALS [COUNT]
//       a saver killed with SIGKILL at a random moment, TRIALS times: how many tables and
//       certificates are broken or empty afterwards
// The trial modes print their counts and end with status 1 when anything was lost or broken.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/text_table.h"
#include "platform/files.h"
#include "screens/certificate.h"
#include "screens/records_file.h"
#include "support/headless_game.h"

namespace fs = std::filesystem;

namespace {

// Result i of the saver with a tag: distinct points for every result of every saver, so that
// the ten that belong in the table are known.
TScoreRec TrialResult(char tag, int i) {
    TScoreRec r;
    r.Used = 1;
    r.Name = std::string(1, tag) + std::to_string(i);
    r.Name.resize(kNameLength, ' ');
    r.Points = 100 * i + (tag - 'A');
    r.LevelNumber = 3;
    r.TargetsHit = i;
    r.Won = 1;
    return r;
}

void WaitForGo(int goFd, int readyFd) {
    const char ready = 'r';
    if (write(readyFd, &ready, 1) != 1) std::exit(3);
    close(readyFd);
    char go;
    while (read(goFd, &go, 1) < 0 && errno == EINTR) {
    }
    close(goFd);
}

int Save(const std::string& dir, char tag, int count, int goFd, int readyFd) {
    fs::current_path(dir);
    THeadlessGame g;
    g->SetScenario("main.lev");
    if (goFd >= 0) WaitForGo(goFd, readyFd);
    for (int i = 1; i <= count; ++i) {
        g->LastResult = TrialResult(tag, i);
        g->Points = g->LastResult.Points;
        g->LevelNumber = g->LastResult.LevelNumber;
        g->TargetsHit = g->LastResult.TargetsHit;
        g->State = gsVictory;
        g->ResultKey(' ', true);
        if (g->State == gsNameEntry) g->ResultKey(13, false);
    }
    return 0;
}

struct TFolderState {
    bool TableBroken = false;
    int Lost = 0;  // results that rank among the savers' best ten but are not in the table
    int CertificatesBroken = 0;
    int Certificates = 0;
    int Temporaries = 0;  // files a save left on its way
};

TFolderState Check(const std::string& dir, const std::string& tags, int count, bool kept) {
    TFolderState state;
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    {
        THeadlessGame g;
        if (FileExists("main.tbl") && !g->LoadRecords("main.tbl")) state.TableBroken = true;
        std::vector<TScoreRec> all;
        for (char tag : tags)
            for (int i = 1; i <= count; ++i) all.push_back(TrialResult(tag, i));
        std::sort(all.begin(), all.end(),
                  [](const TScoreRec& a, const TScoreRec& b) { return a.Points > b.Points; });
        if (kept) {
            for (size_t k = 0; k < all.size() && k < size_t(kRecordCount); ++k) {
                bool found = false;
                for (int e = 1; e <= kRecordCount; ++e)
                    found = found || (g->Records[e].Used && g->Records[e].Name == all[k].Name);
                if (!found) ++state.Lost;
            }
        }
        for (const auto& entry : fs::directory_iterator(".")) {
            if (entry.path().extension() == ".tmp") ++state.Temporaries;
            if (entry.path().extension() != ".win") continue;
            ++state.Certificates;
            TCertificate c;
            if (!ParseCertificate(ReadFile(entry.path().string()), Text(txCertificateKey), c))
                ++state.CertificatesBroken;
        }
    }
    fs::current_path(previous);
    return state;
}

std::string Self() { return fs::read_symlink("/proc/self/exe").string(); }

// Starts a saver; with pipes it waits for the go.
pid_t StartSaver(const std::string& dir, char tag, int count, int goFd = -1, int readyFd = -1) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // Only the saver's own ends of the pipes stay open in it.
    if (goFd >= 0) fcntl(goFd, F_SETFD, 0);
    if (readyFd >= 0) fcntl(readyFd, F_SETFD, 0);
    const std::string self = Self(), tagText(1, tag), countText = std::to_string(count);
    const std::string go = std::to_string(goFd), ready = std::to_string(readyFd);
    if (goFd >= 0)
        execl(self.c_str(), self.c_str(), "save", dir.c_str(), tagText.c_str(), countText.c_str(),
              go.c_str(), ready.c_str(), nullptr);
    else
        execl(self.c_str(), self.c_str(), "save", dir.c_str(), tagText.c_str(), countText.c_str(),
              nullptr);
    _exit(127);
}

bool EndedWell(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string FreshFolder(const fs::path& base, int trial) {
    const fs::path dir = base / ("trial-" + std::to_string(trial));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

fs::path TrialBase() {
    std::string pattern = (fs::temp_directory_path() / "zop-save-trials-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::exit(3);
    return pattern;
}

int Concurrent(int trials, int count) {
    const fs::path base = TrialBase();
    int lossy = 0, lost = 0, failed = 0;
    for (int t = 0; t < trials; ++t) {
        const std::string dir = FreshFolder(base, t);
        int go[2], ready[2];
        if (pipe2(go, O_CLOEXEC) != 0 || pipe2(ready, O_CLOEXEC) != 0) return 3;
        const pid_t a = StartSaver(dir, 'A', count, go[0], ready[1]);
        const pid_t b = StartSaver(dir, 'B', count, go[0], ready[1]);
        close(go[0]);
        close(ready[1]);
        char byte;
        for (int got = 0; got < 2 && read(ready[0], &byte, 1) == 1;) ++got;
        close(ready[0]);
        close(go[1]);  // both have read their table: both go on at once
        const bool aOk = EndedWell(a), bOk = EndedWell(b);  // both are waited for
        if (!aOk || !bOk) ++failed;
        const TFolderState state = Check(dir, "AB", count, true);
        if (state.Lost > 0 || state.TableBroken) ++lossy;
        lost += state.Lost;
        fs::remove_all(dir);
    }
    fs::remove_all(base);
    std::printf(
        "concurrent trials %d: %d lost results (%d trials with a loss), %d savers "
        "failed\n",
        trials, lost, lossy, failed);
    return lossy == 0 && failed == 0 ? 0 : 1;
}

int Kill(int trials, int count) {
    const fs::path base = TrialBase();
    // How long a whole run takes, to kill at moments spread over it.
    const std::string probe = FreshFolder(base, -1);
    const auto start = std::chrono::steady_clock::now();
    if (!EndedWell(StartSaver(probe, 'A', count))) return 3;
    const auto span = std::chrono::steady_clock::now() - start;
    fs::remove_all(probe);
    std::mt19937_64 random(std::random_device{}());
    std::uniform_int_distribution<int64_t> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(span).count());
    int tables = 0, certificates = 0, brokenTables = 0, brokenCertificates = 0, temporaries = 0;
    int leftAfterNext = 0, failed = 0;
    for (int t = 0; t < trials; ++t) {
        const std::string dir = FreshFolder(base, t);
        const pid_t saver = StartSaver(dir, 'A', count);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        kill(saver, SIGKILL);
        EndedWell(saver);
        const TFolderState state = Check(dir, "A", count, false);
        tables += FileExists(dir + "/main.tbl");
        brokenTables += state.TableBroken;
        certificates += state.Certificates;
        brokenCertificates += state.CertificatesBroken;
        temporaries += state.Temporaries;
        // The next game that saves there clears what the killed one left on its way.
        if (!EndedWell(StartSaver(dir, 'B', 1))) ++failed;
        leftAfterNext += Check(dir, "A", count, false).Temporaries;
        fs::remove_all(dir);
    }
    fs::remove_all(base);
    std::printf(
        "kill trials %d: %d broken of %d tables, %d broken or empty of %d certificates; "
        "%d temporary files left, %d of them still there after the next save; %d next "
        "savers failed\n",
        trials, brokenTables, tables, brokenCertificates, certificates, temporaries, leftAfterNext,
        failed);
    return brokenTables == 0 && brokenCertificates == 0 && failed == 0 ? 0 : 1;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: zop-save-trials save DIR TAG COUNT [GO_FD READY_FD]\n"
                 "       zop-save-trials check DIR TAGS COUNT\n"
                 "       zop-save-trials concurrent|kill TRIALS [COUNT]\n");
    return 2;
}

// The number of trials: the one given, or ZOP_SAVE_TRIALS when that is set (longer runs).
int Trials(const std::string& given) {
    const char* chosen = std::getenv("ZOP_SAVE_TRIALS");
    return std::stoi(chosen && *chosen ? chosen : given);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 4 && args[0] == "save")
        return Save(args[1], args[2].at(0), std::stoi(args[3]),
                    args.size() >= 6 ? std::stoi(args[4]) : -1,
                    args.size() >= 6 ? std::stoi(args[5]) : -1);
    if (args.size() == 4 && args[0] == "check") {
        const TFolderState s = Check(args[1], args[2], std::stoi(args[3]), true);
        std::printf("table %s, %d lost, %d broken of %d certificates\n",
                    s.TableBroken ? "broken" : "sound", s.Lost, s.CertificatesBroken,
                    s.Certificates);
        return s.TableBroken || s.Lost || s.CertificatesBroken ? 1 : 0;
    }
    if (args.size() >= 2 && args[0] == "concurrent")
        return Concurrent(Trials(args[1]), args.size() >= 3 ? std::stoi(args[2]) : 3);
    if (args.size() >= 2 && args[0] == "kill")
        return Kill(Trials(args[1]), args.size() >= 3 ? std::stoi(args[2]) : 8);
    return Usage();
}
