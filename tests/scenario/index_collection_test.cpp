/*
 * Pins down how a list of key and value pairs packs its entries, finds keys and turns values into
 * flags and integers. The packing and lookup tests fill a fresh collection and read it back by
 * position, counted from 0 in the order of adding. Flags are read through a collection too, while
 * the integer tables call the text conversion directly. Malformed integers give 0, whereas a bad
 * position or an empty flag throws EIndexError.
 */
#include "scenario/index_collection.h"

#include <gtest/gtest.h>

#include "resources/bytes.h"
#include "support/case_print.h"

namespace {

TEST(IndexCollection, EntryIsKeyLengthKeyAndValue) {
    TIndexCollection index;
    index.AddPair("NAME", "A=B=C");
    index.AddPair("", "");
    // Only the key's length, 4, is stored. The value is whatever follows the key, so equals signs
    // in it need no escaping.
    EXPECT_EQ(index.Entry(0), IntToBytes(4) + "NAMEA=B=C");
    EXPECT_EQ(index.Entry(1), IntToBytes(0));
    EXPECT_EQ(index.KeyAt(0), "NAME");
    EXPECT_EQ(index.ValueAt(0), "A=B=C");
    EXPECT_EQ(index.AsText(0), "A=B=C");
    EXPECT_EQ(index.KeyAt(1), "");
    EXPECT_EQ(index.ValueAt(1), "");
    // Two pairs were added, so 2 is the first position past the end.
    EXPECT_THROW(index.KeyAt(2), EIndexError);
}

TEST(IndexCollection, FirstExactKeyWins) {
    TIndexCollection index;
    index.AddPair("T1_X", "1");
    index.AddPair("T1_XY", "2");
    index.AddPair("T1_X", "3");
    index.AddPair("T1_X ", "4");
    EXPECT_EQ(index.IndexOfKey("T1_X"), 0);
    EXPECT_EQ(index.IndexOfKey("T1_XY"), 1);
    // The trailing blank is part of the key: it matches neither entry 0 nor entry 2.
    EXPECT_EQ(index.IndexOfKey("T1_X "), 3);
    EXPECT_EQ(index.IndexOfKey("t1_x"), -1);  // case counts
    EXPECT_EQ(index.IndexOfKey("T1_"), -1);
    EXPECT_EQ(index.IndexOfKey(""), -1);
}

struct TBoolCase {
    const char* Value;
    bool Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type.
void PrintTo(const TBoolCase& c, std::ostream* out) { *out << Quoted(c.Value); }

class FlagValue : public testing::TestWithParam<TBoolCase> {};

TEST_P(FlagValue, FalseOnlyWhenFirstCharacterIsZero) {
    TIndexCollection index;
    index.AddPair("F", GetParam().Value);
    EXPECT_EQ(index.AsBool(0), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Values, FlagValue,
                         testing::Values(TBoolCase{"1", true}, TBoolCase{"yes", true},
                                         TBoolCase{"false", true}, TBoolCase{" 0", true},
                                         TBoolCase{"0", false}, TBoolCase{"00", false},
                                         TBoolCase{"0no", false}));

// The same empty value that throws as a flag reads as 0 as an integer.
TEST(IndexCollection, EmptyFlagValueIsAnError) {
    TIndexCollection index;
    index.AddPair("F", "");
    EXPECT_THROW(index.AsBool(0), EIndexError);
    EXPECT_EQ(index.AsInt(0), 0);
}

struct TIntCase {
    // A std::string, since one malformed case holds a NUL byte that a C string would end at.
    std::string Text;
    int32_t Expected;
};

void PrintTo(const TIntCase& c, std::ostream* out) { *out << Quoted(c.Text); }

class IntegerText : public testing::TestWithParam<TIntCase> {};

// A result of 0 can't tell a real zero from text that was refused.
TEST_P(IntegerText, ConvertsOrGivesZero) {
    EXPECT_EQ(AsIntText(GetParam().Text), GetParam().Expected) << '"' << GetParam().Text << '"';
}

// Out-of-range numbers neither wrap nor clamp: 2147483647 converts, one more gives 0.
INSTANTIATE_TEST_SUITE_P(
    Decimal, IntegerText,
    testing::Values(TIntCase{"0", 0}, TIntCase{"42", 42}, TIntCase{"-7", -7}, TIntCase{"+7", 7},
                    TIntCase{"   42", 42}, TIntCase{"  -42", -42}, TIntCase{"007", 7},
                    TIntCase{"2147483647", INT32_MAX}, TIntCase{"-2147483648", INT32_MIN},
                    TIntCase{"2147483648", 0}, TIntCase{"-2147483649", 0},
                    TIntCase{"12345678901", 0}, TIntCase{"99999999999999999999", 0}));

// Hexadecimal digits fill all 32 bits, so $FFFFFFFF is -1. The value sets the limit, not the digit
// count: $00000000FF is still 255, but $100000000 needs a 33rd bit and gives 0. A sign on either
// side of the prefix is refused.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, IntegerText,
    testing::Values(TIntCase{"$1F", 31}, TIntCase{"0x1F", 31}, TIntCase{"0X1f", 31},
                    TIntCase{"x1F", 31}, TIntCase{"X1F", 31}, TIntCase{"  $ff", 255},
                    TIntCase{"$FFFFFFFF", -1}, TIntCase{"$80000000", INT32_MIN},
                    TIntCase{"$00000000FF", 255}, TIntCase{"$100000000", 0}, TIntCase{"-$1F", 0},
                    TIntCase{"+0x1F", 0}, TIntCase{"$", 0}, TIntCase{"0x", 0}, TIntCase{"$1G", 0},
                    TIntCase{"0x-1", 0}));

// Leading blanks are skipped, but a leading tab or trailing blank spoils the number. The explicit
// length 2 keeps the NUL in the last case; without it the text would be a plain "1".
INSTANTIATE_TEST_SUITE_P(Malformed, IntegerText,
                         testing::Values(TIntCase{"", 0}, TIntCase{" ", 0}, TIntCase{"-", 0},
                                         TIntCase{"+", 0}, TIntCase{"12abc", 0}, TIntCase{"42 ", 0},
                                         TIntCase{"4 2", 0}, TIntCase{"\t42", 0},
                                         TIntCase{"1.5", 0}, TIntCase{"--1", 0}, TIntCase{"- 1", 0},
                                         TIntCase{std::string("1\0", 2), 0}));

}  // namespace
