#pragma once
#include <cstdint>

#include "common/source_texts.h"

// The level checker's messages on a level, each a whole sentence with %s and %d placeholders
// filled by FormatText: once in English, as the command-line checker prints it in every
// language, and once as a phrase of the game's texts, for the level editor in the player's
// language.

enum TCheckText : uint8_t {
    ckParseStops,
    ckLoneLineFeeds,
    ckDuplicateKey,
    ckByteOrderMark,
    ckKeyEndsInBlank,
    ckKeyStartsWithBlank,
    ckCommentWithEquals,
    ckTargetNumberOutside,
    ckMagnetNumberOutside,
    ckUnknownKeyNear,
    ckUnknownKey,
    ckTextTooLong,
    ckTextLooksUtf8,
    ckValueEmpty,
    ckValueEndsInBlank,
    ckValueOutsideInt32,
    ckValueLongHex,
    ckValueNotNumber,
    ckStopHeader,
    ckStopTargets,
    ckStopTarget10,
    ckStopTargetRest,
    ckStopTargetRest9,
    ckStopTargetRest10,
    ckStopMagnets,
    ckStopMagnet10,
    ckStopToo,
    ckFlagLooksOff,
    ckOutsideRange,
    ckBackgroundOutside,
    ckBackgroundBelowZero,
    ckBackgroundNone,
    ckPictureOutside,
    ckPictureBelowZero,
    ckPictureNone,
    ckSizeByDifficulty,
    ckExplodingForever,
    ckExplodingForeverUncleared,
    ckExploding,
    ckTimeLimitWithoutTime,
    ckTimeLimitZero,
    ckWindWithoutWind,
    ckPathTooLong,
    ckPointEmpty,
    ckPointFewNumbers,
    ckPointManyNumbers,
    ckPointNumberEmpty,
    ckPointNumberEndsInBlank,
    ckPointNumberOutsideInt32,
    ckPointNumberLongHex,
    ckPointNumberNotNumber,
    ckTargetWithoutVisible,
    ckMagnetWithoutVisible,
    ckTargetOutside,
    ckMagnetOutside,
    ckStandsWithPath,
    ckGlidesWithoutPath,
    ckJumpsWithoutPath,
    ckPathEndsEarly,
    ckPathEndsEarlyPoints,
    ckPointFramesBelowZero,
    ckPointOutside,
    ckNoTargetNeedsHit,
    kCheckTextCount  // also: a message of its own words only (the inputs' own), English only
};

struct TCheckTextFormat {
    TCheckText Id;
    const char* English;  // what the command-line checker prints
    TPhrase Phrase;       // the same in the game's texts, for the level editor
};

// The formats of a message; nullptr for kCheckTextCount or a value outside the table.
const TCheckTextFormat* CheckTextFormat(TCheckText id);
