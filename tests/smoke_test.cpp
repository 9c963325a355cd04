/*
 * Checks that a default-constructed GameState starts with CURRM at zero and an empty PLAYERNAME.
 */
#include <gtest/gtest.h>

#include "game/state.h"

TEST(GameState, StartsEmpty) {
  grimewell::game::GameState s;
  EXPECT_EQ(s.CURRM, 0);
  EXPECT_TRUE(s.PLAYERNAME.empty());
}
