// EXAMIN: the close look at every object, the two reveals (the sandwich in
// the bag, the Raid in the shoebox) and the two renames (the parrot, the
// flower).

#include <string>

#include "game/game.h"
#include "game/objects.h"
#include "platform/number_format.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

Next Game::examine() {
  if (!find_object()) return Next::NextTurn;
  return examine_object(state_.command.object);
}

Next Game::examine_object(int object) {
  switch (object) {
    case kBottle:
    case kRaid:
    case kClipping:
    case kJar:
    case kKey:
      print_lines({"Something is written on it."});
      return Next::NextTurn;
    case kWhiskey:
    case kWhiteSign:
    case kGreenSign:
    case kRedSign:
    case kOrangeSign:
      // Examining these is reading them.
      return read_object(object);
    case kCrown:
      print_lines({
          "There is a rule (probably) that any self-respecting adventure game should have",
          "a gold crown as a bonus object. This, however, is the sort of crown a dentist",
          "cements over a tooth. It's not yours, which is both good news and bad news.",
      });
      return Next::NextTurn;
    case kSandwich:
      print_lines({
          "Sure to delight the most discerning gourmet palate, this sandwich is made from",
          "the finest flaked light tuna, harvested from dented cans in the Aldi clearance",
          "bin, drizzled with off-brand mayonnaise from warm foil packets and aged to",
          "full ripeness, served on post-code bakery outlet white bread, sun-dried and",
          "dusted with something that looks kind of like black pepper, but isn't. Enjoy.",
      });
      return Next::NextTurn;
    case kGun:
      print_lines({
          "This is just what you need to fulfill that Rambo fantasy of yours. Strip off",
          "your shirt and oil up your chest for the full effect. Unless you happen to be",
          "female, in which case the effect would be notably different.",
      });
      return Next::NextTurn;
    case kMagazine:
      print_lines(
          {"Say, that woman on the cover looks a lot like your mom! Some coincidence, huh?"});
      return Next::NextTurn;
    case kCoffee:
      print_lines({"It's a typical Bunn glass carafe like you'd find in practically any office."});
      if (state_.coffee_servings < 4) {
        print_lines({"You can see that it contains a small amount of coffee."});
      } else {
        print_lines({"Unfortunately, it's empty."});
      }
      return Next::NextTurn;
    case kKnife:
    case kChainsaw:
      print_lines({"It's very sharp. Don't run with it."});
      return Next::NextTurn;
    case kBullets:
      print_lines({
          "These are clearly intended for use with a machine gun, in case you happen",
          "to find one lying around.",
      });
      return Next::NextTurn;
    case kMice:
      print_lines({
          "You don't know much about the social life of mice, but you are wondering if",
          "they're planning to go to the club later tonight, since several of them appear",
          "to be wearing red lipstick.",
      });
      return Next::NextTurn;
    case kRat:
      print_lines({"Let's see. He's gray, and furry, and really big, and about to kill you."});
      return Next::NextTurn;
    case kParrot:
      print_lines({"It's dead."});
      state_.object_description[kParrot] = "a dead parrot";
      state_.flags[2] = bonus::kFlagSet;
      award_bonus(5, 40, "pining for the fjords");
      return Next::NextTurn;
    case kFlies:
      print_lines({
          "Boy, that's an awful lot of flies. The droning sound is so intense that your",
          "temples are beginning to throb. And the flies probably feel like they hit the",
          "jackpot as they happily swarm over that enormous pile of doo-doo.",
      });
      return Next::NextTurn;
    case kCheese:
      print_lines({
          "It's a rectangular loaf, about eight inches long, colored the same shade of",
          "Harvest Gold that was popular on appliances in the 1970s. It has the rubbery",
          "texture of a Super Ball and would probably bounce just as high.",
      });
      return Next::NextTurn;
    case kPit:
      print_lines({
          "The pit is very wide and deep - a rather long drop, with lots of sharp rocks",
          "along the sides. A large overhead crane, along with the loaders, graders, and",
          "excavators, are positioned around the bridge construction site.",
      });
      return Next::NextTurn;
    case kFinishedBridge:
      print_lines({
          "Impressive. Once these guys get down to business, they do nice work. The bridge",
          "looks sturdy and solid, and extends all the way to the far side of the pit.",
      });
      return Next::NextTurn;
    case kBag:
      // The sandwich reveal.
      if (state_.object_location[kSandwich] == kNowhere) {
        state_.object_location[kSandwich] = state_.current_room;
        show_location();
        platform_.newline();
        print_lines({"The hobo seems to have left his lunch behind for you."});
        award_bonus(5, 0, "chow time");
        if (state_.current_room == room::kScoringRoom) {
          platform_.newline();
          report_score();
        }
        return Next::CommandPrompt;
      }
      print_lines({"There's nothing else in the bag."});
      return Next::NextTurn;
    case kHobo:
      print_lines({
          "You see a man reduced to a sorry state by circumstances that may have been",
          "well beyond his control. In his eyes you see indications of a deep wisdom",
          "earned through hard experience. It tugs at your heartstrings and you feel you",
          "want to do something to help this poor fellow. But, man, does he smell awful.",
          "Unbelievably foul. You can actually see stink rays coming off him.",
      });
      return Next::NextTurn;
    case kWorkmen:
      if (state_.current_room == room::kBreakRoom) {
        print_lines({
            "You gaze upon the motley assortment of contruction workers, the blue-collar",
            "engine that powers American commerce. These are men (and women, of course,",
            "but in this case they are all men) who have paid their dues, literally and",
            "figuratively, for years. They work hard, but by the clock, and consider break",
            "time every bit as important as their labor. And while you respect them and",
            "what they do, you are completely out of your element here, as a computer",
            "game-playing goof. The workmen are all too aware of this, as indicated by",
            "their annoyed expressions and the occasional upturned middle finger.",
        });
      } else {
        print_lines({"The workmen are very busy and are completely ignoring you."});
      }
      return Next::NextTurn;
    case kPassageRoom25:
    case kPassageRoom6:
      print_lines({
          "It's a narrow tunnel a foot or so off the floor. You can't see exactly where",
          "it leads. But it's not twisty. You can see light through it. It's also not",
          "very secret. Kind of obvious, actually. But adventure games are supposed to",
          "have secret passages, so there you go.",
      });
      return Next::NextTurn;
    case kCup:
      print_lines({
          "The inside of the cup is stained, either from coffee or chewing tobacco.",
          "Let's hope it was coffee.",
      });
      return Next::NextTurn;
    case kFlower:
      print_lines({"It's plastic."});
      state_.object_description[kFlower] = "a pretty plastic flower";
      state_.flags[3] = bonus::kFlagSet;
      return Next::NextTurn;
    case kCrap:
      print_lines({
          "You probably assumed you'd find something like this in here, but you didn't",
      });
      platform_.print("expect it to be worth");
      platform_.print(platform::number_text(state_.object_points[kCrap]) + " ");
      platform_.print("points. Anyway, it's breathtaking, in both odor and");
      platform_.newline();
      print_lines({
          "scale. You wonder if you've ever even seen a dog massive enough to offload",
          "a dump of this magnitude. Maybe a Bullmastiff or something? At any rate,",
          "somewhere, a giant dog is trotting along with a newfound spring in his step.",
      });
      return Next::NextTurn;
    case kBrassiere:
      print_lines({"Those tassels would indicate it wasn't purchased at Target."});
      return Next::NextTurn;
    case kBriefcase:
      print_lines({
          "The briefcase is embossed with the seal of the U.S. Senate within an outline",
          "of the state of Oregon. The brown leather, obviously of high quality, is worn",
          "to a rick dark patina, but unevenly, and there are marks on the side of the",
          "case made with a ballpoint pen. It likely dates back to the 1970s and was not",
      });
      platform_.print("cared for over the years. ");
      if (state_.object_location[kBrassiere] == kNowhere) {
        platform_.print("How it ended up here is anyone's guess.");
      } else {
        platform_.print("The briefcase is empty.");
      }
      platform_.newline();
      return Next::NextTurn;
    case kTicket:
      print_lines({
          "You know how sometimes you hear stories about people finding winning lottery",
          "tickets that have been missing for years? Yeah, well, this isn't one of those.",
      });
      platform_.print("But I'll give you");
      platform_.print(platform::number_text(state_.object_points[kTicket]) + " ");
      platform_.print("points for it.");
      platform_.newline();
      return Next::NextTurn;
    case kStalactite:
      print_lines({
          "It's about four feet long and maybe six inches wide at the base, positioned",
          "just inches from the north wall of the tunnel. There is an impact divot at its",
          "midpoint that looks like someone took a whack at it.",
          "",
          "Remember, stalactites come down from the ceiling. Stalagmites come up from the",
          "floor. These facts have been thoroughly researched in the course of developing",
          "this game.",
      });
      return Next::NextTurn;
    case kThrone:
      print_lines({
          "It's in excellent condition, and is clearly a model sold before 1994, back when",
          "you could just waste tremendous amounts of water instead of having to flush six",
          "times to get the job done. Plus it has a nice cushy padded seat.",
      });
      return Next::NextTurn;
    case kShoebox:
      // The Raid reveal; unlike the sandwich, no score report follows.
      if (state_.object_location[kRaid] == kNowhere) {
        state_.object_location[kRaid] = state_.current_room;
        show_location();
        platform_.newline();
        print_lines({"Apparently there was something inside the shoebox."});
        award_bonus(5, 0, "pest control");
        return Next::CommandPrompt;
      }
      print_lines({"There's nothing else inside the shoebox."});
      return Next::NextTurn;
    case kHandle:
      print_lines({"It's a handle. In the wall. Looks...pullable."});
      return Next::NextTurn;
    case kRock:
      print_lines({
          "The rock is unremarkable, except that it's a slightly darker shade than the",
          "others here.",
      });
      return Next::NextTurn;
    case kRope:
      print_lines({"It's a rope. Read the sign."});
      return Next::NextTurn;
    case kCard:
      print_lines({"It's the four of diamonds, for what that's worth."});
      return Next::NextTurn;
    case kPartialBridge:
      print_lines({
          "The bridge is under construction and only extends part way across the pit.",
          "No one is working on it at the moment.",
      });
      return Next::NextTurn;
    case kHole:
      print_lines({
          "It's kind of important. See, that's where the game starts. You have to kind of",
          "go down in there to play the game. That's why it's called 'Grimewell",
          ".' I thought it would be pretty clear to everyone, but apparently you",
          "have special requirements, if you get my drift.",
      });
      return Next::NextTurn;
    case kDonuts:
      if (workmen_hold_break_room()) {
        print_lines(
            {"The box is closed but you can just tell there are a few donuts left in there."});
        return Next::NextTurn;
      }
      return open_object(object);
    case kManhole:
      print_lines({"It looks cold, damp, and dark down there, but there's nowhere else to go."});
      return Next::NextTurn;
    case kPlayer:
      print_lines({
          "Okay, listen, there aren't any mirrors here, and there are dangerous things",
          "lurking about, and everything smells terrible. You really should be more",
          "interested in finishing the game and getting the hell out of here, but if you",
          "would rather gaze admiringly at your own face, you might be happier as a",
          "social media celebrity instead of a retro gamer.",
      });
      return Next::NextTurn;
    default:
      break;
  }
  // The vault, the car and both doors.
  platform_.print("There's nothing remarkable about ");
  platform_.print(state_.object_description[object]);
  platform_.print(".");
  platform_.newline();
  return Next::NextTurn;
}

}  // namespace grimewell::game
