#pragma once

// The numbers of the text table's slots, named for where each text is used. The numbers are
// fixed: stored files, catalogues and the certificate key depend on them.
enum TTextName : int {
    txBackgroundsFile = 0,   // "back.ccg"
    txListError = 1,         // a scenario's list file does not compile
    txGraphicsFailed = 2,    // never shown
    txTargetsFile = 3,       // "targets.ccg"
    txFontFile = 4,          // "font.ccg"
    txLevelLabel = 5,        // playing field: "УРОВЕНЬ:"
    txCartridgesLabel = 6,   // playing field: "ПАТРОНЫ:"
    txPointsLabel = 7,       // playing field: "ОЧКИ:"
    txGraphicsError = 8,     // the game cannot start
    txLoading = 9,           // loading screen
    txDefaultScenario = 10,  // "main.lev"
    txScenarioError = 11,    // a scenario file has an error
    txSoundBusy = 12,        // the game goes on without sound
    txNewGame = 13,          // menu items
    txScenarioItem = 14,
    txDifficultyItem = 15,
    txLoadGame = 16,  // never shown
    txAbout = 17,
    txQuit = 18,
    txNormal = 19,  // difficulty names
    txChildren = 20,
    txVictoryTitle = 21,  // end screens
    txPointsResult = 22,
    txTargetsResult = 23,
    txMedalsResult = 24,
    txMissesResult = 25,
    txLevelsResult = 26,
    txBrightnessItem = 27,  // menu item
    txGameOverTitle = 28,
    txEnterName = 29,     // name entry prompt
    txBlankName = 30,     // the blank player name, stored in records and certificates
    txRecordsTitle = 31,  // records screen
    txPlayerHeading = 32,
    txRecordsWriteError = 33,  // records file messages
    txRecordsReadError = 34,
    txRecordsDamaged = 35,
    txWebAddress = 36,  // about box
    txMailAddress = 37,
    txVersion = 38,
    txAuthorCaption = 39,
    txAuthorName = 40,
    txRecords = 41,           // menu item
    txNoLevels = 48,          // a scenario without levels
    txCertificateKey = 49,    // the certificate's key, never shown
    txCertificateError = 50,  // the win mode cannot read a certificate
    txSuper = 51,             // difficulty name
};
