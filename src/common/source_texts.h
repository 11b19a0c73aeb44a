#pragma once
#include <cstdint>
#include <span>

#include "common/text_names.h"

// The game's own texts as written, in Russian (UTF-8), with a note for translators on where each
// is shown. The Russian texts are the source of every catalogue and the fallback of every
// language; po/zop.pot is made from these tables.

// A numbered text of the text table.
struct TTableText {
    int Number;
    const char* Russian;
    // Where the text is shown; nullptr for a value that ends up in a file or names one, and
    // for texts never shown: these keep their Russian value in every language.
    const char* Note;
};

// The numbered texts, in slot order; the certificate key (txCertificateKey) is not among them.
std::span<const TTableText> TableTexts();

// Shown texts outside the numbered table.
enum TPhrase : uint8_t {
    phCertificateScenario,  // the win mode's lines, each followed by its value
    phCertificatePlayer,
    phCertificateChecksum,
    phCertificatePoints,
    phCertificateLevel,
    phCertificateTargets,
    phCertificateMedals,
    phAboutCaption,    // the about box's window caption
    phAboutTitle,      // the product title in the about box
    phAboutMessenger,  // the about box's messenger number
    phPauseTitle,      // the pause screen's title and its two items
    phPauseContinue,
    phPauseEnd,
    phNameEntryHint,  // under the name being typed: how to confirm it
    phRecordsLegend,  // under the records' headings: what the picture columns count
    phMenuHelp,       // the menu item of the help screen
    phHelpTitle,      // the help screen: its title, a line beside each scene (for keys and for
    phHelpLaunch,     // touch controls) and the way back
    phHelpLaunchTouch,
    phHelpSpeed,
    phHelpSpeedTouch,
    phHelpShot,
    phHelpShotTouch,
    phHelpMedal,
    phHelpBonus,
    phHelpBack,
    phHelpBackTouch,
    phMenuEditor,  // the menu item of the level editor
    // level editor's files page
    phFilesLevels,
    phFilesScenario,
    phFilesNewLevel,
    phFilesEdit,
    phFilesAdd,
    phFilesUp,
    phFilesDown,
    phFilesRemove,
    phFilesCompile,
    phFilesBack,
    phFilesScenarioFile,
    phFilesNoLevels,
    phFilesEmptyScenario,
    phFilesLevelName,
    phFilesScenarioName,
    phFilesTypingHint,
    phFilesDone,
    phFilesCancel,
    phFilesCompiled,
    phFilesTooMany,
    phFilesNameEmpty,
    phFilesNameFolder,
    phFilesNameChars,
    phFilesNameLong,
    phFilesNotLevel,
    phFilesNotScenario,
    phFilesMissing,
    phFilesOnlyLevelFiles,
    phFilesLevelCount,
    phFilesNotAScenario,
    phFilesNoName,
    phFilesAskLeave,
    phFilesLeave,
    phFilesStay,
    phFilesKeys,
    phFilesCompiledWithList,
    phFilesListLoaded,
    // playing from the editor: how the play of the edited level ended, over the editor
    phEditorPlayCleared,
    phEditorPlayLost,
    phEditorPlayLeft,
    // the level editor's level page
    phEdNewTarget,
    phEdNewMagnet,
    phEdDelete,
    phEdPanelSide,
    phEdUndo,
    phEdRedo,
    phEdSave,
    phEdPlay,
    phEdBack,
    phEdLevelHeading,
    phEdYes,
    phEdNo,
    phEdRandom,
    phEdStand,
    phEdGlide,
    phEdJump,
    phEdName,
    phEdNight,
    phEdWind,
    phEdMirror,
    phEdTimeOn,
    phEdTimeLimit,
    phEdWindX,
    phEdWindY,
    phEdMagnetEdges,
    phEdPlainBack,
    phEdBackColour,
    phEdBackPicture,
    phEdBackType,
    phEdBackPhase1,
    phEdBackPhase2,
    phEdShown,
    phEdNeedHit,
    phEdBonus,
    phEdBonusNumber,
    phEdType,
    phEdSize,
    phEdPicture,
    phEdPhase1,
    phEdPhase2,
    phEdMotion,
    phEdPhase,
    phEdPath,
    phEdAddPoint,
    phEdRemovePoint,
    phEdPoint,
    phEdClickForPoint,
    phEdAllShown,
    phEdSaved,
    phEdWouldNotRead,
    phEdWriteError,
    phEdUnsaved,
    phEdLeave,
    phEdStay,
    phEdTyping,
    phEdTypePlain,
    phEdTypeGlint,
    phEdTypeFading,
    phEdTypeRing,
    phEdTypeDissolving,
    phEdTypeColours,
    phEdTypeExploding,
    phEdTypePicture,
    phEdBonusRandom,
    phEdBonusLight,
    phEdBonusTimeStop,
    phEdBonusCartridges,
    phEdBonusBig,
    phEdBonusCross,
    phEdBonusPoints,
    phEdBonusLevelEnd,
    phEdBonusNone,
    phEdBackStill,
    phEdBackScrolling,
    phEdBackPulsing,
    phEdBackColumns,
    phEdBackBlurring,
    phEdReach,
    kPhraseCount
};

struct TPhraseText {
    const char* Context;  // tells apart equal Russian texts that translate differently
    const char* Russian;
    const char* Note;
};

const TPhraseText& PhraseText(TPhrase phrase);

// The catalogue context of the shipped levels' names.
constexpr const char* kLevelNameContext = "level name";
