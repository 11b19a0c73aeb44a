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
    {nullptr, "Отмена",
     "level editor, toolbar button, default font, at most 90 pixels; its key follows it"},
    {nullptr, "Вернуть",
     "level editor, toolbar button, default font, at most 90 pixels; its key follows it: makes an "
     "undone change again"},
    {nullptr, "Сохранить",
     "level editor, toolbar button, default font, at most 90 pixels; its key follows it"},
    {nullptr, "Играть",
     "level editor, toolbar button, default font, at most 90 pixels; its key follows it: plays the "
     "level as it stands"},
    {nullptr, "Назад",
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
    {nullptr, "Выйти",
     "level editor, button of the unsaved-changes question, default font, at most 140 pixels: "
     "leaves without saving"},
    {nullptr, "Остаться",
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

std::span<const TTableText> TableTexts() { return kTableTexts; }

const TPhraseText& PhraseText(TPhrase phrase) {
    return kPhrases[phrase < kPhraseCount ? phrase : 0];
}
