/*
 * Holds the game's Russian texts in two constant tables and hands them out. A row pairs a text
 * with a note on where it is shown, often with the room it has there, or with nullptr for no note.
 * The first table marks each row with its tx value and is given out whole; the second is reached
 * by position, one phrase at a time, and its rows can also carry a context that tells equal texts
 * apart. The shared notes come first because both tables are built from them at compile time.
 * Nothing here changes at run time, so the texts can be read at any moment and in any order.
 */
#include "common/source_texts.h"

namespace {

// Notes shared by several texts. The game's bitmap font has ASCII, the Russian letters and
// « » — № only; a text it draws must keep to them and fit the place of the Russian one.
constexpr const char* kDisplayLabel =
    "label on the playing field, game font, capitals; its value follows directly";
// Shared by rows of both tables: the older items such as "Новая игра" have a tx value, while "Как
// играть" and "Редактор уровней" are phrases. A change of wording here changes the note of all of
// them at once. It fits items that are complete as they stand; an item with a value after it needs
// a note that says so, because its closing space is part of the text.
constexpr const char* kMenuItem = "main menu item, game font";
// The closing space is what parts the item from its value: "Сложность игры: " and "детская" join
// to "Сложность игры: детская", and without the space they would run together. A translation has
// to end in one space for the same reason. The scenario and brightness items are built alike but
// have notes of their own, which say that a file name or a percentage follows.
constexpr const char* kMenuValueItem =
    "main menu item, game font; ends in one space, the value follows directly";
// The names are written to be read on from the item before them, so they start with a small
// letter, and "нормальная" and "детская" are feminine to agree with "Сложность". A translation
// needs the same care: the name must suit the translated item, not stand as a heading. The three
// names are not neighbours in the table, as "супер" is its last row, so a change to one of them
// means looking for the others.
constexpr const char* kDifficulty = "difficulty name after \"Difficulty: \" on the menu, game font";
// Used for the points, targets, medals, misses and levels of the end screen. These texts carry a
// colon and a space, as in "Очки: ", while the certificate's "Очки " has no colon. To an exact
// comparison they are different texts, so each needs its own translation, and making the two look
// alike would change what a catalogue is searched for.
constexpr const char* kResultLine =
    "end-screen result line, game font; ends in one space, the number stands right of it";
// For messages that are shown as they are, with no value to fill in: the busy sound device and the
// scenario without levels. Messages with a %s do not use it, since their notes also have to say
// what the %s stands for. Unlike the notes above it names neither the game font nor a place on the
// screen, so it sets no limit on letters or width.
constexpr const char* kMessage = "message box";

// Each row names its text by a tx value, so a row's meaning does not hang on its place, and the
// array takes its length from the rows. The rows without a note are file names, addresses, the
// blank name and the texts marked as never shown. A %s or %d is a place to be filled: "Версия
// %d.%d.%d.%d" takes four numbers, and a changed count or order of such marks must be matched
// where the text is filled in. The \r\n in the scenario error is part of the text and splits it
// into two lines.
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

// Serves the points, targets and medals, whose texts name the value well enough. The other lines
// of the certificate have notes of their own: two of them read "Уровень " alike, one before a file
// name and one before a number, and a translator could not tell them apart by the text. All these
// texts end in a space and have no colon, so a value of 350 after "Очки " reads "Очки 350".
constexpr const char* kCertificateLine = "win mode, a line of the certificate; the value follows";

// Used for the lines that name keys and also for the two about medals and bonus targets, which
// name no control and so have no second version for touch screens. The 440 pixels are a request to
// the translator: nothing in this code measures a text, so a longer line has to be noticed on the
// screen. The foot line with Esc is not beside a scene and has its own note.
constexpr const char* kHelpLine =
    "help screen, game font, at most 440 pixels: a line beside a small scene of play";
// Three lines have this touch version, and in the phrase table each stands right after the line
// for keys that it answers: "Огонь - пуск, прицел летит сам" follows "Пробел - пуск, прицел летит
// сам". The note quotes the control because the line must call it by the name the player sees on
// it. When the meaning of a line for keys changes, its touch version has to change with it. Both
// have the same 440 pixels.
constexpr const char* kHelpTouchLine =
    "help screen on a touch screen, game font, at most 440 pixels: as the line for keys, "
    "with the touch controls \"Fire\" and the pad";

// Rows are found by position, so they must stand in the order of TPhrase: a row put in or moved
// without the same change there shifts the texts after it. Too many rows do not compile, but too
// few do, and leave null pointers at the end. The first field is a context for texts that are
// spelled alike: "нет" is an absent messenger number, a switch that is off ("switch") and no bonus
// ("bonus"). Some texts hold a limit in words, such as the 128 levels of a scenario, and must
// follow it when it changes.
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
    // the level editor's level page
    {nullptr, "Мишень",
     "level editor, toolbar button, default font, at most 90 pixels; its key follows it: adds a "
     "target"},
    {nullptr, "Магнит",
     "level editor, toolbar button, default font, at most 90 pixels; its key follows it: adds a "
     "magnet"},
    {nullptr, "Удалить",
     "level editor, toolbar button, default font, at most 90 pixels; its key follows it: removes "
     "the chosen target or magnet"},
    {nullptr, "Панель <>",
     "level editor, toolbar button, default font, at most 130 pixels: moves the side panel to the "
     "other side of the field"},
    {"level page", "Отмена",
     "level editor, toolbar button, default font, at most 90 pixels; its key follows it"},
    {nullptr, "Вернуть",
     "level editor, toolbar button, default font, at most 90 pixels; its key follows it: makes an "
     "undone change again"},
    {nullptr, "Сохранить",
     "level editor, toolbar button, default font, at most 90 pixels; its key follows it"},
    {nullptr, "Играть",
     "level editor, toolbar button, default font, at most 90 pixels; its key follows it: plays the "
     "level as it stands"},
    {"level page", "Назад",
     "level editor, toolbar button, default font, at most 90 pixels; its key follows it: back to "
     "the list of files"},
    {nullptr, "Уровень",
     "level editor, side panel heading when nothing is chosen: the level's own settings follow"},
    {"switch", "да",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: a switch "
     "that is on"},
    {"switch", "нет",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: a switch "
     "that is off"},
    {nullptr, "случайная",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: a "
     "picture the game chooses at random"},
    {nullptr, "стоит",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: the "
     "target does not move"},
    {nullptr, "плывет",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: the "
     "target glides along its path"},
    {nullptr, "прыгает",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: the "
     "target jumps from point to point of its path"},
    {nullptr, "Название",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "level's name; click it to type"},
    {nullptr, "Ночь",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "field is dark but for the sight"},
    {nullptr, "Ветер",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "wind carries the sight"},
    {nullptr, "Зеркало",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "arrow keys steer the other way"},
    {nullptr, "На время",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "level has a time limit"},
    {nullptr, "Время, тиков",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "time limit in ticks"},
    {nullptr, "Ветер по X",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "wind's strength to the right"},
    {nullptr, "Ветер по Y",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "wind's strength downwards"},
    {nullptr, "Края-магниты",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "field's edges pull the sight"},
    {nullptr, "Сплошной фон",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: one "
     "colour instead of a picture"},
    {nullptr, "Цвет фона",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "plain background's colour as a number"},
    {nullptr, "Картинка фона",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "number of the background picture"},
    {nullptr, "Анимация фона",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: how "
     "the background moves (0 still .. 4)"},
    {nullptr, "Фаза фона 1",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels"},
    {nullptr, "Фаза фона 2",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels"},
    {nullptr, "Видна",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "target or magnet is on the field"},
    {nullptr, "Надо сбить",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "level ends when all such targets are hit"},
    {nullptr, "Бонус",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "target is a bonus target"},
    {nullptr, "Номер бонуса",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: "
     "which bonus the target gives"},
    {nullptr, "Вид",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: how "
     "the target's disc looks and behaves"},
    {nullptr, "Размер",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: 0 "
     "large, 1 middle, 2 small"},
    {nullptr, "Картинка",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "number of the target's picture"},
    {nullptr, "Фаза 1",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels"},
    {nullptr, "Фаза 2",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels"},
    {nullptr, "Движение",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: "
     "stands, glides or jumps along its path"},
    {nullptr, "Фаза",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "magnet's starting turn"},
    {nullptr, "Путь",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: the "
     "target's path; the number of its points follows"},
    {nullptr, "+ точка",
     "level editor, side panel button, default font, at most 70 pixels: adds a point to the path "
     "(then click the field)"},
    {nullptr, "- точка",
     "level editor, side panel button, default font, at most 70 pixels: removes the chosen (or "
     "last) point of the path"},
    {nullptr, "Точка",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: a "
     "point of the path, its number follows; the value is the frames it takes to get there"},
    {nullptr, "Щелкните по полю: новая точка пути",
     "level editor, hint over the field, default font, at most 440 pixels"},
    {nullptr, "Все десять уже на поле",
     "level editor, note in the side panel, default font, at most 280 pixels"},
    {nullptr, "Сохранено",
     "level editor, note in the side panel after a save, default font, at most 130 pixels"},
    {nullptr, "Не сохранено: флаг без значения обрывает чтение уровня",
     "level editor, note in the side panel, default font, on up to two lines of 280 pixels; the "
     "checker's error shows which flag"},
    {nullptr, "Не удалось записать файл %s",
     "message box; %s is the level or scenario file's name"},
    {nullptr, "Есть несохраненные изменения: F2 сохраняет, Esc еще раз - выход без сохранения",
     "level editor, question over the field, default font, on up to two lines of 480 pixels"},
    {"level page", "Выйти",
     "level editor, button of the unsaved-changes question, default font, at most 140 pixels: "
     "leaves without saving"},
    {"level page", "Остаться",
     "level editor, button of the unsaved-changes question, default font, at most 140 pixels: goes "
     "on editing"},
    {nullptr, "Enter - готово, Esc - отмена",
     "level editor, under the level's name being typed, default font, at most 280 pixels"},
    {nullptr, "простая",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: a target "
     "type, a plain disc"},
    {nullptr, "блик",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: a target "
     "type, a glint sweeps the disc"},
    {nullptr, "гаснет",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: a target "
     "type, fades out and in"},
    {nullptr, "кольцо",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: a target "
     "type, the middle ring lets shots through"},
    {nullptr, "крошится",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: a target "
     "type, crumbles and builds up again"},
    {nullptr, "цвета",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: a target "
     "type, its colour runs through a cycle"},
    {nullptr, "взрыв",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: a target "
     "type, the explosion of a hit target"},
    {nullptr, "картинка",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: a target "
     "type, its picture alone"},
    {"bonus", "случайный",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: a bonus "
     "chosen at random"},
    {nullptr, "свет",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: the "
     "bonus that lights up the night"},
    {nullptr, "замри",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: the "
     "bonus that stops the targets"},
    {nullptr, "патроны",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: the "
     "bonus of three cartridges"},
    {nullptr, "крупные",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: the "
     "bonus that makes every target large"},
    {nullptr, "крест",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: the "
     "bonus of shots in a cross"},
    {nullptr, "очки",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: the "
     "bonus of points"},
    {nullptr, "финиш",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: the "
     "bonus that ends the level"},
    {"bonus", "нет",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: no "
     "bonus"},
    {"background", "стоит",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: the "
     "background stands still"},
    {nullptr, "едет",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: the "
     "background scrolls"},
    {nullptr, "мерцает",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: the "
     "background fades out and in"},
    {nullptr, "столбцы",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: the "
     "background in bright and dim columns"},
    {nullptr, "размытие",
     "level editor, a setting's value in the side panel, default font, at most 80 pixels: the "
     "background blurs and clears again"},
    {nullptr, "Охват",
     "level editor, caption of a setting in the side panel, default font, at most 126 pixels: how "
     "far a magnet pulls the sight (0 farthest, 2 nearest)"},
};

}  // namespace

// The span covers the whole table in the order written above and takes its length from the array,
// so a new row needs no change here. It copies nothing: the rows live as long as the program, and
// a caller may keep the span or pointers into it. The texts are the Russian sources, not
// translations. Translate compares a source character by character, so rewording a row, even by
// one space, parts it from catalogue entries made for the old wording.
std::span<const TTableText> TableTexts() { return kTableTexts; }

// Gives the whole row, not just the text, because the context is needed as well to find the right
// translation: Translate takes both, and "Отмена" with "level page" is a different entry from
// "Отмена" without a context. The reference leads into the constant table, so it stays good for
// the whole run and nothing has to be freed. The text in the row is the Russian source, and
// turning it into the player's language is left to the caller.
const TPhraseText& PhraseText(TPhrase phrase) {
    // kPhraseCount itself is one past the last row, so it and anything above it fall back to row
    // 0. The caller then gets a real row, the certificate's "Уровень " before a scenario's name,
    // and not a read past the table. A wrong phrase value therefore shows up as that word in an
    // odd place, with no other sign of it.
    return kPhrases[phrase < kPhraseCount ? phrase : 0];
}
