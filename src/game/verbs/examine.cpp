// EXAMIN: the close look at every object, the two reveals (the sandwich in
// the bag, the Raid in the shoebox) and the two renames (the parrot, the
// flower).

#include <string>
#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "game/verbs/replies.h"
#include "platform/number_format.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {

// Shared by the objects whose look only points to their writing: the bottle, Raid, clipping, jar
// and key.
constexpr std::string_view kSomethingWritten = "Something is written on it.";
// Shared by the knife and the chainsaw.
constexpr std::string_view kVerySharp = "It's very sharp. Don't run with it.";
// Shared by both secret passages, kPassageRoom25 and kPassageRoom6.
constexpr std::string_view kSecretPassage =
    "It's a narrow tunnel a foot or so off the floor. You can't see exactly where\n"
    "it leads. But it's not twisty. You can see light through it. It's also not\n"
    "very secret. Kind of obvious, actually. But adventure games are supposed to\n"
    "have secret passages, so there you go.";

// The close look at the objects whose look is only text.
constexpr ObjectReply kExamineReplies[] = {
    {kCrown,
     "There is a rule (probably) that any self-respecting adventure game should have\n"
     "a gold crown as a bonus object. This, however, is the sort of crown a dentist\n"
     "cements over a tooth. It's not yours, which is both good news and bad news."},
    {kSandwich,
     "Sure to delight the most discerning gourmet palate, this sandwich is made from\n"
     "the finest flaked light tuna, harvested from dented cans in the Aldi clearance\n"
     "bin, drizzled with off-brand mayonnaise from warm foil packets and aged to\n"
     "full ripeness, served on post-code bakery outlet white bread, sun-dried and\n"
     "dusted with something that looks kind of like black pepper, but isn't. Enjoy."},
    {kGun,
     "This is just what you need to fulfill that Rambo fantasy of yours. Strip off\n"
     "your shirt and oil up your chest for the full effect. Unless you happen to be\n"
     "female, in which case the effect would be notably different."},
    {kMagazine, "Say, that woman on the cover looks a lot like your mom! Some coincidence, huh?"},
    {kBottle, kSomethingWritten},
    {kKnife, kVerySharp},
    {kBullets,
     "These are clearly intended for use with a machine gun, in case you happen\n"
     "to find one lying around."},
    {kChainsaw, kVerySharp},
    {kMice,
     "You don't know much about the social life of mice, but you are wondering if\n"
     "they're planning to go to the club later tonight, since several of them appear\n"
     "to be wearing red lipstick."},
    {kRat, "Let's see. He's gray, and furry, and really big, and about to kill you."},
    {kFlies,
     "Boy, that's an awful lot of flies. The droning sound is so intense that your\n"
     "temples are beginning to throb. And the flies probably feel like they hit the\n"
     "jackpot as they happily swarm over that enormous pile of doo-doo."},
    {kCheese,
     "It's a rectangular loaf, about eight inches long, colored the same shade of\n"
     "Harvest Gold that was popular on appliances in the 1970s. It has the rubbery\n"
     "texture of a Super Ball and would probably bounce just as high."},
    {kPit,
     "The pit is very wide and deep - a rather long drop, with lots of sharp rocks\n"
     "along the sides. A large overhead crane, along with the loaders, graders, and\n"
     "excavators, are positioned around the bridge construction site."},
    {kFinishedBridge,
     "Impressive. Once these guys get down to business, they do nice work. The bridge\n"
     "looks sturdy and solid, and extends all the way to the far side of the pit."},
    {kHobo,
     "You see a man reduced to a sorry state by circumstances that may have been\n"
     "well beyond his control. In his eyes you see indications of a deep wisdom\n"
     "earned through hard experience. It tugs at your heartstrings and you feel you\n"
     "want to do something to help this poor fellow. But, man, does he smell awful.\n"
     "Unbelievably foul. You can actually see stink rays coming off him."},
    {kPassageRoom25, kSecretPassage},
    {kCup,
     "The inside of the cup is stained, either from coffee or chewing tobacco.\n"
     "Let's hope it was coffee."},
    {kBrassiere, "Those tassels would indicate it wasn't purchased at Target."},
    {kStalactite,
     "It's about four feet long and maybe six inches wide at the base, positioned\n"
     "just inches from the north wall of the tunnel. There is an impact divot at its\n"
     "midpoint that looks like someone took a whack at it.\n"
     "\n"
     "Remember, stalactites come down from the ceiling. Stalagmites come up from the\n"
     "floor. These facts have been thoroughly researched in the course of developing\n"
     "this game."},
    {kThrone,
     "It's in excellent condition, and is clearly a model sold before 1994, back when\n"
     "you could just waste tremendous amounts of water instead of having to flush six\n"
     "times to get the job done. Plus it has a nice cushy padded seat."},
    {kRaid, kSomethingWritten},
    {kHandle, "It's a handle. In the wall. Looks...pullable."},
    {kRock,
     "The rock is unremarkable, except that it's a slightly darker shade than the\n"
     "others here."},
    {kClipping, kSomethingWritten},
    {kRope, "It's a rope. Read the sign."},
    {kJar, kSomethingWritten},
    {kCard, "It's the four of diamonds, for what that's worth."},
    {kKey, kSomethingWritten},
    {kPassageRoom6, kSecretPassage},
    {kPartialBridge,
     "The bridge is under construction and only extends part way across the pit.\n"
     "No one is working on it at the moment."},
    {kHole,
     "It's kind of important. See, that's where the game starts. You have to kind of\n"
     "go down in there to play the game. That's why it's called 'Grimewell\n"
     ".' I thought it would be pretty clear to everyone, but apparently you\n"
     "have special requirements, if you get my drift."},
    {kManhole, "It looks cold, damp, and dark down there, but there's nowhere else to go."},
    {kPlayer,
     "Okay, listen, there aren't any mirrors here, and there are dangerous things\n"
     "lurking about, and everything smells terrible. You really should be more\n"
     "interested in finishing the game and getting the hell out of here, but if you\n"
     "would rather gaze admiringly at your own face, you might be happier as a\n"
     "social media celebrity instead of a retro gamer."},
};

// The workmen at their break, as the player finds them in the break room.
constexpr std::string_view kWorkmenOnBreak =
    "You gaze upon the motley assortment of contruction workers, the blue-collar\n"
    "engine that powers American commerce. These are men (and women, of course,\n"
    "but in this case they are all men) who have paid their dues, literally and\n"
    "figuratively, for years. They work hard, but by the clock, and consider break\n"
    "time every bit as important as their labor. And while you respect them and\n"
    "what they do, you are completely out of your element here, as a computer\n"
    "game-playing goof. The workmen are all too aware of this, as indicated by\n"
    "their annoyed expressions and the occasional upturned middle finger.";

// The crap's look, around its points.
constexpr std::string_view kCrapBeforePoints =
    "You probably assumed you'd find something like this in here, but you didn't";
// The crap's look is split in two so print_points_line can put its current point value
// mid-sentence between the parts.
constexpr std::string_view kCrapAfterPoints =
    "scale. You wonder if you've ever even seen a dog massive enough to offload\n"
    "a dump of this magnitude. Maybe a Bullmastiff or something? At any rate,\n"
    "somewhere, a giant dog is trotting along with a newfound spring in his step.";

// A container's first look finds what it hides: the object appears in the
// room, which is drawn again, and the find pays; later looks find it empty.
struct Reveal {
  // The object whose first look reveals the hidden one.
  int container = 0;
  // The revealed object; it counts as still hidden only while its location is kNowhere.
  int hidden = 0;
  // Printed after the room has been shown again.
  std::string_view found;
  // Paid through award_bonus at the moment of the find.
  Award award;
  // Set for the bag only, so finding the Raid in the shoebox never reports the score.
  bool reports_score = false;  // in the scoring room the score follows
  // Printed on every later look once the hidden object has any location, even if it has since been
  // carried elsewhere.
  std::string_view emptied;
};
// Each container appears once; examine_object acts on the first entry that matches.
constexpr Reveal kReveals[] = {
    {kBag, kSandwich, "The hobo seems to have left his lunch behind for you.",
     award::kSandwichFound, true, "There's nothing else in the bag."},
    {kShoebox, kRaid, "Apparently there was something inside the shoebox.", award::kRaidFound,
     false, "There's nothing else inside the shoebox."},
};

// The ticket's look, before the line with its points.
constexpr std::string_view kTicketLook =
    "You know how sometimes you hear stories about people finding winning lottery\n"
    "tickets that have been missing for years? Yeah, well, this isn't one of those.";

// The briefcase's look, up to the words that depend on whether it is empty.
constexpr std::string_view kBriefcaseLook =
    "The briefcase is embossed with the seal of the U.S. Senate within an outline\n"
    "of the state of Oregon. The brown leather, obviously of high quality, is worn\n"
    "to a rick dark patina, but unevenly, and there are marks on the side of the\n"
    "case made with a ballpoint pen. It likely dates back to the 1970s and was not";

// Examining these is reading them.
constexpr int kReadWhenExamined[] = {kWhiskey, kWhiteSign, kGreenSign, kRedSign, kOrangeSign};

// One line with an object's points inside it, the number as numbers show in text.
void print_points_line(platform::Platform& platform, std::string_view before, float points,
                       std::string_view after) {
  // The three parts go out on one line, ended by a single newline, with the number formatted by
  // number_text and followed by a space.
  platform.print(std::string(before));
  platform.print(platform::number_text(points) + " ");
  platform.print(std::string(after));
  platform.newline();
}

}  // namespace

// find_object answers its own failures; on success the command's object number goes to
// examine_object.
Next Game::examine() {
  if (!find_object()) return Next::NextTurn;
  return examine_object(state_.command.object);
}

// Takes the object number directly so other verbs can reuse it. The order is: text table, then the
// read-when-examined objects, then the reveals, then the special cases below.
Next Game::examine_object(int object) {
  if (print_table_reply(platform_, kExamineReplies, object)) return Next::NextTurn;
  // The whiskey and the four signs are passed to read_object, so their look is their reading.
  if (is_one_of(object, kReadWhenExamined)) return read_object(object);
  for (const Reveal& reveal : kReveals) {
    if (reveal.container != object) continue;
    // Any location other than kNowhere, whether the room, carried or elsewhere, makes the
    // container read as emptied.
    if (state_.object_location[reveal.hidden] != kNowhere) {
      print_lines({reveal.emptied});
      return Next::NextTurn;
    }
    // The hidden object lands in the current room, wherever the container itself is.
    state_.object_location[reveal.hidden] = state_.current_room;
    // The room is redrawn first so the new object shows in its listing, then the find line
    // follows.
    show_location();
    platform_.newline();
    print_lines({reveal.found});
    award_bonus(reveal.award);
    if (reveal.reports_score && state_.current_room == room::kScoringRoom) {
      platform_.newline();
      report_score();
    }
    // A reveal returns CommandPrompt where the other looks return NextTurn.
    return Next::CommandPrompt;
  }
  switch (object) {
    case kCoffee:
      print_lines({"It's a typical Bunn glass carafe like you'd find in practically any office.",
                   state_.coffee_servings < kPotServings
                       ? "You can see that it contains a small amount of coffee."
                       : "Unfortunately, it's empty."});
      return Next::NextTurn;
    case kParrot:
      print_lines({"It's dead."});
      // Every look at the parrot renames it, sets its flag and calls award_bonus again.
      state_.object_description[kParrot] = "a dead parrot";
      state_.flags[flag::kParrotDead] = bonus::kFlagSet;
      award_bonus(award::kParrotExamined);
      return Next::NextTurn;
    case kWorkmen:
      // Only in the break room do the workmen get the long description; anywhere else they get the
      // one-liner.
      print_reply_lines(platform_,
                        state_.current_room == room::kBreakRoom
                            ? kWorkmenOnBreak
                            : "The workmen are very busy and are completely ignoring you.");
      return Next::NextTurn;
    case kFlower:
      print_lines({"It's plastic."});
      // Like the parrot, the flower is renamed and flagged, but no bonus is awarded.
      state_.object_description[kFlower] = "a pretty plastic flower";
      state_.flags[flag::kFlowerPlastic] = bonus::kFlagSet;
      return Next::NextTurn;
    case kCrap:
      print_reply_lines(platform_, kCrapBeforePoints);
      // The crap's points are read from object_points at each look, so the text follows any change
      // to that value.
      print_points_line(platform_, "expect it to be worth", state_.object_points[kCrap],
                        "points. Anyway, it's breathtaking, in both odor and");
      print_reply_lines(platform_, kCrapAfterPoints);
      return Next::NextTurn;
    case kBriefcase:
      print_reply_lines(platform_, kBriefcaseLook);
      platform_.print("cared for over the years. ");
      // While the brassiere's location is kNowhere the briefcase is not called empty; once the
      // brassiere has any location, it is.
      platform_.print(state_.object_location[kBrassiere] == kNowhere
                          ? "How it ended up here is anyone's guess."
                          : "The briefcase is empty.");
      platform_.newline();
      return Next::NextTurn;
    case kTicket:
      print_reply_lines(platform_, kTicketLook);
      // The ticket's text, then a line quoting its current points.
      print_points_line(platform_, "But I'll give you", state_.object_points[kTicket],
                        "points for it.");
      return Next::NextTurn;
    case kDonuts:
      // Away from the workmen's hold on the break room, examining the donuts opens the box through
      // open_object.
      if (!workmen_hold_break_room()) return open_object(object);
      print_lines(
          {"The box is closed but you can just tell there are a few donuts left in there."});
      return Next::NextTurn;
    // Any object not handled above gets its description in a stock sentence.
    default:  // the vault, the car and both doors
      platform_.print("There's nothing remarkable about ");
      platform_.print(state_.object_description[object]);
      platform_.print(".");
      platform_.newline();
      return Next::NextTurn;
  }
}

}  // namespace grimewell::game
