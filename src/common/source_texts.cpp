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
    // level editor's files page
    {nullptr, "Уровни",
     "files page, heading of the left list: the level files and the scenarios of the folder, "
     "default font, at most 300 pixels"},
    {nullptr, "Сценарий",
     "files page, heading of the right list: the levels of the scenario being made, default font, "
     "at most 300 pixels"},
    {nullptr, "Новый уровень",
     "files page button: make a new level file (a name is asked), default font, at most 140 "
     "pixels"},
    {nullptr, "Править",
     "files page button: open the chosen level in the level page, default font, at most 120 "
     "pixels"},
    {nullptr, "Добавить в сценарий",
     "files page button: add the chosen level file to the scenario, default font, at most 290 "
     "pixels"},
    {nullptr, "Выше",
     "files page button: move the chosen scenario entry up, default font, at most 120 pixels"},
    {nullptr, "Ниже",
     "files page button: move the chosen scenario entry down, default font, at most 120 pixels"},
    {nullptr, "Убрать",
     "files page button: remove the chosen entry from the scenario, default font, at most 120 "
     "pixels"},
    {nullptr, "Собрать",
     "files page button: compile the scenario file, default font, at most 120 pixels"},
    {nullptr, "Назад",
     "files page button: leave the editor for the menu, default font, at most 70 pixels"},
    {nullptr, "Файл: ",
     "files page, before the scenario's file name (tap it to type another), default font"},
    {nullptr, "Файлов уровней нет: создайте новый",
     "files page, in the empty left list, default font, at most 320 pixels"},
    {nullptr, "Добавьте уровни из списка слева",
     "files page, in the empty scenario list, and when an empty scenario is compiled, default "
     "font, at most 320 pixels"},
    {nullptr, "Имя нового уровня: ",
     "files page, before the file name being typed for a new level, default font"},
    {nullptr,
     "Имя файла сценария: ", "files page, before the scenario file name being typed, default font"},
    {nullptr, "Enter - готово, Esc - отмена, Backspace - стереть",
     "files page, under a file name being typed, default font, at most 720 pixels"},
    {nullptr, "Готово",
     "files page button: the typed file name is done, default font, at most 150 pixels"},
    {nullptr, "Отмена",
     "files page button: drop the typed file name, default font, at most 150 pixels"},
    {nullptr, "Собран: %s (уровней: %d)",
     "files page note; %s is the scenario file, %d how many levels it has, default font"},
    {nullptr, "В сценарии может быть не больше 128 уровней",
     "files page note when a 129th level is added, default font, at most 720 pixels"},
    {nullptr, "Введите имя файла", "files page note: a file name typed empty, default font"},
    {nullptr, "Нужно имя файла без папки",
     "files page note: a typed file name has a folder part or \"..\", default font"},
    {nullptr, "В имени файла не может быть знаков < > : \" | ? * и точки в начале",
     "files page note: a typed file name has characters a file name cannot hold, default font, at "
     "most 720 pixels"},
    {nullptr, "Слишком длинное имя файла",
     "files page note: a typed file name is too long, default font"},
    {nullptr, "Файл %s есть, но это не уровень",
     "files page note: the typed new level's name is taken by another kind of file; %s is its "
     "name, default font"},
    {nullptr, "Файл %s есть, но это не сценарий",
     "files page note: the scenario's file name is taken by a file that is no scenario; %s is its "
     "name, default font"},
    {nullptr, "Файла %s больше нет",
     "files page note: a level file of the scenario has gone from the folder; %s is its name, "
     "default font"},
    {nullptr, "В сценарий добавляются файлы уровней",
     "files page note: a scenario or a scenario's level was chosen to be added, default font, at "
     "most 720 pixels"},
    {nullptr, "уровней: %d",
     "files page, after a scenario's name in the left list; %d is how many levels it has, default "
     "font"},
    {nullptr, "не сценарий",
     "files page, after the name of a *.lev file that cannot be read as a scenario, default font"},
    {nullptr, "(без имени)", "files page, a scenario's level that has no name, default font"},
    {nullptr, "Сценарий не собран: Esc еще раз - выйти",
     "files page: the scenario list changed since it was compiled and Esc or Back was pressed, "
     "default font, at most 720 pixels"},
    {nullptr, "Выйти",
     "files page button under the question about leaving: leave without compiling, default font, "
     "at most 150 pixels"},
    {nullptr, "Остаться",
     "files page button under the question about leaving: stay on the page, default font, at most "
     "150 pixels"},
    {nullptr, "Tab - другой список, стрелки - выбор",
     "files page foot line: how to move between and within the lists, default font, at most 720 "
     "pixels"},
    {nullptr, "Собран: %s (уровней: %d), список для компиляции: %s",
     "files page note; %s is the scenario file, %d how many levels it has, the second %s the "
     "list file of the compile mode written beside it, default font, at most 720 pixels"},
    {nullptr, "Загружен список %s (уровней: %d)",
     "files page note: a scenario's name was typed and the list file beside it was read into the "
     "scenario's list; %s is the list file, %d how many levels it names, default font"},
    // playing from the editor
    {nullptr, "Уровень пройден",
     "level editor, a line over the level after playing it, default font: the level was cleared"},
    {nullptr, "Игра окончена",
     "level editor, a line over the level after playing it, default font: the cartridges ran out "
     "or the player ended the game"},
    {nullptr, "Игра прервана",
     "level editor, a line over the level after playing it, default font: the player left the play "
     "with Esc"},
};

}  // namespace

std::span<const TTableText> TableTexts() { return kTableTexts; }

const TPhraseText& PhraseText(TPhrase phrase) {
    return kPhrases[phrase < kPhraseCount ? phrase : 0];
}
