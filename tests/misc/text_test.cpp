/*
 * Checks the text helpers where a simple version would slip: output of thousands of characters,
 * formats that come from data and may not suit their values, bytes outside ASCII, and dots in
 * folder names.
 */
#include "misc/text.h"

#include <gtest/gtest.h>

#include "misc/fixed_text.h"

namespace {

TEST(Text, FormatsAnyLength) {
    EXPECT_EQ(text_format("%s-%02d", "a", 7), "a-07");
    EXPECT_EQ(text_format("%5000d", 1).size(), 5000u);
}

TEST(Text, AFormatFromDataTakesItsValuesInOrder) {
    EXPECT_EQ(text_format_checked("%-4s|%03i%% %ld", std::string("ab"), 5, -1), "ab  |005% -1");
    EXPECT_EQ(text_format_checked("%.2s %c %.1f", FixedText<8>("pilot"), 'x', 0.5), "pi x 0.5");
    EXPECT_EQ(text_format_checked("only %s", "one", 2), "only one");
}

TEST(Text, AFormatThatDoesNotSuitItsValuesComesBackAsItIs) {
    // The values are an int and a string. A spare value is accepted, so these fail for other
    // reasons: a wrong type, a third value that is not there, or a conversion cut short.
    for (const char* format : {"%s", "%d %d", "%d %s %s", "%n", "%*d", "%1$d", "%99999999d", "100%",
                               "%.", "%f", "%lld", "%p"})
        EXPECT_EQ(text_format_checked(format, 1, "two"), format);
}

TEST(Text, ComparesWithoutCase) {
    EXPECT_EQ(text_upper("aZ_\xE9"), "AZ_\xE9");
    EXPECT_TRUE(text_equal_nocase("Stars.PCX", "stars.pcx"));
    EXPECT_LT(text_compare_nocase("abc", "ABD"), 0);
    EXPECT_LT(text_compare_nocase("AB", "abc"), 0);
    // 0xE9 must count as 233, above 'z' at 122; as a signed char it would be negative and sort
    // first.
    EXPECT_GT(text_compare_nocase("\xE9", "z"), 0);
    EXPECT_TRUE(text_starts_with_nocase("NAME = x", "name"));
    EXPECT_FALSE(text_starts_with_nocase("na", "name"));
}

TEST(Text, OnlyTheLastComponentHasAnExtension) {
    EXPECT_EQ(file_stem("missions\\deep.old.mn2"), "deep.old");
    EXPECT_EQ(file_extension("v1.0/readme"), "");
    EXPECT_EQ(file_with_extension("v1.0/readme", ".txt"), "v1.0/readme.txt");
    EXPECT_EQ(file_with_extension("missions/deep.mn2", ".hog"), "missions/deep.hog");
}

}  // namespace
