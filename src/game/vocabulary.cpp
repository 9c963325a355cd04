// Vocabulary and object lookup.
// Not built yet: each routine does the least that lets play go on.

#include "game/game.h"

namespace grimewell::game {

void Game::DIRSHORTCUTS() {
}

void Game::VERBSYNONYMS() {
}

void Game::NOUNSYNONYMS() {
}

void Game::ANATOMYCHECK() {
}

void Game::FINDOBJECT() {
}

}  // namespace grimewell::game
