// Command input and parser: the prompt, the line cleaning, the repeat words,
// the word split, the joke replies, the noun rules and the verb dispatch
// through the verb table (world_data.cpp).
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/objects.h"
#include "game/text.h"
#include "game/world_data.h"

namespace grimewell::game {

namespace {

// Replies to first words that are no verb. Rows with a special kind decide
// their outcome by the situation instead of printing fixed lines.
enum class JokeKind { kLines, kSelfAbuse, kListen };

struct JokeRow {
  std::vector<std::string_view> words;
  std::vector<std::string_view> lines;
  JokeKind kind = JokeKind::kLines;
};

const std::vector<JokeRow>& joke_rows() {
  static const std::vector<JokeRow> rows{
      {{"KISS", "LICK", "BLOW", "SUCK", "TOUCH", "FEEL", "RUB", "HUG", "HUMP", "LOVE", "TICKLE",
        "CUDDLE", "SMOOCH"},
       {"This is not that sort of adventure."}},
      {{"XYZZY", "PLUGH", "ABRACA", "SHAZAM", "HOCUS", "POCUS"},
       {"Boy, are you in the wrong game."}},
      {{"WAIT", "Z"}, {"Why wait? Nothing's ever going to get any better."}},
      {{"JUMP", "CLIMB", "LEAP"},
       {"Chill out, Mario. There's no jumping or climbing in this game."}},
      {{"DIE"}, {"Hang tight. You'll get your wish soon enough."}},
      {{"TALK", "ASK", "TELL", "CALL"}, {"Talk is cheap. What have you got to say?"}},
      {{"FIND", "SEARCH", "SEEK"},
       {"You want to know how to find something here? Walk around and look for it.",
        "Are you this lazy in real life?"}},
      {{"FART", "BURP", "BELCH", "QUEEF", "VOMIT", "PEE", "CRAP", "TOOT", "SHART"},
       {"Please don't. It smells bad enough here already."}},
      {{"SMELL", "SNIFF"},
       {"Let me save you some trouble. Everything smells terrible here. Including you."}},
      {{"CRY", "WEEP", "SOB"}, {"There, there. It's only a game. Go pet a puppy or something."}},
      {{"CLOSE", "LOCK", "COVER", "REMOVE", "SHUT"},
       {"There's no need to clean up after yourself here. We have a lady comes in every",
        "other week."}},
      {{"WEAR"}, {"We are not here to play dress up."}},
      {{"KNOCK"}, {"Knock-knock. Who's there? Nobody cares."}},
      {{"DO"}, {"I can do all kinds of things. Try using a more specific verb."}},
      {{"JERK", "WANK", "JACK", "WACK", "FAP"},
       {"Is this game boring you? You sound like you'd rather be doing something else."},
       JokeKind::kSelfAbuse},
      {{"LISTEN", "HEAR"}, {"Hmmm. Sounds like impending doom."}, JokeKind::kListen},
      {{"MAKE"},
       {"There's nothing to make in this game. Everything is pre-assembled. Go to IKEA",
        "if you're looking for a project."}},
  };
  return rows;
}

}  // namespace

void Game::CLEANINPUT() {
  if (s.cmd.X.empty()) return;
  const std::string trimmed = ucase(trim_blanks(s.cmd.X));
  std::string X2;
  for (const char c : trimmed) {
    if (c == ' ') {
      if (X2.empty() || X2.back() != ' ') X2 += c;
    } else if (c >= 'A' && c <= 'Z') {
      X2 += c;
    }
  }
  s.cmd.X = X2;
}

Next Game::COMMANDPROMPT() {
  read_command();
  return handle_command();
}

Next Game::PARSECOMMAND() { return handle_command(); }

void Game::read_command() {
  FLUSHKEYS();
  s.cmd.V1.clear();
  do {
    p.newline();
    p.print("> What do you want to do");
    p.print("? ");
    s.cmd.A = p.read_line();
    if (trim_blanks(s.cmd.A) == "?") s.cmd.A = "help";
    s.cmd.X = s.cmd.A;
    CLEANINPUT();
  } while (s.cmd.X.empty());
  p.newline();
}

Next Game::handle_command() {
  if (is_one_of(s.cmd.X, {"G", "AGAIN", "REPEAT", "R"})) {
    if (s.cmd.PREVINPUT.empty()) {
      print_lines({"You have done nothing worth repeating."});
      return Next::NextTurn;
    }
    s.cmd.X = s.cmd.PREVINPUT;
    // Rewrite the echo: the prompt line is two rows up (the reader's line
    // break and the blank line after it).
    const int row = std::max(p.cursor_row() - 2, 1);
    p.move_cursor(row, 27);
    p.print(s.cmd.X);
    p.print("          ");
    p.newline();
    p.move_cursor(row + 2, 1);
  } else {
    s.cmd.PREVINPUT = s.cmd.X;
  }

  if (s.cmd.X.size() > 3 && s.cmd.X.find("FUCK") != std::string::npos) {
    print_lines({"Watch your language. Do you kiss your mother with that mouth?"});
    BONUSPTS(5, 36, "drop the F-bomb");
    s.cmd.PREVINPUT.clear();
    return Next::NextTurn;
  }

  DIRSHORTCUTS();

  const size_t first_blank = s.cmd.X.find(' ');
  s.cmd.SPACES = static_cast<float>(std::count(s.cmd.X.begin(), s.cmd.X.end(), ' '));
  if (first_blank != std::string::npos) s.cmd.M = static_cast<float>(first_blank + 1);

  if (s.cmd.SPACES > 1) {
    print_lines({"You're very talkative. Just use two words. I lose interest after that."});
    s.cmd.PREVINPUT.clear();
    return Next::CommandPrompt;
  }

  s.cmd.V = first_blank == std::string::npos ? s.cmd.X : s.cmd.X.substr(0, first_blank);
  if (s.cmd.V.size() > 6) s.cmd.V.resize(6);
  VERBSYNONYMS();

  for (int v = 1; v <= kVerbs; ++v) {
    if (s.cmd.V == s.CO[v]) {
      s.cmd.CMDNUM = static_cast<float>(v);
      return NOUNRULES();
    }
  }
  return UNKNOWNVERB();
}

Next Game::UNKNOWNVERB() {
  s.cmd.PREVINPUT.clear();
  for (const JokeRow& row : joke_rows()) {
    if (!is_one_of(s.cmd.V, row.words)) continue;
    if (row.kind == JokeKind::kSelfAbuse && obj_carried(obj::kMagazine) && obj_carried(obj::kJar)) {
      s.cmd.X = "USE JAR";
      return Next::ParseCommand;
    }
    if (row.kind == JokeKind::kListen && s.RAT > 1) {
      s.RAT = 1;  // the rat arrives as this turn ends
      return Next::NextTurn;
    }
    for (std::string_view line : row.lines) {
      p.print(std::string(line));
      p.newline();
    }
    return Next::NextTurn;
  }

  s.cmd.V1 = s.cmd.V;
  if (ANATOMYCHECK()) return Next::NextTurn;

  p.print("I don't know how to '");
  p.print(trim_blanks(s.cmd.A));
  p.print("'.");
  p.newline();
  p.print("Try the HELP command, or better yet, learn how to type.");
  p.newline();
  return Next::CommandPrompt;
}

Next Game::NOUNRULES() {
  const NounUse nouns = kVerbRecords[idx(s.cmd.CMDNUM) - 1].nouns;
  if (s.cmd.SPACES == 0) {
    if (nouns != NounUse::kRequired) return VERBDISPATCH();
    if (s.cmd.V == "EXAMIN") {
      SHOWROOM();
      return Next::CommandPrompt;
    }
    // Echo the word as typed, capitalised: "Grab what? Use two words."
    if (!s.cmd.A.empty()) s.cmd.A = ucase(s.cmd.A.substr(0, 1)) + lcase(s.cmd.A.substr(1));
    s.cmd.A = rtrim_blanks(s.cmd.A);
    p.print(s.cmd.A);
    p.print(s.cmd.V == "GO" ? " where?" : " what?");
    p.print(" Use two words.");
    p.newline();
    s.cmd.PREVINPUT.clear();
    return Next::CommandPrompt;
  }

  const size_t noun_start = static_cast<size_t>(std::max(idx(s.cmd.M), 0));
  s.cmd.V1 = noun_start < s.cmd.X.size() ? s.cmd.X.substr(noun_start, 6) : "";
  NOUNSYNONYMS();

  if (s.cmd.V1 == "HINT") {
    s.cmd.X = "HINT";
    return Next::ParseCommand;
  }

  // Special pairs, tried for the command's own verb only.
  if (s.cmd.V == "DROP" && is_one_of(s.cmd.V1, {"ALL", "EVERYT"})) {
    s.cmd.PREVOBJ.clear();
    return VERBDISPATCH();
  }
  if (s.cmd.V == "GET" && is_one_of(s.cmd.V1, {"ALL", "EVERYT"})) {
    print_lines({"Well, aren't we greedy? One thing at a time, please."});
    s.cmd.PREVOBJ.clear();
    return Next::NextTurn;
  }
  if (nouns == NounUse::kIgnored) {
    s.cmd.PREVOBJ.clear();
    return VERBDISPATCH();
  }
  if (s.cmd.V == "TAKE") {
    if (s.cmd.V1 == "PEE") {
      s.cmd.PREVOBJ.clear();
      return VERBDISPATCH();
    }
    if (is_one_of(s.cmd.V1, {"LOOK", "PEEK"})) {
      SHOWROOM();
      s.cmd.PREVOBJ.clear();
      return Next::CommandPrompt;
    }
    if (is_one_of(s.cmd.V1, {"DRIVE", "RIDE", "SPIN"})) {
      print_lines({"Nope. Gotta get your steps in."});
      if (obj_here(obj::kCar) || obj_carried(obj::kCar)) BONUSPTS(5, 9, "someday driver");
      s.cmd.PREVOBJ.clear();
      return Next::NextTurn;
    }
    if (s.cmd.V1 == "OFF") {
      print_lines({"Hoser."});
      s.cmd.PREVOBJ.clear();
      return Next::NextTurn;
    }
  }
  if (s.cmd.V == "USE" && is_one_of(s.cmd.V1, {"HAND", "HANDS", "FIST", "FISTS", "FOOT", "FEET"})) {
    if (obj_here(obj::kRat)) {
      s.cmd.V1 = s.OBJ[kPlayer];
      s.cmd.PREVOBJ = s.cmd.V1;
      return VERBDISPATCH();
    }
    print_lines({"Hey, check out Kung-Fu Master over here."});
    s.cmd.PREVOBJ.clear();
    return Next::NextTurn;
  }
  if (s.cmd.V == "GO") {
    if (is_one_of(s.cmd.V1, {"IN", "OUT", "UP", "DOWN", "AWAY"})) {
      print_lines({"Perspective is relative. Just use directions."});
      s.cmd.PREVOBJ.clear();
      return Next::CommandPrompt;
    }
    if (is_one_of(s.cmd.V1, {"N", "NORTH"})) s.cmd.V1 = "NORTH";
    if (is_one_of(s.cmd.V1, {"S", "SOUTH"})) s.cmd.V1 = "SOUTH";
    if (is_one_of(s.cmd.V1, {"E", "EAST"})) s.cmd.V1 = "EAST";
    if (is_one_of(s.cmd.V1, {"W", "WEST"})) s.cmd.V1 = "WEST";
    if (is_one_of(s.cmd.V1, {"NORTH", "SOUTH", "EAST", "WEST"})) return VERBDISPATCH();
  }

  // Pronouns.
  if (is_one_of(s.cmd.V1, {"IT", "HER", "HIM", "THEM"})) {
    if (obj_here(obj::kRat)) s.cmd.PREVOBJ = "RAT";
    if (s.cmd.PREVOBJ.empty()) {
      print_lines({"To be honest, I've lost track of " +
                   std::string(s.cmd.V1 == "IT" ? "what" : "whom") +
                   " you're referring to. Be specific."});
      return Next::CommandPrompt;
    }
    const bool gendered_ok =
        (s.cmd.V1 == "HIM" && is_one_of(s.cmd.PREVOBJ, {"WORKME", "HOBO", "RAT", "PARROT"})) ||
        (s.cmd.V1 == "THEM" &&
         is_one_of(s.cmd.PREVOBJ, {"WORKME", "MICE", "FLIES", "DONUTS", "BULLET"}));
    if (s.cmd.V1 == "HER" || (s.cmd.V1 == "HIM" && !gendered_ok)) {
      print_lines({"No need to assign gender where it doesn't apply."});
      return Next::CommandPrompt;
    }
    if (s.cmd.V1 == "THEM" && !gendered_ok) {
      print_lines({"There's more than one?"});
      return Next::CommandPrompt;
    }
    s.cmd.V1 = s.cmd.PREVOBJ;
  }

  // The noun must name some object, wherever it lies.
  int found = 0;
  for (int r = 1; r <= kObjects && found == 0; ++r) {
    if (s.OBJ[r] == s.cmd.V1) found = r;
  }
  if (found == 0 && s.cmd.V1 == s.PLAYERNAME.substr(0, 6)) {
    found = kPlayer;
    s.cmd.V1 = s.OBJ[kPlayer];
  }
  if (found == 0) {
    FINDOBJECT();
    return Next::CommandPrompt;
  }
  s.cmd.R = static_cast<float>(found);
  s.cmd.PREVOBJ = s.cmd.V1;
  return VERBDISPATCH();
}

Next Game::VERBDISPATCH() {
  const int verb = idx(s.cmd.CMDNUM);
  if (verb < 1 || verb > kVerbs) return Next::CommandPrompt;
  return (this->*kVerbRecords[verb - 1].handler)();
}

}  // namespace grimewell::game
