/*
 * Queues the player's dialogs and shows them one at a time through the host. Each request joins
 * the queue and calls ShowNext; the host's answer calls it again, until the queue is empty and the
 * callbacks left with WhenClosed run. The queue state is held by shared pointer, so an answer that
 * comes after TDialogs is gone can notice that and do nothing.
 */
#include "platform/dialogs.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <vector>

#include "common/encoding.h"
#include "platform/format.h"
#include "platform/host.h"

namespace {

struct TDialog {
    bool About = false;
    std::string Text;  // cp1251, for a message box
};

}  // namespace

struct TDialogs::TQueue {
    std::deque<TDialog> Waiting;
    bool Showing = false;
    uint64_t ShownNumber = 0;  // which dialog the host is showing; a repeated answer is ignored
    bool InShowNext = false;
    std::vector<std::function<void()>> Then;
};

TDialogs::TDialogs(THost* host) : FHost(host), FQueue(std::make_shared<TQueue>()) {}

TDialogs::~TDialogs() = default;

void TDialogs::ShowMessage(const std::string& cp1251Text) {
    WriteMessageLine(cp1251Text);
    Queue(cp1251Text);
}

void TDialogs::ShowFileMessage(const std::string& cp1251Format, const std::string& fileName) {
    WriteUtf8MessageLine(FormatText(Cp1251ToUtf8(cp1251Format), {fileName}));
    Queue(FormatText(cp1251Format, {Utf8ToCp1251(fileName)}));
}

void TDialogs::Queue(const std::string& cp1251Text) {
    FQueue->Waiting.push_back(TDialog{false, cp1251Text});
    ShowNext();
}

void TDialogs::ShowAboutBox() {
    FQueue->Waiting.push_back(TDialog{true, std::string()});
    ShowNext();
}

bool TDialogs::Open() const { return FQueue->Showing || !FQueue->Waiting.empty(); }

void TDialogs::WhenClosed(std::function<void()> then) {
    if (!Open()) {
        then();
        return;
    }
    FQueue->Then.push_back(std::move(then));
}

// Hands the waiting dialogs to the host one by one. A host that answers before it returns
// calls back into here; the guard turns that into the next turn of this loop.
void TDialogs::ShowNext() {
    TQueue& q = *FQueue;
    // Without this guard, a host that answers at once would nest one call per dialog.
    if (q.InShowNext) return;
    q.InShowNext = true;
    while (!q.Showing && !q.Waiting.empty()) {
        const TDialog dialog = std::move(q.Waiting.front());
        q.Waiting.pop_front();
        if (!FHost) continue;  // nowhere to show it: the standard-error line is all
        // Set before the host is called, since its answer may arrive during that call and must
        // find the dialog showing.
        q.Showing = true;
        const uint64_t number = ++q.ShownNumber;
        // A weak pointer, so that an answer the host holds does not keep the queue alive. The lock
        // must succeed before the closure touches this.
        std::weak_ptr<TQueue> queue = FQueue;
        auto closed = [this, queue, number] {
            const std::shared_ptr<TQueue> alive = queue.lock();
            if (!alive || !alive->Showing || alive->ShownNumber != number) return;
            alive->Showing = false;
            ShowNext();
        };
        if (dialog.About)
            FHost->ShowAboutBox(AboutLogo, AboutPortrait, closed);
        else
            FHost->ShowMessage(dialog.Text, closed);
    }
    // Reset before the callbacks run, so a dialog opened by one of them is shown.
    q.InShowNext = false;
    if (Open() || q.Then.empty()) return;
    // Moved out first, because a callback may call WhenClosed and add to the list during the loop.
    std::vector<std::function<void()>> then = std::move(q.Then);
    q.Then.clear();
    for (auto& f : then) f();
}

void WriteMessageLine(const std::string& cp1251Text) {
    WriteUtf8MessageLine(Cp1251ToUtf8(cp1251Text));
}

void WriteUtf8MessageLine(const std::string& utf8) {
    std::string line;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c == '\r') {
            // A CR LF pair becomes one space, not two.
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
            line += ' ';
        } else if (c == '\n') {
            line += ' ';
        } else {
            line += c;
        }
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}
