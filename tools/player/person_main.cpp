/*
 * Plays levels and whole campaigns with a simulated player in forked worker processes and turns
 * the outcomes into a table. RunPersonMode parses the options, starts the workers, collects their
 * results through one pipe per worker, waits for them to exit and only then builds the table. The
 * workers need no messages to share the work: each counts through the same list of plays and takes
 * its own share by number. A result crosses the pipe as one tab-separated line, printed in
 * PlayShare and parsed by ReadCampaignRun or ReadTrial, so the field order must change on both
 * sides together.
 */
#include "person_main.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "backends/headless/headless_host.h"
#include "common/encoding.h"
#include "person.h"
#include "person_campaign.h"
#include "person_trials.h"
#include "program_start.h"

namespace {

constexpr int kMaxFrames = 3 * 60 * 40;  // three minutes of play

struct TPersonOptions {
    std::string Scenario = "main.lev";
    int Seeds = 20;
    int FirstLevel = 1, LastLevel = 0;  // 0: the scenario's last
    std::vector<TDifficulty> Difficulties{dfNormal, dfChildren};
    std::vector<TDifficulty> Campaigns;  // whole games from level 1, on these difficulties
    bool PlayLevels = true;
    int Jobs = 1;
    // An empty Table sends the tables to standard output, and an empty Sources leaves out the
    // step-up marks.
    std::string Table, Sources, Command = "zop-player --person";
    bool Trace = false, RequireWins = false;
};

// Takes "5" as 5 to 5 and "3-7" as 3 to 7. In "3-" the second number reads as 0, so the last check
// refuses it, as it does "7-3". The outputs are written even when the result is false.
bool ParseRange(const char* text, int& first, int& last) {
    char* end = nullptr;
    first = int(std::strtol(text, &end, 10));
    last = *end == '-' ? int(std::strtol(end + 1, &end, 10)) : first;
    return *end == 0 && first >= 1 && last >= first;
}

// Replaces the list instead of adding to it, so an option given on the command line drops the
// defaults and a repeated option keeps only its last value. An unknown word leaves the list as it
// was.
bool ParseDifficulties(const std::string& d, std::vector<TDifficulty>& out) {
    if (d == "normal")
        out = {dfNormal};
    else if (d == "children")
        out = {dfChildren};
    else if (d == "super")
        out = {dfSuper};
    else if (d == "both")
        out = {dfNormal, dfChildren};
    else if (d == "all")
        out = {dfNormal, dfChildren, dfSuper};
    else
        return false;
    return true;
}

bool Parse(int argc, char** argv, TPersonOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but stands last matches no branch below and ends in the
        // final refusal, so argv is not read past its end.
        const bool more = i + 1 < argc;
        if (a == "--person") continue;
        if (a == "--trace") {
            o.Trace = true;
        } else if (a == "--require-wins") {
            o.RequireWins = true;
        } else if (a == "--seeds" && more) {
            o.Seeds = std::atoi(argv[++i]);
        } else if (a == "--jobs" && more) {
            // At least 1, because PlayShare takes the play number modulo Jobs.
            o.Jobs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--levels" && more) {
            if (!ParseRange(argv[++i], o.FirstLevel, o.LastLevel)) return false;
        } else if (a == "--scenario" && more) {
            o.Scenario = argv[++i];
        } else if (a == "--table" && more) {
            o.Table = argv[++i];
        } else if (a == "--sources" && more) {
            o.Sources = argv[++i];
        } else if (a == "--command" && more) {
            o.Command = argv[++i];
        } else if (a == "--difficulty" && more) {
            if (!ParseDifficulties(argv[++i], o.Difficulties)) return false;
        } else if (a == "--campaign" && more) {
            if (!ParseDifficulties(argv[++i], o.Campaigns)) return false;
        } else if (a == "--no-levels") {
            o.PlayLevels = false;
        } else {
            return false;
        }
    }
    // Text that is not a number gives 0 from atoi, so it is refused here as well.
    return o.Seeds >= 1;
}

// One worker: plays every jobs-th trial, from number `first` on, and writes a line for each.
int PlayShare(const TPersonOptions& o, int first, FILE* out) {
    THeadlessHost host;
    TForm1 form(host, {});  // the person looks at the back buffer itself
    if (!StartProgram(host, form, 1) || !form.Game->NewGame(o.Scenario)) {
        std::fprintf(stderr, "zop-player: %s cannot be played here\n", o.Scenario.c_str());
        return 1;
    }
    const int levels = int(form.Game->Levels.size());
    // A range that reaches past the scenario is cut to its levels. If it starts past them too, the
    // level loop does not run and the worker still ends with success.
    const int last = o.LastLevel > 0 ? std::min(o.LastLevel, levels) : levels;
    TPerson person(form);
    int k = 0;
    // The whole games first: they are the longest, and the workers share them out evenly.
    for (TDifficulty d : o.Campaigns)
        for (int seed = 1; seed <= o.Seeds; ++seed, ++k) {
            // The number k must advance for skipped plays too, and every worker must go through
            // the loops in the same order, or plays would be doubled or lost. With 3 jobs, 2 seeds
            // and one campaign difficulty, the campaigns are 0 and 1 and level 1 starts at 2, so
            // worker 0 plays campaign seed 1 (k = 0) and level 1 with seed 2 (k = 3).
            if (k % o.Jobs != first) continue;
            const TCampaignRun r =
                PlayCampaign(form, person, o.Scenario, d, seed, kMaxFrames, o.Trace);
            std::fprintf(out, "C\t%d\t%d\t%d\t%d\t%d\t%d\n", r.Seed, int(r.Difficulty), r.Cleared,
                         r.EndLevel, int(r.Finished), r.Frames);
            // A stream on a pipe is buffered in blocks, so without the flush the parent would see
            // results only in large batches.
            std::fflush(out);
        }
    if (!o.PlayLevels) return 0;
    for (int level = o.FirstLevel; level <= last; ++level)
        for (TDifficulty d : o.Difficulties)
            for (int seed = 1; seed <= o.Seeds; ++seed, ++k) {
                if (k % o.Jobs != first) continue;
                const TTrial t =
                    PlayTrial(form, person, o.Scenario, d, level, seed, kMaxFrames, o.Trace);
                // The name goes last because it may hold spaces: the reader takes the rest of the
                // line for it.
                std::fprintf(out, "%d\t%d\t%d\t%d\t%d\t%d\t%d\t%s\n", t.Seed, int(t.Difficulty),
                             t.Level, int(t.Won), t.Frames, t.Misses, t.Shots,
                             Cp1251ToUtf8(form.Game->Level.Name).c_str());
                std::fflush(out);
            }
    return 0;
}

// Only the tag tells the two kinds of line apart. A trial line with seed 12 would give '1' as the
// tag and 2 as the seed, and the remaining numbers would fill the other fields without an error.
// The run may thus be partly filled when the result is false.
bool ReadCampaignRun(const std::string& line, TCampaignRun& r) {
    std::istringstream in(line);
    char tag = 0;
    int d = 0, finished = 0;
    if (!(in >> tag >> r.Seed >> d >> r.Cleared >> r.EndLevel >> finished >> r.Frames) ||
        tag != 'C')
        return false;
    r.Difficulty = TDifficulty(d);
    r.Finished = finished != 0;
    return true;
}

bool ReadTrial(const std::string& line, TTrial& t, std::string& name) {
    std::istringstream in(line);
    int d = 0, won = 0;
    if (!(in >> t.Seed >> d >> t.Level >> won >> t.Frames >> t.Misses >> t.Shots)) return false;
    t.Difficulty = TDifficulty(d);
    t.Won = won != 0;
    // Skips the single tab before the name, which getline would otherwise keep as its first
    // character.
    in.get();
    std::getline(in, name);
    return true;
}

// The parent's side of one worker. Fd turns to -1 once its pipe is closed, while Pid stays for
// WaitForWorkers.
struct TWorker {
    pid_t Pid = -1;
    int Fd = -1;
    std::string Pending;  // read but not yet a whole line
};

// Workers in processes of their own: the game keeps one generator and one text table.
bool StartWorkers(const TPersonOptions& o, std::vector<TWorker>& workers) {
    for (int w = 0; w < o.Jobs; ++w) {
        int fd[2];
        if (pipe(fd) != 0) return false;
        const pid_t pid = fork();
        if (pid < 0) {
            close(fd[0]);
            close(fd[1]);
            return false;
        }
        if (pid == 0) {
            close(fd[0]);
            FILE* out = fdopen(fd[1], "w");
            // The child must not return into the parent's code. _Exit also skips the exit handlers
            // and the stream buffers copied by fork, which could otherwise be written twice.
            // Closing the stream first pushes out what is left and turns a failed write into exit
            // status 1.
            std::_Exit(!out || PlayShare(o, w, out) != 0 || std::fclose(out) != 0 ? 1 : 0);
        }
        // While the parent held this write end open, reading would never come to the end of the
        // pipe, even after the worker had exited.
        close(fd[1]);
        workers.push_back({pid, fd[0], {}});
    }
    return true;
}

const char* DifficultyName(TDifficulty d) {
    return d == dfChildren ? "children" : d == dfSuper ? "super" : "normal";
}

// Reads every worker's lines as they come, so that none waits on a full pipe.
std::vector<TTrial> Collect(std::vector<TWorker>& workers, std::vector<std::string>& names,
                            std::vector<TCampaignRun>& runs) {
    std::vector<TTrial> trials;
    size_t open = workers.size();
    while (open > 0) {
        std::vector<pollfd> watched;
        for (const TWorker& w : workers)
            if (w.Fd >= 0) watched.push_back({w.Fd, POLLIN, 0});
        if (poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) break;
        for (TWorker& w : workers) {
            if (w.Fd < 0) continue;
            char buffer[4096];
            const ssize_t n = read(w.Fd, buffer, sizeof buffer);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            // Zero means that the worker has closed its end. Other read errors end the collecting
            // from this worker too, and an unfinished line left in Pending is dropped.
            if (n <= 0) {
                close(w.Fd);
                w.Fd = -1;
                --open;
                continue;
            }
            w.Pending.append(buffer, size_t(n));
            // A read may stop in the middle of a line or bring several. If "4\t0\t2" arrives
            // first, it waits in Pending until a later read brings the newline.
            for (size_t end; (end = w.Pending.find('\n')) != std::string::npos;) {
                const std::string line = w.Pending.substr(0, end);
                w.Pending.erase(0, end + 1);
                TCampaignRun r;
                if (ReadCampaignRun(line, r)) {
                    std::printf("campaign  seed %3d  %-8s  %-8s  cleared %2d  ended on %2d\n",
                                r.Seed, DifficultyName(r.Difficulty),
                                r.Finished ? "finished" : "ended", r.Cleared, r.EndLevel);
                    std::fflush(stdout);
                    runs.push_back(r);
                    continue;
                }
                TTrial t;
                std::string name;
                if (!ReadTrial(line, t, name)) continue;
                // Level n has its name at index n - 1. Lines come in no fixed order of levels, so
                // the list grows as needed, and levels not played below the highest keep empty
                // names.
                if (names.size() < size_t(t.Level)) names.resize(size_t(t.Level));
                names[size_t(t.Level - 1)] = name;
                std::printf("level %3d  seed %3d  %-8s  %-4s  %5d frames  %2d misses  %2d shots\n",
                            t.Level, t.Seed, DifficultyName(t.Difficulty), t.Won ? "won" : "lost",
                            t.Frames, t.Misses, t.Shots);
                trials.push_back(t);
            }
        }
    }
    return trials;
}

bool WaitForWorkers(const std::vector<TWorker>& workers) {
    bool fine = true;
    for (const TWorker& w : workers) {
        int status = 0;
        // The old value of fine stands last so that waitpid still runs for every worker after one
        // has failed.
        fine = waitpid(w.Pid, &status, 0) == w.Pid && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0 && fine;
    }
    return fine;
}

}  // namespace

bool IsPersonMode(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--person") == 0) return true;
    return false;
}

const char* PersonUsage() {
    return "zop-player --person [--seeds N] [--levels A[-B]] [--difficulty D] [--campaign D]\n"
           "           [--no-levels] [--jobs N] [--scenario FILE] [--table FILE] [--sources DIR]\n"
           "           [--command TEXT] [--trace] [--require-wins]\n"
           "  plays each level on its own as a person would, once for each seed, and reports\n"
           "  how often it was won, the misses and the time. D is normal, children, super,\n"
           "  both (normal and children) or all. --campaign also plays whole games from level 1\n"
           "  on D, once for each seed, and reports the levels cleared and where the runs ended;\n"
           "  --no-levels plays only those. --table writes the tables as Markdown, with the\n"
           "  step-up marks of the level files in DIR and TEXT as the command that made it;\n"
           "  --require-wins fails unless every play was won\n";
}

int RunPersonMode(int argc, char** argv) {
    TPersonOptions o;
    if (!Parse(argc, argv, o)) {
        std::fputs(PersonUsage(), stderr);
        return 2;
    }
    std::vector<bool> marks;
    // Checked before any worker starts, so a wrong directory costs no playing time.
    if (!o.Sources.empty() && (marks = StepUpMarks(o.Sources)).empty()) {
        std::fprintf(stderr, "zop-player: no levels listed in %s/list.txt\n", o.Sources.c_str());
        return 2;
    }
    std::vector<TWorker> workers;
    const bool started = StartWorkers(o, workers);
    std::vector<std::string> names;
    std::vector<TCampaignRun> runs;
    // Must come before the waiting: a worker blocked on a full pipe would not exit, and waitpid
    // would wait for it forever.
    const std::vector<TTrial> trials = Collect(workers, names, runs);
    // The waiting stands first in the condition so that workers already running are reaped even
    // when a later one could not be started.
    if (!WaitForWorkers(workers) || !started) {
        std::fprintf(stderr, "zop-player: a worker failed\n");
        return 1;
    }
    if (trials.empty() && runs.empty()) {
        std::fprintf(stderr, "zop-player: %s has none of the levels asked for\n",
                     o.Scenario.c_str());
        return 1;
    }
    std::string table;
    if (!trials.empty())
        table = PersonTable(Summarise(trials, names, marks), o.Seeds, o.Difficulties, o.Command);
    if (!runs.empty()) {
        if (table.empty()) table = "# The campaign as a person-like player plays it\n";
        const int levels = std::max(int(marks.size()), int(names.size()));
        int last = levels;
        // Without level trials and marks the count above is 0, so the runs themselves must stretch
        // the table: with runs that ended on levels 4 and 7, last becomes 7.
        for (const TCampaignRun& r : runs) last = std::max(last, r.EndLevel);
        table += CampaignTable(SummariseCampaigns(runs, last), o.Seeds, last);
    }
    if (o.Table.empty()) {
        std::fputs(table.c_str(), stdout);
    } else {
        std::ofstream file(o.Table, std::ios::binary);
        file << table;
        // A failed open or write leaves the stream in a failed state, so this one check after the
        // flush covers both.
        if (!file.flush()) {
            std::fprintf(stderr, "zop-player: cannot write %s\n", o.Table.c_str());
            return 1;
        }
    }
    const bool allWon =
        std::all_of(trials.begin(), trials.end(), [](const TTrial& t) { return t.Won; });
    return o.RequireWins && !allWon ? 1 : 0;
}
