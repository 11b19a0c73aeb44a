#pragma once

// zop-player --replay FILE [--check | --update] [--replay-speed N]
// zop-player --record FILE --play KIND [--seed N]
bool IsReplayMode(int argc, char** argv);
int RunReplayMode(int argc, char** argv);
