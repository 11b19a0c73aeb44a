#include "common/source_texts.h"

namespace {

// Notes shared by several texts. The game's bitmap font has ASCII, the Russian letters and
// « » — № only; a text it draws must keep to them and fit the place of the Russian one.
constexpr const char* kDisplayLabel =
    "label on the playing field, game font, capitals; its value follows directly";
constexpr const char* kMenuItem = "main menu item, game font";
constexpr const char* kMenuValueItem =
    "main menu item, game font; ends in one space, the value follows directly";
constexpr const char* kDifficulty = "difficulty name after \"Difficulty: \" on the menu, game font";
constexpr const char* kResultLine =
    "end-screen result line, game font; ends in one space, the number stands right of it";
constexpr const char* kMessage = "message box";

constexpr TTableText kTableTexts[] = {
    {txBackgroundsFile, "back.ccg", nullptr},
    {txListError, "Ошибка компиляции файла %s", "message box; %s is the list file's name"},
    {txGraphicsFailed, "Ошибка инициализации графики", nullptr},  // never shown
    {txTargetsFile, "targets.ccg", nullptr},
    {txFontFile, "font.ccg", nullptr},
    {txLevelLabel, "УРОВЕНЬ:", kDisplayLabel},
    {txCartridgesLabel, "ПАТРОНЫ:", kDisplayLabel},
    {txPointsLabel, "ОЧКИ:", kDisplayLabel},
    {txGraphicsError, "Ошибка инициализации графики!", "message box; the game cannot start"},
    {txLoading, "Загрузка...", "loading screen, beside a progress bar"},
    {txDefaultScenario, "main.lev", nullptr},
    {txScenarioError, "Ошибка загрузки уровней.\r\nФайл %s содержит ошибку",
     "message box of two lines; %s is the scenario file's name"},
    {txSoundBusy, "Игра без звука, так как он уже используется другим приложением.", kMessage},
    {txNewGame, "Новая игра", kMenuItem},
    {txScenarioItem,
     "Сценарий: ", "main menu item, game font; ends in one space, a file name follows"},
    {txDifficultyItem, "Сложность игры: ", kMenuValueItem},
    {txLoadGame, "Загрузить игру", nullptr},  // never shown
    {txAbout, "О программе", kMenuItem},
    {txQuit, "Выход", kMenuItem},
    {txNormal, "нормальная", kDifficulty},
    {txChildren, "детская", kDifficulty},
    {txVictoryTitle, "ВЫ ПОБЕДИЛИ!", "title of the victory screen, game font"},
    {txPointsResult, "Очки: ", kResultLine},
    {txTargetsResult, "Мишени: ", kResultLine},
    {txMedalsResult, "Медали: ", kResultLine},
    {txMissesResult, "Промахи: ", kResultLine},
    {txLevelsResult, "Уровни: ", kResultLine},
    {txBrightnessItem,
     "Яркость подложки: ", "main menu item, game font; ends in one space, a percentage follows"},
    {txGameOverTitle, "Игра окончена.", "title of the game-over screen, game font"},
    {txEnterName, "Введите ваше имя:", "prompt above the name entry, game font"},
    {txBlankName, "          ",
     nullptr},  // the blank player name, stored in records and certificates
    {txRecordsTitle, "ТАБЛИЦА РЕКОРДОВ:", "title of the records screen, game font"},
    {txPlayerHeading, "Игрок", "heading of the names' column on the records screen, game font"},
    {txRecordsWriteError, "Ошибка записи таблицы рекордов %s",
     "message box; %s is the records file's name"},
    {txRecordsReadError, "Ошибка чтения таблицы рекордов %s",
     "message box; %s is the records file's name"},
    {txRecordsDamaged, "Файл таблицы рекордов %s испорчен!",
     "message box; %s is the records file's name"},
    {txWebAddress, "https://zop-game.org", nullptr},
    {txMailAddress, "team@zop-game.org", nullptr},
    {txVersion, "Версия %d.%d.%d.%d",
     "about box, bold, right of the logo in 129 pixels; the version's four numbers"},
    {txAuthorCaption, "Автор программы:", "about box, above the author's name, in 180 pixels"},
    {txAuthorName, "Команда разработчиков Zop", "about box: the author's name, on up to two lines"},
    {txRecords, "Рекорды", kMenuItem},
    {txNoLevels, "Сценарий не содержит уровней!", kMessage},
    {txCertificateError, "Файл %s содержит ошибку",
     "message box of the win mode; %s is the certificate's name"},
    {txSuper, "супер", kDifficulty},
};

constexpr const char* kCertificateLine = "win mode, a line of the certificate; the value follows";

constexpr const char* kHelpLine =
    "help screen, game font, at most 440 pixels: a line beside a small scene of play";
constexpr const char* kHelpTouchLine =
    "help screen on a touch screen, game font, at most 440 pixels: as the line for keys, "
    "with the touch controls \"Fire\" and the pad";

constexpr TPhraseText kPhrases[kPhraseCount] = {
    {"certificate: scenario", "Уровень ",
     "win mode, a line of the certificate; the scenario file's name follows"},
    {nullptr, "Игрок ", "win mode, a line of the certificate; the player's name follows"},
    {nullptr, "Контрольная сумма уровня ",
     "win mode, a line of the certificate; the checksum of the scenario's levels follows"},
    {nullptr, "Очки ", kCertificateLine},
    {"certificate: level", "Уровень ",
     "win mode, a line of the certificate; the number of the level reached follows"},
    {nullptr, "Мишени ", kCertificateLine},
    {nullptr, "Медали ", kCertificateLine},
    {nullptr, "Команда Zop", "about box: its window caption, the maker's name"},
    {nullptr, "Тир Zop",
     "about box: the product title, 19 pixels high, right of the logo in 129 pixels"},
    {nullptr, "нет", "about box: the author's messenger number (there is none)"},
    {nullptr, "ПАУЗА", "title of the pause screen over the playing field, game font, capitals"},
    {nullptr, "Продолжить", "pause screen item: back to the game, game font"},
    {nullptr, "Закончить игру",
     "pause screen item: the game ends as lost at this point, game font"},
    {nullptr, "Enter - готово, Backspace - стереть",
     "under the name entry, game font, at most 600 pixels: how to confirm and erase"},
    {nullptr, "Очки, уровень или кубок, медали, мишени, сложность, промахи",
     "records screen, foot line, game font, at most 700 pixels: the picture columns, left to "
     "right (the cup stands for a won game)"},
    {nullptr, "Как играть", kMenuItem},
    {nullptr, "КАК ИГРАТЬ", "title of the help screen, game font, capitals"},
    {nullptr, "Пробел - пуск, прицел летит сам", kHelpLine},
    {nullptr, "Огонь - пуск, прицел летит сам", kHelpTouchLine},
    {nullptr, "Стрелки меняют скорость", kHelpLine},
    {nullptr, "Крестовина меняет скорость", kHelpTouchLine},
    {nullptr, "Пробел еще раз - выстрел", kHelpLine},
    {nullptr, "Огонь еще раз - выстрел", kHelpTouchLine},
    {nullptr, "В центр - медаль, 7 медалей - патрон", kHelpLine},
    {nullptr, "Мишень-бонус дарит подарок", kHelpLine},
    {nullptr, "Esc - назад в меню", "help screen, foot line, game font: how to leave it"},
    {nullptr, "Назад - в меню",
     "help screen on a touch screen, foot line, game font: the touch control \"Back\" leaves it"},
    {nullptr, "Редактор уровней", kMenuItem},
    // playing from the editor
    {nullptr, "Уровень пройден",
     "level editor, a line over the level after playing it: the level was cleared"},
    {nullptr, "Игра окончена",
     "level editor, a line over the level after playing it: the cartridges ran out or the "
     "player ended the game"},
    {nullptr, "Игра прервана",
     "level editor, a line over the level after playing it: the player left the play with Esc"},
};

}  // namespace

std::span<const TTableText> TableTexts() { return kTableTexts; }

const TPhraseText& PhraseText(TPhrase phrase) {
    return kPhrases[phrase < kPhraseCount ? phrase : 0];
}
