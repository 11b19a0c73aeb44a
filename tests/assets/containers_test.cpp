// The three graphics containers of the built game folder: they load record by record, every
// picture decodes, and each set holds what the game expects of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "asset_files.h"
#include "platform/files.h"
#include "resources/graph_collection.h"

namespace {

// Both checks are EXPECT, so a missing or broken container marks the test as failed but still
// returns whatever was parsed. Callers that loop over an empty result then check nothing more
// themselves.
std::vector<TRecord> Container(const std::string& name) {
    std::vector<TRecord> records;
    const std::string bytes = ReadGameFile(name);
    EXPECT_FALSE(bytes.empty()) << name << " is missing from " << GameDir();
    EXPECT_TRUE(ParseContainer(bytes, records)) << name << " does not split into records";
    return records;
}

// Mean difference of two columns of a picture, over all channels.
double ColumnDifference(const TDIB& p, int a, int b) {
    double sum = 0;
    for (int y = 0; y < p.Height(); ++y) {
        const TColor c = p.Pixel(a, y), d = p.Pixel(b, y);
        sum += std::abs(RedOf(c) - RedOf(d)) + std::abs(GreenOf(c) - GreenOf(d)) +
               std::abs(BlueOf(c) - BlueOf(d));
    }
    // The sum is divided by the height alone, so the three channels add up instead of being
    // averaged: a black column beside a white one gives 3 * 255 = 765.
    return sum / p.Height();
}

// Swaps the axes, so that the rows of p become columns and ExpectSeamless can compare the top and
// bottom edges with the same code it uses for left and right.
TDIB Transposed(const TDIB& p) {
    TDIB t(p.Height(), p.Width());
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) t.SetPixel(y, x, p.Pixel(x, y));
    return t;
}

// A seam shows as a jump between the last and the first column that is larger than every
// jump between neighbouring columns inside the picture.
void ExpectSeamless(const TDIB& p, const std::string& what) {
    double inside = 0;
    for (int x = 0; x + 1 < p.Width(); ++x)
        inside = std::max(inside, ColumnDifference(p, x, x + 1));
    // The margin of a fifth plus 2 keeps ordinary pictures from failing. If the largest inner jump
    // is 30, the edge may differ by 38; in a flat picture, where the inner jump is 0, it may still
    // differ by 2.
    EXPECT_LE(ColumnDifference(p, p.Width() - 1, 0), 1.2 * inside + 2) << what;
}

TEST(Containers, EveryRecordHasAUniqueNameAndAKnownKind) {
    for (const char* name : {"back.ccg", "targets.ccg", "font.ccg"}) {
        // The set is made anew for each container, so a name may come back in another container
        // but not within the same one.
        std::set<std::string> names;
        for (const TRecord& r : Container(name)) {
            EXPECT_LE(r.Kind, 2) << name << " " << r.Name;
            EXPECT_TRUE(names.insert(r.Name).second) << name << ": twice " << r.Name;
        }
    }
}

TEST(Containers, BackgroundsAreTileableAndOfBothStoredKinds) {
    const std::vector<TRecord> records = Container("back.ccg");
    EXPECT_GE(records.size(), 10u);
    std::set<int> kinds;
    for (const TRecord& r : records) {
        kinds.insert(r.Kind);
        TDIB p;
        // ASSERT leaves the test at the first picture that does not decode, since the size and
        // seam checks below would be reading a picture that was never filled.
        ASSERT_TRUE(DecodeRecord(r, p)) << r.Name;
        EXPECT_GE(p.Width(), 128) << r.Name;
        EXPECT_LE(p.Width(), 256) << r.Name;
        EXPECT_GE(p.Height(), 128) << r.Name;
        EXPECT_LE(p.Height(), 256) << r.Name;
        ExpectSeamless(p, r.Name + " across");
        ExpectSeamless(Transposed(p), r.Name + " down");
    }
    // Set equality asks for both kinds to occur and for no other, so a metafile (kind 0) among the
    // backgrounds fails here.
    EXPECT_EQ(kinds, (std::set<int>{1, 2}));
}

TEST(Containers, TargetPicturesStandOnTheirFootOnTheKeyColour) {
    const std::vector<TRecord> records = Container("targets.ccg");
    EXPECT_GE(records.size(), 16u);
    int metafiles = 0;
    for (const TRecord& r : records) {
        if (r.Kind == 0) {
            ++metafiles;
            continue;  // checked on their own below
        }
        TDIB p;
        ASSERT_TRUE(DecodeRecord(r, p)) << r.Name;
        EXPECT_GE(p.Height(), 30) << r.Name;
        EXPECT_LE(p.Height(), 90) << r.Name;
        EXPECT_EQ(p.Pixel(0, 0), clBlack) << r.Name << ": the corners are background";
        EXPECT_EQ(p.Pixel(p.Width() - 1, 0), clBlack) << r.Name;
        bool foot = false;  // something reaches the bottom row near the middle
        // Looks at 13 columns around the middle: for a width of 40 these are 14 to 26. In a
        // picture narrower than 13 some of them fall outside, which is why x is checked before
        // Pixel is called.
        for (int x = p.Width() / 2 - 6; x <= p.Width() / 2 + 6; ++x)
            foot = foot || (x >= 0 && x < p.Width() && p.Pixel(x, p.Height() - 1) != clBlack);
        EXPECT_TRUE(foot) << r.Name << " does not stand on its bottom centre";
    }
    // Also makes sure that the metafile tests below, which skip the other kinds, have something to
    // check.
    EXPECT_GE(metafiles, 3);
}

TEST(Containers, MetafileTargetsAreWellFormedEnhancedMetafiles) {
    for (const TRecord& r : Container("targets.ccg")) {
        if (r.Kind != 0) continue;
        TEmfInfo emf;
        std::string reason;
        ASSERT_TRUE(ParseEmf(r.Data, emf, reason)) << r.Name << ": " << reason;
        EXPECT_EQ(emf.DeclaredBytes, r.Data.size()) << r.Name;
        // The declared count includes the file's header record, which Records leaves out; if it
        // were listed there, the type check below would reject it. Hence the one extra.
        EXPECT_EQ(emf.DeclaredRecords, emf.Records.size() + 1) << r.Name;
        const int w = EmfPixels(emf.Frame[0], emf.Frame[2]);
        const int h = EmfPixels(emf.Frame[1], emf.Frame[3]);
        // Bounds are inclusive at both ends, so 0 to 59 is 60 pixels, while the frame is turned
        // into a pixel size by EmfPixels. The two must agree.
        EXPECT_EQ(emf.Bounds[2] - emf.Bounds[0] + 1, w) << r.Name;
        EXPECT_EQ(emf.Bounds[3] - emf.Bounds[1] + 1, h) << r.Name;
        EXPECT_GE(h, 30) << r.Name;
        EXPECT_LE(h, 90) << r.Name;
        // Every object is created before it is selected or deleted, within the handle table.
        std::set<uint32_t> live;
        int shapes = 0;
        for (const auto& [type, params] : emf.Records) {
            // Takes the lowest byte of the first parameter as the handle. A record with fewer than
            // four parameter bytes gives 0, which is refused on creation and so is never live.
            const uint32_t handle = params.size() >= 4 ? uint8_t(params[0]) : 0;
            // Types 38 and 39 bring a handle to life, 37 needs a live one, and 40 needs a live one
            // and then removes it. A handle used after its deletion therefore fails, while
            // creating it again is fine. With Handles at 3, the handles allowed are 1 and 2.
            if (type == 38 || type == 39) {
                EXPECT_TRUE(handle >= 1 && handle < emf.Handles) << r.Name;
                live.insert(handle);
            } else if (type == 37 || type == 40) {
                EXPECT_TRUE(live.count(handle)) << r.Name << ": handle " << handle;
                if (type == 40) live.erase(handle);
            } else if (type == 3 || type == 86 || type == 42 || type == 43) {
                ++shapes;
            } else {
                EXPECT_EQ(type, 14u) << r.Name << ": unexpected record type";
            }
        }
        EXPECT_GT(shapes, 2) << r.Name;
    }
}

TEST(Containers, FontGlyphsShareOneHeightAndAreNamedByTheirCodes) {
    const std::vector<TRecord> records = Container("font.ccg");
    int height = -1;
    for (const TRecord& r : records) {
        EXPECT_EQ(r.Kind, 1) << r.Name;
        // The name must survive the way to a number and back, so "065" fails: to_string writes no
        // leading zeros.
        EXPECT_EQ(std::to_string(ToInt(r.Name)), r.Name);
        TDIB p;
        ASSERT_TRUE(DecodeRecord(r, p)) << r.Name;
        // The first glyph sets the height that the others must share. An empty container leaves it
        // at -1, which the lower bound after the loop refuses.
        if (height < 0) height = p.Height();
        EXPECT_EQ(p.Height(), height) << r.Name;
        EXPECT_GT(p.Width(), 0) << r.Name;
    }
    EXPECT_GE(height, 18);
    EXPECT_LE(height, 22);
}

}  // namespace

TEST(Containers, EveryContainerLoadsWithTheGamesOwnLoader) {
    for (const char* name : {"back.ccg", "targets.ccg", "font.ccg"}) {
        TFiles disk;
        TGraphCollection pictures;
        pictures.FileName = GameFile(name);
        // Starts as false, so that a loader that throws fails the second check too. The count is
        // then compared with the records Container finds, which ties the game's loader to the
        // parser the other tests rely on.
        bool loaded = false;
        EXPECT_NO_THROW(loaded = pictures.LoadFromContainer(disk)) << name;
        EXPECT_TRUE(loaded) << name;
        EXPECT_EQ(pictures.Count(), int(Container(name).size())) << name;
    }
}

TEST(Containers, MetafileTargetsRenderAtTheirNominalSizeWithInk) {
    for (const TRecord& r : Container("targets.ccg")) {
        if (r.Kind != 0) continue;
        TEmfInfo emf;
        std::string reason;
        ASSERT_TRUE(ParseEmf(r.Data, emf, reason)) << r.Name;
        TDIB picture;
        ASSERT_TRUE(DecodeRecord(r, picture)) << r.Name;
        EXPECT_EQ(picture.Width(), EmfPixels(emf.Frame[0], emf.Frame[2])) << r.Name;
        EXPECT_EQ(picture.Height(), EmfPixels(emf.Frame[1], emf.Frame[3])) << r.Name;
        // Counts the pixels that are not background. More than an eighth must be drawn: a picture
        // of 40 by 64 needs over 320, so one that decodes to the right size but stays nearly empty
        // fails.
        int ink = 0;
        for (TColor c : picture.Pixels()) ink += c != clBlack;
        EXPECT_GT(ink, picture.Width() * picture.Height() / 8) << r.Name;
        EXPECT_EQ(picture.Pixel(0, 0), clBlack) << r.Name << ": the corner is see-through";
    }
}
