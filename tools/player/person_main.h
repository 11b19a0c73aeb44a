#pragma once

// The person-like player's mode of zop-player: `zop-player --person ...`.
bool IsPersonMode(int argc, char** argv);
int RunPersonMode(int argc, char** argv);
const char* PersonUsage();
