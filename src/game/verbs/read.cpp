// READ: the written texts of every object.

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::read() {
  if (!find_object()) return Next::NextTurn;
  return read_object(state_.command.object);
}

Next Game::read_object(int object) {
  switch (object) {
    case kBottle:
    case kBriefcase:
    case kTicket:
    case kRaid:
    case kClipping:
    case kJar:
    case kCard:
    case kKey:
      if (!is_carried(object)) {
        print_lines({"The letters are too small to see from here. You'll have to get it first."});
        return Next::NextTurn;
      }
      break;
    default:
      break;
  }
  switch (object) {
    case kMagazine:
      print_lines({
          "Oh, so you're the type who claims to 'just read it for the articles,' huh?",
          "Sadly, this particular specimen is seriously lacking in literary value.",
          "But it does feature a number of impressive gazongas.",
      });
      break;
    case kBottle:
      print_lines({
          "It says: 'Summer's Eve Feminine Cleansing Wash - Sweet Floral Scent.' Hey,",
          "looks like you're not the only douche down here after all! Ha ha!",
      });
      break;
    case kWhiskey:
      print_lines({"It says: 'Old Panther.' Just like in the cartoon."});
      break;
    case kWhiteSign:
    case kGreenSign:
    case kRedSign:
    case kOrangeSign:
      read_sign(object);
      break;
    case kBriefcase:
      print_lines({
          "The handwritten scrawl reads: 'How much wood would a Tillerby pack if a",
          "Tillerby could pack wood?'",
      });
      award_bonus(5, 41, "lumbertwister");
      break;
    case kTicket:
      print_lines({"It's just a bunch of worthless numbers, like on your paycheck."});
      break;
    case kRaid:
      print_lines({"It says: 'Kills bugs DEAD.' Seems like that could come in handy around here."});
      break;
    case kClipping:
      print_lines({
          "It's an article about the superstitions that are common among vagrants and",
          "drifters. They often believe that the ghosts of homeless people haunt the",
          "urban locations where they once lived, like public parks and shelters.",
          "Kind of creepy.",
      });
      break;
    case kJar:
      print_lines({
          "The label is smudged, but you can make out the words 'personal lubricant.'",
          "Gross.",
      });
      break;
    case kCard:
      print_lines({
          "The scribbles are hard to make out, but it looks like: 16R, 3L, 22R, 9L, 40R.",
          "Must be some sort of secret code, huh?",
      });
      break;
    case kKey:
      print_lines({"It says 'SCHLAGE.' And you have no idea how to pronounce it."});
      break;
    case kPlayer:
      print_lines({
          "Read you what? A bedtime story? Okay. Once upon a time there was a goof who",
          "was really bad at text adventure games. Before long the goof was attacked by",
          "a great big rat and died. The End.",
      });
      // A bedtime story brings the rat closer: it arrives after the next timed command.
      if (state_.rat_countdown > 2) state_.rat_countdown = 2;
      break;
    default:
      print_lines({"There is nothing to read there."});
      break;
  }
  return Next::NextTurn;
}

}  // namespace grimewell::game
