// The game's own texts in another language: the placeholders filled in
// whatever order a translation puts them, and the playfield's words taken
// from the installed translation, the numbers staying the game's.

#include "core/platform.h"
#include "game/playfield_text.h"
#include "game/state.h"
#include "harness/null_game.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct FillCase {
    const char* name;
    const char* text;
    std::vector<std::string> arguments;
    const char* filled;
};

class FillInCases : public testing::TestWithParam<FillCase> {};

TEST_P(FillInCases, Filled) {
    const FillCase& c = GetParam();
    std::string filled;
    switch (c.arguments.size()) {
    case 0:
        filled = FillIn(c.text, {});
        break;
    case 1:
        filled = FillIn(c.text, {c.arguments[0]});
        break;
    default:
        filled = FillIn(c.text, {c.arguments[0], c.arguments[1]});
        break;
    }
    EXPECT_EQ(filled, c.filled);
}

const FillCase fillCases[] = {
    {"InOrder", "塔%1: %2", {"1", "7 6"}, "塔1: 7 6"},
    {"ReorderedByTheTranslation", "%2 on tower %1", {"3", "disk 2"}, "disk 2 on tower 3"},
    {"Repeated", "塔%1の円盤を塔%1に", {"2"}, "塔2の円盤を塔2に"},
    {"AnArgumentIsNotFilledAgain", "%1 %2", {"%2", "b"}, "%2 b"},
    {"NoArgumentOfThatNumber", "%1 %3", {"a", "b"}, "a %3"},
    {"APercentSignAlone", "100% %", {}, "100% %"},
    {"APercentSignAtTheEnd", "%1%", {"7"}, "7%"},
};

INSTANTIATE_TEST_SUITE_P(Texts, FillInCases, testing::ValuesIn(fillCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A translation of the playfield's words, as a translator could write it.
const std::map<std::string, std::string> english = {
    {"、", ", "},
    {"なし", "none"},
    {"塔%1: %2", "tower %1: %2"},
    {"%1（塔%2）", "%1 (tower %2)"},
    {"持っている円盤: %1", "held disk: %1"},
    {"円盤の数: %1", "disks: %1"},
    {"円盤%1は塔%2の円盤%3より大きいので置けません。",
     "Disk %1 is larger than disk %3 of tower %2. "},
};

std::string translated(const char* context, const char* text) {
    const auto found = english.find(text);
    return std::string(context) == "Playfield" && found != english.end() ? found->second : text;
}

class TranslatedPlayfield : public testing::Test {
  protected:
    TranslatedPlayfield() { SetTranslationSource(translated); }
    ~TranslatedPlayfield() override { SetTranslationSource(nullptr); }
    NullGame g;
};

// Disk 1 picked from tower 1: a left press on its row in the middle of
// column 1.
TEST_F(TranslatedPlayfield, TheWordsAreTheTranslations) {
    g.startGame("7");
    g->FieldPressed({mbLeft, 85, 178});
    EXPECT_EQ(PlayfieldText(game),
              "tower 1: 7 6 5 4 3 2 1, tower 2: none, tower 3: none, held disk: 1 (tower 1), "
              "disks: 7");
}

TEST_F(TranslatedPlayfield, ARefusalTellsItsNumbersInTheTranslationsOrder) {
    const PressOutcome refused{PressOutcome::Kind::refused, 2, 1, 3, 1};
    EXPECT_EQ(PressText(refused, game),
              "Disk 2 is larger than disk 1 of tower 3. " + PlayfieldText(game));
}

} // namespace
