/*
 * Covers the small services: command line arguments, fatal messages and warnings, the hash table
 * and the random generator. Fatal errors are caught as text by test::fatal_message, and printed
 * output is captured from standard output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "misc/args.h"
#include "misc/error.h"
#include "misc/hash.h"
#include "misc/rand.h"
#include "support/error_box.h"

namespace {

std::string output_of(auto action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

TEST(Args, OptionsAreNormalizedAndValuesAreNot) {
    const std::array argv{"Game", "/NoSound", "X/y", "-Text", "/Home/Words.tex", "-last"};
    args_init(argv.size(), argv.data());
    EXPECT_THAT(
        Args, testing::ElementsAre("Game", "-nosound", "X/y", "-text", "/Home/Words.tex", "-last"));
    EXPECT_EQ(args_find("-NOSOUND"), 1);
    // 0 means not found, which is why the program name in place 0 never counts as an option with a
    // value.
    EXPECT_EQ(args_find("-absent"), 0);
    EXPECT_EQ(args_value("-text"), "/Home/Words.tex");
    EXPECT_FALSE(args_value("-last"));
    EXPECT_FALSE(args_value("Game"));

    const std::vector<const char*> many(150, "-x");
    args_init(150, many.data());
    // Arguments beyond the first hundred are dropped.
    EXPECT_EQ(Num_args, 100);
}

TEST(Error, AFatalMessageIsShownCutToFitAndKeptForTheExit) {
    const std::string text(300, 'x');
    const std::string shown = test::fatal_message([&] { fatal_error("%d%s", 1, text.c_str()); });
    // The prefix counts towards the 256 characters, so the tail of the text is what gets cut.
    EXPECT_EQ(shown, ("\nError: 1" + text).substr(0, 256));
    EXPECT_EQ(output_of(print_exit_message), shown + "\n");

    set_exit_message("%s", "");
    EXPECT_EQ(output_of(print_exit_message), "");
}

TEST(Error, AnOverlongExitMessageIsFatal) {
    // The width pads the number to exactly the limit, which is accepted; one more is fatal.
    EXPECT_EQ(test::fatal_message([] { set_exit_message("%256d", 1); }), "");
    EXPECT_EQ(test::fatal_message([] { set_exit_message("%257d", 1); }),
              "\nError: Message too long in set_exit_message (len=257, max=256)");
}

TEST(Error, WarningsGoToTheHandler) {
    const auto warn = [] { warning("%c", 'x'); };
    set_warning_handler(nullptr);
    EXPECT_EQ(output_of(warn), "");
    reset_warning_handler();
    EXPECT_EQ(output_of(warn), "Warning: x\n");
}

TEST(HashTable, SizeIsAPowerOfTwoUpToALimit) {
    hashtable table;
    // Sizes round up to the next power of two, 3 to 4, and never fall below 2.
    for (const auto& [wanted, size] : {std::pair{0, 2}, {2, 2}, {3, 4}, {4096, 4096}}) {
        hash_table_init(table, wanted);
        EXPECT_EQ(table.size, size);
    }
    EXPECT_EQ(test::fatal_message([&] { hash_table_init(table, 4097); }),
              "\nError: Hashtable has size of 0");
    hash_table_free(table);
    // A freed table may still be searched and finds nothing.
    EXPECT_EQ(hash_table_find(table, "any"), -1);
}

TEST(HashTable, FirstValueStaysAndCollisionsWrapUntilFull) {
    hashtable table;
    hash_table_init(table, 2);
    hash_table_insert(table, "Armour", 1);
    // Differs only in case, so it is the same key: the first value stays and no second slot is
    // used, which leaves room for the next one.
    hash_table_insert(table, "ARMOUR", 2);
    hash_table_insert(table, "cloak", 3);  // wants the same, last slot
    EXPECT_EQ(hash_table_find(table, "armour"), 1);
    EXPECT_EQ(hash_table_find(table, "CLOAK"), 3);
    // The table is full here, so the search must stop after one round without meeting an empty
    // slot.
    EXPECT_EQ(hash_table_find(table, "laser"), -1);
    EXPECT_EQ(test::fatal_message([&] { hash_table_insert(table, "laser", 4); }),
              "\nError: Out of hash slots\n");
}

TEST(Random, GeneratorsRepeatTheSequenceIndependently) {
    RandomGenerator own;
    rand_seed(1);
    EXPECT_EQ(rand_next(), 16838);
    EXPECT_EQ(own.next(), 16838);
    // The shared sequence carries on undisturbed by the other generator's draw. A fresh generator
    // starts as if seeded with 1.
    EXPECT_EQ(rand_next(), 5758);
}

}  // namespace
