// The word tables that the parser applies to a command's first word before
// it looks the verb up, so that a word can mean only one thing.
#pragma once

#include <string_view>
#include <vector>

namespace grimewell::game {

// Words that stand for a canonical verb: the first word of a command that is
// one of `words` becomes `becomes` before the verb lookup.
struct VerbSynonym {
  std::vector<std::string_view> words;
  std::string_view becomes;
};

// The verb synonyms, first matching row first (vocabulary.cpp).
const std::vector<VerbSynonym>& verb_synonyms();

// The first words that are no verb but get a reply of their own (parser.cpp).
std::vector<std::string_view> joke_words();

}  // namespace grimewell::game
