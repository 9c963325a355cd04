// READ: the written texts of every object.

#include "game/game.h"
#include "game/objects.h"
#include "game/verbs/replies.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {

// Writing too small to read unless the object is in the player's hands.
constexpr int kSmallPrint[] = {kBottle, kBriefcase, kTicket, kRaid, kClipping, kJar, kCard, kKey};

// What is written on the objects whose reading is only the text.
constexpr ObjectReply kReadReplies[] = {
    {kMagazine,
     "Oh, so you're the type who claims to 'just read it for the articles,' huh?\n"
     "Sadly, this particular specimen is seriously lacking in literary value.\n"
     "But it does feature a number of impressive gazongas."},
    {kBottle,
     "It says: 'Summer's Eve Feminine Cleansing Wash - Sweet Floral Scent.' Hey,\n"
     "looks like you're not the only douche down here after all! Ha ha!"},
    {kWhiskey, "It says: 'Old Panther.' Just like in the cartoon."},
    {kTicket, "It's just a bunch of worthless numbers, like on your paycheck."},
    {kRaid, "It says: 'Kills bugs DEAD.' Seems like that could come in handy around here."},
    {kClipping,
     "It's an article about the superstitions that are common among vagrants and\n"
     "drifters. They often believe that the ghosts of homeless people haunt the\n"
     "urban locations where they once lived, like public parks and shelters.\n"
     "Kind of creepy."},
    {kJar,
     "The label is smudged, but you can make out the words 'personal lubricant.'\n"
     "Gross."},
    {kCard,
     "The scribbles are hard to make out, but it looks like: 16R, 3L, 22R, 9L, 40R.\n"
     "Must be some sort of secret code, huh?"},
    {kKey, "It says 'SCHLAGE.' And you have no idea how to pronounce it."},
};

// A bedtime story brings the rat closer: it arrives after the next timed command.
constexpr int kBedtimeStoryCountdown = 2;

}  // namespace

Next Game::read() {
  if (!find_object()) return Next::NextTurn;
  return read_object(state_.command.object);
}

// Checks run in order: small print first, then the text table, then the switch. So the key lying
// on the floor gets the too-small reply even though the table holds its text.
Next Game::read_object(int object) {
  if (is_one_of(object, kSmallPrint) && !is_carried(object)) {
    print_lines({"The letters are too small to see from here. You'll have to get it first."});
    return Next::NextTurn;
  }
  if (print_table_reply(platform_, kReadReplies, object)) return Next::NextTurn;
  switch (object) {
    case kWhiteSign:
    case kGreenSign:
    case kRedSign:
    case kOrangeSign:
      // The four signs share read_sign, which is given the sign's object number.
      read_sign(object);
      break;
    case kBriefcase:
      print_lines({
          "The handwritten scrawl reads: 'How much wood would a Tillerby pack if a",
          "Tillerby could pack wood?'",
      });
      award_bonus(award::kBriefcaseRead);
      break;
    case kPlayer:
      print_lines({
          "Read you what? A bedtime story? Okay. Once upon a time there was a goof who",
          "was really bad at text adventure games. Before long the goof was attacked by",
          "a great big rat and died. The End.",
      });
      // The countdown is only ever lowered: 5 becomes 2, while 1 stays 1, so the story never
      // delays the rat.
      if (state_.rat_countdown > kBedtimeStoryCountdown) {
        state_.rat_countdown = kBedtimeStoryCountdown;
      }
      break;
    default:
      print_lines({"There is nothing to read there."});
      break;
  }
  // Every branch of the switch, like the early returns above, ends with NextTurn.
  return Next::NextTurn;
}

}  // namespace grimewell::game
