#include <gtest/gtest.h>

#include "support/headless_game.h"

TEST(Tick, Placeholder) { THeadlessGame g; EXPECT_EQ(g->State, gsNone); }
