// Start-up, new game and instructions.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

void Game::run() { turn_loop(Next::NextTurn); }

void Game::TITLESCREEN_FIRST() {
}

void Game::TITLESCREEN_SECOND() {
}

void Game::ASKSOUND() {
}

void Game::ASKNAME() {
}

Next Game::NEWGAME() {
  return Next::NextTurn;
}

Next Game::STARTPLAY() {
  return Next::NextTurn;
}

void Game::WELCOME() {
}

void Game::SHOWHELP() {
}

Next Game::HELP() {
  return Next::NextTurn;
}

void Game::FLUSHKEYS() {
}

void Game::WAITKEY() {
}

void Game::SETFONT() {
}

}  // namespace grimewell::game
