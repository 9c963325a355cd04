// Command input and parser: the prompt, the line cleaning, the repeat words,
// the word split, the joke replies, the noun rules and the verb dispatch
// through the verb table (kVerbRecords, world_data.h).
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/objects.h"
#include "game/text.h"
#include "game/vocabulary.h"
#include "game/world_data.h"

namespace grimewell::game {

namespace {

// The prompt, printed in two items as the screen wraps them; the typed line
// starts just past it.
constexpr std::string_view kPromptText = "> What do you want to do";
constexpr std::string_view kPromptEnd = "? ";
// This is the 1-based column where typed text begins. The prompt's 24 characters plus the 2 of "?
// " put it at column 27, which handle_command uses when it rewrites a repeated line.
constexpr int kLineCol = static_cast<int>(kPromptText.size() + kPromptEnd.size()) + 1;

// Replies to first words that are no verb. Rows with a special kind decide
// their outcome by the situation instead of printing fixed lines.
enum class JokeKind { kLines, kSelfAbuse, kListen };

// words are matched against the parsed verb, and lines are printed in order. A special kind first
// checks the situation and may act instead of printing.
struct JokeRow {
  std::vector<std::string_view> words;
  std::vector<std::string_view> lines;
  JokeKind kind = JokeKind::kLines;
};

// The table is built once, on the first call, and shared by joke_words and answer_unknown_verb. If
// a word sat in two rows, the earlier row would answer.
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

// Every row's words are joined into one list in table order, with duplicates kept.
std::vector<std::string_view> joke_words() {
  std::vector<std::string_view> words;
  for (const JokeRow& row : joke_rows())
    words.insert(words.end(), row.words.begin(), row.words.end());
  return words;
}

// The line is trimmed and upper-cased, then only letters A-Z and single blanks are kept. For
// example, "get  the-key!" becomes "GET THEKEY". A line made only of dropped characters becomes
// empty, which makes read_command ask again. A last word followed only by dropped characters
// leaves one trailing blank.
void Game::clean_line() {
  if (state_.command.line.empty()) return;
  const std::string trimmed = to_upper_case(trim_blanks(state_.command.line));
  std::string cleaned;
  for (const char c : trimmed) {
    if (c == ' ') {
      if (cleaned.empty() || cleaned.back() != ' ') cleaned += c;
    } else if (c >= 'A' && c <= 'Z') {
      cleaned += c;
    }
  }
  state_.command.line = cleaned;
}

// command_prompt reads a fresh line. parse_command re-handles state_.command.line as it stands
// after a rewrite such as "USE JAR" or "HINT".
Next Game::command_prompt() {
  read_command();
  return handle_command();
}

Next Game::parse_command() { return handle_command(); }

// Pending keys are discarded and the old noun cleared before prompting. The loop repeats the
// prompt until cleaning leaves a non-empty line.
void Game::read_command() {
  discard_pending_keys();
  state_.command.noun.clear();
  do {
    platform_.newline();
    platform_.print(std::string(kPromptText));
    platform_.print(std::string(kPromptEnd));
    state_.command.typed_line = platform_.read_line();
    // Cleaning would strip a lone "?" to nothing and re-prompt, so it becomes "help" before
    // clean_line runs.
    if (trim_blanks(state_.command.typed_line) == "?") state_.command.typed_line = "help";
    state_.command.line = state_.command.typed_line;
    clean_line();
  } while (state_.command.line.empty());
  platform_.newline();
}

// A repeat word replays previous_line. Any other line becomes the new previous_line. Each
// rejecting branch below clears it, so a refused command cannot be repeated.
Next Game::handle_command() {
  if (is_one_of(state_.command.line, {"G", "AGAIN", "REPEAT", "R"})) {
    if (state_.command.previous_line.empty()) {
      print_lines({"You have done nothing worth repeating."});
      return Next::NextTurn;
    }
    state_.command.line = state_.command.previous_line;
    // Rewrite the echo: the prompt line is two rows up (the reader's line
    // break and the blank line after it).
    const int row = std::max(platform_.cursor_row() - 2, 1);
    platform_.move_cursor(row, kLineCol);
    platform_.print(state_.command.line);
    platform_.print("          ");
    platform_.newline();
    platform_.move_cursor(row + 2, 1);
  } else {
    state_.command.previous_line = state_.command.line;
  }

  // Any line longer than three characters that contains the word anywhere is refused with the
  // profanity bonus. This happens before the split, so it also catches the word inside a longer
  // word.
  if (state_.command.line.size() > 3 && state_.command.line.find("FUCK") != std::string::npos) {
    print_lines({"Watch your language. Do you kiss your mother with that mouth?"});
    award_bonus(award::kProfanity);
    state_.command.previous_line.clear();
    return Next::NextTurn;
  }

  expand_direction_shortcut();

  // noun_start is only updated when there is a blank. A stale value is harmless, because
  // apply_noun_rules returns before reading it when blank_count is 0.
  const size_t first_blank = state_.command.line.find(' ');
  state_.command.blank_count =
      static_cast<int>(std::count(state_.command.line.begin(), state_.command.line.end(), ' '));
  if (first_blank != std::string::npos)
    state_.command.noun_start = static_cast<int>(first_blank + 1);

  // Two or more blanks mean three or more words, and the prompt returns at once.
  if (state_.command.blank_count > 1) {
    print_lines({"You're very talkative. Just use two words. I lose interest after that."});
    state_.command.previous_line.clear();
    return Next::CommandPrompt;
  }

  // The verb is cut to kWordLetters, so words are compared by their leading letters only. The same
  // length holds for stored words such as "EXAMIN" and "WORKME".
  state_.command.verb = first_blank == std::string::npos
                            ? state_.command.line
                            : state_.command.line.substr(0, first_blank);
  if (state_.command.verb.size() > kWordLetters) state_.command.verb.resize(kWordLetters);
  map_verb_synonym();

  // Entry 0 of verb_words is skipped. The 1-based verb_number found here picks
  // kVerbRecords[verb_number - 1] in apply_noun_rules and dispatch_verb.
  for (int v = 1; v < static_cast<int>(state_.verb_words.size()); ++v) {
    if (state_.command.verb == state_.verb_words[static_cast<size_t>(v)]) {
      state_.command.verb_number = v;
      return apply_noun_rules();
    }
  }
  return answer_unknown_verb();
}

Next Game::answer_unknown_verb() {
  state_.command.previous_line.clear();
  // Only the first row that contains the verb answers.
  for (const JokeRow& row : joke_rows()) {
    if (!is_one_of(state_.command.verb, row.words)) continue;
    // The self-abuse joke is replaced by a real command when both the magazine and the jar are
    // carried. The line becomes "USE JAR" and is parsed again.
    if (row.kind == JokeKind::kSelfAbuse && is_carried(obj::kMagazine) && is_carried(obj::kJar)) {
      state_.command.line = "USE JAR";
      return Next::ParseCommand;
    }
    // A countdown of 1 or less is left alone, and the row's usual line is printed.
    if (row.kind == JokeKind::kListen && state_.rat_countdown > 1) {
      state_.rat_countdown = 1;  // the rat arrives as this turn ends
      return Next::NextTurn;
    }
    for (std::string_view line : row.lines) {
      platform_.print(std::string(line));
      platform_.newline();
    }
    return Next::NextTurn;
  }

  // Copying the single word into noun lets answer_anatomy_word try it. Only after that fails does
  // the player see the "don't know how" message, which echoes the line as typed.
  state_.command.noun = state_.command.verb;
  if (answer_anatomy_word()) return Next::NextTurn;

  platform_.print("I don't know how to '");
  platform_.print(trim_blanks(state_.command.typed_line));
  platform_.print("'.");
  platform_.newline();
  platform_.print("Try the HELP command, or better yet, learn how to type.");
  platform_.newline();
  return Next::CommandPrompt;
}

Next Game::apply_noun_rules() {
  // The checks run in this order: verb alone, noun extraction and synonyms, the HINT redirect, the
  // verb's own noun_pairs, ignored nouns, pronouns, then the lookup by name.
  const VerbRecord& verb = kVerbRecords[static_cast<size_t>(state_.command.verb_number - 1)];
  if (state_.command.blank_count == 0) return answer_verb_alone(verb.noun_rule);

  const size_t noun_start = static_cast<size_t>(std::max(state_.command.noun_start, 0));
  // The noun is cut to kWordLetters. A trailing blank leaves noun_start at the line's end, and the
  // noun is then empty.
  state_.command.noun = noun_start < state_.command.line.size()
                            ? state_.command.line.substr(noun_start, kWordLetters)
                            : "";
  map_noun_synonym();

  // A noun of HINT with any verb is parsed again as the HINT command itself.
  if (state_.command.noun == "HINT") {
    state_.command.line = "HINT";
    return Next::ParseCommand;
  }

  // noun_pairs, when present, may answer a particular verb-noun pair itself. An empty optional
  // lets the normal rules go on.
  if (verb.noun_pairs != nullptr) {
    if (const std::optional<Next> answered = (this->*verb.noun_pairs)()) return *answered;
  }
  // Verbs that ignore nouns skip the object lookup and forget the pronoun referent.
  if (verb.noun_rule == NounUse::kIgnored) {
    state_.command.pronoun_noun.clear();
    return dispatch_verb();
  }

  // A pronoun is replaced by the remembered noun before the lookup. If it cannot be resolved, the
  // prompt returns without dispatch.
  if (is_one_of(state_.command.noun, {"IT", "HER", "HIM", "THEM"}) && !resolve_pronoun()) {
    return Next::CommandPrompt;
  }

  // The noun must name some object, wherever it lies.
  int found = 0;
  // The search stops at the first match, so the lowest object number with that noun wins.
  for (int r = 1; r <= kObjects && found == 0; ++r) {
    if (state_.object_noun[r] == state_.command.noun) found = r;
  }
  // The player's name, cut to kWordLetters, matches only when no object does. The noun is then
  // replaced by the player's object noun, so handlers see one spelling.
  if (found == 0 && state_.command.noun == state_.player_name.substr(0, kWordLetters)) {
    found = kPlayer;
    state_.command.noun = state_.object_noun[kPlayer];
  }
  if (found == 0) {
    find_object();
    return Next::CommandPrompt;
  }
  state_.command.object = found;
  // Each successfully named object becomes the referent for later IT, HIM, HER or THEM.
  state_.command.pronoun_noun = state_.command.noun;
  return dispatch_verb();
}

Next Game::answer_verb_alone(NounUse noun_rule) {
  // Verbs whose noun is not required run with no object. The rest either show the room, for
  // EXAMINE alone, or ask for a noun.
  if (noun_rule != NounUse::kRequired) return dispatch_verb();
  if (state_.command.verb == "EXAMIN") {
    show_location();
    return Next::CommandPrompt;
  }
  // Echo the word as typed, capitalised: "Grab what? Use two words."
  if (!state_.command.typed_line.empty())
    state_.command.typed_line = to_upper_case(state_.command.typed_line.substr(0, 1)) +
                                to_lower_case(state_.command.typed_line.substr(1));
  state_.command.typed_line = rtrim_blanks(state_.command.typed_line);
  platform_.print(state_.command.typed_line);
  platform_.print(state_.command.verb == "GO" ? " where?" : " what?");
  platform_.print(" Use two words.");
  platform_.newline();
  state_.command.previous_line.clear();
  return Next::CommandPrompt;
}

bool Game::resolve_pronoun() {
  // A rat in the room overrides any remembered referent, so IT or HIM points at the rat.
  if (is_here(obj::kRat)) state_.command.pronoun_noun = "RAT";
  if (state_.command.pronoun_noun.empty()) {
    print_lines({"To be honest, I've lost track of " +
                 std::string(state_.command.noun == "IT" ? "what" : "whom") +
                 " you're referring to. Be specific."});
    return false;
  }
  // HIM fits only the listed creatures, and THEM only the listed plural nouns. HER fits nothing,
  // so once a referent exists it is always refused.
  const bool gendered_ok =
      (state_.command.noun == "HIM" &&
       is_one_of(state_.command.pronoun_noun, {"WORKME", "HOBO", "RAT", "PARROT"})) ||
      (state_.command.noun == "THEM" &&
       is_one_of(state_.command.pronoun_noun, {"WORKME", "MICE", "FLIES", "DONUTS", "BULLET"}));
  if (state_.command.noun == "HER" || (state_.command.noun == "HIM" && !gendered_ok)) {
    print_lines({"No need to assign gender where it doesn't apply."});
    return false;
  }
  if (state_.command.noun == "THEM" && !gendered_ok) {
    print_lines({"There's more than one?"});
    return false;
  }
  // IT accepts whatever noun was remembered.
  state_.command.noun = state_.command.pronoun_noun;
  return true;
}

Next Game::dispatch_verb() {
  const int verb = state_.command.verb_number;
  // A verb number outside 1..kVerbs returns to the prompt without calling a handler.
  if (verb < 1 || verb > kVerbs) return Next::CommandPrompt;
  return (this->*kVerbRecords[verb - 1].handler)();
}

}  // namespace grimewell::game
