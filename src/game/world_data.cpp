// The data block. Objects 1..51, rooms 1..30 and verbs 1..32 in table order.
#include "game/world_data.h"

#include <algorithm>

#include "game/game.h"

namespace grimewell::game {

// Row i-1 becomes object i in read_world, which copies the description, the noun key, the starting
// room and the value class. A starting room of 0 names no room, since rooms count from 1; the
// crown, rat, bridge, cup and several others begin there. The rows with class -1 are the
// candidates that deal_points draws at random for its shares. Several rows share a noun (SIGN four
// times, and PASSAG, BRIDGE and DOOR twice each), so find_object tells them apart only by which
// one is here or carried, taking the lowest number first.
const std::array<ObjectRecord, 51> kObjectRecords{{
    {"a shiny gold crown", "CROWN", 0, 1},
    {"a tuna fish sandwich", "SANDWI", 0, 1},
    {"a machine gun", "GUN", 26, -1},
    {"a discarded adult magazine", "MAGAZI", 25, -1},
    {"a plastic bottle decorated with pastel flowers", "BOTTLE", 24, -1},
    {"a small glass coffeepot", "COFFEE", 7, -1},
    {"a Ginsu knife that slices, dices, and kills rats", "KNIFE", 15, -1},
    {"a belt of bullets", "BULLET", 22, -1},
    {"a rusty but functional chainsaw", "CHAINS", 16, -1},
    {"several cute little white mice", "MICE", 12, 0},
    {"an enormous, snarling, ferocious sewer rat", "RAT", 0, 0},
    {"a Norwegian Blue parrot with beautiful plumage", "PARROT", 6, -1},
    {"a very large swarm of flies", "FLIES", 19, 0},
    {"a slab of government-issue surplus cheese", "CHEESE", 4, 0},
    {"a pit full of heavy construction equipment", "PIT", 5, 0},
    {"a gleaming solid steel bridge over the pit", "BRIDGE", 0, 0},
    {"a fifth of cheap whiskey", "WHISKE", 22, 1},
    {"the hobo's grocery bag", "BAG", 0, -1},
    {"an intoxicated, odoriferous hobo", "HOBO", 24, 0},
    {"several strong, husky workmen", "WORKME", 7, 0},
    {"a secret passage", "PASSAG", 25, 0},
    {"a stained styrofoam cup", "CUP", 0, 1},
    {"a large white metal sign", "SIGN", 1, 0},
    {"a green sign", "SIGN", 30, 0},
    {"a steel safety vault", "VAULT", 13, 0},
    {"a red sign", "SIGN", 4, 0},
    {"a pretty flower", "FLOWER", 9, 1},
    {"a ginormous pile of dog crap", "CRAP", 19, 1},
    {"a red satin brassiere", "BRASSI", 0, 1},
    {"an old, worn leather briefcase", "BRIEFC", 18, -1},
    {"a vintage lottery ticket", "TICKET", 0, 1},
    {"a large stalactite", "STALAC", 26, 0},
    {"a magnificent porcelain throne", "THRONE", 12, 1},
    {"a lemon yellow 1964 Volkswagen", "VOLKSW", 16, 1},
    {"an old shoebox", "SHOEBO", 15, -1},
    {"a can of Raid", "RAID", 0, -1},
    {"a handle in the wall", "HANDLE", 23, 0},
    {"a rock in the wall", "ROCK", 8, 0},
    {"an old, yellowed newspaper clipping", "CLIPPI", 0, -1},
    {"a rope hanging from the ceiling", "ROPE", 11, 0},
    {"a small plastic jar", "JAR", 27, -1},
    {"a creased playing card with scribbling on it", "CARD", 20, -1},
    {"a key", "KEY", 2, -1},
    {"an orange sign", "SIGN", 11, 0},
    {"a secret passage", "PASSAG", 6, 0},
    {"a partially completed bridge", "BRIDGE", 5, 0},
    {"a heavy steel door", "DOOR", 20, 0},
    {"an open steel door on the east wall", "DOOR", 0, 0},
    {"a gaping hole in the ground just to your north", "HOLE", 30, 0},
    {"a box of tasty donuts", "DONUTS", 7, 0},
    {"an open manhole just to your south", "MANHOL", 1, 0},
}};

// Row i-1 is room i. The four exits read as north, south, east and west, with 0 for no exit: room
// 3's {1, 7, 4, 2} leads north to the alley, south to the break room, east to the connecting
// tunnel and west to the west end, matching the manhole in room 1 lying 'just to your south' of an
// exit south to 3. Exits need not be mutual: room 9 leads north to room 5, but room 5 has no exit
// to 9, and room 22 leads south to room 26, which has no way back north.
const std::array<RoomRecord, 30> kRoomRecords{{
    {"in a dark, deserted urban alley", {0, 3, 0, 0}},
    {"at the west end of a muddy tunnel", {0, 6, 3, 0}},
    {"in a muddy central corridor", {1, 7, 4, 2}},
    {"in a muddy connecting tunnel", {0, 8, 5, 3}},
    {"at the east end of a muddy tunnel", {0, 0, 0, 4}},
    {"in a dirt-walled corner alcove with a low ceiling", {2, 11, 0, 0}},
    {"in what appears to be a construction workers' break room", {3, 0, 0, 0}},
    {"at the north end of a narrow limestone corridor", {4, 14, 0, 0}},
    {"overlooking a lovely sunlit grassy knoll", {5, 0, 0, 0}},
    {"up to your chin in raw sewage", {0, 16, 11, 0}},
    {"at the north end of a narrow earthen corridor", {6, 17, 12, 0}},
    {"in an interior chamber with white ceramic-tiled walls", {0, 18, 13, 11}},
    {"in an interior chamber with paneled walls", {0, 19, 14, 12}},
    {"in a narrow limestone corridor", {8, 20, 0, 13}},
    {"in a circular stone chamber at the base of the hill", {0, 21, 0, 0}},
    {"coming up through the floor of an old warehouse", {10, 0, 0, 0}},
    {"in a narrow earthen corridor", {11, 23, 18, 0}},
    {"in an interior chamber with blemished wainscoting", {12, 0, 19, 17}},
    {"in an interior chamber with a sticky linoleum floor", {13, 0, 20, 18}},
    {"at the south end of a narrow limestone corridor", {14, 25, 0, 19}},
    {"on a steep stone hill", {15, 0, 0, 20}},
    {"in a small, dark, stone-walled storage room", {0, 26, 0, 0}},
    {"at the south end of a narrow earthen corridor", {17, 27, 0, 0}},
    {"up to your knees in a trash heap", {0, 28, 0, 0}},
    {"in a stone-walled corner alcove with a high ceiling", {20, 29, 0, 0}},
    {"at the west end of a rocky tunnel", {0, 0, 27, 0}},
    {"in a rocky connecting tunnel", {23, 0, 28, 26}},
    {"in a rocky central corridor", {24, 30, 29, 27}},
    {"at the east end of a rocky tunnel", {25, 0, 0, 28}},
    {"at the southern edge of a vast, flat field of brown dirt", {28, 0, 0, 0}},
}};

// Adding a verb: a row at the end of this table (the numbers of the others
// are fixed), kVerbs one higher, and its handler (game.h says where handlers
// live and how one is written).
constexpr std::array<VerbRecord, kVerbs> kVerbRecords{{
    {"GO", &Game::go},
    {"GET", &Game::get},
    {"DROP", &Game::drop},
    {"SCORE", &Game::score, NounUse::kOptional},
    {"INVENT", &Game::inventory, NounUse::kOptional},
    {"EXAMIN", &Game::examine},
    {"VALUE", &Game::value},
    {"KILL", &Game::kill},
    {"SAVE", &Game::save, NounUse::kIgnored},
    {"PULL", &Game::pull},
    {"SPRAY", &Game::spray},
    {"EAT", &Game::eat},
    {"READ", &Game::read},
    {"OPEN", &Game::open},
    {"BOO", &Game::boo, NounUse::kOptional},
    {"DRINK", &Game::drink},
    {"SAY", &Game::say, NounUse::kIgnored},
    {"USE", &Game::use},
    {"GIVE", &Game::give},
    {"SHOOT", &Game::shoot},
    {"HELP", &Game::help, NounUse::kIgnored},
    {"QUIT", &Game::quit, NounUse::kIgnored},
    {"RESTOR", &Game::restore, NounUse::kIgnored},
    {"HINT", &Game::hint, NounUse::kIgnored},
    {"SOUND", &Game::sound, NounUse::kIgnored},
    {"MOVE", &Game::move},
    {"SCARE", &Game::scare},
    {"DRIVE", &Game::drive},
    {"HIT", &Game::hit},
    {"GRAB", &Game::grab},
    {"STAB", &Game::stab},
    {"TAKE", &Game::take},
}};

// Every row names a word (so none of the kVerbs rows is missing); that each
// names its handler is checked by the tests (a sanitizer build cannot compare
// member pointers at compile time).
static_assert(std::ranges::all_of(kVerbRecords,
                                  [](const VerbRecord& verb) {
                                    // The six-letter limit matches the cut forms used throughout
                                    // the tables, such as EXAMIN, RESTOR and INVENT. A row left
                                    // out of the fixed-size array would be value-initialised with
                                    // an empty word and fail here. read_world puts an empty word
                                    // at index 0 and then appends these in order, so GO is verb 1
                                    // and TAKE is verb 32; that is why the existing rows keep
                                    // their numbers and a new verb goes at the end.
                                    return !verb.word.empty() && verb.word.size() <= 6;
                                  }),
              "every verb has a word of at most six letters");

}  // namespace grimewell::game
