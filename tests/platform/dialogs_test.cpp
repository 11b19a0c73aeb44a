/*
 * Exercises the queue that shows dialogs one at a time through a host, with answers that come at
 * once, when told, twice or too late, and with no host at all. The host reports a closed dialog
 * through a callback, which lets the next one appear, and functions given to WhenClosed run once
 * nothing is open. Messages are also checked on standard error.
 */
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <memory>

#include "backends/headless/headless_host.h"

namespace {

TEST(Dialogs, AHostThatAnswersAtOnceShowsEachInTurn) {
    THeadlessHost host;
    TDialogs dialogs(&host);
    dialogs.ShowMessage("one");
    dialogs.ShowAboutBox();
    dialogs.ShowMessage("two");
    EXPECT_FALSE(dialogs.Open());
    EXPECT_EQ(host.Messages, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(host.AboutBoxes, 1);
}

TEST(Dialogs, ALaterAnswerShowsOneAtATime) {
    THeadlessHost host;
    host.Answer = daWhenTold;
    TDialogs dialogs(&host);
    dialogs.ShowMessage("one");
    dialogs.ShowMessage("two");
    dialogs.ShowAboutBox();
    EXPECT_TRUE(dialogs.Open());
    EXPECT_EQ(host.Messages, std::vector<std::string>{"one"});  // the others wait their turn
    // Each call here closes one dialog, which brings up the next: "two" now, the about box after
    // the second call, and nothing after the third.
    host.AnswerDialogs();
    EXPECT_EQ(host.Messages, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(host.AboutBoxes, 0);
    host.AnswerDialogs();
    EXPECT_EQ(host.AboutBoxes, 1);
    EXPECT_TRUE(dialogs.Open());
    host.AnswerDialogs();
    EXPECT_FALSE(dialogs.Open());
}

TEST(Dialogs, WhenClosedWaitsForEveryDialog) {
    // Both kinds of host must give the same order; only the one that waits needs the loop below to
    // empty the queue.
    for (TDialogAnswer answer : {daAtOnce, daWhenTold}) {
        THeadlessHost host;
        host.Answer = answer;
        TDialogs dialogs(&host);
        std::vector<std::string> order;
        // Nothing is open yet, so this runs at once, ahead of both messages.
        dialogs.WhenClosed([&] { order.push_back("nothing open"); });
        dialogs.ShowMessage("one");
        dialogs.ShowMessage("two");
        dialogs.WhenClosed([&] { order.push_back("after two"); });
        while (host.DialogOpen()) host.AnswerDialogs();
        EXPECT_EQ(order, (std::vector<std::string>{"nothing open", "after two"})) << answer;
        EXPECT_EQ(host.Messages.size(), 2u);
    }
}

TEST(Dialogs, AMessageOpenedAfterTheLastOneClosesIsShownToo) {
    THeadlessHost host;
    host.Answer = daWhenTold;
    TDialogs dialogs(&host);
    dialogs.ShowMessage("one");
    // The function opens a dialog while the last one is being closed, so the queue must already be
    // ready to take a new one.
    dialogs.WhenClosed([&] { dialogs.ShowMessage("then"); });
    host.AnswerDialogs();
    EXPECT_EQ(host.Messages, (std::vector<std::string>{"one", "then"}));
    EXPECT_TRUE(dialogs.Open());
}

// A host that answers the same dialog twice, and one that answers after the dialogs are gone.
class TUnrulyHost : public THeadlessHost {
public:
    void ShowMessage(const std::string& text, std::function<void()> closed) override {
        Messages.push_back(text);
        // Keeps the callback instead of calling it, so the test chooses when and how often the
        // dialog is answered.
        Kept.push_back(closed);
    }
    std::vector<std::function<void()>> Kept;
};

TEST(Dialogs, RepeatedOrLateAnswersChangeNothing) {
    TUnrulyHost host;
    auto dialogs = std::make_unique<TDialogs>(&host);
    dialogs->ShowMessage("one");
    dialogs->ShowMessage("two");
    // Closing "one" shows "two", and that puts the second callback into Kept.
    host.Kept[0]();
    host.Kept[0]();  // the second answer to "one" must not close "two"
    ASSERT_EQ(host.Kept.size(), 2u);
    EXPECT_TRUE(dialogs->Open());
    // "two" is still open here, so the host is left holding a callback that outlives the dialogs.
    dialogs.reset();
    host.Kept[1]();  // the dialogs are gone: nothing happens
    EXPECT_EQ(host.Messages, (std::vector<std::string>{"one", "two"}));
}

// With no host there is no answer to wait for: nothing counts as open and WhenClosed runs its
// function at once. The about box adds nothing to the output.
TEST(Dialogs, WithoutAHostMessagesOnlyGoToStandardError) {
    TDialogs dialogs(nullptr);
    testing::internal::CaptureStderr();
    dialogs.ShowMessage("line one\r\nline two");
    dialogs.ShowAboutBox();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "line one line two\n");
    EXPECT_FALSE(dialogs.Open());
    bool ran = false;
    dialogs.WhenClosed([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(Dialogs, EveryMessageIsAlsoOneLineOnStandardError) {
    THeadlessHost host;
    TDialogs dialogs(&host);
    testing::internal::CaptureStderr();
    dialogs.ShowMessage(std::string("\xCE\xF8\xE8\xE1\xEA\xE0\r\n2\n3"));  // cp1251 "Ошибка"
    // The text is converted from cp1251 to UTF-8, and "\r\n" as well as a lone "\n" becomes one
    // space.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Ошибка 2 3\n");
}

}  // namespace
