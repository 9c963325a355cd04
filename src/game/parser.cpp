// Command input and parser.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

Next Game::COMMANDPROMPT() {
  return Next::NextTurn;
}

Next Game::PARSECOMMAND() {
  return Next::NextTurn;
}

Next Game::UNKNOWNVERB() {
  return Next::NextTurn;
}

Next Game::NOUNRULES() {
  return Next::NextTurn;
}

Next Game::VERBDISPATCH() {
  return Next::NextTurn;
}

void Game::CLEANINPUT() {
}

}  // namespace grimewell::game
